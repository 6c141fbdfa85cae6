/*
 * Shows one companion in full: name, level, health, condition, limits and three tabs of abilities,
 * skills and special. It works either on a farm item the player owns or on a bare UserOtomo with
 * an optional second one for the MaxArousal view. OnStart wires the buttons once, and
 * SetOtomoDetail redraws everything whenever the view or form changes. Renaming, depositing,
 * finding and placing start here and report back through ActionEnd. Handlers rely on a shared
 * input lock, so a path that keeps the screen open must end in SetPushEnable(true), directly,
 * through SetOtomoDetail or in a dialog's closing callback.
 */
#include "companions/menu/OtModalOtomoDetail.h"

#include "actions/companions/ActionOtomo.h"
#include "common/Localize.h"
#include "companions/menu/OtModalNameInput.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/Otomo.h"
#include "data/rules/OtomoUtility.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserSkill.h"
#include "farm/Farm.h"
#include "items/dialogs/ModalOtomoStatusInfo.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "texts/Common.h"
#include "texts/OtomoMenu.h"
#include "ui/thumbnails/OtomoStar.h"

namespace MrlApp::Scenes::Otomo {

using namespace TextLabel;
using Parts::ActionOtomo;
using Parts::UI::ModalOtomoStatusInfo;
using Parts::UI::UICommonMessage;
using Locate = UserFarmItemLocate;

REGISTER_COMPONENT(OtModalOtomoDetail);

namespace {

// The row prefixes take a number from 1 up, so Numbered(SkillRow, 2) gives "skill2". They must
// match the object names in the scene.
constexpr auto AbilityRow = "otomo_ability";
constexpr auto SkillRow = "skill";
constexpr auto SpecialRow = "special";
constexpr auto TabButton = "BTN_tab";

// An object of a numbered row: the prefix and the number.
std::string Numbered(const char* prefix, int no) { return prefix + std::to_string(no); }

// Bounds the ability and skill rows, and also the loop that collects the tab objects, whose lists
// are then indexed by TabNum.
constexpr int Rows = 3;
constexpr int DepositExterior = 2;

// A zero in name or text means there is no such text, and _OnIcon then leaves that field of the
// info unset.
struct IconText {
    int no;
    int name;
    int text;
};

// By IconNo.
constexpr IconText IconTexts[] = {
    {ModalOtomoStatusInfo::IconNoGood, 0, 0},
    {ModalOtomoStatusInfo::IconNoWeek, COMMON_OTOMO_STATE_NAME_WEAK, COMMON_OTOMO_STATE_TEXT_WEAK},
    {ModalOtomoStatusInfo::IconNoAnorexia, COMMON_OTOMO_STATE_NAME_ANOREXIA, COMMON_OTOMO_STATE_TEXT_ANOREXIA},
    {ModalOtomoStatusInfo::IconNoTorauma, COMMON_OTOMO_STATE_NAME_TRAUMA, COMMON_OTOMO_STATE_TEXT_TRAUMA},
    {ModalOtomoStatusInfo::IconNoForget, COMMON_OTOMO_STATE_NAME_FORGET, COMMON_OTOMO_STATE_TEXT_FORGET},
    {ModalOtomoStatusInfo::IconNoHumgry, COMMON_OTOMO_STATE_NAME_HUNGRY, COMMON_OTOMO_STATE_TEXT_HUNGRY},
    {ModalOtomoStatusInfo::IconNoKiga, COMMON_OTOMO_STATE_NAME_KIGA, COMMON_OTOMO_STATE_TEXT_KIGA},
};

// A negative count means no limit: -1 becomes "∞", 3 becomes "3".
std::string Count(int count) { return count < 0 ? "∞" : std::to_string(count); }

// False for an item without a master record, which hides the deposit button for it.
bool IsDepositable(const UserFarmItem& item) { return item.MItem && item.MItem->Attribute.exterior == DepositExterior; }

}  // namespace

// For a companion that exists as a farm item. Both UserOtomo arguments stay null, and OnStart
// takes the companion from the item.
void OtModalOtomoDetail::Create(const Ref<UserFarmItem>& data, const Callback<void(int, std::string)>& actionEnd,
                                bool isDetailMode, int sortOrder, const Callback<void(bool)>& actionHide,
                                const SceneArgument::Handler& sceneEnd) {
    const auto argument =
        Make<OtomoDetailArgument>(actionEnd, data, isDetailMode, sortOrder, nullptr, nullptr, actionHide);
    argument->CallbackEnd = sceneEnd;
    AddScene<OtModalOtomoDetail>(argument);
}

// For a companion without a farm item. The null item is what OnStart reads as _isRenkin, so the
// farm buttons, renaming and hunger icons drop out.
void OtModalOtomoDetail::Create(const Ref<UserOtomo>& otomo, const Ref<UserOtomo>& otomoMax,
                                const Callback<void(int, std::string)>& actionEnd, bool isDetailMode, int sortOrder) {
    AddScene<OtModalOtomoDetail>(
        Make<OtomoDetailArgument>(actionEnd, nullptr, isDetailMode, sortOrder, otomo, otomoMax, nullptr));
}

Routine OtModalOtomoDetail::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<OtomoDetailArgument>();
    if (!_sceneArg) throw MirrelException(0, "The companion detail was opened without its argument.");
    // The missing farm item decides the mode. Code that reads OtomoData without a check must stay
    // behind !_isRenkin or behind a button hidden in that mode.
    _isRenkin = !_sceneArg->OtomoData;
    _orgOtomoData = _isRenkin ? _sceneArg->Otomo : _sceneArg->OtomoData->UserOtomo();
    _orgOtomoDataMax = _sceneArg->OtomoMax;
    if (!_orgOtomoData) throw MirrelException(0, "The companion detail was opened without a companion.");

