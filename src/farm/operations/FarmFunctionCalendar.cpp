// The next day on the main farm, and another season on the sub farm. Both happen under cover of night.

#include "actions/farm/ActionFarmMoveday.h"
#include "actions/farm/FarmDataManager.h"
#include "common/Localize.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/notice/NoticeChecker.h"
#include "core/sound/MrlSound.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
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

    // Set by a callback and lowered nowhere, so a raise that comes before the co_await is not
    // lost.
    bool isRaised = false;
};

// Frames the work with the animation's two callbacks: the first raises night, then the work is
// awaited, then the morning. The callbacks hold the signals by reference count, so they stay valid
// whichever side ends first. The touch block is a local and lasts until the morning has come.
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
    // Asked again until it gives true, and only after the work, so that the night does not lift
    // from a farm that is still changing.
    co_await Until(&MoveDayAnimation::CallOut);
    co_await morning;
}

// Background, items and frame take the new season in this order, each awaited step done before the
// next. Without a frame the last step is left out. The handle is taken by value because it must
// outlive the suspensions.
Routine Redress(Handle<FarmManager> farm, Season season) {
    co_await farm->FarmBg->ChangeSeason(season);
    co_await farm->FarmItems->UpdateChangeSeason(season);
    if (const auto frame = farm->FarmFrame->UIFrame()) frame->UpdateSeason(season);
}

// Counts the food as it will be after the daily addition, capped at the maximum. With 80 food, 30
// added, a maximum of 100 and a cost of 105, min(110, 100) = 100 is below 105, so food is short.
bool IsFoodShort() {
    const auto profile = GameManager::UserData->Profile;
    return std::min(profile->food + Utility::GetFoodCostAdd(), profile->FoodMax()) < Utility::GetFoodCost();
}

// An item without master data is no crop, so whoever has passed this check may use MItem without
// testing it again.
bool IsCrop(const UserFarmItem& item) {
    return item.MItem && item.MItem->Info.itemCategory == Types::Master::FarmItemType::ItemCategoryPlant;
}

// The crops on the farm by their form, before the night: the morning says what came of them.
std::map<int, int> CropForms() {
    // Holds copies of the ids rather than the items, since the day's action may change the items
    // themselves. The key is the assetId, which stays while the farmItemId changes with the form.
    std::map<int, int> forms;
    for (const auto& item : UserFarmItemManager::GetFarmItems()) {
        if (IsCrop(*item)) forms.emplace(item->assetId, item->farmItemId);
    }
    return forms;
}

// The farm looks much the same after a night, so the morning names what it brought: crops that grew, ripened or
// withered, those that want water today, and the feed the animals ate. The ripe ones it tells of are brought into
// the open view, where they could lie under the side buttons.
void TellMorning(FarmManager& farm, const std::map<int, int>& cropsBefore, int foodBefore) {
    int grown = 0, withered = 0, thirsty = 0;
    std::vector<int> ripe;
    for (const auto& item : UserFarmItemManager::GetFarmItems()) {
        if (!IsCrop(*item)) continue;
        const auto& attribute = item->MItem->Attribute;
        // Counted before the comparison below, so a crop that wants water is told of even if its
        // form stayed the same.
        if (attribute.isWaterFlg) ++thirsty;
        const auto before = cropsBefore.find(item->assetId);
        // Only a changed form is news: a crop that was not there the evening before, or that kept
        // its farmItemId, is passed over.
        if (before == cropsBefore.end() || before->second == item->farmItemId) continue;
        // Withered is tested first, so a form that carries both flags is not announced as ripe.
        if (attribute.isWithered)
            ++withered;
        else if (attribute.isHarvestFlg)
            ripe.push_back(item->assetId);
        else
            ++grown;
    }
    // The text is looked up with its placeholder still in it, and the number goes in afterwards,
    // so one entry serves all counts.
    const auto counted = [](const char* text, int num) {
        return Strings::Replace(Localize(text), "#num#", Format::Grouped(num));
    };
    std::vector<std::string> lines{Localize("新しい一日が始まりました。")};
    if (!ripe.empty()) lines.push_back(counted("#num#個の作物が実りました。", CountOf(ripe)));
    if (grown > 0) lines.push_back(counted("#num#個の作物が育ちました。", grown));
    if (withered > 0) lines.push_back(counted("#num#個の作物が枯れました。", withered));
    if (thirsty > 0) lines.push_back(counted("#num#個の作物が水を待っています。", thirsty));
    // With 50 food before and 38 now, 12 was eaten. If the food stayed level or rose, the line is
    // left out.
    if (const int eaten = foodBefore - GameManager::UserData->Profile->food; eaten > 0)
        lines.push_back(counted("動物たちがエサを#num#食べました。", eaten));
    // The list is moved away here, so its count has to be read before this.
    if (!ripe.empty()) farm.FarmItems->KeepToldCropsClear(std::move(ripe));
    UI::UICommonMessage::Create(Strings::Join(lines, "\n"), {}, UISortOrder::ItemDetail);
}

