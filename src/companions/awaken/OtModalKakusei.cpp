/*
 * Runs the screen on which a companion is awakened by giving up materials. Create stores the
 * companion and callbacks and adds the scene; OnStart loads texts and rank-up data, binds the
 * controls and fills the page. Loading sets _rankUpInfo, _materialGroup and _materials, which the
 * fill methods draw and the buttons change. An awakening goes from a confirmation through _Rankup
 * to the result dialog, after which the screen reloads or closes. A tap locks the buttons, and the
 * paths that keep the screen open unlock them again.
 */
#include "companions/awaken/OtModalKakusei.h"

#include "common/Localize.h"
#include "companions/awaken/OtModalKakuseiDialogs.h"
#include "companions/menu/OtModalOtomoDetail.h"
#include "companions/strengthen/GrowthScreens.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonWarn.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/HelpId.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserProfile.h"
#include "farm/Farm.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/RawImage.h"
#include "texts/OtomoMenu.h"
#include "ui/thumbnails/OtomoStar.h"

namespace MrlApp::Scenes::Otomo {

using namespace TextLabel;
using Explore::Below;
using Parts::ActionOtomo;

REGISTER_COMPONENT(OtModalKakusei);

namespace {

constexpr auto Sozai = "kakusei_sozai";
constexpr auto After = "kakusei_go";
constexpr Color Mrl_Def{107 / 255.0f, 44 / 255.0f, 26 / 255.0f, 1};
constexpr Color Mrl_Red{1, 0, 0, 1};

std::string SlotName(int slot) { return fmt::format("sozai{}", slot); }

}  // namespace

void OtModalKakusei::Create(const Ref<UserFarmItem>& data, const Callback<void(bool, int)>& actionHome,
                            const Callback<>& actionMenu) {
    // Stored before AddScene, because the new scene is given no arguments and reads these fields
    // instead.
    _otomoData = data;
    _actionEnd = actionHome;
    _actionMenu = actionMenu;
    AddScene<OtModalKakusei>();
}

const Ref<ActionOtomo>& OtModalKakusei::MrlAction() {
    // Made on first use and kept, so loading the materials and the awakening itself go through the
    // same action object.
    if (!_MrlAction) _MrlAction = Make<ActionOtomo>(GameManager::UserData->Profile);
    return _MrlAction;
}

Ref<UserOtomo> OtModalKakusei::_Target() const { return _otomoData ? _otomoData->UserOtomo() : nullptr; }

bool OtModalKakusei::_HasGroups() const { return _rankUpInfo && _materialGroup; }

Routine OtModalKakusei::OnStart(Ref<SceneArgument>) {
    // The waits below leave time to tap before data and handlers are there, so the buttons stay
    // locked until the page is filled.
    SetPushEnable(false);
    co_await GameManager::Ready();
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    co_await GetTextUnitData(FILE_OTOMOMENU);
    co_await _LoadMaterials();

    _BindButtons();
    SetTextMesh("ScreenTitle", GetGameText(OTOMOMENU_KAKUSEI_TITLE), CanvasName);
    // The first handler closes the screen with code 1. The second lays the detail modal over it
    // and leaves the unlocking to that modal's callback.
    AddImgTouch(GetGameObject("itemBg", Below("kakusei_suru_otomo")), 0,
                Bind(this,
                     [this](int) {
                         if (!CheckPushEnable()) return;
                         GameManager::PlaySE_OK();
                         _Close(false, 1);
                     }),
                Bind(this, [this](int) {
                    if (!CheckPushEnable()) return;
                    GameManager::PlaySE_OK();
                    OtModalOtomoDetail::Create(_otomoData, Bind(this, [this](int, std::string) { _Unlock(); }), true,
                                               DetailModalOrder);
                }));
    _FillPage();
    SetActiveObject(CanvasName, true);
    SetPushEnable(true);
}

Routine OtModalKakusei::_LoadMaterials() {
    MrlAction()->GetRankupMaterials(_Target());
    const auto operation = MrlAction()->ASyncExecute();
    co_await Until([operation] { return operation->IsDone(); });
    const auto result = ActionOtomo::GetRankupMaterialsResult(operation);
    if (!result->IsOk()) {
        // Without a result every control stays still; the player is told why.
        if (!_rankUpInfo)
            Parts::UI::ModalCommon::Create(Localize(result->Message), {}, false, UISortOrder::MessageOnModal);
        co_return;
    }
    // Set only on success, so null means that no load has succeeded yet; _HasGroups and _FillPage
    // rely on this.
    _rankUpInfo = result;
    // The chosen group survives a reload while its index exists: index 1 of two groups is kept,
    // but with one group left it falls back to 0.
    if (_materialIdx < CountOf(_rankUpInfo->materialGroups)) {
        _rankUpInfo->currentIndex = _materialIdx;
    } else {
        _materialIdx = 0;
    }
    _ChooseGroup();
}

// Keeps the current group if it is valid, else takes the first valid one: with invalid, invalid,
// valid the index ends at 2. When none is valid the loop stops on the last group, so the second
// test sets the index back to 0. currentIndex and _materialIdx have to move together.
void OtModalKakusei::_ChooseGroup() {
    _materialGroup = _rankUpInfo->GetCurrentMaterialGroup();
    if (!_materialGroup || !_materialGroup->isValid) {
        for (int i = 0; i < CountOf(_rankUpInfo->materialGroups); ++i) {
            _rankUpInfo->currentIndex = _materialIdx = i;
            if (_rankUpInfo->materialGroups[i]->isValid) break;
        }
        if (_materialGroup = _rankUpInfo->GetCurrentMaterialGroup(); !_materialGroup || !_materialGroup->isValid) {
            _rankUpInfo->currentIndex = _materialIdx = 0;
            _materialGroup = _rankUpInfo->GetCurrentMaterialGroup();
        }
    }
    // Without a group the list is empty rather than stale, so the loops over it simply do nothing.
    _materials = _materialGroup ? _materialGroup->GetSelectMaterials() : std::vector<Ref<MaterialItem>>{};
}

void OtModalKakusei::_ShowOtomo(const std::string& panel, const Ref<UserOtomo>& otomo) {
    SetTextMesh("TX_otomo_name", Platform::TextLayout::Literal(otomo->Name()), panel);
    SetThumnailImage(GetRawImageComponent("RIMG_item", Below(panel)), otomo);
    if (const auto stars = GetPart<Parts::OtomoStar>("otomo_star", Below(panel)))
        stars->setStar(otomo->MItem ? otomo->MItem->baseRank : 0, otomo->rank);
    SetActiveObject("otomo_star", true, panel);
}

void OtModalKakusei::_FillPage() {
    const auto target = _Target();
    if (!_rankUpInfo) {
        // Only the companion: there is nothing to pay with, and no button to press.
        if (target) _ShowOtomo("kakusei_suru_otomo", target);
        if (target) SetTextMesh("TX_maxLV_num", target->LvMax(), "kakusei_suru_otomo");
        for (int slot = 0; slot < SlotCount; ++slot) SetActiveObject(SlotName(slot), false, Sozai);
        SetActiveObject("kakusei_go", false, CanvasName);
        SetTextMesh("TX_DennyNum", DennyText(GameManager::UserData->Profile->deny), "have_denny");
        SetActiveObject("BTN_kakusei_off", true, CanvasName);
        return;
    }
    SetActiveObject("kakusei_go", true, CanvasName);
    _kakuseiBtnOff = false;
    _ShowOtomo("kakusei_suru_otomo", target);
    SetTextMesh("TX_maxLV_num", target->LvMax(), "kakusei_suru_otomo");
    // _FillSlots assigns _kakuseiBtnOff outright, so it has to run before the price check below,
    // which can only turn the flag on.
    _FillSlots();

    const auto& after = _rankUpInfo->AfterOtomo;
    const auto& before = _rankUpInfo->BeforeOtomo;
    if (after && before) {
        _ShowOtomo(After, after);
        SetTextMesh("TX_LV_before", before->LvMax(), After);
        SetTextMesh("TX_LV_after", after->LvMax(), After);
        SetTextMesh("TX_maxKakuseiLV", ReplaceTextNum(GetGameText(OTOMOMENU_KAKUSEI_MAXLV), after->MaxRankLvMax()),
                    After);
        SetActiveObject("IMG_tx_tyoukakusei", _rankUpInfo->IsUltraRankup, After);
        // Cleared otherwise, because the page is filled again after a reload and would keep the
        // name from an earlier awakening.
        SetTextMesh("TX_otomo_name_change_color",
                    _rankUpInfo->IsUltraRankup ? Platform::TextLayout::Literal(after->Name()) : std::string(), After);
    }
    SetActiveObject("new_tokusei", _rankUpInfo->IsNewCharacter, After);
    SetActiveObject("new_skill", _rankUpInfo->IsNewSkill, After);
    SetActiveObject("new_special", _rankUpInfo->IsNewSpecial, After);

    const int have = GameManager::UserData->Profile->deny;
    const int use = _rankUpInfo->materialDeny;
    for (const auto& [panel, amount] : {std::pair{"have_denny", have}, std::pair{"price", use}}) {
        SetTextMesh("TX_DennyNum", DennyText(amount), panel);
        // An amount equal to MostDennyShown still goes without the plus; only a larger one shows
        // it.
        SetActiveObject("IMG_overflow_plus", amount > MostDennyShown, panel);
    }
    // The exact sum is enough: with 500 in hand a price of 500 keeps the normal colour, while 501
    // turns red and brings up the grey button.
    const bool isShort = have < use;
    SetTextMeshColor("TX_DennyNum", isShort ? Mrl_Red : Mrl_Def, "price");
    _kakuseiBtnOff |= isShort;
    SetActiveObject("BTN_kakusei_off", _kakuseiBtnOff, CanvasName);
}

void OtModalKakusei::_FillSlots() {
    bool isMissing = false;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const std::string name = SlotName(slot);
        const auto slotObject = GetGameObject(name, Sozai);
        // With two materials, slots 0 and 1 are shown and later ones hidden. The test also keeps
        // the index below inside _materials.
        const bool isShown = slot < CountOf(_materials);
        SetActiveObject(slotObject, isShown);
        if (!isShown) continue;
        const auto& entry = _materials[slot];
        if (entry->IsOtomo()) {
            _ShowOtomo(name, entry->userOtomo);
        } else {
            SetTextMesh("TX_name", Platform::TextLayout::Literal(entry->userFarmItem->Name()), Below(slotObject));
            SetThumnailImage(GetRawImageComponent("RIMG_item", Below(slotObject)), entry->userFarmItem->farmItemId);
            // An earlier fill may have shown a companion in this slot, so its stars are hidden for
            // a plain item.
            SetActiveObject("otomo_star", false, Below(slotObject));
        }
        if (entry->IsOtomo())
            SetTextMesh("TX_name", Platform::TextLayout::Literal(entry->userOtomo->Name()), Below(slotObject));
        SetActiveObject("noItem", entry->IsDummy(), Below(slotObject));
        isMissing |= entry->IsDummy();
        const auto touch = GetGameObject("cv_item_icon", Below(slotObject));
        // Slots are filled again after a switch or a choice, so the former touch is removed before
        // a new one is added.
        DeleteTouch(touch);
        AddImgTouch(touch, slot, Bind(this, &OtModalKakusei::ActionTapThumbnail));
    }
    SetActiveObject("warning_message", isMissing, Sozai);
    _kakuseiBtnOff = isMissing;
}

