/*
 * Lets the player pick a new season for the sub farm, asks for confirmation with the price, and
 * has the farm change over once the request succeeds. While it is open it takes over the farm's
 * click router: OnStart remembers the current layer, registers its buttons on its own layer and
 * switches to it, and _SceneDelete undoes this. The season buttons lead to _ActionSeasonSelect,
 * which waits in turn for the answer, the request and the farm's own change. Declining or a failed
 * request leaves the dialog open for another choice.
 */
#include "farm/ui/dialogs/ModalSelectSeason.h"

#include "actions/farm/ActionSubFarmChangeSeason.h"
#include "common/Localize.h"
#include "core/ClickEvents.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "data/UISortOrder.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "farm/operations/FarmFunction.h"
#include "farm/world/FarmManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(ModalSelectSeason);

// Travels through the click router inside a std::any, so _ActionSeasonSelect must cast to exactly
// this type. The button name is a bare pointer, which stays valid in copies because OnStart passes
// string literals.
struct ModalSelectSeason::SeasonData {
    Season season;
    const char* btnName;
    int seasonTextId;
};

void ModalSelectSeason::Create(int callType, const Handle<FarmManager>& farmMgr,
                               const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<SceneArgument>();
    argument->CallType = callType;
    argument->FarmMgr = farmMgr;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalSelectSeason>(argument);
}

Routine ModalSelectSeason::OnStart(Ref<Scenes::SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArgument = args.As<SceneArgument>();
    _clickEvents = _sceneArgument->FarmMgr->ClickEvents();
    // Kept for _SceneDelete, which hands the router back to whichever layer was current before.
    _prevClickEventLayerNo = _clickEvents->CurrentLayer();

    const int caption = _sceneArgument->CallType == 0 ? TextLabel::FARM_CHANGE_SEASON_CAPTION_ALFRED
                                                      : TextLabel::FARM_CHANGE_SEASON_CAPTION;
    Require<Text>("TX_message")->SetText(_sceneArgument->FarmMgr->GetText(caption));
    _SetupSeasonButton({Season::Spring, "BTN_spring", TextLabel::FARM_SEASON_1});
    _SetupSeasonButton({Season::Summer, "BTN_summer", TextLabel::FARM_SEASON_2});
    _SetupSeasonButton({Season::Autumn, "BTN_autumn", TextLabel::FARM_SEASON_3});
    _SetupSeasonButton({Season::Winter, "BTN_winter", TextLabel::FARM_SEASON_4});
    _clickEvents->AddClick(ClickEventLayerNo, Require<Button>("BTN_Close"),
                           Bind(this, &ModalSelectSeason::_ActionClose), {}, {}, ClickEvents::CloseSound);
    // Switched to only after the season and close buttons are registered on it.
    _clickEvents->SetCurrentLayer(ClickEventLayerNo);
    // Over the hub menu, which must not start a mode while the farm's presses are taken.
    SetUICanvas(CanvasName, UISortOrder::MainMenuOnModal)->SetActive(true);
}

void ModalSelectSeason::_SetupSeasonButton(const SeasonData& data) {
    const auto button = Require<Button>(data.btnName);
    const bool isCurrent = data.season == _sceneArgument->FarmMgr->Season();
    button->SetInteractable(!isCurrent);
    button->Require("IMG_selectMark")->SetActive(isCurrent);
    // The marked season, which cannot be chosen, says so, where a tap on it went unanswered.
    button->onRefusedClick.Add(this, Bind(this, [data] {
                                   // Spring's words are the starting value, so Spring needs no
                                   // case of its own and falls to the default.
                                   const char* words = "この畑はもう春です。";
                                   switch (data.season) {
                                       case Season::Summer: words = "この畑はもう夏です。"; break;
                                       case Season::Autumn: words = "この畑はもう秋です。"; break;
                                       case Season::Winter: words = "この畑はもう冬です。"; break;
                                       default: break;
                                   }
                                   UI::UICommonMessage::Create(Localize(words), {}, UISortOrder::MessageOnModal);
                               }));
    _clickEvents->AddClick(ClickEventLayerNo, button, Bind(this, &ModalSelectSeason::_ActionSeasonSelect), {}, data);
}

Routine ModalSelectSeason::_ActionSeasonSelect(std::any seasonData) {
    const auto data = std::any_cast<SeasonData>(seasonData);
    const Handle<FarmManager> farm = _sceneArgument->FarmMgr;
    // Used for the question alone; the request below carries just the farm number and the season,
    // not the price.
    const int price = GameManager::UserData->Farm->GetUserFarmInfo(FarmNo::Sub)->changeSeasonDeny;
    std::string question = farm->GetText(TextLabel::FARM_CONFIRM_CHANGE_SEASON);
    question = Strings::Replace(question, "#season#", farm->GetText(data.seasonTextId));
    question = Strings::Replace(question, "#deny#", std::to_string(price));

    // One wait object serves both buttons: yes ends it with 1, while no ends it through EndAction,
    // which leaves the 0 tested below.
    const auto answer = UI::UIUtility::CreateWaitProcedure();
    UI::ModalCommonYesNo::Create(
        question, Localize("変更する"), [answer] { answer->CallbackEndInt(1); }, Localize("やめる"),
        answer->EndAction());
    co_await answer;
    if (!answer->IntArgument()) co_return;

    const auto action = Make<ActionSubFarmChangeSeason>(FarmNo::Sub, data.season);
    co_await action->ASyncExecute();
    if (!action->Result->IsOk()) {
        // The object has already ended with the yes, so it is reset to make the next co_await wait
        // for the message to be closed.
        answer->Reset();
        UI::ModalCommon::Create(action->Result->Message, answer->EndAction(), false);
        co_await answer;
        co_return;
    }
    // Awaited before the result is set and the dialog removed, so the caller hears of the new
    // season after the farm has changed.
    co_await farm->FarmFunction->ChangeSeason(data.season);
    _sceneArgument->ResultSeason = data.season;
    _SceneDelete();
}

Routine ModalSelectSeason::_ActionClose() {
    // Puts the removal of the click layer in a later frame than the click that asked for it.
    co_await NextFrame();
    _SceneDelete();
}

void ModalSelectSeason::_SceneDelete() {
    // The earlier layer is made current before this dialog's layer is removed, so the router is
    // not left on a layer without buttons.
    _clickEvents->SetCurrentLayer(_prevClickEventLayerNo);
    _clickEvents->RemoveLayers(ClickEventLayerNo);
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Farm
