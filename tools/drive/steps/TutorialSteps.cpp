// A journey's own tutorial, and the look that a new player has chosen.

#include <filesystem>

#include "core/GameManager.h"
#include "drive/Journey.h"
#include "farm/Farm.h"
#include "objects/HObjectAvatar.h"
#include "objects/HObjectAvatarLoadConfig.h"
#include "platform/base/Files.h"
#include "tutorial/TutorialFarm.h"
#include "tutorial/TutorialManager.h"

namespace Drive {

namespace {

using namespace MrlApp;

// Starts the tutorial as a routine on the tutorial manager and returns without awaiting its end.
void PlayTutorial(Journey& journey, Arguments& arguments) {
    // The file is looked up beside the journey's script, not in the working directory; an absolute
    // path replaces that folder, as the path's operator/ does.
    const auto file = std::filesystem::path(journey.options.script).parent_path() / arguments.Word();
    const auto master = Make<MasterTutorials>();
    ReadContext byName;
    byName.isStrict = true;
    ReadJson(Json::Parse(Files::Read(file).value()), *master, byName);
    const auto manager = GameManager::TutorialMgr();
    StartRoutine(manager, manager->InitializeWith(master), Tutorial::TutorialFarm::ReportHome);
}

void ExpectCostume(Journey& journey, Arguments& arguments) {
    const int costumeId = TruncateToInt(arguments.Number());
    const int colorNo = TruncateToInt(arguments.Number());
    // The avatar is fetched anew on each call, and an empty string means that the wait is over.
    journey.Await([=]() -> std::string {
        const auto avatar = Scenes::Farm::GetMyAvatar();
        // Both numbers must match on the same part: costume 5 in colour 1 beside costume 6 in
        // colour 2 does not satisfy "5 2".
        for (const auto& part : avatar->AvatarConfig->Settings()) {
            if (part->costumeId == costumeId && part->colorNo == colorNo) return "";
        }
        return "the avatar does not wear that";
    });
}

const StepDefinition Steps[] = {
    {"farm-tutorial FILE", PlayTutorial},
    {"farm-wears COSTUME COLOUR", ExpectCostume},
};

}  // namespace

}  // namespace Drive
