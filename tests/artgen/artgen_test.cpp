// Runs the artwork generator the way the build does and checks what the game will load: every named
// file with its size, the two office sheets cell by cell, and that a second run writes the same bytes.

#include "core/asset_names.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace xl::assets;

// Gives each tag its own folder, named by the process id and the tag, and empties it before the
// run. The generator runs through the shell with Qt's offscreen platform and leak reports turned
// off, and its output is discarded. A non-zero exit only records a failure, so the folder is still
// returned and the caller's checks go on.
fs::path runArtgen(const std::string& tag, const std::string& mode = "--out",
                   const std::string& target = {}) {
    fs::path dir = fs::temp_directory_path() / ("artgen-test-" + std::to_string(::getpid()) + "-" + tag);
    fs::remove_all(dir);
    fs::create_directories(dir);
    // With "--out" the generator is given the folder itself. Other modes, such as "--preview", are
    // given a file inside it.
    std::string out = target.empty() ? dir.string() : (dir / target).string();
    std::string cmd = "QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 '" + std::string(ARTGEN_PATH) +
                      "' " + mode + " '" + out + "' >/dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    EXPECT_EQ(rc, 0) << cmd;
    return dir;
}

std::vector<char> bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a little-endian 32-bit value. For example, the bytes 36 00 00 00 give 54. The top byte is
// widened to uint32 before its shift of 24, so a byte of 0x80 or more lands in bit 31 without
// passing through a signed int.
std::uint32_t le32(const std::vector<char>& b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

// Runs the generator once for every test in the suite. The folder path is kept behind a static
// pointer that is created in SetUpTestSuite and deleted in TearDownTestSuite, after the folder is
// removed.
class ArtgenOutput : public ::testing::Test {
protected:
    static void SetUpTestSuite() { dir_ = new fs::path(runArtgen("a")); }
    static void TearDownTestSuite() {
        fs::remove_all(*dir_);
        delete dir_;
    }
    static fs::path file(std::string_view rel) { return *dir_ / fs::path(std::string(rel)); }
    // Names the BMP format explicitly, so Qt reads the file as BMP whatever its name suggests.
    static QImage load(std::string_view rel) {
        return QImage(QString::fromStdString(file(rel).string()), "BMP");
    }
    static fs::path* dir_;
};
fs::path* ArtgenOutput::dir_ = nullptr;

// A BMP carries at least a 14-byte file header and a 40-byte info header, 54 bytes in all. Offset
// 2 holds the whole file's size, which must match the bytes read. Offset 28 holds the bits per
// pixel, which must be 24. Qt then confirms the width and height against the asset table.
TEST_F(ArtgenOutput, EveryPictureIsA24BitBmpOfItsSize) {
    for (const PictureFile& f : kAllPictures) {
        SCOPED_TRACE(std::string(f.name.view()));
        std::vector<char> b = bytesOf(file(f.name.view()));
        ASSERT_GE(b.size(), 54u);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(static_cast<int>(static_cast<std::uint8_t>(b[28])), 24);
        EXPECT_EQ(le32(b, 2), b.size());
        QImage img = load(f.name.view());
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.width(), f.width);
        EXPECT_EQ(img.height(), f.height);
    }
}

// Only sounds 1 to 4 are checked. A canonical WAV header is 44 bytes, with the fmt chunk's size at
// offset 16, the format code at 20, the sample rate at 24 and the data size at 40. The length
// divides by 2 for 16-bit mono: 44100 data bytes at 22050 Hz make 1.0 second, inside the 0.1 to
// 2.0 window.
TEST_F(ArtgenOutput, SoundsArePlayablePcmOfEffectLength) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(std::string(kSoundFiles[n]));
        std::vector<char> b = bytesOf(file(kSoundFiles[n]));
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(std::string(b.data(), 4), "RIFF");
        EXPECT_EQ(std::string(b.data() + 8, 4), "WAVE");
        EXPECT_EQ(le32(b, 16), 16u);         // plain PCM fmt chunk
        EXPECT_EQ(le32(b, 20) & 0xffff, 1u); // PCM
        std::uint32_t rate = le32(b, 24), data = le32(b, 40);
        EXPECT_EQ(data + 44, b.size());
        double seconds = data / 2.0 / rate;
        EXPECT_GT(seconds, 0.1);
        EXPECT_LT(seconds, 2.0);
        // Not silence: an effect must move the speaker.
        int peak = 0;
        // Decodes each sample as a signed 16-bit little-endian value. A peak above 8000 is roughly
        // a quarter of the full scale of 32767.
        for (std::size_t i = 44; i + 1 < b.size(); i += 2)
            peak = std::max(
                peak, std::abs(static_cast<int>(static_cast<std::int16_t>(
                          static_cast<std::uint8_t>(b[i]) | static_cast<std::uint8_t>(b[i + 1]) << 8))));
        EXPECT_GT(peak, 8000);
    }
}

