/*
 * Shows the state of a raid in progress: the boss on one side and the attacking party's strength
 * on the other. OnStart fetches the raid decks, then fills the boss window and the party block
 * from them and from the event manager. The party figures combine two sources: the bar comes from
 * the deck itself, the numbers from the sums delivered with the raid. Closing just releases the
 * modal and changes nothing in the raid.
 */
#include "explore/raid/dialogs/RaidModalRaidInfo.h"

#include "core/GameManager.h"
#include "data/user/UserData.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserRaidboss.h"
#include "explore/actions/ActionExplore.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/dialogs/RaidDirectorLink.h"
#include "explore/raid/dialogs/RaidModalWeakPoint.h"
#include "explore/raid/dialogs/RaidTeamStack.h"
#include "explore/scene/BattleInfoData.h"
#include "explore/scene/ExploreEventManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalRaidInfo);

void RaidModalRaidInfo::Create(Handle<ExploreEventManager> manager, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName,
                                         Make<RaidInfoArgument>(std::move(manager), sortOrder));
}

Routine RaidModalRaidInfo::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<RaidInfoArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    const auto& manager = _sceneArg->ExpEvMgr;
    if (manager) manager->OnModal();
    const auto action = Make<Parts::ActionOtomo>(GameManager::UserData->Profile);
    // Cleared before the request, so no deck data from earlier is left in place while the answer
    // is awaited.
    _deckInfo = nullptr;
    action->GetDeck(OtomoDeckType::Raid);
    const auto operation = action->ASyncExecute();
    co_await operation;
    _deckInfo = Parts::ActionOtomo::GetDeckResult(operation);

    SetPushButon(BtnNameOk, Bind(this, &RaidModalRaidInfo::BtnFuncOk));
    SetPushButon(BtnNameClose, Bind(this, &RaidModalRaidInfo::BtnFuncClose));
    SetBossWindow();
    // Must come before SetRaidTeamInfo, which indexes the gauge lists that are filled here.
    InitPartyControls();
    SetRaidTeamInfo();
}

void RaidModalRaidInfo::SetBossWindow() {
    const auto& manager = _sceneArg->ExpEvMgr;
    Ref<UserRaidboss> boss = RaidDirectorLink::RaidFunc_GetRaidBossInfo(manager);
    // If a battle result carries a boss, that one replaces the general raid info, so the window
    // shows the boss as the battle left it.
    if (const auto enter = RaidDirectorLink::GetRaiInfo_RaidDataEnter(manager); enter && enter->afterRaidboss) {
        boss = enter->afterRaidboss;
    }
    const bool hasWeak = SetBossInfoWindow(boss);
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
    if (hasWeak) {
        SetPushButon(BtnNameDetail, Bind(this, &RaidModalRaidInfo::BtnFuncDetail), Below(PartsTop));
        SetActiveObject(BtnNameDetailOff, false);
    }
}

// Appends to the gauge lists without clearing them, so it is meant to run once per dialog. Missing
// gauges add empty handles to keep both lists aligned.
void RaidModalRaidInfo::InitPartyControls() {
    const Handle<SceneObject> group = GetGameObject(PartsRaidInfo);
    _pageInfo.text_hp = GetTextComponent(TextRaidHp, GetGameObject(PartsRaidHp, group));
    _pageInfo.text_atk = GetTextComponent(TextRaidNum, GetGameObject(PartsRaidAtk, group));
    _pageInfo.text_def = GetTextComponent(TextRaidNum, GetGameObject(PartsRaidDef, group));
    for (const std::string_view name : PartsHpGauge) {
        const Handle<SceneObject> gauge = GetGameObject(name, group);
        _pageInfo.slider_hp.push_back(gauge ? gauge->GetComponent<Slider>() : nullptr);
        _pageInfo.img_hp.push_back(GetPart<Image>(PartsRaidHpBar, gauge));
    }
}

