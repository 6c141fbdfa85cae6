/*
 * Turns the items held and one step's price and room into dropdown entries, never dividing by
 * zero.
 */
#include "items/warehouse/ExtendChoices.h"

namespace MrlApp::Scenes::Warehouse {

namespace {

constexpr int StepsOneByOne = 10;
constexpr int StepsAtOnce = 10;

}  // namespace

std::vector<ExtendChoice> ExtendChoices(int have, int costPerStep, int slotsPerStep) {
    const int mostSteps =
        costPerStep > 0 && slotsPerStep > 0 ? std::min(std::max(have, 0) / costPerStep, MostSlots / slotsPerStep) : 0;
    if (mostSteps == 0) return {{}};
    std::vector<ExtendChoice> choices;
    for (int steps = 0; steps < mostSteps;) {
        // With 25 steps possible the entries are 1 to 10, then 20, then 25, the last jump cut to
        // what is left.
        steps += steps < StepsOneByOne ? 1 : std::min(StepsAtOnce, mostSteps - steps);
        choices.push_back({steps, steps * slotsPerStep, steps * costPerStep});
    }
    return choices;
}

}  // namespace MrlApp::Scenes::Warehouse