// Lists what may go into a slot without spending one holding too often. A candidate is free while
// fewer other slots hold its assetId than its quantity: with quantity 3 and two other slots, 2 < 3
// keeps it, and a third rules it out. A quantity of 0 counts as 1. The slot itself is left out of
// the count, so its present material stays on offer.
std::vector<Ref<OtModalKakusei::MaterialItem>> OtModalKakusei::_FreeCandidates(int slot) const {
    std::vector<Ref<MaterialItem>> free;
    if (!_materialGroup || slot >= CountOf(_materialGroup->materials)) return free;
    for (const auto& candidate : _materialGroup->materials[slot]->items) {
        if (candidate->IsDummy()) continue;
        const auto& item = candidate->userFarmItem;
        int taken = 0;
        for (int other = 0; other < CountOf(_materials); ++other) {
            if (other != slot && _materials[other]->userFarmItem->assetId == item->assetId) ++taken;
        }
        if (taken < std::max<int>(item->quantity, 1)) free.push_back(candidate);
    }
    return free;
}

// ---- Controls

void OtModalKakusei::_BindButtons() {
    SetPushButon("BTN_Help", Bind(this, [this] {
                     if (!CheckPushEnable()) return;
                     GameManager::PlaySE_OK();
                     BtnFuncHelp(HelpId::Otomo_Kakusei, Bind(this, &OtModalKakusei::_Unlock));
                 }));
    SetPushButon("BTN_Home", Bind(this, [this] {
                     if (!CheckPushEnable()) return;
                     GameManager::PlaySE_Cansel();
                     _Close(true, 0);
                 }));
    SetPushButon("BTN_back", Bind(this, [this] {
                     if (!CheckPushEnable()) return;
                     GameManager::PlaySE_Cansel();
                     _Close(false, 2);
                 }));
    // Read before it is replaced below, so that _Close can put it back.
    _menuBeneath = Registry::Get(Keys::HubSelectCallback)();
    // Even while busy: the hub opens the next screen regardless, which this one would cover.
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, [] {
        _actionMenu.CallIfSet();
        GameManager::SceneDelete(SceneName);
    }));
    SetPushButon("BTN_switch", Bind(this, &OtModalKakusei::BtnFuncSwitch));
    SetPushButon("BTN_kakusei", Bind(this, &OtModalKakusei::BtnFuncKakusei));
    SetPushButon("BTN_kakusei_off", Bind(this, &OtModalKakusei::BtnFuncKakuseiOff));
    // A name's position is the type passed to _OpenInfo, so new_skill opens type 1. The loop runs
    // up to TabNum::Max, so the array needs a name for each value below it.
    const char* markers[] = {"new_tokusei", "new_skill", "new_special"};
    for (int type = 0; type < ToInt(TabNum::Max); ++type)
        SetPushButon("IMG_hatena", Bind(this, &OtModalKakusei::_OpenInfo), type, markers[type]);
}

