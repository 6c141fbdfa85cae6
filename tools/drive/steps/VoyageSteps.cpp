// The way onto the sea until the departure is drawn: it starts an explore on the stand-in and opens the explore
// scene with what the departure hands over.

#include "core/GameManager.h"
#include "data/VolatilityKey.h"
#include "data/user/UserData.h"
#include "drive/Journey.h"
#include "explore/actions/ActionExplore.h"

namespace Drive {

namespace {

using MrlApp::GameManager;
using MrlApp::VolatilityKey;

// Frames that the monkey gives a start before it goes on with what the screen shows.
constexpr int TryFrames = 10 * Time::FramesPerSecond;

// False when the stand-in refused the start; when not patient, also when it has not answered in time, as while
// an error dialog waits for a tap.
bool StartExplore(Journey& journey, int checkPoint, int deckNo, bool isPatient, std::string* refusal = nullptr) {
    if (isPatient) journey.Await([] { return GameManager::IsSceneChangeOK() ? "" : "a scene is changing"; });
    if (!GameManager::IsSceneChangeOK()) return false;
    const auto action = Make<MrlApp::Parts::ActionExplore>(GameManager::UserData->Profile);
    action->Initialize();
    action->StartExplore(checkPoint, deckNo, 0);
    const auto operation = action->ASyncExecute();
    if (isPatient) {
        journey.Await([&] { return operation->IsDone() ? "" : "the explore is being started"; });
    } else {
        for (int frame = 0; frame < TryFrames && !operation->IsDone(); ++frame) journey.Step();
        if (!operation->IsDone()) return false;
    }
    if (!operation->Result || !operation->Result->IsOk()) {
        if (refusal && operation->Result) *refusal = operation->Result->Message;
        return false;
    }
    GameManager::SetVolatilityData<std::int16_t>(VolatilityKey::ContinueExplore, static_cast<std::int16_t>(checkPoint));
    GameManager::SetVolatilityData<bool>(VolatilityKey::ExpRaidMode, false);
    GameManager::SetVolatilityData<std::int16_t>(VolatilityKey::ExpDeckNo, static_cast<std::int16_t>(deckNo));
    GameManager::SceneChange(MrlApp::SceneId::SceneExplore);
    return true;
}

void SetSail(Journey& journey, Arguments& arguments) {
    const int checkPoint = RoundToInt(arguments.Number());
    std::string refusal;
    if (!StartExplore(journey, checkPoint, RoundToInt(arguments.Number(1)), true, &refusal))
        throw Failure("the explore did not start: " + refusal);
}

// As the monkey sets out: a refusal (no EP, a voyage under way, a fault) leaves the game where it is.
void TrySail(Journey& journey, Arguments& arguments) {
    const int checkPoint = RoundToInt(arguments.Number());
    StartExplore(journey, checkPoint, RoundToInt(arguments.Number(1)), false);
}

const StepDefinition Steps[] = {
    {"set-sail CHECKPOINT [DECK]", SetSail},
    {"try-sail CHECKPOINT [DECK]", TrySail},
};

}  // namespace

}  // namespace Drive
