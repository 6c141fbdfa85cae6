// Kills at any moment of a flow, and the way back to the farm from wherever the next life finds itself.

#include "drive/Touch.h"
#include "drive/View.h"
#include "farm/Farm.h"
#include "platform/base/Screen.h"
#include "platform/ui/UiQuery.h"

namespace Drive {

namespace {

// The first of these that a tap reaches, each time, leads home: the title's, a voyage's and a raid's ends,
// and the dialogs that stand in the way. Giving up comes after every way that ends what was begun; auto-play
// stops first, since the voyage's menu waits for it.
const std::vector<std::string> WaysHome = {
    "modal_title_ui_download_confirm_00/BTN_hai",
    "modal_title_ui_download/BTN_OK",
    "modal_tutorial_03/BTN_ok",
    "modal_tutorial_01/BTN_ok",
    "BG_title00",
    "CV_modal_battle_ui_discoveryitems02/BTN_tanken_end",
    "CV_modal_battle_ui_area_clear/BTN_hai",
    "CV_modal_battle_ui_lose/BTN_giveup",
    "CV_modal_battle_ui_retire/BTN_hai",
    "CV_modal_battle_ui_option/BTN_retire",
    "explore_ui_01/BTN_Home",
    "modal_battle_ui_levelup/BTN_OK",
    "CV_modal_raid_ui_victory/BTN_OK",
    "CV_modal_raid_ui_rewards_02/BTN_OK",
    "CV_modal_raid_ui_failure/BTN_OK",
    "CV_modal_raid_ui_rematch_01/BTN_yameru",
    "modal_small_01/~OK",
    "~Close",
    "BTN_Close",
    "raid_ui_00/BTN_atode",
    "battle_ui_00/BTN_omakase_out",
    "battle_ui_00/BTN_option",
};

bool IsHome() { return MrlApp::Scenes::Farm::IsFarmLive() && !UiQuery::Raycast(Screen::Size() / 2.f); }

void ToFarm(Journey& journey, Arguments&) {
    std::string last = "nothing";
    for (int spent = 0; !IsHome(); spent += 6) {
        if (spent > Journey::PatienceFrames)
            throw Failure("no way leads back to the farm; the last tap was on " + last);
        bool hasTapped = false;
        for (const std::string& way : WaysHome) {
            for (const Handle<SceneObject>& object : View::Find(way)) {
                const auto point = View::ReachOf(object).point;
                if (!point || hasTapped) continue;
                last = object->Path();
                Touch::Tap(journey, *point);
                hasTapped = true;
            }
            if (hasTapped) break;
        }
        journey.Step(6);
    }
}

int Count(Arguments& arguments) {
    const int count = RoundToInt(arguments.Number());
    if (count < 0) throw std::invalid_argument("a count below 0");
    return count;
}

const StepDefinition Steps[] = {
    {"sweep NAME FROM TO [BY]",
     [](Journey& journey, Arguments& arguments) {
         if (journey.progress.nextLine != 1) throw Failure("a sweep is the first line of its script");
         arguments.Rest();
     }},
    {"kill-at FRAMES",
     [](Journey& journey, Arguments& arguments) {
         const int frames = Count(arguments);
         journey.ArmKill(frames, 0);
         if (frames == 0) journey.KillIfArmed();
     }},
    {"kill-at-save N",
     [](Journey& journey, Arguments& arguments) {
         const int saves = Count(arguments);
         if (saves == 0) throw std::invalid_argument("saves count from 1");
         journey.ArmKill(0, saves);
     }},
    {"killed", [](Journey& journey, Arguments&) { journey.KillIfArmed(); }},
    {"to-farm", ToFarm},
};

}  // namespace

}  // namespace Drive
