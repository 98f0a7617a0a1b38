#include "app/json/table_json.h"
#include "app/state_json.h"

#include <vector>

namespace xl {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Walker, state, look, targetX, targetY, stepDir, stepTick, pose, node,
                                   destNode, seat, sitSeat, animTick, facing, offsetX, offsetY, depthBias,
                                   useOffset, loungeSpot, idleVariant, spare263, bubbleTick, workQuality,
                                   workKind, chargeTimer, charge, seated, activity, trainingSkill,
                                   trainingPoints, workTimer, skillActive, idling, emoteSprite, emote,
                                   emoteTick, applyPending, skillId, skillTimer, restReturnSeat,
                                   restingForStress)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Seat, occupant, chairSprite, computerSprite, bubbleSprite, counterSprite,
                                   glowSprite, glowTick, gaugeSprite, trainIconSprite, screenTick,
                                   screenFrame)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Sprite, depth, inUse, x, y, srcX, srcY, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RoomSprites, boardSprite, gaugeSprite, lampSprite, lampTick)

void addOfficeJson(nlohmann::json& j, const GameState& s) {
    j["Walker"] = tableJson(s.walkers);
    // Seats 1..20 are the office's; the rest of the table is never used.
    j["Seat"] = std::vector<Seat>(s.seats.begin(), s.seats.begin() + 21);
    j["loungeSpotTaken"] = std::vector<int>(s.loungeSpotTaken.begin(), s.loungeSpotTaken.begin() + 12);
    j["Sprite"] =
        std::vector<Sprite>(s.sprites.items.begin(), s.sprites.items.begin() + s.sprites.spriteCount + 1);
    j["Office"] = {{"roomSprites", s.roomSprites},
                   {"tenantSprite", s.tenantSprite},
                   {"fateCounterSprite", s.fateCounterSprite},
                   {"markerSprite", s.markerSprite},
                   {"cursorSprite", s.cursorSprite},
                   {"secretarySprite", s.secretarySprite},
                   {"devComputerSprite", s.devComputerSprite},
                   {"backupDeviceSprite", s.backupDeviceSprite},
                   {"toolWindowPage", s.toolWindowPage},
                   {"selectedWalker", s.selectedWalker},
                   {"sceneScrollX", s.sceneScrollX},
                   {"sceneScrollY", s.sceneScrollY},
                   {"seatTarget", s.seatTarget}};
}

} // namespace xl