    SetModalSceneData(SceneName, CanvasName, _sceneArg->ThisModalOrder);
    co_await GetTextUnitData(FILE_OTOMOMENU, fst);
    // The common texts go into the Scd slot, so a lookup of a COMMON_ text has to pass Scd, as
    // _OnIcon and _Refuse do.
    co_await GetTextUnitData(FILE_COMMON, Scd);

    // Off until the end of SetOtomoDetail, which turns input on once the whole screen is filled.
    SetPushEnable(false);
    SetPushButon("BTN_Close", Bind(this, [this] { BtnFuncClose(false); }), CanvasName);
    SetPushButon("BTN_tojiru", Bind(this, [this] { BtnFuncClose(true); }), CanvasName);
    SetPushButon("BTN_NameChange", Bind(this, &OtModalOtomoDetail::BtnFuncNameChange), CanvasName);
    SetPushButon("BTN_form_change", Bind(this, &OtModalOtomoDetail::BtnFuncFormChange), CanvasName);
    SetPushButon("BTN_sagasu", Bind(this, &OtModalOtomoDetail::BtnFuncSagasu), CanvasName);
    SetPushButon("BTN_azukeru",
                 Bind(this,
                      [this] {
                          if (CheckPushEnable()) StartRoutine(this, _Deposit());
                      }),
                 CanvasName);
    SetPushButon("BTN_haiti", Bind(this, &OtModalOtomoDetail::BtnFuncHaiti), CanvasName);
    _SetFarmButtons();

    if (_isRenkin) {
        SetActiveObject("kakusei_toggle", true, "Window");
        const auto normal = GetToggleComponent("TG_Category01", "Window");
        // Set without notifying, so that preparing the two toggles does not run OnKakuseiToggle
        // and its sound.
        normal->SetIsOnWithoutNotify(true);
        GetToggleComponent("TG_Category02", "Window")->SetIsOnWithoutNotify(false);
        // One listener serves both views: true from this toggle means Normal, false means
        // MaxArousal.
        normal->onValueChanged.Add(this, Bind(this, &OtModalOtomoDetail::OnKakuseiToggle));
    }
    // Worked out once from the original companion. The form currently shown is tracked apart, in
    // _isFormChangeAfter.
    _isFormChange = OtomoUtility::IsFormChange(_orgOtomoData);
    if (!_isFormChange) SetActiveObject("BTN_form_change", false, CanvasName);
    SetOtomoDetail();
}