// Every sheet cell the game cuts a sprite from.
struct NamedCell {
    std::string name;
    Cell cell;
};

// Lists every cell with a readable name, so overlap and emptiness failures say which sprite is at
// fault. Each look contributes 44 poses. Each of the four computer models contributes three
// animation frames in two facings plus one still cell in each of the other two facings.
std::vector<NamedCell> fixedCells() {
    std::vector<NamedCell> v;
    auto add = [&v](std::string n, Cell c) { v.push_back({std::move(n), c}); };
    for (int look = 1; look <= kLookCount; ++look)
        for (int pose = 1; pose <= 44; ++pose)
            add("look " + std::to_string(look) + " pose " + std::to_string(pose), figureCell(look, pose));
    add("empty chair 1", kChairEmptyFacing1);
    add("empty chair 2", kChairEmptyFacing2);
    add("occupied chair 1", kChairOccupiedFacing1);
    add("occupied chair 2", kChairOccupiedFacing2);
    add("chair 3", kChairFacing3);
    add("chair 4", kChairFacing4);
    for (int m = 0; m < 4; ++m) {
        for (int f = 0; f < 3; ++f) {
            add("computer facing 1 model " + std::to_string(m) + " frame " + std::to_string(f),
                computerCell(kComputerFacing1, m, f));
            add("computer facing 2 model " + std::to_string(m) + " frame " + std::to_string(f),
                computerCell(kComputerFacing2, m, f));
        }
        add("computer facing 3 model " + std::to_string(m), computerCell(kComputerFacing3, m, 0));
        add("computer facing 4 model " + std::to_string(m), computerCell(kComputerFacing4, m, 0));
    }
    // Small and medium bubbles run from 0 to 6, while large bubbles stop at 5.
    for (int k = 0; k <= 6; ++k) {
        add("small bubble " + std::to_string(k), bubbleSmallCell(k));
        add("medium bubble " + std::to_string(k), bubbleMediumCell(k));
        if (k < 6) add("large bubble " + std::to_string(k), bubbleLargeCell(k));
    }
    add("skill icon", kSkillIcon);
    for (int f = 0; f < 2; ++f) {
        add("glow 359 frame " + std::to_string(f), glowCell(359, f));
        add("glow 384 frame " + std::to_string(f), glowCell(384, f));
        add("backup device " + std::to_string(f), kBackupDevice[f]);
        add("lamp " + std::to_string(f), kLamp[f]);
    }
    for (int n = 0; n < 100; ++n) add("digits " + std::to_string(n), digitCell(n));
    // Balloons are indexed from 1 to 16, so kBalloon[0] is never taken as a cell.
    for (int b = 1; b <= 16; ++b) add("balloon " + std::to_string(b), kBalloon[b]);
    for (int k = 0; k < 9; ++k) add("tenant " + std::to_string(k), kTenant[k]);
    add("board out of service", kBoardOutOfService);
    add("board developing", kBoardDeveloping);
    add("board debugging", kBoardDebugging);
    add("board done A", kBoardDoneA);
    add("board done B", kBoardDoneB);
    add("board console", kBoardConsole);
    for (int m = 1; m <= 12; ++m) add("month " + std::to_string(m), monthCell(m));
    add("pointer employee", kPointerEmployee);
    add("pointer building", kPointerBuilding);
    add("pointer workstations", kPointerWorkstations);
    add("pointer room 0", kPointerRoom0);
    add("pointer room 1", kPointerRoom1);
    add("pointer lounge", kPointerLounge);
    add("pointer secretary", kPointerSecretary);
    add("selection marker", kSelectionMarker);
    add("training icon", kTrainingIcon);
    return v;
}