// The grey Awaken covers the button while the awakening cannot be paid; a tap on it says what is wanting.
void OtModalKakusei::BtnFuncKakuseiOff() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE(MrlSE::se0003);
    const bool isMissing = std::ranges::any_of(_materials, [](const auto& entry) { return entry->IsDummy(); });
    // The order decides which reason is given: when both a material and money are lacking, the
    // player hears of the material.
    const auto why = !_rankUpInfo ? OTOMOMENU_KAKUSEI_ERR
                     : isMissing  ? OTOMOMENU_KAKUSEI_ERR_SOZAI
                                  : OTOMOMENU_ERR_DENY_KAKUSEI;
    Parts::UI::UICommonMessage::Create(GetGameText(why), {}, MessageModalOrder);
    SetPushEnable(true);
}

void OtModalKakusei::BtnFuncSwitch() {
    // _HasGroups is tested first, so a tap without data leaves before CheckPushEnable is called.
    // Past that check each way out has to unlock the buttons.
    if (!_HasGroups() || !CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    // With one set of materials the switch would redraw the same slots: it says there is no other.
    if (CountOf(_rankUpInfo->materialGroups) < 2) {
        Parts::UI::UICommonMessage::Create(GetGameText(OTOMOMENU_KAKUSEI_ONE_GROUP), {}, MessageModalOrder);
        return SetPushEnable(true);
    }
    _rankUpInfo->ChangeCategory();
    // Remembered so that a reload after an awakening comes back to this group.
    _materialIdx = _rankUpInfo->currentIndex;
    _materialGroup = _rankUpInfo->GetCurrentMaterialGroup();
    // Replaces the whole list, so materials picked by hand in the former group are dropped.
    _materials = _materialGroup ? _materialGroup->GetSelectMaterials() : std::vector<Ref<MaterialItem>>{};
    _FillSlots();
    SetActiveObject("BTN_kakusei_off", _kakuseiBtnOff, CanvasName);
    SetPushEnable(true);
}

void OtModalKakusei::ActionTapThumbnail(int slot) {
    if (!_HasGroups() || slot < 0 || slot >= CountOf(_materials)) return;
    if (!CheckPushEnable()) return;
    // A missing material has nothing to choose from: the tap says where it comes from rather than nothing.
    if (_materials[slot]->IsDummy()) {
        GameManager::PlaySE(MrlSE::se0003);
        Parts::UI::UICommonMessage::Create(GetGameText(OTOMOMENU_KAKUSEI_ERR_SOZAI), {}, MessageModalOrder);
        SetPushEnable(true);
        return;
    }
    GameManager::PlaySE_OK();
    // The dialog reports an item but no slot, so the slot is kept here for _OnMaterialChosen.
    _changeSlotNo = slot;
    OtModalSelectSozai::Create(_FreeCandidates(slot), Bind(this, &OtModalKakusei::_OnMaterialChosen),
                               MessageModalOrder);
}

void OtModalKakusei::_OnMaterialChosen(bool, int assetId) {
    // The candidates are worked out again from the present slots. An assetId that is not among
    // them selects the first one, and with no candidate the slot keeps its material.
    const auto free = _FreeCandidates(_changeSlotNo);
    if (!free.empty() && _changeSlotNo < CountOf(_materials)) {
        Ref<MaterialItem> chosen = free.front();
        for (const auto& candidate : free) {
            if (candidate->userFarmItem->assetId == assetId) {
                chosen = candidate;
                break;
            }
        }
        _materials[_changeSlotNo] = chosen;
    }
    _FillSlots();
    SetActiveObject("BTN_kakusei_off", _kakuseiBtnOff, CanvasName);
    SetPushEnable(true);
}

void OtModalKakusei::BtnFuncKakusei() {
    if (!_HasGroups() || !CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    std::string warnMain;
    bool isTrained = false;
    // At most one warning is given, and a material ranked above the target outweighs one that is
    // merely rank 2 or more. For a target of rank 3, materials of rank 1 and 4 give the first
    // text, 1 and 2 the second, and 1 and 1 leave it empty.
    for (const auto& entry : _materials) {
        if (entry->IsDummy() || !entry->IsOtomo()) continue;
        if (entry->userOtomo->rank > _Target()->rank) {
            warnMain = GetGameText(OTOMOMENU_KAKUSEI_WARN_MAIN_1);
            break;
        }
        isTrained |= entry->userOtomo->rank >= 2;
    }
    if (warnMain.empty() && isTrained) warnMain = GetGameText(OTOMOMENU_KAKUSEI_WARN_MAIN_2);
    // Only the first callback starts the awakening; the second just unlocks the screen, with
    // nothing spent.
    Parts::UI::ModalCommonWarn::Create(GetGameText(OTOMOMENU_KAKUSEI_CHECK), warnMain,
                                       GetGameText(OTOMOMENU_KAKUSEI_WARN_SUB),
                                       Bind(this,
                                            [this] {
                                                GameManager::PlaySE_OK();
                                                StartRoutine(this, _Rankup());
                                            }),
                                       Bind(this, &OtModalKakusei::_Unlock), true, MessageModalOrder);
}

Routine OtModalKakusei::_Rankup() {
    // Blocks touches while the request runs. Each of the three exits below lifts the block again,
    // and a new exit has to do the same.
    GameManager::SetTouchDisable(true, 999);
    // Collected once and used again after the wait, so the items taken from the farm are the ones
    // that were sent.
    ActionOtomo::UserItems items;
    for (const auto& entry : _materials) items.push_back(entry->userFarmItem);
    MrlAction()->Rankup(_Target(), items);
    const auto operation = MrlAction()->ASyncExecute();
    co_await Until([operation] { return operation->IsDone(); });
    const auto result = ActionOtomo::GetRankupResult(operation);

    if (!result->IsOk()) {
        // A shortage of money gets this screen's own text; other failures show the message that
        // came with the result.
        const bool isShort = result->ResultCode == Parts::MirrelActionResultCode::NgDenyShortage;
        Parts::UI::ModalCommon::Create(isShort ? GetGameText(OTOMOMENU_ERR_DENY_KAKUSEI) : Localize(result->Message),
                                       {}, false, UISortOrder::MessageOnModal);
        GameManager::SetTouchDisable(false, UISortOrder::Top);
        _Unlock();
        co_return;
    }
    if (!result->BeforeOtomo() || !result->AfterOtomo()) {
        GameManager::SetTouchDisable(false, UISortOrder::Top);
        Parts::UI::ModalCommon::Create(GetGameText(OTOMOMENU_KAKUSEI_ERR), Bind(this, &OtModalKakusei::_Unlock), true,
                                       MessageModalOrder);
        co_return;
    }
    // Reached only after success, so a failed request leaves the farm as it was.
    for (const auto& item : items) RemoveFromFarm(item);
    if (result->IsUltraRankup) {
        if (const auto body = result->AfterOtomo()->UserFarmItem())
            Farm::UpdateFarmItemId(body->assetId, body->farmItemId);
    }
    GameManager::SetTouchDisable(false, UISortOrder::Top);
    OtModalKakuseiResult::Create(result, Bind(this, &OtModalKakusei::_OnResultClosed));
}

void OtModalKakusei::_OnResultClosed(bool isGoOn) {
    // Locked again because the reload has to wait for data; _Reload unlocks at its end.
    SetPushEnable(false);
    if (isGoOn) {
        StartRoutine(this, _Reload());
    } else {
        _Close(false, 2);
    }
}

Routine OtModalKakusei::_Reload() {
    // Looked up again by assetId, so the page is built from the present record and not from the
    // one held since before the awakening.
    if (_otomoData) _otomoData = Utility::GetUserFarmItem(_otomoData->assetId);
    co_await _LoadMaterials();
    _FillPage();
    _Unlock();
}

void OtModalKakusei::_OpenInfo(int type) {
    if (!_HasGroups() || !CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    OtModalKakuseiInfo::Create(_rankUpInfo, type, Bind(this, &OtModalKakusei::_Unlock));
}

// The hub callback is put back first, so _actionEnd already finds the one that was set before this
// screen opened. The codes passed in are 0 for Home, 1 for a tap on the companion's panel, and 2
// for back or for leaving after a result.
void OtModalKakusei::_Close(bool isHome, int code) {
    Registry::Get(Keys::SetHubSelectCallback)(_menuBeneath);
    _actionEnd.CallIfSet(isHome, code);
    GameManager::SceneDelete(SceneName);
}

// Serves as the closing callback of the dialogs. It also activates the canvas, so the page is
// visible again even if it was switched off meanwhile.
void OtModalKakusei::_Unlock() {
    SetActiveObject(CanvasName, true);
    SetPushEnable(true);
}

}  // namespace MrlApp::Scenes::Otomo