// Picks the farm buttons by where the item is. On Farm2 it can be deposited, in Deposit it can be
// placed, and elsewhere it can be found and deposited, with finding left out while the sub farm is
// shown. Detail mode and a companion without a farm item get none of the three.
void OtModalOtomoDetail::_SetFarmButtons() {
    bool find = false, deposit = false, place = false;
    if (!_isRenkin) {
        const auto& item = *_sceneArg->OtomoData;
        // Detail mode is for looking only, so it switches off depositing even for an item of the
        // right kind.
        const bool mayDeposit = !_sceneArg->IsDatailMode && IsDepositable(item);
        if (item.locate == Locate::Farm2) {
            deposit = mayDeposit;
        } else if (item.locate == Locate::Deposit) {
            place = !_sceneArg->IsDatailMode;
        } else {
            find = !_sceneArg->IsDatailMode && !Farm::IsSubFarmShown();
            deposit = mayDeposit;
        }
    }
    SetActiveObject("BTN_sagasu", find, CanvasName);
    SetActiveObject("BTN_azukeru", deposit, CanvasName);
    SetActiveObject("BTN_haiti", place, CanvasName);
}

// Redraws the whole screen from the current view and form, and may be called again at any time
// after OnStart has set the original data. It ends by showing the canvas and enabling input, which
// BtnFuncFormChange counts on.
void OtModalOtomoDetail::SetOtomoDetail() {
    // The second companion is used when there is no farm item, the view is MaxArousal and one was
    // passed. Without it the MaxArousal view falls back to the ordinary data.
    const Ref<UserOtomo> base =
        _isRenkin && CurrentDetailType == DetailType::MaxArousal && _orgOtomoDataMax ? _orgOtomoDataMax : _orgOtomoData;
    // Starts out as the base, so the drawing below has a companion to work with before FormChange
    // is given the reference.
    Ref<UserOtomo> shown = base;
    if (_isFormChangeAfter) OtomoUtility::FormChange(base, shown);
    _otomoData = shown;
    const Ref<Master::Otomo> master = shown->MItem;

    SetTextMesh("TX_otomo_name", Platform::TextLayout::Literal(shown->Name()), CanvasName);
    SetThumnailImageOtomo(shown, "RIMG_otomo", CanvasName);
    SetActiveObject("BTN_NameChange", !_isRenkin && shown->IsChangeName() && !_sceneArg->IsDatailMode, CanvasName);
    if (const auto stars = GetPart<Parts::OtomoStar>("otomo_star", CanvasName)) {
        stars->setStar(master ? master->baseRank : 0, shown->rank);
        stars->Owner()->SetActive(true);
    }

    // The conditional produces a temporary vector, and binding it to a const reference keeps it
    // alive to the end of the method.
    const auto& kinds = master ? master->kinds : std::vector<std::uint8_t>{};
    for (int i = 0; i < 2; ++i) {
        const std::string race = "race" + std::to_string(i + 1);
        if (i < CountOf(kinds)) {
            const auto table = GameManager::MasterData->OtomoKinds;
            auto kind = table->GetItem(kinds[i]);
            // An unknown kind falls back to record 0, and to an empty text if that is missing as
            // well.
            if (!kind) kind = table->GetItem(0);
            SetTextMesh("TX_race", kind ? kind->name : std::string(), race, CanvasName);
        }
        // The scene has two places for kinds; a companion with one kind leaves race2 hidden.
        SetActiveObject(race, i < CountOf(kinds), CanvasName);
    }

    SetTextMesh("TX_lv", ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_LV), shown->lv), CanvasName);
    int levelStart = 0, nextStart = 0;
    OtomoUtility::GetLevelExp(shown, levelStart, nextStart);
    // The gauge covers the current level alone. With exp 130 in a level running from 100 to 160 it
    // stands at 30 of 60, and TX_next gets the 30 still to go. The lower bound of 1 keeps the
    // gauge's maximum above zero when both limits are equal.
    SetGauge("EXP_gauge", static_cast<float>(shown->exp - levelStart),
             static_cast<float>(std::max(nextStart - levelStart, 1)), CanvasName);
    // At the cap the icon takes the place of both texts, which are emptied rather than hidden.
    const bool isCap = shown->lv >= shown->LvMax();
    SetActiveObject("IMG_maxlv_Icon", isCap, CanvasName);
    SetTextMesh("TX_maxlv", isCap ? std::string() : ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_MAX), shown->LvMax()),
                CanvasName);
    SetTextMesh("TX_next",
                isCap ? std::string() : ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_ATO), nextStart - shown->exp),
                CanvasName);

    SetTextMesh("TX_hp_Num", ReplaceTextNumMax(GetGameText(OTOMOMENU_STATUS_NUM_MAX), shown->vitCur, shown->vitMax),
                CanvasName);
    // The maximum is held at 1 or more, so a vitMax of 0 does not give the gauge an empty range.
    SetGauge("HP_gauge", static_cast<float>(shown->vitCur), static_cast<float>(std::max(shown->vitMax, 1)), CanvasName);
    SetActiveObject("hp_max", shown->vitCur >= shown->vitMax, "HP_gauge");
    _SetCondition(shown);

    SetTextMesh("TX_attack", GetGameText(OTOMOMENU_STATUS_ATK), CanvasName);
    SetTextMesh("TX_defense", GetGameText(OTOMOMENU_STATUS_DEF), CanvasName);
    SetTextMesh("TX_speed", GetGameText(OTOMOMENU_STATUS_SPD), CanvasName);
    SetTextMesh("TX_attack_Num", shown->atkCur, CanvasName);
    SetTextMesh("TX_defense_Num", shown->defCur, CanvasName);
    SetTextMesh("TX_speed_Num", shown->spdCur, CanvasName);

    // The description is looked up by farm item id. Without a farm item the id comes from the
    // exploreItemId, and it stays 0 when no record matches.
    int farmItemId = _isRenkin ? 0 : _sceneArg->OtomoData->farmItemId;
    if (_isRenkin) {
        if (const auto body = GameManager::MasterData->FarmItems->GetItemFromExploreItemId(shown->exploreItemId))
            farmItemId = body->farmItemId;
    }
    const auto described = Utility::GetUtilityItemData(DataType::Farm, farmItemId, 1);
    SetTextMesh("TX_explanation", described ? described->Desc : std::string(), CanvasName);

    _SetTabs(shown);

    const bool isErased = shown->deletedFlg >= 1;
    if (isErased) SetTextMesh("TX_limit", GetCountDownTimeString(shown->updateTime, false, 3, true), "Erase_limit");
    SetActiveObject("Erase_limit", isErased, CanvasName);
    // Stays empty unless the master sets a limit of at least 1, and an empty text hides the whole
    // "time" block.
    std::string limit;
    if (master && master->actLimitNum >= 1) {
        const std::string format = GetGameText(OTOMOMENU_STATUS_BATTLE_USE);
        limit = _isRenkin
                    ? Utility::GetDescExploreOtomoLimit(shown->exploreItemId, format)
                    : Utility::GetDescExploreOtomoLimit(_sceneArg->OtomoData->MItem, _sceneArg->OtomoData, format);
    }
    if (!limit.empty()) SetTextMesh("TX_time", limit, "time");
    SetActiveObject("time", !limit.empty(), CanvasName);

    _canvasObj = GetGameObject(CanvasName);
    // Shown last, when the texts, icons and tabs are in place, so the player does not see a
    // half-filled screen.
    _canvasObj->SetActive(true);
    SetPushEnable(true);
}

