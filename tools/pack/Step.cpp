/*
 * Keeps the registry that Step constructors fill and RunAll walks by name, giving each step its
 * own Try so that one failure spares the rest.
 */
#include "pack/Step.h"

#include <map>

namespace Pack {

namespace {

std::map<std::string, void (*)(Packer&)>& StepsOf(Stage stage) {
    // Local to the function, so it exists whenever a Step in another file registers.
    static std::map<Stage, std::map<std::string, void (*)(Packer&)>> steps;
    return steps[stage];
}

}  // namespace

Step::Step(const char* name, Stage stage, void (*run)(Packer&)) { StepsOf(stage).emplace(name, run); }

void Step::RunAll(Stage stage, Packer& packer) {
    for (const auto& [name, run] : StepsOf(stage)) packer.Try(0, [&] { run(packer); });
}

}  // namespace Pack
