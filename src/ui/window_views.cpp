#include "ui/window_views.h"

#include "ui/conversation_dialog.h"
#include "ui/modal_dialog.h"
#include "ui/new_game_dialogs.h"
#include "ui/office/scene_widget.h"
#include "ui/staff/hiring_dialog.h"
#include "ui/staff/staff_list_window.h"
#include "ui/tool/tool_window.h"
#include "ui/window_host.h"
#include "ui/yes_no_dialog.h"

#include <QMdiSubWindow>
#include <QMessageBox>

#include <array>
#include <optional>

namespace xl::ui {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// A modal view: the dialog is built for the request, runs, and says what the player answered.
template <class Dialog, class Make> std::function<Answer(Game&, const Request&)> modal(Make make) {
    return [make](Game& game, const Request& r) {
        Dialog dialog = make(game, r);
        dialog.exec();
        return dialog.answer();
    };
}

// The frame a child window puts around its content, measured once while the content fills it; the
// scene's size limits belong to the content and the frame comes on top.
void fitToContent(QMdiSubWindow* w) {
    QWidget* content = w->widget();
    if (!content) return;
    QVariant frame = w->property("frameSize");
    if (!frame.isValid()) {
        frame = QVariant(w->size() - content->size());
        w->setProperty("frameSize", frame);
    }
    const QSize around = frame.toSize();
    w->setMinimumSize(content->minimumSize() + around);
    w->setMaximumSize(content->maximumSize() + around);
}

void placeScene(WindowHost&, QMdiSubWindow* w) {
    auto* scene = qobject_cast<SceneWidget*>(w->widget());
    w->setWindowTitle(QStringLiteral("场景窗口"));
    w->move(0, 0);
    scene->resize(scene->sizeHint());
    w->adjustSize();
    fitToContent(w);
    QObject::connect(scene, &SceneWidget::limitsChanged, w, [w] {
        fitToContent(w);
        // Back to normal size the window shrinks to the picture; it never keeps the doubled size.
        w->resize(w->size().boundedTo(w->maximumSize()));
    });
    scene->redraw();
}

void placeTool(WindowHost& host, QMdiSubWindow* w) {
    w->setWindowTitle(QStringLiteral("工具窗口"));
    w->widget()->resize(w->widget()->sizeHint());
    w->adjustSize();
    w->setFixedSize(w->size());
    // It stands at the right of the scene window, at the top.
    QMdiSubWindow* scene = host.window(WindowId::Scene);
    w->move(scene ? scene->geometry().right() + 1 : 0, 0);
}

void placeStaffList(WindowHost& host, QMdiSubWindow* w) {
    auto* list = qobject_cast<StaffListWindow*>(w->widget());
    w->setWindowTitle(list->windowTitle());
    list->resize(list->sizeHint());
    w->adjustSize();
    // Always 5669 twips wide, never lower than 1301 twips; it stands under the scene window.
    w->setFixedWidth(w->width());
    w->setMinimumHeight(1301 / 15 + w->height() - list->height());
    QMdiSubWindow* scene = host.window(WindowId::Scene);
    w->move(0, scene ? scene->geometry().bottom() + 1 : 0);
    // A name clicked in the list starts the staff page at its first skill line, even when the same
    // person was shown already.
    QObject::connect(list, &StaffListWindow::personChosen, w, [&host] {
        if (auto* tool = host.content<ToolWindow>(WindowId::Tool)) tool->chooseSkillLine(0);
    });
}

Answer messageBox(Game&, const Request& r) {
    QMessageBox::warning(ModalDialog::mainWindow(), text(r.caption), text(r.text));
    return Answer{};
}

std::vector<WindowView> buildViews() {
    return {
        {.id = WindowId::Scene,
         .makeChild = [](Game& g, WindowHost&) -> QWidget* { return new SceneWidget(g); },
         .place = placeScene},
        {.id = WindowId::Tool,
         .makeChild = [](Game& g, WindowHost&) -> QWidget* { return new ToolWindow(g); },
         .place = placeTool},
        {.id = WindowId::StaffList,
         .makeChild = [](Game& g, WindowHost&) -> QWidget* { return new StaffListWindow(g); },
         .place = placeStaffList},
        {.id = WindowId::Conversation, .ask = modal<ConversationDialog>([](Game& g, const Request& r) {
                                           return ConversationDialog(g, r.conversation);
                                       })},
        {.id = WindowId::YesNo,
         .ask = modal<YesNoDialog>([](Game& g, const Request& r) { return YesNoDialog(g, text(r.text)); })},
        {.id = WindowId::MessageBox, .ask = messageBox},
        {.id = WindowId::GameMode,
         .ask = modal<ModeDialog>([](Game& g, const Request&) { return ModeDialog(g); })},
        {.id = WindowId::GameName,
         .ask = modal<CompanyNameDialog>([](Game& g, const Request&) { return CompanyNameDialog(g); })},
        {.id = WindowId::Hiring,
         .ask = modal<HiringDialog>([](Game& g, const Request&) { return HiringDialog(g); })},
    };
}

} // namespace

const WindowView* windowView(WindowId id) {
    static const std::array<std::optional<WindowView>, kWindowCount> table = [] {
        std::array<std::optional<WindowView>, kWindowCount> t;
        for (WindowView& v : buildViews()) t[static_cast<std::size_t>(v.id)] = std::move(v);
        return t;
    }();
    const auto& row = table[static_cast<std::size_t>(id)];
    return row ? &*row : nullptr;
}

} // namespace xl::ui