// Hides every condition icon first and then shows those that apply. The "good" text is left for
// the case in which none was shown.
void OtModalOtomoDetail::_SetCondition(const Ref<UserOtomo>& otomo) {
    SetTextMesh("TX_condition", GetGameText(OTOMOMENU_STATUS_TITLE), CanvasName);
    SetTextMesh("TX_condition_good", GetGameText(OTOMOMENU_STATUS_GOOD), CanvasName);
    // Lets go of the button registrations from the last drawing; the list then holds those of the
    // icons shown now.
    _iconDisposable.clear();
    const char* icons[] = {"IMG_condition_Icon1_1", "IMG_condition_Icon1_2", "IMG_condition_Icon2_1",
                           "IMG_condition_Icon2_2", "IMG_condition_Icon2_3", "IMG_condition_Icon2_4"};
    for (const char* icon : icons) SetActiveObject(icon, false, CanvasName);
    bool isGood = true;
    const auto show = [&](const char* icon, IconNo no) {
        if (!GetGameObject(icon, CanvasName)) return;
        SetActiveObject(icon, true, CanvasName);
        _iconDisposable.push_back(SetPushButon(icon, Bind(this, [this, no] { _OnIcon(no); }), CanvasName));
        isGood = false;
    };
    // Hunger belongs to the farm item, not to the UserOtomo, so a companion without an item skips
    // both checks.
    if (!_isRenkin && _sceneArg->OtomoData->MItem) {
        if (_sceneArg->OtomoData->IsHungry()) show(icons[0], IconNo::Humgry);
        if (_sceneArg->OtomoData->IsHunger()) show(icons[1], IconNo::Kiga);
    }
    const int condition = ToInt(otomo->condition);
    // The condition number doubles as IconNo, and the range check keeps the index inside the
    // array. By the order of IconTexts, Week is 1 and lands on icons[2], while Forget is 4 and
    // lands on icons[5], the last one. Indexes 0 and 1 are kept for hunger.
    if (condition >= ToInt(IconNo::Week) && condition <= ToInt(IconNo::Forget))
        show(icons[1 + condition], static_cast<IconNo>(condition));
    SetActiveObject("text_good", isGood, CanvasName);
}

