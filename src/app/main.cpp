// 星砾工房ⅡDX: the game's window program.

#include "core/asset_names.h"
#include "core/game.h"
#include "core/paths.h"
#include "ui/amuse/card_table_start.h"
#include "ui/assets.h"
#include "ui/main_window.h"
#include "ui/preferences.h"
#include "ui/qt_ui.h"
#include "ui/translations.h"
#include "world/ranking.h"
#include "world/save_file.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QFont>

#include <cstdio>

int main(int argc, char** argv) {
    // Pixel art stays sharp only when every picture pixel becomes a whole number of screen pixels: a
    // screen at 150 % draws the game at 100 %, one at 200 % or more at the next whole factor below.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("xingli"));
    QApplication::setDesktopFileName(QString::fromLatin1(xl::assets::kDesktopId));
    // One typeface everywhere, so every machine draws the same texts.
    QFont font(QStringLiteral("Noto Serif CJK SC"), 9);
    font.setStyleStrategy(QFont::PreferAntialias);
    QApplication::setFont(font);
    xl::ui::installQtChinese();
    xl::ui::Preferences::instance().useFile(xl::ui::Preferences::defaultFile());

    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("The game. Without options it opens at the title screen."));
    options.addHelpOption();
    // The club's games tried out without a club in the building.
    const QCommandLineOption racecourse(QStringLiteral("racecourse"),
                                        QStringLiteral("start a new game and open the racecourse"));
    const QCommandLineOption cardTable(
        QStringLiteral("card-table"),
        QStringLiteral("start a new company with coins and open a card table: blackjack, poker or exchange"),
        QStringLiteral("GAME"));
    const QCommandLineOption cardDeck(
        QStringLiteral("card-deck"),
        QStringLiteral("with --card-table: the cards dealt first, such as \"Ka 10b Ad\" "
                       "(rank, then suit a..d)"),
        QStringLiteral("CARDS"));
    const QCommandLineOption cardZoom(
        QStringLiteral("card-zoom"),
        QStringLiteral("with --card-table: zoom the scene first, and the cards with it"));
    options.addOption(cardTable);
    options.addOption(cardDeck);
    options.addOption(cardZoom);
    options.addOption(racecourse);
    options.process(app);

    xl::SteadyClock clock;
    xl::ui::QtUi port;
    const auto seed = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    auto game = std::make_unique<xl::Game>(
        port, clock, seed, xl::Paths::resolve(QApplication::applicationDirPath().toStdString()));
    xl::ui::setAssetDir(QString::fromStdString(game->paths.assetDir.string()));
    xl::removeUnfinishedSaves(game->paths);
    xl::ui::MainWindow window(*game);
    port.attach(game.get(), &window, window.sound());
    window.show();
    // The records of every game played here, read once; a file that cannot be read is said and left.
    game->rankingFile = xl::rankingFileToWrite(game->paths);
    xl::ReadRankingFile(*game, xl::rankingFileToRead(game->paths));
    if (options.isSet(cardTable)) {
        if (const auto problem = xl::ui::openCardTableAtStart(
                window, *game, options.value(cardTable), options.value(cardDeck), options.isSet(cardZoom))) {
            std::fprintf(stderr, "xingli: --card-table: %s\n", problem->toUtf8().constData());
            return 2;
        }
    }
    if (options.isSet(racecourse)) window.startGameAndOpen("测试", xl::WindowId::Racecourse);
    return QApplication::exec();
}
