#pragma once
// The parts the company's facility windows are made of — the bank and the shops, the building slots'
// tenants and club, the own console: the picture from the scene set in its sunken frame, the
// description box beside it, the brown headings, and buttons that keep the numbers of their commands.

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace xl::ui {

// Picture n of the scene set, framed as the facility's picture (Picture1).
QLabel* facilityPicture(int n, QWidget* parent);
// The description beside it (Label1(0)): wrapped, top-left, in a panel of the given width.
QLabel* descriptionBox(const QString& text, int width, QWidget* parent);
// A heading over a list or a group of choices, in the windows' brown.
QLabel* sectionHeading(const QString& text, QWidget* parent);
// A button named after its command (Command1, Command2, …), so tests and the guide find it.
QPushButton* commandButton(const QString& text, const QString& command, QWidget* parent);

} // namespace xl::ui
