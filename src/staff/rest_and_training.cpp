#include "staff/rest_and_training.h"

#include "core/asset_names.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "office/office_layout.h"
#include "office/office_sprites.h"
#include "office/office_step.h"
#include "office/office_walk.h"

#include <algorithm>

namespace xl {

namespace a = assets;
using office::isDesk;
using office::isWorkSeat;
using office::isWorkstation;

namespace {

constexpr double kLoungeRelief = 0.3; // stress shed per frame on a sofa, divided by the speed

int speedOf(const GameState& s) {
    return s.speedDivisor > 0 ? s.speedDivisor : 2;
}

StaffMember* personOf(GameState& s, int slot) {
    const int person = s.company.roster[static_cast<std::size_t>(slot)];
    return person >= 0 && person < s.people.count ? &s.people[person] : nullptr;
}

// A seat where nothing is to be done: the desk of a room without a project, or a workstation (the
// workstations belong to no room; only training keeps a figure busy there).
bool idleSeat(const GameState& s, int seat) {
    if (isWorkstation(seat)) return true;
    const int r = office::deskRoom(seat);
    return r >= 0 && s.devRooms[static_cast<std::size_t>(r)].state == kRoomIdle;
}

void hideTraining(GameState& s, int seat) {
    hideSprite(s.sprites, s.seats[static_cast<std::size_t>(seat)].trainIconSprite);
    hideSprite(s.sprites, s.seats[static_cast<std::size_t>(seat)].gaugeSprite);
}

// The stretch animation of a figure with nothing to do: three stretches and a plain pause, drawn anew
// each time one ends.
void idlePoses(Game& game, Walker& w, int sp) {
    const int f = w.facing;
    if (w.animTick == 1) w.idleVariant = game.rng.below(4);
    const int t = w.animTick;
    switch (w.idleVariant) {
    case 0:
        if (t == 11 * sp) w.pose = 28 + f;
        if (t == 22 * sp) w.pose = 10 + 3 * f;
        if (t >= 25 * sp) w.animTick = 0;
        break;
    case 1:
        if (t == 11 * sp) w.pose = 32 + f;
        if (t == 30 * sp) w.pose = 10 + 3 * f;
        if (t >= 40 * sp) w.animTick = 0;
        break;
    case 2:
        if (t == 10 * sp || t == 30 * sp) w.pose = 36 + f;
        if (t == 20 * sp || t == 40 * sp) w.pose = 40 + f;
        if (t == 50 * sp) w.pose = 10 + 3 * f;
        if (t >= 50 * sp) w.animTick = 0;
        break;
    default:
        if (t * sp >= 20) w.animTick = 0;
        break;
    }
}

void typingPoses(Walker& w, int sp) {
    const int f = w.facing;
    if (w.animTick == 7 * sp) w.pose = 11 + 3 * f;
    if (w.animTick >= 14 * sp) {
        w.pose = 12 + 3 * f;
        w.animTick = 0;
    }
    w.animTick += 1;
}

void quit(Game& game, int slot, int person) {
    const std::string name = game.state.people[person].name;
    EmployeeSays(game, person, kQuitLine);
    LeaveCompany(game, slot);
    SecretarySays(game, "由于极度的压力，社员" + name + "辞职了……");
}

} // namespace

void IdleAndLounge(Game& game, int slot) {
    GameState& s = game.state;
    Walker& w = s.walkers[slot];
    // Training is busy only at the workstation: a trainee sent to the sofas rests like anyone else
    // (or it would never shed the stress that sent it there) and trains on once it is back.
    if (w.activity == kActivityTraining && isWorkstation(w.sitSeat)) return;
    const bool lounge = w.state == kWalkerResting;
    const bool idle = w.state == kWalkerSeated && w.seated == 1 && idleSeat(s, w.sitSeat);
    if (!lounge && !idle) return;
    const int sp = speedOf(s);
    idlePoses(game, w, sp);
    StaffMember* p = personOf(s, slot);
    if (lounge) {
        if (p) p->stress = std::max(0.0, p->stress - kLoungeRelief / sp);
    } else if (game.rng.below(100 * sp) == 0) {
        w.emoteRequest = 2;
    }
    w.animTick += 1;
    if (lounge && game.rng.below(50 * sp) == 0) w.emoteRequest = game.rng.below(3) < 2 ? 3 : 5;
}

double trainingInterval(double devSpeed) {
    return 2 + (100 - devSpeed) / 10;
}

void TrainAtWorkstation(Game& game, int slot) {
    GameState& s = game.state;
    Walker& w = s.walkers[slot];
    const int seat = w.sitSeat;
    if (w.state != kWalkerSeated || !isWorkstation(seat)) return;
    if (w.activity != kActivityTraining) {
        hideTraining(s, seat);
        return;
    }
    StaffMember* p = personOf(s, slot);
    if (!p || p->stress >= kMaxStress) return;
    const int skill = w.trainingSkill;
    const int next =
        skill >= 0 && skill < s.skills.count ? p->skillLevel[static_cast<std::size_t>(skill)] + 1 : 0;
    if (next < 1 || next > kMaxSkillLevel) {
        // Nothing left to learn in it (the catalogue changed under a saved game): training ends.
        w.activity = kActivityNone;
        hideTraining(s, seat);
        return;
    }
    const int sp = speedOf(s);
    stepSeatScreen(s, seat);
    typingPoses(w, sp);

    w.trainTick += 1;
    if (w.trainTick >= trainingInterval(p->devSpeed)) {
        w.trainingPoints += (game.rng.below(5) + 3) / 2;
        w.trainTick = 0;
    }

    const int need = std::max(1, s.skills[skill].trainingNeed[static_cast<std::size_t>(next)]);
    const Seat& st = s.seats[static_cast<std::size_t>(seat)];
    const office::ScenePoint at = office::kSeats[static_cast<std::size_t>(seat)].training;
    if (st.trainIconSprite >= 0) placeSprite(s.sprites[st.trainIconSprite], at.x, at.y);
    if (st.gaugeSprite >= 0) {
        Sprite& gauge = s.sprites[st.gaugeSprite];
        placeSprite(gauge, at.x, at.y + office::kTrainingGaugeBelow);
        setSpriteCell(gauge, a::digitCell(std::clamp(Int(100.0 * w.trainingPoints / need), 0, 99)));
    }

    p->stress = std::min(kMaxStress, p->stress + (game.rng.below(3) + 1) / 60.0 * sp);

    if (w.trainingPoints >= need) {
        w.trainingPoints = need;
        w.activity = kActivityNone;
        p->skillLevel[static_cast<std::size_t>(skill)] += 1;
        hideTraining(s, seat);
        SecretarySays(game, p->name + "学会了技能。");
    }
}

void SpeedSkillTick(Game& game, int slot) {
    GameState& s = game.state;
    Walker& w = s.walkers[slot];
    if (w.skillActive != 1 || w.skillId < 0 || w.skillId >= s.skills.count) return;
    if (s.skills[w.skillId].effectKind != kEffectSpeed) return;
    w.emoteRequest = 4;
    w.skillTimer -= 1;
    if (w.skillTimer <= 0) {
        w.skillTimer = 0;
        w.skillActive = 0;
    }
}

int restReturnSeat(const Walker& w) {
    if (w.sitSeat != 0) return w.sitSeat;
    // Sent to rest on the way to a seat: it comes back to that seat, not to the lounge it rests in.
    return isWorkSeat(w.seat) ? w.seat : 0;
}

bool StressLimit(Game& game, int slot) {
    GameState& s = game.state;
    Walker& w = s.walkers[slot];
    const int person = s.company.roster[static_cast<std::size_t>(slot)];
    if (person < 0 || person >= s.people.count) return true;
    const StaffMember& p = s.people[person];
    if (p.stress >= kMaxStress && game.rng.below(50 * speedOf(s)) == 0) {
        quit(game, slot, person);
        return false;
    }
    const SecretarySettings& orders = s.secretarySettings;
    if (orders.restAt < 1) return true;
    if (orders.restAt <= 3 && p.stress >= restStress(orders.restAt) && w.restingForStress == 0 &&
        !greatBugUnitCharging(w)) {
        w.restingForStress = 1;
        w.restReturnSeat = restReturnSeat(w);
        SendWalker(game, slot, office::kLoungeSeat);
    }
    if (p.stress <= returnStress(orders.returnAt) && w.restingForStress == 1) {
        w.restingForStress = 0;
        SendWalker(game, slot, w.restReturnSeat);
    }
    return true;
}

} // namespace xl