void RaidModalRaidInfo::SetRaidTeamInfo() {
    const auto& manager = _sceneArg->ExpEvMgr;
    // Without deck data or a manager the party block stays as it is; the boss window has been
    // filled by then.
    if (!_deckInfo || !manager) return;
    // Uses the deck recorded for the battle, not a selection made elsewhere.
    const int deckNo = manager->BtlInfo()->DeckNo;
    Ref<Parts::ActionOtomo::DeckResult::Deck> deck;
    for (const auto& candidate : _deckInfo->Decks) {
        if (ToInt(candidate->deckNo) == deckNo) deck = candidate;
    }
    if (!deck) return;

    std::array<RaidPram, TeamMenberMax_Raid> members;
    RaidPram total;
    for (const auto& [slotKey, otomo] : deck->otomos) {
        // Slot numbers start at 1: slot 3 goes to members[2], and numbers outside the team size or
        // empty entries are left out.
        if (slotKey < 1 || slotKey > TeamMenberMax_Raid || !otomo) continue;
        members[slotKey - 1].SetPram(*otomo, slotKey - 1);
        total.AddPram(*otomo);
    }

    Ref<UserRaidOtomo> sums = manager->GetActionExplore()->GetRaidOtomoParams();
    // Falls back to the sums in the battle result when the explore action has none. If both are
    // missing, the texts keep their content and just the bar is drawn.
    if (!sums) {
        if (const auto enter = RaidDirectorLink::GetRaiInfo_RaidDataEnter(manager)) sums = enter->otomo;
    }
    if (sums) {
        // Prints the delivered value and colours it by comparison with the deck's own sum. Own 500
        // against 550 turns green, own 500 against 450 turns red, and equal values keep the text's
        // colour.
        const auto tint = [&](const Handle<Text>& text, int own, int server, int value) {
            if (!text) return;
            text->SetText(std::to_string(value));
            if (own < server) text->color = manager->Mrl_BtlTextClr_Green;
            if (own > server) text->color = manager->Mrl_BtlTextClr_Red;
        };
        if (_pageInfo.text_hp) _pageInfo.text_hp->SetText(std::to_string(sums->totalHp));
        tint(_pageInfo.text_atk, total.atk, sums->totalAtk, sums->totalAtk);
        tint(_pageInfo.text_def, total.def, sums->totalDef, sums->totalDef);
    }

    // Built from the members and their own total, not from the delivered sums, so that the parts
    // and the whole come from one source.
    const auto segments = RaidHpStack::Build(members, total.hp);
    for (int i = 0; i < CountOf(segments); ++i) {
        // Using at() requires a gauge entry for each segment, which InitPartyControls provides
        // even for gauges it could not find.
        SetGauge(_pageInfo.slider_hp.at(i), segments[i].value, segments[i].max);
        if (segments[i].slot >= 0 && _pageInfo.img_hp.at(i)) {
            _pageInfo.img_hp[i]->color = RaidHpStack::SlotColor(segments[i].slot);
        }
    }
}

void RaidModalRaidInfo::BtnFuncOk() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    EndFunc_ThisModalClose();
}

void RaidModalRaidInfo::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_ThisModalClose();
}

void RaidModalRaidInfo::BtnFuncDetail() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    RaidModalWeakPoint::Create(_sceneArg->ExpEvMgr, Bind(this, &RaidModalRaidInfo::WeakNodal_Close),
                               GetNextSortOrder());
    // The scene stays loaded behind the weak point dialog, and WeakNodal_Close shows it again as
    // it was.
    _modalcanvas->Owner()->SetActive(false);
}

void RaidModalRaidInfo::WeakNodal_Close() {
    SetPushEnable(true);
    _modalcanvas->Owner()->SetActive(true);
}

void RaidModalRaidInfo::EndFunc_ThisModalClose() {
    // OnStart skips OnModal when there is no manager, and the matching CloseModal is skipped here
    // in the same way.
    if (const auto& manager = _sceneArg->ExpEvMgr) manager->CloseModal();
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Explore