// Fills the rows of all three tabs, then enables the tabs that have content and opens one of them.
// Rows are written while hidden, and SetContentsTab makes those of the chosen tab visible.
void OtModalOtomoDetail::_SetTabs(const Ref<UserOtomo>& otomo) {
    _contentsOn = false;
    _tabOnList.clear();
    _tabOffList.clear();
    _ablityList.clear();
    _skillList.clear();
    _specialList.clear();
    const auto contents = GetGameObject("contents", CanvasName);
    for (int i = 1; i <= Rows; ++i) {
        const std::string tab = "tab0" + std::to_string(i);
        _tabOffList.push_back(GetGameObject(tab, "tab_off", contents));
        _tabOnList.push_back(GetGameObject(tab, "tab_on", contents));
        // Every row goes off first, because a redraw may need fewer rows than the last one did.
        SetActiveObject(Numbered(AbilityRow, i), false, contents);
        SetActiveObject(Numbered(SkillRow, i), false, contents);
        SetActiveObject(Numbered(SpecialRow, i), false, contents);
    }
    _formChange = GetGameObject("form_change_info", contents);
    SetActiveObject(_formChange, false);

    int row = 0;
    for (const auto& character : OtomoUtility::GetOtomoCharacters(otomo->MItem)) {
        // Further abilities are dropped, as the scene has no fourth row.
        if (++row > Rows) break;
        const auto line = GetGameObject(Numbered(AbilityRow, row), contents);
        SetTextMesh("TX_text", character->name, line);
        _ablityList.push_back(line);
        _contentsOn = true;
    }
    // The description of the form change belongs to the first form; once the changed form is on
    // show it is left out.
    const bool showsForm = _isFormChange && !_isFormChangeAfter;
    if (showsForm) {
        std::string name, text;
        const auto changes = GameManager::MasterData->OtomoFormChanges->GetItem(otomo->exploreItemId);
        if (changes && !changes->formChanges.empty()) {
            const auto& form = *changes->formChanges.front();
            name = form.name;
            text = Strings::Replace(
                Strings::Replace(Strings::Replace(GetGameText(OTOMOMENU_FORMCHANGE), "#effect#", Count(form.execCount)),
                                 "#interval#", Count(form.reuseCount)),
                "#first#", std::to_string(form.initCount + 1));
        }
        SetTextMesh("TX_form_change_name", name, _formChange);
        SetTextMesh("TX_text", text, _formChange);
        _contentsOn = true;
    }
    SetActiveObject("IMG_form_change_after", _isFormChangeAfter, CanvasName);

    row = 0;
    for (const auto& skill : otomo->Skills) {
        // Skipped before the row is counted, so skills the companion lacks leave no gaps between
        // the rows.
        if (!skill->isHave) continue;
        if (++row > Rows) break;
        const auto line = GetGameObject(Numbered(SkillRow, row), contents);
        SetTextMesh("TX_skillname", skill->Name(), line);
        SetTextMesh("TX_text", skill->mstSkill ? skill->mstSkill->desc : std::string(), line);
        SetTextMesh("TX_skilllevel", ReplaceTextNum(GetGameText(OTOMOMENU_STATUS_LV), skill->lv), line);
        SetActiveObject("IMG_max_skill_lv_Icon", skill->IsLvMax(), line);
        _skillList.push_back(line);
        _contentsOn = true;
    }
    const auto special = OtomoUtility::GetUserOtomoSpecial(otomo);
    // A special without a master record or with a skill id of 0 or less counts as none, and its
    // tab stays off.
    if (special && special->MstSpecial && special->HeroSkillId() > 0) {
        const auto line = GetGameObject("special1", contents);
        SetTextMesh("TX_specialname", special->Name(), line);
        SetTextMesh("TX_text", special->MstSpecial->desc, line);
        _specialList.push_back(line);
        _contentsOn = true;
    }

    // Cleared ahead of the early return, so the tab registrations of the last drawing go even when
    // this one has no contents.
    _tabDisposableList.clear();
    SetActiveObject(contents, _contentsOn);
    SetActiveObject("contents_non", !_contentsOn, CanvasName);
    if (!_contentsOn) return;
    int first = -1;
    // Runs from the last tab down, so `first` ends as the lowest enabled one. With skills and a
    // special but no abilities it is set to Special, then to Skill, and stays there.
    for (int tab = ToInt(TabNum::Special); tab >= ToInt(TabNum::Ablity); --tab) {
        const bool isEnabled = CheckPageActive(tab);
        SetActiveObject(_tabOffList.at(tab), isEnabled);
        SetActiveObject(_tabOnList.at(tab), false);
        if (!isEnabled) continue;
        first = tab;
        _tabDisposableList.push_back(
            SetPushButon(Numbered(TabButton, tab + 1), Bind(this, &OtModalOtomoDetail::BtnFuncTab), tab, CanvasName));
    }
    if (first < 0) first = 0;
    // Keeps the tab the player was on across a redraw, as long as it still has content. If the
    // form change emptied it, the first enabled tab opens instead.
    if (_tabNo < 0 || _tabNo < first || !CheckPageActive(_tabNo)) _tabNo = first;
    const int shownTab = _tabNo;
    // The rows are already hidden, so -1 tells SetContentsTab that there is no earlier tab to put
    // away.
    _tabNo = -1;
    SetContentsTab(shownTab);
}

