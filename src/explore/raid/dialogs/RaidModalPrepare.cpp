/*
 * Lets the player pick the raid deck and see its summed strength. Create points the inherited
 * scene names at this dialog and loads it; OnStart waits for texts and decks, collects the
 * controls, then draws. Paging runs through overrides that refresh the sums and the stacked HP bar
 * from the selected deck. Both ways out store the deck number and hand it to the opener, so there
 * is no cancel that keeps the former choice.
 */
#include "explore/raid/dialogs/RaidModalPrepare.h"

#include "core/GameManager.h"
#include "data/TextLabel.h"
#include "data/VolatilityKey.h"
#include "data/user/UserOtomo.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "texts/Myhome.h"
#include "texts/OtomoMenu.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalPrepare);

void RaidModalPrepare::Create(const Callback<void(int)>& callback, const Handle<SceneObject>& parentObj, int deckNo,
                              Handle<SceneModal> raidList, Handle<SceneModal> raidEntry) {
    // The inherited names are set before the scene is added, as lookups such as the one for
    // PartsRaidInfo go through CanvasName.
    SceneName = DialogSceneName;
    CanvasName = DialogCanvasName;
    // The parent dialogs travel in statics, not in the argument, and OnStart picks them up from
    // there.
    _raidList = std::move(raidList);
    _raidEntry = std::move(raidEntry);
    const auto argument = Make<StartExploreArgument>();
    argument->ActionDel = callback;
    argument->IsRaid = true;
    argument->ParentObj = parentObj;
    argument->InitDeckNo = deckNo;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, DialogSceneName, argument);
}

Routine RaidModalPrepare::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    // Raid mode is set on the shared info before the decks are fetched and the window is drawn.
    StartExpInfo().IsRaidMode = true;
    SetAccessoryPutModeFromType(Farm::AccessoryPutFromType::RaidList);
    co_await GetTextUnitData(TextLabel::FILE_MYHOME, fst);
    // Loaded into the second text slot, so reads from this unit have to pass Scd, as
    // InitDeckDetail does.
    co_await GetTextUnitData(TextLabel::FILE_OTOMOMENU, Scd);
    co_await GetOtomoDeck();
    _sceneArg = args.As<StartExploreArgument>();
    SetModalSceneData(DialogSceneName, DialogCanvasName, ThisModalOrder);
    for (const auto& parent : {_raidList, _raidEntry}) {
        // Either parent may be empty and is then skipped.
        if (parent) AddParentModal(parent);
    }
    SetPushButon(BtnNameClose, Bind(this, &RaidModalPrepare::BtnFuncClose));
    SetPushButon(BtnNameOk, Bind(this, &RaidModalPrepare::BtnFuncOK));
    // Collects the controls first: initDlgDesplay ends by writing the sums into them.
    if (isDeckInfoOn) InitDeckDetail();
    initDlgDesplay();
    SetPushEnable(true);
}

void RaidModalPrepare::initDlgDesplay() {
    auto& info = StartExpInfo();
    GetIconObject();
    InitIconText();
    GetOtomoDataList();
    // Starts from the deck number that EndFunc_Close stored last time, with 0 as the fallback.
    info.InitOtomoIdx(GameManager::GetVolatilityData<std::int16_t>(VolatilityKey::ExpRaidDeckNo, 0));
    info.GetAccessorySetDataList();
    // One accessory set goes with every raid deck: there is nothing to page through.
    const auto accessories = GetGameObject(PartsAcceTop, CanvasName);
    SetActiveObject(BtnNameGuideR, false, Below(accessories));
    SetActiveObject(BtnNameGuideL, false, Below(accessories));
    SetOtomoPartyDsplay();
    SetAccessoryDsplay();
    SetEquipDsplay();
    if (isDeckInfoOn) UpdateDeckInfo();
    _modalcanvas->Owner()->SetActive(true);
}