// The cells are treated as half-open rectangles, so cells that only touch do not overlap. For
// example, a {0,0,10,10} and b {10,0,5,5}: the test 10 < 0 + 10 fails, so there is no overlap.
// Every pair is compared, which is quadratic in the number of cells.
TEST(ArtgenCells, NoTwoCellsOverlapAndAllLieInsideTheSheet) {
    std::vector<NamedCell> cells = fixedCells();
    for (const NamedCell& a : cells) {
        SCOPED_TRACE(a.name);
        EXPECT_GE(a.cell.x, 0);
        EXPECT_GE(a.cell.y, 0);
        EXPECT_LE(a.cell.x + a.cell.w, kSheetWidth);
        EXPECT_LE(a.cell.y + a.cell.h, kSheetHeight);
    }
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
            const Cell &a = cells[i].cell, &b = cells[j].cell;
            bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
            EXPECT_FALSE(overlap) << cells[i].name << " overlaps " << cells[j].name;
        }
}

// The weekly calendar shares its pages with months 1 to 4. Month 7 is pinned to a known spot on
// the sheet.
TEST(ArtgenCells, WeekPagesAreTheFirstFourMonthPages) {
    for (int w = 1; w <= 4; ++w) EXPECT_EQ(weekCell(w), monthCell(w));
    EXPECT_EQ(monthCell(7), (Cell{978, 228, kCalendarWidth, kCalendarHeight}));
}

// A black mask pixel means opaque. Each pixel must be opaque exactly where the colour sheet is not
// white. A cell then needs more than a twentieth of its pixels opaque: a 32×32 cell needs more
// than 51.
TEST_F(ArtgenOutput, SheetsAgreeAndEveryFixedCellHoldsAPicture) {
    QImage colour = load(kSheetColour.name.view()).convertToFormat(QImage::Format_RGB32);
    QImage mask = load(kSheetMask.name.view()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(colour.size(), mask.size());
    // Opaque in the mask exactly where the colour sheet is not white, everywhere.
    int mismatches = 0;
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x) {
            QRgb m = mask.pixel(x, y) & 0xffffff, c = colour.pixel(x, y) & 0xffffff;
            ASSERT_TRUE(m == 0 || m == 0xffffff) << "mask is not black and white at " << x << "," << y;
            if ((m == 0) != (c != 0xffffff)) ++mismatches;
        }
    EXPECT_EQ(mismatches, 0);
    for (const NamedCell& nc : fixedCells()) {
        const Cell& c = nc.cell;
        int opaque = 0;
        for (int y = c.y; y < c.y + c.h; ++y)
            for (int x = c.x; x < c.x + c.w; ++x) opaque += (mask.pixel(x, y) & 0xffffff) == 0;
        EXPECT_GT(opaque, c.w * c.h / 20) << nc.name << " is (nearly) empty";
    }
}

// The race sheet's mask is ANDed and its colour XORed: where the mask is white the colour must be
// black, or the background shows through in the wrong colours. Every horse, in both frames and
// sizes, every badge and the goal post are there, and the two running frames differ.
TEST_F(ArtgenOutput, RaceSheetsAgreeAndHoldEveryHorseInTwoFrames) {
    // The race sheets follow the rule given above this test rather than the office sheets' rule,
    // so here only white mask pixels are checked, and they must be black in the colour sheet.
    const QImage colour = load(kRaceSheetColour.name.view()).convertToFormat(QImage::Format_RGB32);
    const QImage mask = load(kRaceSheetMask.name.view()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(colour.size(), mask.size());
    int strayColour = 0;
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x) {
            const QRgb m = mask.pixel(x, y) & 0xffffff;
            ASSERT_TRUE(m == 0 || m == 0xffffff) << "mask is not black and white at " << x << "," << y;
            if (m == 0xffffff && (colour.pixel(x, y) & 0xffffff) != 0) ++strayColour;
        }
    EXPECT_EQ(strayColour, 0);
    auto opaque = [&mask](const Cell& c) {
        int n = 0;
        for (int y = c.y; y < c.y + c.h; ++y)
            for (int x = c.x; x < c.x + c.w; ++x) n += (mask.pixel(x, y) & 0xffffff) == 0;
        return n;
    };
    // Compares two cells pixel by pixel through copies of the colour sheet.
    auto same = [&colour](const Cell& a, const Cell& b) {
        return colour.copy(a.x, a.y, a.w, a.h) == colour.copy(b.x, b.y, b.w, b.h);
    };
    std::vector<std::pair<std::string, Cell>> cells = {{"goal post", kGoalPost}};
    for (int lane = 0; lane < 8; ++lane) {
        for (int frame = 0; frame < 2; ++frame) {
            cells.push_back({"small horse " + std::to_string(lane), smallHorseCell(lane, frame)});
            cells.push_back({"large horse " + std::to_string(lane), largeHorseCell(lane, frame)});
        }
        cells.push_back({"badge " + std::to_string(lane), raceBadgeCell(lane)});
        // Both frames of each horse must differ, or the horse would not appear to run.
        EXPECT_FALSE(same(smallHorseCell(lane, 0), smallHorseCell(lane, 1))) << lane;
        EXPECT_FALSE(same(largeHorseCell(lane, 0), largeHorseCell(lane, 1))) << lane;
    }
    for (const auto& [name, c] : cells) {
        EXPECT_LE(c.x + c.w, kRaceSheetWidth) << name;
        EXPECT_LE(c.y + c.h, kRaceSheetHeight) << name;
        EXPECT_GT(opaque(c), c.w * c.h / 20) << name << " is (nearly) empty";
    }
}

