/*
 * Answers the per-console questions windows ask: the maker text, the picture number, the size unit
 * and size text, and the bit width of the company's development computer. Consoles are indexes
 * into state.hardware, and the company's own console is the one whose id equals kOwnConsoleId.
 */
#include "world/hardware_rules.h"

#include "core/numbers.h"

#include <array>

namespace xl {

std::string makerName(int maker) {
    static constexpr std::array<const char*, 10> kMakers = {
        "千代", "任任堂", "ＮＥＵ", "赛嘉", "索迷", "暗荣", "科大米", "北梦宫", "青柚软件", "普卡空",
    };
    // Makers below 0 or from 10 up give the empty text.
    if (maker < 0 || maker >= static_cast<int>(kMakers.size())) return {};
    return kMakers[static_cast<std::size_t>(maker)];
}

std::string consoleMakerText(const GameState& state, int console) {
    const GameHardware& h = state.hardware[console];
    // Decided by the id stored in the entry, so the own console shows the company name and its
    // maker field is never read.
    if (h.id == kOwnConsoleId) return state.company.companyName;
    return makerName(h.maker);
}

int consolePicture(const GameState& state, int console) {
    constexpr int kCatalogueConsolePictures = 11; // consoles 0..10 have their own picture
    constexpr int kOwnConsolePicture = 11;        // + 2 × form factor + medium
    // Indexes 0 to 10 map to themselves and negative ones fall back to picture 0.
    if (console < kCatalogueConsolePictures) return console < 0 ? 0 : console;
    const OwnHardware& own = state.ownHardware;
    // For example, form factor 1 and medium 1 give 11 + 2 + 1 = 14.
    return kOwnConsolePicture + 2 * own.formFactor + own.medium;
}

const char* sizeUnit(const GameState& state, int console) {
    // The unit is chosen by the console's id, not its index; ids 5 to 7, the own console's 11 and
    // any other id give MB.
    switch (state.hardware[console].id) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
    case 9:
    case 10:
        return "KB";
    default:
        return "MB";
    }
}

std::string capacityText(const GameState& state, int console, double capacity) {
    return std::to_string(IntL(capacity)) + sizeUnit(state, console);
}

int devComputerBits(const GameState& s) {
    const int c = s.company.devComputer;
    return c >= 0 && c < s.devComputers.count ? s.devComputers[c].bits : 0;
}

} // namespace xl
