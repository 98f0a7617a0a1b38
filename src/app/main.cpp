// 星砾工房ⅡDX: the game's window program.

#include "core/game.h"
#include "core/paths.h"
#include "ui/main_window.h"
#include "ui/qt_ui.h"
#include "ui/translations.h"
#include "world/ranking.h"
#include "world/save_file.h"

#include <QApplication>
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

    xl::SteadyClock clock;
    xl::ui::QtUi port;
    const auto seed = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    auto game = std::make_unique<xl::Game>(
        port, clock, seed, xl::Paths::resolve(QApplication::applicationDirPath().toStdString()));
    xl::removeUnfinishedSaves(game->paths);
    xl::ui::MainWindow window(*game);
    port.attach(game.get(), &window, window.sound());
    window.show();
    // The records of every game played here, read once; a file that cannot be read is said and left.
    game->rankingFile = xl::rankingFileToWrite(game->paths);
    xl::ReadRankingFile(*game, xl::rankingFileToRead(game->paths));
    return QApplication::exec();
}
