#pragma once
// The office scene: figures of employees, seats and the sprites the scene draws. The rooms' boards and
// lamps are dev's (DevRoom, RoomLamp), the building slots' pictures company's (TenantSlot).

#include "core/table.h"
#include "core/transfer.h"

#include <array>

namespace xl {

constexpr int kWalkerCapacity = 257;
constexpr int kSeatCapacity = 65; // Seat 0..64; the office uses 1..20
constexpr int kLoungeSpotCapacity = 17;
constexpr int kSpriteCapacity = 501;

// Walker.state: what the figure of a roster slot is doing.
enum WalkerState : int {
    kWalkerFree = -1,    // the slot holds nobody
    kWalkerSeated = 0,   // on its seat (or standing at the door for its first frame)
    kWalkerCorridor = 3, // walking the corridors towards its seat's node
    kWalkerSittingDown = 4,
    kWalkerResting = 6, // on a lounge place
    kWalkerToSeat = 10, // from the node to the seat itself
};

// Walker.activity: what a figure does besides sitting and working.
enum WalkerActivity : int { kActivityNone = 0, kActivityTraining = 2 };

// Walker.workKind.
enum WorkKind : int {
    kWorkFun = 0,
    kWorkOriginality = 1,
    kWorkGraphics = 2,
    kWorkMusic = 3,
    kWorkSpeed = 4, // plain work amount
    kWorkBug = 5,
    kWorkDebug = 6, // removes bugs from a finished game
};

// Walker.workQuality. A unit started at full stress has none: it shows and gives nothing.
enum WorkQuality : int { kEmptyUnit = 0, kNormalUnit = 1, kGoodUnit = 2, kGreatUnit = 3, kSkillCharge = 4 };

// The office figure of one roster slot. Its position is the position of its sprite (same id).
struct Walker {
    int state = kWalkerFree; // WalkerState
    int look = 0;
    int targetX = 0; // grid point walked to
    int targetY = 0;
    int reserveA = 0;
    int reserveB = 0;
    int reserveC = 0;
    int stepDir = 0; // 0 standing, 1 up-left, 2 up-right, 3 down-right, 4 down-left
    int stepTick = 0;
    int dirLatched = 0;
    int reserveD = 0;
    int pose = 0;
    int reserveE = 0;
    int node = 0;
    int destNode = 0;
    int seat = 0;    // seat assigned, 1..20
    int sitSeat = 0; // work seat sat on, 0 while walking or in the lounge
    int animTick = 0;
    int facing = 0;
    int offsetX = 0;
    int offsetY = 0;
    int depthBias = 0;
    int useOffset = 0;
    int loungeSpot = -1; // −1: holds no lounge place
    int idleVariant = 0;
    int spare263 = 0;
    int bubbleTick = 0;
    int workQuality = 0;
    int workKind = 0;
    int chargeTimer = 0;
    int charge = 0;
    int seated = 0;
    int activity = 0;
    int trainingSkill = 0;
    int trainingPoints = 0;
    int workTimer = 0;
    int skillActive = 0;
    int idling = 0;
    int emoteSprite = -1;
    int emote = 0;
    int emoteTick = 0;
    int applyPending = 0;
    int skillId = 0;
    int skillTimer = 0;
    int restReturnSeat = 0;
    int restingForStress = 0;
    // Not saved: requests and counters that live within a frame or restart harmlessly.
    int emoteRequest = 0;
    int trainTick = 0;

    bool operator==(const Walker&) const = default;
};

template <class IO, RecordOf<Walker> W> void transfer(IO& io, W& w) {
    io("state", w.state), io("look", w.look), io("targetX", w.targetX), io("targetY", w.targetY),
        io("reserveA", w.reserveA), io("reserveB", w.reserveB), io("reserveC", w.reserveC),
        io("stepDir", w.stepDir), io("stepTick", w.stepTick), io("dirLatched", w.dirLatched),
        io("reserveD", w.reserveD), io.endLine();
    io("pose", w.pose), io("reserveE", w.reserveE), io(ref("node", Ref::Node), w.node),
        io(ref("destNode", Ref::Node), w.destNode), io(ref("seat", Ref::Seat), w.seat),
        io(ref("sitSeat", Ref::Seat), w.sitSeat), io("animTick", w.animTick), io("facing", w.facing),
        io("offsetX", w.offsetX), io("offsetY", w.offsetY), io("depthBias", w.depthBias),
        io("useOffset", w.useOffset), io.endLine();
    io(refOrNone("loungeSpot", Ref::LoungePlace), w.loungeSpot), io("idleVariant", w.idleVariant),
        io("spare263", w.spare263), io("bubbleTick", w.bubbleTick), io("workQuality", w.workQuality),
        io("workKind", w.workKind), io("chargeTimer", w.chargeTimer), io("charge", w.charge), io.endLine();
    io("seated", w.seated), io("activity", w.activity), io(ref("trainingSkill", Ref::Skill), w.trainingSkill),
        io("trainingPoints", w.trainingPoints), io("workTimer", w.workTimer),
        io("skillActive", w.skillActive), io.endLine();
    io("idling", w.idling), io("emoteSprite", w.emoteSprite), io("emote", w.emote),
        io("emoteTick", w.emoteTick), io.endLine();
    io("applyPending", w.applyPending), io(ref("skillId", Ref::Skill), w.skillId), io.endLine();
    io("skillTimer", w.skillTimer), io(ref("restReturnSeat", Ref::Seat), w.restReturnSeat),
        io("restingForStress", w.restingForStress), io.endLine();
    io.transient("emoteRequest", w.emoteRequest);
    // Training draws its points when the tick comes round: a load restarting it would draw them later.
    io.carried("trainTick", w.trainTick);
}

struct Seat {
    int occupant = -1; // walker assigned; seats 1..17 only
    int chairSprite = -1;
    int computerSprite = -1;
    int bubbleSprite = -1;
    int counterSprite = -1;
    int glowSprite = -1;
    int glowTick = 0;
    int gaugeSprite = -1;
    int trainIconSprite = -1;
    int screenTick = 0;
    int screenFrame = 0;

