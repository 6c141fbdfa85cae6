#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Warehouse {

// One entry of the dropdown of a store that grows by items: so many steps of the offer, the room they add and the
// items they cost.
struct ExtendChoice {
    int steps = 0;
    int slots = 0;
    int cost = 0;

    bool operator==(const ExtendChoice&) const = default;
};

// One step at a time up to ten, then ten at a time, as far as the items held pay for and never past MostSlots.
// Counting steps rather than room keeps the price right for an offer that adds more than one slot a step. With
// nothing to offer, the one choice is a step count of 0.
std::vector<ExtendChoice> ExtendChoices(int have, int costPerStep, int slotsPerStep);

inline constexpr int MostSlots = 50;

}  // namespace MrlApp::Scenes::Warehouse
