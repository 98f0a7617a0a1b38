// 星砾工房ⅡDX: the game's window program.

#include "core/game.h"
#include "core/paths.h"
#include "ui/main_window.h"
#include "ui/qt_ui.h"
#include "ui/translations.h"
#include "world/save_file.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QFont>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("xingli"));
    // One typeface everywhere, so every machine draws the same texts.
    QFont font(QStringLiteral("Noto Serif CJK SC"), 9);
    font.setStyleStrategy(QFont::PreferAntialias);
    QApplication::setFont(font);
    xl::ui::installQtChinese();

    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("The game. Without options it opens at the title screen."));
    options.addHelpOption();
    // Until the club stands in the building, this is the way into the racecourse.
    const QCommandLineOption racecourse(QStringLiteral("racecourse"),
                                        QStringLiteral("start a new game and open the racecourse"));
    options.addOption(racecourse);
    options.process(app);

    xl::SteadyClock clock;
    xl::ui::QtUi port;
    const auto seed = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    auto game = std::make_unique<xl::Game>(
        port, clock, seed, xl::Paths::resolve(QApplication::applicationDirPath().toStdString()));
    xl::removeUnfinishedSaves(game->paths);
    xl::ui::MainWindow window(*game);
    port.attach(game.get(), &window, window.sound());
    window.show();
    if (options.isSet(racecourse)) window.startGameAndOpen("测试", xl::WindowId::Racecourse);
    return QApplication::exec();
}