    bool operator==(const Seat&) const = default;
};

// The screen's animation picks the picture of a saved sprite, so a loaded game carries it on.
template <class IO, RecordOf<Seat> W> void transfer(IO& io, W& w) {
    io(refOrNone("occupant", Ref::RosterSlot), w.occupant), io("chairSprite", w.chairSprite),
        io("computerSprite", w.computerSprite), io.endLine();
    io("bubbleSprite", w.bubbleSprite), io("counterSprite", w.counterSprite), io.endLine();
    io("glowSprite", w.glowSprite), io("glowTick", w.glowTick), io("gaugeSprite", w.gaugeSprite),
        io("trainIconSprite", w.trainIconSprite), io.endLine();
    io.carried("screenTick", w.screenTick), io.carried("screenFrame", w.screenFrame);
}

struct Sprite {
    double depth = 0; // draw-order key: larger is drawn later
    int drawOrder = 0;
    int inUse = 0;
    int drawList = 0;
    double drawKey = 0;
    int reserve = 0;
    int x = 0;
    int y = 0;
    int srcX = 0;
    int srcY = 0;
    int width = 0;
    int height = 0;
    int visible = 0;

    bool operator==(const Sprite&) const = default;
};

template <class IO, RecordOf<Sprite> W> void transfer(IO& io, W& w) {
    io("depth", w.depth), io(ref("drawOrder", Ref::SpriteSlot), w.drawOrder), io("inUse", w.inUse),
        io(ref("drawList", Ref::SpriteSlot), w.drawList), io("drawKey", w.drawKey), io("reserve", w.reserve),
        io.endLine();
    io("x", w.x), io("y", w.y), io("srcX", w.srcX), io("srcY", w.srcY), io("width", w.width),
        io("height", w.height), io("visible", w.visible), io.endLine();
}

constexpr int kHiddenX = -100;
constexpr int kHiddenY = -1000;

struct SpriteTable {
    std::array<Sprite, kSpriteCapacity> items{};
    int spriteCount = 0; // highest slot in use
    int lastSpriteId = 0;
    int lastSpriteId2 = 0;
    int drawListCount = 0;
    int visibleSpriteCount = 0;
    Table<int, kSpriteCapacity> spriteRegOrder; // sprite ids in the order they were registered

    Sprite& operator[](int i) { return items.at(static_cast<std::size_t>(i)); }
    const Sprite& operator[](int i) const { return items.at(static_cast<std::size_t>(i)); }

    bool operator==(const SpriteTable&) const = default;
};

// The tool window's pages: GameState.toolWindowPage.
enum ToolPage : int { kToolPageCompany = 0, kToolPageStaff = 1, kToolPageWorkstation = 2 };

struct OfficeTables {
    Table<Walker, kWalkerCapacity> walkers; // count = walkerCount
    std::array<Seat, kSeatCapacity> seats{};
    std::array<int, kLoungeSpotCapacity> loungeSpotTaken{};
    SpriteTable sprites;

    int debugBlinkTick = 0;

    int markerSprite = -1;
    int markerBobTick = 0;
    int cursorSprite = -1;
    int secretarySprite = -1;
    int devComputerSprite = -1;
    int backupDeviceSprite = -1;
    int backupDeviceTick = 0;

    int toolWindowPage = 0; // ToolPage
    int selectedWalker = -1;
    int sceneScrollX = 0;
    int sceneScrollY = 0;
    int sceneOffsetFlagX = 0;
    int sceneOffsetFlagY = 0;
    int sceneAnchorX = 0;
    int sceneAnchorY = 0;
    // The seat the pointer crossed last; a right click on empty floor still means it.
    int seatTarget = 0;

    bool operator==(const OfficeTables&) const = default;
};

} // namespace xl
