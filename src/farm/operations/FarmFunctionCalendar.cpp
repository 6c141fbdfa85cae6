// The next day on the main farm, and another season on the sub farm. Both happen under cover of night.

#include "actions/farm/ActionFarmMoveday.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "core/notice/NoticeChecker.h"
#include "core/sound/MrlSound.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "farm/operations/FarmFunction.h"
#include "farm/operations/MoveDayAnimation.h"
#include "farm/ui/frames/FarmFrame.h"
#include "farm/ui/frames/UIFrameBase.h"
#include "farm/world/FarmBg.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmSound.h"
#include "farm/world/items/FarmItems.h"
#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

namespace {

// What a scene's callbacks tell the routine that waits for them.
struct Signal : Awaitable {
    bool IsDone() const override { return isRaised; }

    bool isRaised = false;
};

Routine Overnight(Routine work) {
    const TouchBlock block(UISortOrder::ItemDetailBack);
    const auto night = Make<Signal>();
    const auto morning = Make<Signal>();
    MoveDayAnimation::Create(
        [night] {
            GameManager::PlaySE(MrlSE::se0004);
            night->isRaised = true;
        },
        [morning](Ref<SceneArgument>) { morning->isRaised = true; });
    co_await night;
    co_await std::move(work);
    co_await Until(&MoveDayAnimation::CallOut);
    co_await morning;
}

Routine Redress(Handle<FarmManager> farm, Season season) {
    co_await farm->FarmBg->ChangeSeason(season);
    co_await farm->FarmItems->UpdateChangeSeason(season);
    if (const auto frame = farm->FarmFrame->UIFrame()) frame->UpdateSeason(season);
}

bool IsFoodShort() {
    const auto profile = GameManager::UserData->Profile;
    return std::min(profile->food + Utility::GetFoodCostAdd(), profile->FoodMax()) < Utility::GetFoodCost();
}

Routine PassDay(Handle<FarmManager> farm, Ref<ActionFarmMoveday> action, Callback<void(Season, int)> updateDayAction) {
    const Season seasonBefore = farm->Season();
    co_await action->ASyncExecute();
    if (action->GetResult()->IsApplied())
        farm->FarmItems->UpdateData(action->GetResult()->updateFarmItems, farm->IsSubFarm());
    farm->UpdateFoodCost();
    StartRoutine(farm, farm->FarmItems->UpdateGuest());

    const Season season = farm->Season();
    if (updateDayAction) updateDayAction(season, GameManager::UserData->Profile->Day());
    if (season == seasonBefore) co_return;
    co_await Redress(farm, season);
    farm->FarmSound->StartSeasonBgm(season);
}

}  // namespace

Routine FarmFunction::MoveDay(Callback<void(Season, int)> updateDayAction) {
    if (!_farmMgr->IsMyMainFarm()) co_return;
    StartFunction(false);
    const auto notices = GameManager::NoticeChecker();
    notices->SetWait(true);
    notices->RestCheckLoginBonus();
    const ScopeExit release([this, notices] {
        if (notices) notices->SetWait(false);
        if (_farmMgr) EndFunction();
    });

    if (IsFoodShort()) {
        const auto yes = Make<Signal>();
        const auto closed = Make<Signal>();
        UI::ModalCommonYesNo::Create(
            _farmMgr->GetText(TextLabel::FARM_NEXT_DAY), [yes] { yes->isRaised = true; }, {}, false,
            UISortOrder::MainMenuOnModal, [closed](Ref<SceneArgument>) { closed->isRaised = true; });
        co_await closed;
        if (!yes->isRaised) co_return;
    }
    if (MoveDayAnimation::IsSceneLoaded()) co_return;

    const auto action = Make<ActionFarmMoveday>(GameManager::UserData->Profile);
    co_await Overnight(PassDay(_farmMgr, action, updateDayAction));
    if (!action->Result->IsOk())
        UI::ModalCommon::Create(action->Result->Message, {}, true, UISortOrder::MainMenuOnModal);
}

Routine FarmFunction::ChangeSeason(Season season) {
    if (!_farmMgr->IsMyFarm() || !_farmMgr->IsSubFarm()) co_return;
    StartFunction(false);
    if (!MoveDayAnimation::IsSceneLoaded()) co_await Overnight(Redress(_farmMgr, season));
    EndFunction();
}

}  // namespace MrlApp::Scenes::Farm