bool OtModalOtomoDetail::CheckPageActive(int tab) const {
    switch (static_cast<TabNum>(tab)) {
        // The form change text lives on this tab, so it is enabled even when there are no ability
        // rows.
        case TabNum::Ablity: return !_ablityList.empty() || (_isFormChange && !_isFormChangeAfter);
        case TabNum::Skill: return !_skillList.empty();
        case TabNum::Special: return !_specialList.empty();
        default: return false;
    }
}

// Puts the open tab away and shows the given one. The number must be a valid TabNum, since `at`
// throws outside the collected tabs. _tabNo is updated last because the first half still needs the
// old value.
void OtModalOtomoDetail::SetContentsTab(int tab) {
    const auto rowsOf = [this](int no) -> const std::vector<Handle<SceneObject>>& {
        return no == ToInt(TabNum::Skill) ? _skillList : no == ToInt(TabNum::Special) ? _specialList : _ablityList;
    };
    if (_tabNo >= 0) {
        SetActiveObject(_tabOnList.at(_tabNo), false);
        SetActiveObject(_tabOffList.at(_tabNo), CheckPageActive(_tabNo));
        for (const auto& line : rowsOf(_tabNo)) SetActiveObject(line, false);
        if (_tabNo == ToInt(TabNum::Ablity)) SetActiveObject(_formChange, false);
    }
    SetActiveObject(_tabOnList.at(tab), true);
    SetActiveObject(_tabOffList.at(tab), false);
    for (const auto& line : rowsOf(tab)) SetActiveObject(line, true);
    if (tab == ToInt(TabNum::Ablity)) SetActiveObject(_formChange, _isFormChange && !_isFormChangeAfter);
    _tabNo = tab;
}

void OtModalOtomoDetail::BtnFuncTab(int tab) {
    if (!CheckPushEnable()) return;
    // A tap on the open tab or on an empty one does nothing and makes no sound, but input still
    // has to be turned back on below.
    if (CheckPageActive(tab) && tab != _tabNo) {
        GameManager::PlaySE_OK();
        SetContentsTab(tab);
    }
    SetPushEnable(true);
}

void OtModalOtomoDetail::_OnIcon(IconNo icon) {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    // The table is indexed directly, so its rows must stay in the order of IconNo.
    const IconText& texts = IconTexts[ToInt(icon)];
    Parts::UI::OtomoStatusInfo info;
    info.no = texts.no;
    if (texts.name) info.name = GetGameText(texts.name, Scd);
    if (texts.text) info.text = GetGameText(texts.text, Scd);
    // Input stays off while the info is open; OnModal_Close turns it on again.
    ModalOtomoStatusInfo::Create(info, Bind(this, &OtModalOtomoDetail::OnModal_Close), _sceneArg->OnModalOrder);
}

