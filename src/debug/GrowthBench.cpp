/*
 * Opens the training, skill and awakening screens for one chosen companion and writes how each was
 * closed into a note line. The buttons look the companion up when pressed, so they follow the
 * current choice. All three screens report through callbacks made by _Closed, told apart by a
 * word.
 */
#include "debug/GrowthBench.h"

#include "companions/actions/ActionOtomo.h"
#include "companions/awaken/OtModalKakusei.h"
#include "companions/skill/OtModalKyouka_Skill.h"
#include "companions/strengthen/OtModalKyouka.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(GrowthBench);

Routine GrowthBench::OnStart(Ref<SceneArgument>) {
    // The buttons and _ShowChosen read the user data, so nothing is set up before the game is
    // ready.
    co_await GameManager::Ready();
    SetModalSceneData(SceneName, "CV_growth_bench", 10);
    SetPushButon("BTN_kyouka", Bind(this, [this] {
                     Scenes::Otomo::OtModalKyouka::Create(_FirstCompanion(), _Closed("train"), 102, {});
                 }));
    SetPushButon("BTN_skill", Bind(this, [this] {
                     Scenes::Otomo::OtModalKyouka_Skill::Create(_FirstCompanion(), _Closed("skill"), 102, {});
                 }));
    SetPushButon("BTN_kakusei", Bind(this, [this] {
                     Scenes::Otomo::OtModalKakusei::Create(_FirstCompanion(), _Closed("awaken"), {});
                 }));
    SetPushButon("BTN_next", Bind(this, [this] {
                     ++_chosen;
                     _ShowChosen();
                 }));
    SetPushButon("BTN_leave", [] { GameManager::SceneDelete(SceneName); });
    _ShowChosen();
}

Ref<UserFarmItem> GrowthBench::_FirstCompanion() const {
    const auto otomos = Make<Parts::ActionOtomo>(GameManager::UserData->Profile)->Otomos();
    // _chosen only counts up and is wrapped here: with 3 companions, 4 picks index 1. The empty
    // check also keeps the remainder from dividing by zero.
    return otomos.empty() ? nullptr : otomos.at(_chosen % CountOf(otomos))->UserFarmItem();
}

void GrowthBench::_ShowChosen() {
    const auto item = _FirstCompanion();
    // Without a companion the name is cleared.
    SetTextMesh("TX_target", item ? item->Name() : std::string());
}

Callback<void(bool, int)> GrowthBench::_Closed(std::string screen) {
    // The word is captured by value because the callback outlives this call. Closing training with
    // false and 0 shows "train closed: back 0".
    return Bind(this, [this, screen](bool isHome, int code) {
        SetTextMesh("TX_notes", fmt::format("{} closed: {} {}", screen, isHome ? "home" : "back", code));
    });
}

}  // namespace MrlApp::Tests
