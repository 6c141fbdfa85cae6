// The loader's queue, which drops everything in it when one of its units fails.

#include "api/GameAPIOperation.h"
#include "api/LoadUnitGameAPI.h"
#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "drive/Journey.h"

namespace Drive {

namespace {

using namespace MrlApp;
using Common::Loader::LoadUnit;

class FailingUnit : public LoadUnit {
public:
    FailingUnit() : LoadUnit(LoadType::Exclusive) {}

    bool IsDone() const override { return false; }
    float Progress() const override { return 0; }
    void OnUpdate() override { throw std::runtime_error("a load unit fails, as the journey asked"); }
};

// A request for the command that waits in the queue and has not been started.
bool IsWaiting(const std::string& command) {
    return std::ranges::any_of(GameManager::Loader()->LoadUnits(), [&](const Ref<LoadUnit>& unit) {
        const auto api = unit.As<Scenes::Global::LoadUnitGameAPI>();
        const auto request = api ? api->operation.As<Scenes::Global::AnyGameAPIOperation>() : nullptr;
        return request && request->IsRetry && request->Command() == command;
    });
}

// Once such a request waits, a unit that runs before it fails.
void FailBefore(Journey& journey, Arguments& arguments) {
    if (!arguments.Take("before")) throw std::invalid_argument("before what?");
    const std::string command = arguments.Word() + ".php";
    journey.Await([&] { return IsWaiting(command) ? "" : "no " + command + " waits in the loader's queue"; });
    GameManager::Loader()->AddLoadUnit(Make<FailingUnit>(), false, true);
    journey.Step();
    if (IsWaiting(command)) throw Failure("the loader has kept " + command);
}

const StepDefinition Steps[] = {
    {"fail-load-unit before COMMAND", FailBefore},
};

}  // namespace

}  // namespace Drive