// Shared end of the icon info and of the refusal dialog.
void OtModalOtomoDetail::OnModal_Close() {
    SetPushEnable(true);
    if (_canvasObj) _canvasObj->SetActive(true);
}

void OtModalOtomoDetail::BtnFuncClose(bool isDecide) {
    if (!CheckPushEnable()) return;
    isDecide ? GameManager::PlaySE_OK() : GameManager::PlaySE_Cansel();
    _Close(0, {});
}

void OtModalOtomoDetail::BtnFuncNameChange() {
    if (!CheckPushEnable()) return;
    const auto otomo = _sceneArg->OtomoData ? _sceneArg->OtomoData->UserOtomo() : nullptr;
    if (otomo && otomo->IsChangeName()) {
        // Remembered before the dialog opens, because OnRenameEnd has to tell a real change from a
        // rename to the same name.
        _nameBeforeRename = _orgOtomoData ? _orgOtomoData->Name() : std::string();
        OtModalNameInput::Create(_sceneArg->OtomoData, Bind(this, &OtModalOtomoDetail::OnRenameEnd),
                                 GetNextSortOrder());
        return;
    }
    GameManager::PlaySE(MrlSE::se0003);
    UICommonMessage::Create(GetGameText(OTOMOMENU_RENAME_ENABLE), {}, GetNextSortOrder());
    SetPushEnable(true);
}

void OtModalOtomoDetail::OnRenameEnd(bool isRenamed) {
    if (isRenamed) {
        // Left in the argument, so whoever holds it can see that a rename took place even after
        // this screen closes.
        _sceneArg->IsRename = true;
        GameManager::PlaySE(MrlSE::se0004);
        // An empty name or the kind's own, given to one that bore it already, changes nothing: "The name has been
        // changed." stood over the name it had.
        const std::string name = _orgOtomoData->Name();
        UICommonMessage::Create(
            name == _nameBeforeRename
                ? Strings::Replace(Localize("名前は#name#のままです。"), "#name#", Platform::TextLayout::Literal(name))
                : GetGameText(OTOMOMENU_RENAME_END),
            {}, GetNextSortOrder());
        SetTextMesh("TX_otomo_name", Platform::TextLayout::Literal(name), CanvasName);
    }
    // Reached after a close without a rename as well, since input was off for as long as the
    // dialog was open.
    SetPushEnable(true);
}

// Does not turn input on itself; that waits until the player closes the dialog.
void OtModalOtomoDetail::_Refuse() {
    GameManager::PlaySE(MrlSE::se0003);
    Parts::UI::ModalCommon::Create(GetGameText(COMMON_MODAL_CANT_RUN_MY_FARM, Scd),
                                   Bind(this, &OtModalOtomoDetail::OnModal_Close), false, GetNextSortOrder());
}

void OtModalOtomoDetail::BtnFuncSagasu() {
    if (!CheckPushEnable()) return;
    const auto& item = _sceneArg->OtomoData;
    // The view can go to the companion only when the player's own farm is on show and the item
    // stands on the part being shown.
    if (!Farm::IsMyFarmShown() || item->locate != Farm::ShownFarmLocate()) return _Refuse();
    GameManager::PlaySE_OK();
    Farm::SetFarmShown(true);
    Farm::StartOtomoViewMode(item);
    // The end type 3 tells the caller that the farm view has taken over; no message goes with it.
    _Close(3, {});
}

// Hands over to the farm's put mode and hides this screen without deleting it, since OnPutReturn
// still needs its argument and name.
void OtModalOtomoDetail::BtnFuncHaiti() {
    if (!CheckPushEnable()) return;
    if (!Farm::IsMyFarmShown()) return _Refuse();
    GameManager::PlaySE_OK();
    // Kept for the message after placing. An empty companion name is replaced by the farm item's.
    _putOtomoName = _orgOtomoData->Name();
    if (_putOtomoName.empty()) _putOtomoName = _sceneArg->OtomoData->Name();
    Farm::SetFarmShown(true);
    Farm::StartOtomoPutMode(_sceneArg->OtomoData,
                            Bind(this, [this](Farm::CommonModeReturnType type) { OnPutReturn(ToInt(type)); }));
    SetOtomoMenuOn(false);
}

