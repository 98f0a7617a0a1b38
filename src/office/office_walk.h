#pragma once
// Office figures: the move order that reserves a seat, the corridor walk there, sitting down, and the
// figure's arrival and departure when a person joins or leaves the company.

#include "core/game.h"

namespace xl {

// Joining and leaving the company: the person's employment, the roster slot, the office figure, its
// seat and its lounge place change together, here and nowhere else.
// The person is employed and walks in from the door towards the lounge. Returns the roster slot, or
// −1 when every office figure is taken (nothing changes then).
int JoinCompany(Game& game, int person);
// The employee of the slot leaves: seat, lounge place, roster slot, selection and figure are freed.
void LeaveCompany(Game& game, int slot);
// True while an office figure is free for one more employee.
bool officeHasRoom(const GameState& state);

// The figure's side of joining: it appears at the door and heads for the lounge. Returns the roster
// slot, or −1 when every office figure is taken (nothing changes then).
int PlaceNewWalker(Game& game, int person);
// While a great bug unit charges at the desk the developer refuses every move order.
bool greatBugUnitCharging(const Walker& w);
// The move order: reserves the seat (1..17 a work seat, 18 any lounge place) and starts the walk.
// Refused (no change) for the seat already sat on, a seat held by someone else, or while a great
// bug unit is charging.
void SendWalker(Game& game, int slot, int seat);
// The figure's side of leaving: seat and lounge place are freed, the figure and its desk objects
// disappear, and the person is no longer employed.
void RemoveWalker(Game& game, int slot);

// The walking parts of a figure's frame, in frame order with the work cycle between them: corridor
// routing and the way to the seat; sitting down; one step along the path with its walk-cycle pose.
void routeWalker(GameState& state, int slot);
void sitDownStep(GameState& state, int slot);
void stepAlongPath(GameState& state, int slot);
// All three at once, for a figure that does nothing but walk.
void walkStep(GameState& state, int slot);

// Step direction 1..4 from half-grid position (hx, hy) toward whole grid point (tx, ty); 0 on it.
int stepDirection(int hx, int hy, int tx, int ty);
// The corridor junction a walker at node n heads for when its destination node is d.
int headingJunction(int node, int dest);
// The node a walker takes on reaching junction j with destination node d.
int arrivalNode(int junction, int dest);

// The figure's position in half-grid units (2 gx, 2 gy); whole grid points are even.
inline int halfGridX(int x) {
    return x / 4 + 40;
}
inline int halfGridY(int y) {
    return y / 2 + 40;
}
inline int gridToSceneX(int gx) {
    return (gx - 20) * 8;
}
inline int gridToSceneY(int gy) {
    return (gy - 20) * 4;
}

} // namespace xl