Routine PassDay(Handle<FarmManager> farm, Ref<ActionFarmMoveday> action, Callback<void(Season, int)> updateDayAction) {
    // Read before the action runs, because the farm's season is asked for again afterwards and the
    // two are compared.
    const Season seasonBefore = farm->Season();
    co_await action->ASyncExecute();
    if (action->GetResult()->IsApplied())
        farm->FarmItems->UpdateData(action->GetResult()->updateFarmItems, farm->IsSubFarm());
    farm->UpdateFoodCost();
    // Started without being awaited, so the guest's update does not hold up the morning.
    StartRoutine(farm, farm->FarmItems->UpdateGuest());

    const Season season = farm->Season();
    // Runs on days without a change of season too, and before the farm is redressed.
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
    // Set up once the farm is locked, so that each co_return below lets the notices and the items
    // go again. Both handles are tested because their objects may be gone by the time the routine
    // ends.
    const ScopeExit release([this, notices] {
        if (notices) notices->SetWait(false);
        if (_farmMgr) EndFunction();
    });

    if (IsFoodShort()) {
        // Two signals, since the dialog can close with either answer: closed ends the wait, and
        // yes tells which answer it was.
        const auto yes = Make<Signal>();
        const auto closed = Make<Signal>();
        UI::ModalCommonYesNo::Create(
            _farmMgr->GetText(TextLabel::FARM_NEXT_DAY), [yes] { yes->isRaised = true; }, {}, false,
            UISortOrder::MainMenuOnModal, [closed](Ref<SceneArgument>) { closed->isRaised = true; });
        co_await closed;
        if (!yes->isRaised) co_return;
    }
    if (MoveDayAnimation::IsSceneLoaded()) co_return;

    // Forms and food are noted after the question and before the night, as PassDay overwrites what
    // TellMorning compares with.
    const auto cropsBefore = CropForms();
    const int foodBefore = GameManager::UserData->Profile->food;
    const auto action = Make<ActionFarmMoveday>(GameManager::UserData->Profile);
    co_await Overnight(PassDay(_farmMgr, action, updateDayAction));
    if (!action->Result->IsOk())
        UI::ModalCommon::Create(action->Result->Message, {}, true, UISortOrder::MainMenuOnModal);
    // The tour says its own words about the day.
    else if (!Registry::Get(Keys::IsTutorialMode)())
        TellMorning(*_farmMgr, cropsBefore, foodBefore);
}

// For the player's own sub farm. No action is executed here: the night covers nothing but the
// redressing.
Routine FarmFunction::ChangeSeason(Season season) {
    if (!_farmMgr->IsMyFarm() || !_farmMgr->IsSubFarm()) co_return;
    StartFunction(false);
    if (!MoveDayAnimation::IsSceneLoaded()) co_await Overnight(Redress(_farmMgr, season));
    EndFunction();
}

}  // namespace MrlApp::Scenes::Farm