void OtModalOtomoDetail::OnPutReturn(int returnType) {
    switch (static_cast<Farm::CommonModeReturnType>(returnType)) {
        case Farm::CommonModeReturnType::ModeCancel:
            // Cancelling undoes what BtnFuncHaiti did: the screen comes back, the farm is hidden
            // again and input returns.
            SetOtomoMenuOn(true);
            Farm::SetFarmShown(false);
            SetPushEnable(true);
            break;
        case Farm::CommonModeReturnType::ModeExit:
            // The menu is restored before closing, so the caller is told through ActionHide that
            // it is visible again before it gets the end type.
            SetOtomoMenuOn(true);
            Farm::SetFarmShown(false);
            _Close(1, ReplaceTextName(GetGameText(OTOMOMENU_PUT_END), Platform::TextLayout::Literal(_putOtomoName)));
            break;
        default: break;
    }
}

void OtModalOtomoDetail::BtnFuncFormChange() {
    if (!_isFormChange || !CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    // No SetPushEnable is needed here, as the redraw ends with it.
    _isFormChangeAfter = !_isFormChangeAfter;
    SetOtomoDetail();
}

void OtModalOtomoDetail::OnKakuseiToggle(bool isOn) {
    // True when the view really changes: on while MaxArousal is shown, or off while Normal is
    // shown. A repeat of the present view stays silent.
    if (isOn == (CurrentDetailType == DetailType::MaxArousal)) GameManager::PlaySE(MrlSE::se0001);
    CurrentDetailType = isOn ? DetailType::Normal : DetailType::MaxArousal;
    SetOtomoDetail();
}

Routine OtModalOtomoDetail::_Deposit() {
    // Held in a local across the wait, so the same item is used for the request, the farm and the
    // message.
    const auto item = _sceneArg->OtomoData;
    const auto action = Make<ActionOtomo>(GameManager::UserData->Profile);
    action->Store({item});
    const auto operation = action->ASyncExecute();
    co_await operation;
    const auto result = ActionOtomo::GetStoreResult(operation);
    if (result->IsOk()) {
        // The item leaves the farm once the deposit is accepted; after a refusal it stays where it
        // is.
        Farm::RemoveFarmItem(item->assetId);
        co_return _Close(1, item->Name() + GetGameText(OTOMOMENU_AZUKARI_OK));
    }
    std::string message;
    // Three refusals have a text of their own, and other failures get the general one with the
    // item's name. The screen stays open in each case.
    switch (result->ResultCode) {
        case MirrelActionResultCode::NgOtomoStoreFull: message = GetGameText(OTOMOMENU_AZUKARI_ERR_FULL); break;
        case MirrelActionResultCode::NgOtomoStoreTimeLimit: message = GetGameText(OTOMOMENU_AZUKARI_ERR_DATE); break;
        case MirrelActionResultCode::NgOtomoStoreNgStatus: message = GetGameText(OTOMOMENU_AZUKARI_ERR_STATUS); break;
        default: message = item->Name() + GetGameText(OTOMOMENU_AZUKARI_NG); break;
    }
    UICommonMessage::Create(message, {}, _sceneArg->OnModalOrder);
    SetPushEnable(true);
}

// Single way out of this screen. The end type is 0 for a plain close, 1 with a message after a
// deposit or placement, and 3 after finding. The caller hears of it before the scene is deleted.
void OtModalOtomoDetail::_Close(int endType, std::string message) {
    _sceneArg->ActionEnd.CallIfSet(endType, std::move(message));
    GameManager::SceneDelete(SceneName);
}

// Takes this screen out of the modal list while the farm is in use and puts it back afterwards.
// The search keeps a second call with the same value from adding it twice or erasing what is not
// there. Orders are updated last, after the list and the caller's own visibility have changed.
void OtModalOtomoDetail::SetOtomoMenuOn(bool isOn) {
    auto& modals = Modals();
    const auto found = std::ranges::find(modals, Handle<SceneModal>(this));
    if (isOn && found == modals.end()) modals.push_back(this);
    if (!isOn && found != modals.end()) modals.erase(found);
    if (_canvasObj) _canvasObj->SetActive(isOn);
    _sceneArg->ActionHide.CallIfSet(isOn);
    UpdateOrders();
}

}  // namespace MrlApp::Scenes::Otomo
