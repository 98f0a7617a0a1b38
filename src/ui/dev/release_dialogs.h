#pragma once
// fGMSyukka (发售游戏软件) and fGMSyukkaSai (再发售游戏软件): the money sheet of a production with its +/−
// buttons, which change the value for as long as they are held. The release also takes the name and
// the price.

#include "dev/release.h"
#include "dev/reshipment.h"
#include "ui/modal_dialog.h"

#include <QTimer>

#include <map>

class QLabel;
class QLineEdit;
class QPushButton;

namespace xl::ui {

// The sheet, the hold buttons and the timer both windows share.
class ShippingDialog : public ModalDialog {
    Q_OBJECT
public:
    // A +/− button, as pressing and releasing it does.
    void press(int target, int direction);
    void releaseButtons();
    void tick();

protected:
    ShippingDialog(Game& game, QWidget* parent);
    // The price row (release only), the copies row and the sheet of the model, in a grid; the timer
    // starts with it.
    QWidget* makeSheet(ShippingWindow* model);
    virtual void refresh();

    ShippingWindow* shipping_ = nullptr;

private:
    QPushButton* holdButton(const QString& text, int target, int direction, const QString& name);

    std::map<std::string, QLabel*> values_;
    QLabel* picture_ = nullptr;
    QTimer timer_;
};

class ReleaseDialog : public ShippingDialog {
    Q_OBJECT
public:
    ReleaseDialog(Game& game, ReleaseWindow& model, QWidget* parent = nullptr);

    ReleaseWindow& model() { return *model_; }
    QLineEdit* nameEdit() const { return name_; }
    void confirm();
    void cancel();

protected:
    void showEvent(QShowEvent* e) override;
    void refresh() override;

private:
    ReleaseWindow* model_;
    QLineEdit* name_ = nullptr;
    bool mediaShown_ = false;
};

class ReshipmentDialog : public ShippingDialog {
    Q_OBJECT
public:
    ReshipmentDialog(Game& game, ReshipmentWindow& model, QWidget* parent = nullptr);

    ReshipmentWindow& model() { return *model_; }
    void confirm();
    void cancel();

protected:
    void refresh() override;

private:
    ReshipmentWindow* model_;
};

} // namespace xl::ui
