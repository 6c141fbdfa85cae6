/*
 * Shows the parts of the next search's chance and their total. Create packs the rates and the
 * number of glasses into an argument; OnStart drops the scene if the ocean is missing, otherwise
 * it fills in the numbers and enables the buttons. Both buttons do the same thing apart from their
 * sound: they call the caller's callback and delete the scene.
 */
#include "explore/ocean/SearchDetail.h"

#include "core/sound/MrlSound.h"
#include "data/master/Explore.h"
#include "explore/ocean/IslandUI.h"
#include "platform/ui/Canvas.h"
#include "texts/Island.h"

namespace MrlApp::Parts::UI {

namespace {
using Scenes::Explore::Below;
}  // namespace

REGISTER_COMPONENT(SearchDetail);

void SearchDetail::Create(const Callback<>& action, const Ref<Ocean>& mOcean, int baseRate, int glassUse,
                          int guildRate) {
    const auto argument = Make<SearchInfoArgument>();
    argument->ActionEnd = action;
    argument->MOcean = mOcean;
    argument->Base_rate = baseRate;
    argument->GlassUse = glassUse;
    argument->Guild_rate = guildRate;
    AddScene<SearchDetail>(argument);
}

Routine SearchDetail::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    co_await GetTextUnitData(TextLabel::FILE_ISLAND);
    _argument = args.As<SearchInfoArgument>();
    // The ocean is needed for its id, from which SetDiscoverInfo looks up the glasses' rate.
    if (!_argument || !_argument->MOcean) co_return DeleteScene();
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    SetPushButon("BTN_OK", Bind(this, &SearchDetail::BtnFuncOk));
    SetPushButon("BTN_Close", Bind(this, &SearchDetail::BtnFuncClose));
    SetDiscoverInfo();
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
}

void SearchDetail::SetDiscoverInfo() {
    const auto& argument = *_argument;
    // Worked out once and used twice, so the item line and the total cannot disagree.
    const int itemRate = IslandUI::GetPlusDiscoverRate(argument.MOcean->oceanId, argument.GlassUse);
    SetTextMesh("TX_baseRate_Num", std::to_string(argument.Base_rate), "baseRate", CanvasName);
    SetTextMesh("TX_specialEffects_Num", std::to_string(argument.Guild_rate), "specialEffets", CanvasName);
    SetTextMesh("TX_itemEffects_Num", std::to_string(itemRate), "itemEffets", CanvasName);
    // Found islands and the sub rate are passed as 0, so the total covers just the three parts
    // listed above it and takes nothing off for islands already found.
    SetTextMesh("TX_discoveryRate_Num",
                std::to_string(IslandUI::DiscoverRate(argument.Base_rate, itemRate, argument.Guild_rate, 0, 0)),
                "discoveryRate", CanvasName);
}

void SearchDetail::BtnFuncOk() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE(MrlSE::se0000);
    _Close();
}

void SearchDetail::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE(MrlSE::se0001);
    _Close();
}

void SearchDetail::_Close() {
    // The callback runs before the scene is deleted, because it is reached through this scene's
    // argument.
    _argument->ActionEnd.CallIfSet();
    DeleteScene();
}

}  // namespace MrlApp::Parts::UI