// Every pair of looks is compared in four sample poses; two identical figures would make two
// employees indistinguishable.
TEST_F(ArtgenOutput, FiguresOfDifferentLooksDiffer) {
    QImage colour = load(kSheetColour.name.view()).convertToFormat(QImage::Format_RGB32);
    for (int pose : {1, 7, 16, 19}) {
        for (int a = 1; a <= kLookCount; ++a)
            for (int b = a + 1; b <= kLookCount; ++b) {
                Cell ca = figureCell(a, pose), cb = figureCell(b, pose);
                EXPECT_NE(colour.copy(ca.x, ca.y, ca.w, ca.h), colour.copy(cb.x, cb.y, cb.w, cb.h))
                    << "looks " << a << " and " << b << " pose " << pose;
            }
    }
}

// Frame 0 is the closed face and frames 1 and 2 must change the mouth. Each closed face must also
// differ from the previous portrait's closed face.
TEST_F(ArtgenOutput, MouthFramesDifferFromTheClosedFace) {
    for (int n = 1; n <= kPortraitCount; ++n) {
        QImage closed = load(portraitFile(n, 0));
        EXPECT_NE(closed, load(portraitFile(n, 1))) << n;
        EXPECT_NE(closed, load(portraitFile(n, 2))) << n;
        if (n > 1) {
            EXPECT_NE(closed, load(portraitFile(n - 1, 0))) << n;
        }
    }
}

// Keys are paths relative to the output folder, so the same file in two runs' folders gets the
// same key.
std::map<std::string, std::vector<char>> allFiles(const fs::path& root) {
    std::map<std::string, std::vector<char>> m;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) m[fs::relative(e.path(), root).string()] = bytesOf(e.path());
    return m;
}

// Two separate runs into separate folders must produce the same set of files with identical bytes.
// The expected count is every picture, the four sounds and one icon per desktop icon size.
TEST(ArtgenRuns, TwoRunsWriteTheSameBytes) {
    fs::path a = runArtgen("det1"), b = runArtgen("det2");
    auto fa = allFiles(a), fb = allFiles(b);
    // The pictures, the four sounds and the desktop's icons.
    EXPECT_EQ(fa.size(), kPictureFileCount + 4 + kDesktopIconSizes.size());
    ASSERT_EQ(fa.size(), fb.size());
    for (const auto& [name, bytes] : fa) {
        auto it = fb.find(name);
        ASSERT_NE(it, fb.end()) << name;
        EXPECT_TRUE(bytes == it->second) << name << " differs between runs";
    }
    fs::remove_all(a);
    fs::remove_all(b);
}

// In preview mode the generator writes a single PNG. Its width must exceed twice 466 pixels.
TEST(ArtgenRuns, PreviewWritesAPng) {
    fs::path dir = runArtgen("preview", "--preview", "office.png");
    QImage img(QString::fromStdString((dir / "office.png").string()), "PNG");
    EXPECT_FALSE(img.isNull());
    EXPECT_GT(img.width(), 466 * 2);
    fs::remove_all(dir);
}

} // namespace