void RaidModalPrepare::InitDeckDetail() {
    // The gauges are appended below, so a second run without this reset would leave ten entries
    // for five gauges.
    _pageInfo.InitData();
    const Handle<SceneObject> team = GetGameObject(PartsRaidInfo, CanvasName);
    const Handle<SceneObject> hp = GetGameObject(PartsRaidHp, team);
    const Handle<SceneObject> atk = GetGameObject(PartsRaidAtk, team);
    const Handle<SceneObject> def = GetGameObject(PartsRaidDef, team);
    SetTextMesh(TextRaidHpTtl, GetGameText(TextLabel::OTOMOMENU_HENSEI_HP, Scd), hp);
    SetTextMesh(TextRaidMidasi, GetGameText(TextLabel::OTOMOMENU_HENSEI_ATK, Scd), atk);
    SetTextMesh(TextRaidMidasi, GetGameText(TextLabel::OTOMOMENU_HENSEI_DEF, Scd), def);
    _pageInfo.text_hp = GetTextComponent(TextRaidHp, hp);
    _pageInfo.text_atk = GetTextComponent(TextRaidNum, atk);
    _pageInfo.text_def = GetTextComponent(TextRaidNum, def);
    for (const std::string_view name : PartsHpGauge) {
        const Handle<SceneObject> gauge = GetGameObject(name, team);
        // A missing gauge still adds an empty handle, which keeps index i of both lists on the
        // same name in PartsHpGauge.
        _pageInfo.slider_hp.push_back(gauge ? gauge->GetComponent<Slider>() : nullptr);
        _pageInfo.img_hp.push_back(GetPart<Image>(PartsRaidHpBar, gauge));
    }
}

// Looks up the selected deck by number and shows the first match. Without loaded decks or a match,
// the figures already on screen stay.
void RaidModalPrepare::UpdateDeckInfo() {
    const auto& decks = StartExpInfo().OtomoDeck;
    if (!decks) return;
    const int deckNo = StartExpInfo().GetSelectPartyDeckNo();
    for (const auto& deck : decks->Decks) {
        if (ToInt(deck->deckNo) == deckNo) return SetRaidTeamInfo(*deck);
    }
}

void RaidModalPrepare::SetRaidTeamInfo(const Parts::ActionOtomo::DeckResult::Deck& deck) {
    std::array<RaidPram, TeamMenberMax_Raid> members;
    RaidPram total;
    for (const auto& [slotNo, otomo] : deck.otomos) {
        // Slots count from 1 while the array counts from 0: slot 5 fills members[4], and slots 0
        // and 6 are skipped. A skipped or empty slot adds nothing to the total.
        if (slotNo < 1 || slotNo > TeamMenberMax_Raid || !otomo) continue;
        members[slotNo - 1].SetPram(*otomo, slotNo - 1);
        total.AddPram(*otomo);
    }
    if (_pageInfo.text_hp) _pageInfo.text_hp->SetText(std::to_string(total.hp));
    if (_pageInfo.text_atk) _pageInfo.text_atk->SetText(std::to_string(total.atk));
    if (_pageInfo.text_def) _pageInfo.text_def->SetText(std::to_string(total.def));
    const auto segments = RaidHpStack::Build(members, total.hp);
    // Bounded by both lists, so the loop does nothing if the gauges have not been collected.
    for (int i = 0; i < CountOf(segments) && i < CountOf(_pageInfo.slider_hp); ++i) {
        SetGauge(_pageInfo.slider_hp[i], segments[i].value, segments[i].max);
        // A negative slot means the segment belongs to no member, so its bar keeps the colour it
        // had.
        if (segments[i].slot >= 0) SetHpBarColor(_pageInfo.img_hp.at(i), segments[i].slot);
    }
}

void RaidModalPrepare::SetHpBarColor(const Handle<Image>& image, int slot) {
    if (image) image->color = RaidHpStack::SlotColor(slot);
}

// Brings the sums into line with the deck after an arrow press; UpdateStartExpModal_plus does the
// same for other updates.
void RaidModalPrepare::BtnFuncOtomoArrowPlus() {
    if (isDeckInfoOn) UpdateDeckInfo();
}

void RaidModalPrepare::UpdateStartExpModal_plus() {
    if (isDeckInfoOn) UpdateDeckInfo();
}

void RaidModalPrepare::InitPartyInfoDisplay() {
    if (!isDeckInfoOn) return;
    UpdateDeckInfo();
    InitDeckDetail();
}

void RaidModalPrepare::InitPartyInfoObject() { InitPartyInfoDisplay(); }

// Differs from BtnFuncClose in its sound alone.
void RaidModalPrepare::BtnFuncOK() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    EndFunc_Close();
}

void RaidModalPrepare::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_Close();
}

// Closing confirms the shown deck too.
void RaidModalPrepare::EndFunc_Close() {
    // The number is read once, so the stored value and the one given to the opener agree. The
    // callback runs before the texts are removed and the scene is deleted.
    const int deckNo = StartExpInfo().GetSelectPartyDeckNo();
    GameManager::SetVolatilityData<std::int16_t>(VolatilityKey::ExpRaidDeckNo, static_cast<std::int16_t>(deckNo));
    if (_sceneArg) _sceneArg->ActionDel.CallIfSet(deckNo);
    RemoveGameTextAll();
    GameManager::SceneDelete(DialogSceneName);
}

}  // namespace MrlApp::Scenes::Explore
