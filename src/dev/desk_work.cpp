/*
 * Runs a developer's frame at a desk. DeskWork is the entry point and works through these steps in
 * order: screen, tiredness, stretching and typing poses, starting a unit of work (or a bug hunt
 * once the game is complete), and advancing the icon of the unit under way. A unit's kind comes
 * from the room's focus shares (game) or its unmet targets (console), and its quality from the
 * person's ability and talent. Normal and good units land at bubble tick 16; a great unit glows
 * through DeskGlow and charges for 60×speed frames. The Walker fields bubbleTick, workTimer,
 * animTick and idling gate these steps against each other, while GameState holds the shared
 * incident timers.
 */
#include "dev/desk_work.h"

#include "core/asset_names.h"
#include "core/event_scene.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "dev/challenge.h"
#include "dev/dev_room.h"
#include "dev/game_size.h"
#include "dev/project_setup.h"
#include "dev/skill_charge.h"
#include "office/office_layout.h"
#include "office/office_sprites.h"
#include "office/office_step.h"

#include <algorithm>

namespace xl {

namespace a = assets;
using office::isDesk;
using office::kSeats;

namespace {

// Stress saturates here; at this value startUnit gives only empty units.
constexpr double kStressLimit = 100;
constexpr double kUnitExperience = 3.7;
constexpr int kChargeLimit = 50;
constexpr int kBubbleTickCap = 1'000'000; // an empty unit counts on; far beyond this nothing changes
constexpr int kSpeedSkillKind = 4;        // Skill.effectKind of the skills that speed up work
// Funds at or above this amount make the breakdown scene possible.
constexpr double kBreakdownFunds = 150'000'000;

// A speedDivisor of zero or less falls back to 2. Every frame count in this code is multiplied by
// this value, so a larger divisor slows everything in proportion.
int speedOf(const GameState& s) {
    return s.speedDivisor > 0 ? s.speedDivisor : 2;
}

// Int(Rnd × n) for a range that need not be whole.
int drawBelow(Game& game, double n) {
    return Int(game.Rnd() * n);
}

void addStress(StaffMember& p, double amount) {
    p.stress = std::min(p.stress + amount, kStressLimit);
}

// skillId is bounds-checked before skills is indexed, so an out-of-range id counts as no speed
// skill.
bool speedSkillActive(const GameState& s, const Walker& w) {
    return w.skillActive == 1 && w.skillId >= 0 && w.skillId < s.skills.count &&
           s.skills[w.skillId].effectKind == kSpeedSkillKind;
}

bool otherSkillActive(const GameState& s, const Walker& w) {
    // Any active skill that is not a speed skill keeps the developer from starting units.
    return w.skillActive == 1 && !speedSkillActive(s, w);
}

bool greatUnitUnderWay(const Walker& w) {
    // bubbleTick falls back to 0 when the unit's points land, so this is true only while a great
    // unit is still charging.
    return w.workQuality == kGreatUnit && w.bubbleTick > 0;
}

double abilityFor(const StaffMember& p, int kind) {
    switch (kind) {
    case kWorkFun:
        return p.fun;
    case kWorkOriginality:
        return p.originality;
    case kWorkGraphics:
        return p.graphics;
    case kWorkMusic:
        return p.music;
    default:
        // Speed units, and any kind not listed, read devSpeed.
        return p.devSpeed;
    }
}

// Stretching at the desk (between units) and the typing poses otherwise.
void deskPoses(Game& game, Walker& w, StaffMember& p) {
    GameState& s = game.state;
    const int sp = speedOf(s);
    const int f = w.facing;
    // A stretch starts only between units and never under a speed skill, on about one frame in
    // 65×speed. Each stretch relieves 2 stress, floored at 0.
    if (w.bubbleTick == 0 && w.idling == 0 && !speedSkillActive(s, w) && game.rng.below(65 * sp) == 0) {
        w.idling = 1;
        w.animTick = 0;
        w.idleVariant = game.rng.below(3);
        p.stress = std::max(0.0, p.stress - 2);
    }
    const int t = w.animTick;
    if (w.idling == 1) {
        int end = 0, after = 6;
        switch (w.idleVariant) {
        case 0:
            // With sp = 2, variant 0 shows pose 28+f at tick 22, returns to the typing pose at
            // tick 44 and ends at tick 50.
            if (t == 11 * sp) w.pose = 28 + f;
            if (t == 22 * sp) w.pose = 10 + 3 * f;
            end = 25 * sp;
            break;
        case 1:
            if (t == 11 * sp) w.pose = 32 + f;
            if (t == 30 * sp) w.pose = 10 + 3 * f;
            end = 40 * sp;
            break;
        default:
            if (t == 10 * sp || t == 30 * sp) w.pose = 36 + f;
            if (t == 20 * sp || t == 40 * sp) w.pose = 40 + f;
            if (t == 50 * sp) w.pose = 10 + 3 * f;
            end = 50 * sp;
            after = 6 * sp;
            break;
        }
        // When the stretch ends, workTimer restarts so the next unit waits a full interval.
        // animTick resumes at `after` rather than 0, which shortens the first typing cycle.
        if (t >= end) {
            w.idling = 0;
            w.workTimer = 0;
            w.animTick = after;
            return;
        }
    } else {
        const bool great = greatUnitUnderWay(w);
        // Typing alternates two poses. During a great unit the switch comes at sp and the reset at
        // 2×sp, instead of 7×sp and 14×sp.
        if (t == (great ? sp : 7 * sp)) w.pose = 11 + 3 * f;
        if (t >= (great ? 2 * sp : 14 * sp)) {
            w.pose = 12 + 3 * f;
            w.animTick = 0;
        }
    }
    w.animTick += 1;
}

// The resets every unit starts with; the quality is rolled unless the person is at full stress.
void startUnit(Game& game, Walker& w, StaffMember& p, int kind) {
    w.workKind = kind;
    w.bubbleTick = 1;
    w.workTimer = 0;
    w.chargeTimer = 0;
    w.charge = 0;
    w.workQuality = kEmptyUnit;
    // A fully stressed person still gets a unit, but it stays kEmptyUnit: no quality roll, no
    // sound and no experience.
    if (p.stress >= kStressLimit) return;
    w.workQuality = rollQuality(game, p, kind);
    if (w.workQuality == kGoodUnit) PlaySound(game, 2);
    if (w.workQuality == kGreatUnit) PlaySound(game, 4);
    addExperience(p, kUnitExperience);
}

// The kind of an own-console room's unit, or −1 when the drawn category has reached its target.
int consoleUnitKind(const DevRoom& room, int v) {
    // v is drawn from below(400). The ranges 0–50, 51–100, 101–150 and 151–200 each pick one
    // category, and anything above 200 is plain speed work. A category or speed work already at
    // its target returns −1.
    if (v <= 50) return room.fun < room.hwTargetA ? kWorkFun : -1;
    if (v <= 100) return room.originality < room.hwTargetB ? kWorkOriginality : -1;
    if (v <= 150) return room.graphics < room.hwTargetD ? kWorkGraphics : -1;
    if (v <= 200) return room.music < room.hwTargetC ? kWorkMusic : -1;
    return room.workDone < room.workTotal ? kWorkSpeed : -1;
}

void tryStartUnit(Game& game, Walker& w, StaffMember& p, const DevRoom& room) {
    const GameState& s = game.state;
    // A speed skill removes the wait between units entirely.
    const bool timerFull = speedSkillActive(s, w) || w.workTimer >= framesBetweenUnits(s, p.devSpeed);
    // workTimer counts up only while a unit cannot start; startUnit resets it.
    if (room.outOfService != 0 || w.idling != 0 || otherSkillActive(s, w) || w.bubbleTick != 0 ||
        !timerFull) {
        w.workTimer += 1;
        return;
    }
    int kind = 0;
    if (room.state == kRoomGame) {
        // A game room always yields a kind, since gameUnitKind has no −1 case.
        kind = gameUnitKind(room, game.rng.below(300));
    } else {
        kind = consoleUnitKind(room, game.rng.below(400));
        if (kind < 0) return; // the timer stays full: another category is drawn next frame
    }
    startUnit(game, w, p, kind);
}

// A finished game: developers hunt bugs while there are any.
void tryDebug(Game& game, Walker& w, StaffMember& p, const DevRoom& room) {
    const int sp = speedOf(game.state);
    // Waits 10 + (100 − devSpeed)/10 frames scaled by sp. With devSpeed 60 and sp 2, workTimer
    // must reach 28.
    if (w.workTimer / static_cast<double>(sp) < 10 + (100 - p.devSpeed) / 10) {
        w.workTimer += 1;
        return;
    }
    if (room.outOfService != 0 || w.idling != 0 || w.skillActive == 1 || w.bubbleTick != 0) return;
    // While bugs remain, each eligible frame adds 0.1 to 0.3 stress, divided by sp.
    if (room.bugs > 0) addStress(p, (game.rng.below(3) + 1) / 10.0 / sp);
    // About one frame in 25×sp starts a debug unit, and only while bugs remain.
    if (game.rng.below(25 * sp) == 0 && room.bugs > 0) startUnit(game, w, p, kWorkDebug);
}

void applyUnit(Game& game, Walker& w, int r, int points, int bugsFixed) {
    GameState& s = game.state;
    DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
    const int kind = w.workKind;
    w.applyPending = 1;
    if (kind == kWorkFun) room.fun += points;
    if (kind == kWorkOriginality) room.originality += points;
    if (kind == kWorkGraphics) room.graphics += points;
    if (kind == kWorkMusic) room.music += points;
    if (kind != kWorkDebug) {
        // A great unit's charge counts fully in its category but only a third towards workDone, so
        // a charge of 30 adds 10 work. Speed units count in full, and debug units add no work.
        const bool great = w.workQuality == kGreatUnit && kind != kWorkSpeed;
        room.workDone += great ? points / 3.0 : points;
    }
    growGameSize(game, r, kind);
    // Bug units add their points to bugs. Debug units remove bugsFixed, and bugs are never left
    // below 0.
    if (kind == kWorkBug) room.bugs += points;
    room.bugs = std::max(0.0, room.bugs - bugsFixed);
    // A console room's categories are capped at their hardware targets, pairing graphics with
    // hwTargetD and music with hwTargetC.
    if (room.state == kRoomConsole) {
        room.fun = std::min(room.fun, room.hwTargetA);
        room.originality = std::min(room.originality, room.hwTargetB);
        room.graphics = std::min(room.graphics, room.hwTargetD);
        room.music = std::min(room.music, room.hwTargetC);
    }
    // Capping workDone keeps progressPercent at 100 or below.
    room.workDone = std::min(room.workDone, room.workTotal);
    w.applyPending = 0;
}

void unitBalloon(Game& game, Walker& w) {
    // A bug unit always asks for emote 15 and a great unit for emote 10. Otherwise a debug unit
    // shows 10 or 11 one time in three, and any other unit one time in five.
    if (w.workKind == kWorkBug) {
        w.emoteRequest = 15;
        return;
    }
    if (w.workQuality == kGreatUnit) {
        w.emoteRequest = 10;
        return;
    }
    const int r = game.rng.below(w.workKind == kWorkDebug ? 6 : 10);
    if (r == 0) w.emoteRequest = 10;
    if (r == 1) w.emoteRequest = 11;
}

// The icon of the unit under way rises over the desk; a great one grows, and its counter charges.
void advanceUnit(Game& game, int slot, int r) {
    GameState& s = game.state;
    Walker& w = s.walkers[slot];
    if (w.bubbleTick < 1) return;
    const int q = w.workQuality;
    const int seat = w.sitSeat;
    Seat& st = s.seats[static_cast<std::size_t>(seat)];
    const int t = w.bubbleTick;
    const int sp = speedOf(s);
    // Only normal, good and great units draw an icon, and only when the seat has a bubble sprite.
    if (q >= kNormalUnit && q <= kGreatUnit && st.bubbleSprite >= 0) {
        Sprite& icon = s.sprites[st.bubbleSprite];
        const int kind = w.workKind;
        // Tick 1 places the icon. A good unit starts medium-sized and 4 px higher; normal and
        // great units start small at the seat's bubble point.
        if (t == 1) {
            const office::ScenePoint at = kSeats[static_cast<std::size_t>(seat)].bubble;
            if (q == kGoodUnit) {
                setSpriteCell(icon, a::bubbleMediumCell(kind));
                placeSprite(icon, at.x, at.y - 4);
            } else {
                setSpriteCell(icon, a::bubbleSmallCell(kind));
                placeSprite(icon, at.x, at.y);
            }
            unitBalloon(game, w);
        } else if (t >= 4 && t <= 8) {
            icon.y -= 2;
        } else if (t >= 9 && t <= 11) {
            icon.y -= 1;
        }
        // Normal and good units end at tick 16, landing 2 or 4 points. A debug unit instead fixes
        // 1 or 2 bugs and lands no points.
        if (q != kGreatUnit && t == 16) {
            hideSprite(s.sprites, st.bubbleSprite);
            w.bubbleTick = 0;
            const int amount = q == kGoodUnit ? 4 : 2;
            if (kind == kWorkDebug)
                applyUnit(game, w, r, 0, amount / 2);
            else
                applyUnit(game, w, r, amount, 0);
            return;
        }
        // A great unit instead grows to the medium cell at tick 16 and the large cell at tick 20,
        // shifting left to stay centred.
        if (q == kGreatUnit) {
            if (t == 16) {
                setSpriteCell(icon, a::bubbleMediumCell(kind));
                placeSprite(icon, icon.x - 1, icon.y - 4);
            }
            if (t == 20) {
                setSpriteCell(icon, a::bubbleLargeCell(kind));
                placeSprite(icon, icon.x - 2, icon.y - 2);
            }
            // The counter belongs under the grown icon from tick 28; it shows nothing until the
            // charge starts counting.
            if (t >= 32 && st.counterSprite >= 0) {
                Sprite& counter = s.sprites[st.counterSprite];
                setSpriteCell(counter, a::digitCell(std::clamp(w.charge, 0, 99)));
                placeSprite(counter, icon.x - 3, icon.y + icon.height + 1);
                w.chargeTimer += 1;
                // The charge grows only below 50 and within the first 50×sp charging frames. Each
                // frame it grows when the draw below (60 − ability/2)×sp is at most 10. With
                // ability 80 and sp 2 that draw covers 0–39, and 11 of those values grow the
                // charge. For bug units a lower accuracy makes growth likelier.
                if (w.charge < kChargeLimit && w.chargeTimer <= 50 * sp) {
                    const StaffMember* p = personAt(s, slot);
                    bool grows = false;
                    if (kind == kWorkBug)
                        grows = p && drawBelow(game, p->accuracy / 2 * sp) <= 5;
                    else
                        grows = p && drawBelow(game, (60 - abilityFor(*p, kind) / 2) * sp) <= 10;
                    if (grows) w.charge += 1;
                }
                // At 60×sp frames the icon and counter hide and the charge lands as the unit's
                // points. The return skips the tick increment below.
                if (w.chargeTimer >= 60 * sp) {
                    hideSprite(s.sprites, st.bubbleSprite);
                    hideSprite(s.sprites, st.counterSprite);
                    w.bubbleTick = 0;
                    applyUnit(game, w, r, w.charge, 0);
                    return;
                }
            }
        }
    }
    // A charging skill counts in the same ticks (dev/skill_charge.h).
    if (w.bubbleTick >= 1 && w.bubbleTick < kBubbleTickCap) w.bubbleTick += 1;
}

void hintBalloons(Game& game, Walker& w, const DevRoom& room) {
    // Hints come only in game rooms, shortly before each phase mark (46 before alpha's 50%, 77
    // before beta's 81%, 96 before completion), on about one frame in 20×sp.
    if (room.state != kRoomGame) return;
    const double p = progressPercent(room);
    int hint = 0;
    if (room.phase == kBeforeAlpha && p >= 46) hint = 13;
    if (room.phase == kAlphaDone && p >= 77) hint = 14;
    if (room.phase == kBetaDone && p >= 96) hint = 12;
    if (hint != 0 && game.rng.below(20 * speedOf(game.state)) == 0) w.emoteRequest = hint;
}

void startChallenge(Game& game, int slot, int r) {
    GameState& s = game.state;
    // Resetting the shared challenge timer makes the next challenge wait another 25000×sp counts.
    // The walker and room recorded here tell the challenge window whom it concerns.
    s.challengeTimer = 0;
    s.incidentWalker = slot;
    s.incidentRoom = r;
    const StaffMember* p = personAt(s, slot);
    if (!p) return;
    const std::string& name = p->name;
    SecretaryQueues(game, name + "开始挑战高难度程序了！！");
    // The secretary's line depends on talent, in bands of 20.
    const double t = p->talent;
    if (t >= 80)
        SecretarySays(game, name + "因为天赋非常高，所以成功的机率相当高。");
    else if (t >= 60)
        SecretarySays(game, name + "因为天赋很高，所以成功的机率也很高。");
    else if (t >= 40)
        SecretarySays(game, name + "的天赋马马虎虎，成功的机率也马马虎虎。");
    else if (t >= 20)
        SecretarySays(game, name + "因为天赋很低，但是并非没有成功的机率。");
    else
        SecretarySays(game, name + "因为天赋很低，所以很难成功。");
    openChallengeWindow(game);
}

// Rare events of game development; each developer's frame counts towards them.
void developmentIncidents(Game& game, int slot, int r) {
    GameState& s = game.state;
    const DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
    if (room.state != kRoomGame) return;
    const int sp = speedOf(s);
    // Every developer's frame adds one to these shared timers, so a fuller room reaches them
    // sooner.
    if (room.phase <= kBetaDone) {
        s.challengeTimer += 1;
        // Past 25000×sp counts, each frame has a chance of one in 10000×sp.
        if (s.challengeTimer > 25000 * sp && game.rng.below(10000 * sp) == 1) startChallenge(game, slot, r);
    }
    if (room.phase <= kBetaDone) {
        s.imageSpaceTimer += 1;
        if (s.imageSpaceTimer > 25000 * sp && game.rng.below(10500 * sp) == 1) {
            s.imageSpaceTimer = 0;
            s.incidentWalker = slot;
            s.incidentRoom = r;
            startScene(game, kSceneImageSpace);
        }
    }
    // The breakdown timer counts in every game-room phase, including after completion, and is not
    // reset here. It fires only when funds are at least kBreakdownFunds.
    s.breakdownTimer += 1;
    if (s.company.funds >= kBreakdownFunds && s.breakdownTimer > 20000 * sp &&
        game.rng.below(60000 * sp) == 1) {
        s.incidentRoom = r;
        startScene(game, kSceneBreakdown);
    }
}

} // namespace

StaffMember* personAt(GameState& s, int slot) {
    // roster maps slots to people. A negative entry or an out-of-range person index yields
    // nullptr.
    if (slot < 0 || slot >= static_cast<int>(s.company.roster.size())) return nullptr;
    const int person = s.company.roster[static_cast<std::size_t>(slot)];
    return person >= 0 && person < s.people.count ? &s.people[person] : nullptr;
}

void addExperience(StaffMember& p, double amount) {
    // The cap is expToNext, or the current experience if that is already higher, so experience
    // never drops. For example, 95 + 10 with expToNext 100 gives 100.
    p.experience = std::min(p.experience + amount, std::max(p.expToNext, p.experience));
}

int gameUnitKind(const DevRoom& room, int v) {
    // The bounds are cumulative. With focus 40/30/20/10: 0–40 is fun, 41–70 originality, 71–90
    // graphics, 91–100 music, 101–110 bug, and 111–299 speed.
    double bound = room.focusFun;
    if (v <= bound) return kWorkFun;
    bound += room.focusOriginality;
    if (v <= bound) return kWorkOriginality;
    bound += room.focusGraphics;
    if (v <= bound) return kWorkGraphics;
    bound += room.focusMusic;
    if (v <= bound) return kWorkMusic;
    return v <= 110 ? kWorkBug : kWorkSpeed;
}

int rollQuality(Game& game, const StaffMember& p, int kind) {
    const double talent = p.talent;
    // Debug units are never great. They are good when the draw below 120 − accuracy/2 is at most 1
    // + talent/20.
    if (kind == kWorkDebug) {
        const int n = drawBelow(game, 120 - p.accuracy / 2);
        return n <= 1 + talent / 20 ? kGoodUnit : kNormalUnit;
    }
    double ability = 0, base = 0, luck = 0;
    if (kind <= kWorkMusic) {
        ability = abilityFor(p, kind);
        base = ability >= 80 ? 100 : 130;
        luck = talent / 17;
    } else if (kind == kWorkSpeed) {
        ability = p.devSpeed;
        base = 165;
        luck = talent / 20;
    } else {
        // Careless people make their bugs in bulk: the less accurate, the likelier a great bug unit.
        ability = 99 - p.accuracy;
        base = 88;
        luck = talent / 20;
    }
    // With ability 80 (base 100) the draw lies below 60. A talent of 51 gives luck 3, so a draw of
    // 4 or less is great and 35 or less is good.
    const int n = drawBelow(game, base - ability / 2);
    if (n <= 1 + luck) return kGreatUnit;
    return n <= 35 ? kGoodUnit : kNormalUnit;
}

double framesBetweenUnits(const GameState& s, double devSpeed) {
    // For example, devSpeed 60 and sp 2 give 2 × (10 + 6) = 32 frames.
    return speedOf(s) * (10 + (150 - 1.5 * devSpeed) / 10);
}

void DeskGlow(Game& game, int slot) {
    GameState& s = game.state;
    Walker& w = s.walkers[slot];
    const int seat = w.sitSeat;
    const int sp = speedOf(s);
    // During a great unit at a desk, the glow alternates cells every 3×sp frames: cell 0 at 3×sp,
    // then cell 1 with a reset at 6×sp.
    if (greatUnitUnderWay(w) && isDesk(seat)) {
        Seat& st = s.seats[static_cast<std::size_t>(seat)];
        if (st.glowSprite < 0) return;
        const office::SeatInfo& info = kSeats[static_cast<std::size_t>(seat)];
        Sprite& glow = s.sprites[st.glowSprite];
        placeSprite(glow, info.glow.x, info.glow.y);
        st.glowTick += 1;
        if (st.glowTick == 3 * sp) setSpriteCell(glow, a::glowCell(info.glowCellY, 0));
        if (st.glowTick >= 6 * sp) {
            setSpriteCell(glow, a::glowCell(info.glowCellY, 1));
            st.glowTick = 0;
        }
        return;
    }
    // Otherwise the glow is hidden. A sitting person with stress of 85 or more shows emote 1 two
    // times in three and emote 6 otherwise, on about one frame in 20×sp.
    if (isDesk(seat)) hideSprite(s.sprites, s.seats[static_cast<std::size_t>(seat)].glowSprite);
    const bool sitting = w.state == kWalkerSeated || w.state == kWalkerResting;
    const StaffMember* p = personAt(s, slot);
    if (sitting && p && p->stress >= 85 && game.rng.below(20 * sp) == 0)
        w.emoteRequest = game.rng.below(3) < 2 ? 1 : 6;
}

void DeskWork(Game& game, int slot) {
    GameState& s = game.state;
    Walker& w = s.walkers[slot];
    // Only seated walkers at a development-room desk take part, and only when the room holds a
    // game or console project in a phase from before alpha through complete.
    if (w.state != kWalkerSeated) return;
    const int seat = w.sitSeat;
    const int r = roomOfSeat(seat);
    if (r < 0) return;
    DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
    if ((room.state != kRoomGame && room.state != kRoomConsole) || room.phase < kBeforeAlpha ||
        room.phase > kGameComplete)
        return;
    StaffMember* p = personAt(s, slot);
    if (!p) return;
    const int sp = speedOf(s);
    stepSeatScreen(s, seat);
    // Before completion, each frame adds 1/30 to 3/30 stress, divided by sp.
    if (room.phase <= kBetaDone) addStress(*p, (game.rng.below(3) + 1) / 30.0 / sp);
    // deskPoses runs before tryStartUnit, so a stretch that begins this frame already blocks a
    // unit start.
    deskPoses(game, w, *p);
    if (room.phase <= kBetaDone)
        tryStartUnit(game, w, *p, room);
    else
        tryDebug(game, w, *p, room);
    // A unit started this frame is at tick 1, so advanceUnit places its icon in the same frame.
    advanceUnit(game, slot, r);
    ChargeSkill(game, slot, r);
    hintBalloons(game, w, room);
    // checkRoomPhase follows the landed points, so a phase mark crossed this frame is noticed at
    // once.
    checkRoomPhase(game, slot, r);
    developmentIncidents(game, slot, r);
}

} // namespace xl
