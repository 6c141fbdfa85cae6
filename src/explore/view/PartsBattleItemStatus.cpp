// The unit's display state and its icon in the menu bar: the HP gauge that slides, the special gauges with their
// mark, and the status marks.
#include "core/ClickEvents.h"
#include "data/enums/OtomoEnums.h"
#include "data/user/UserBattleOtomo.h"
#include "explore/battle/BattleRecords.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreManager.h"
#include "explore/scene/ExploreMenu.h"
#include "explore/view/MenuAnimButton.h"
#include "explore/view/PartsBattleItem.h"
#include "platform/anim/Animator.h"
#include "platform/input/Gestures.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace MrlApp::Scenes::Explore {

using Battle::DamageEffectResult;
using Battle::DamageEffectType;

// ---- Display state

void PartsBattleItem::MenuState::InitDisplayHp(const Ref<UserBattleOtomo>& charData) {
    nowVit = finalVit = charData->Vit->cur;
    // Set level with nowVit so that the bar starts in place and does not slide from an old value.
    gaugeVit = static_cast<float>(nowVit);
    maxVit = charData->Vit->Max();
    sp = -1;
    damage = 0;
    // Sets the fallen state from the HP alone. SetDead keeps a stage that is already running, so
    // setting up a fallen unit again does not restart its fall.
    if (charData->Vit->cur != 0)
        ClearDead();
    else
        SetDead();
    isRevive = false;
    reviveVit = 0;
    // Needed because gauge and HP now agree: without a request IsIconAndHpUpdate would report
    // nothing to do.
    SetIconModify();
}

// The sign decides the change of state: 30 with 0 HP left marks the unit as fallen, -50 with 50 HP
// raises it again. An amount of 0 leaves the fallen state alone whatever the HP. gaugeVit is not
// touched, and this makes the bar slide.
void PartsBattleItem::MenuState::SetDamage(int amount, int nowHp, int vit) {
    damage = amount;
    isRevive = vit > 0;
    nowVit = finalVit = nowHp;
    if (amount > 0 && nowHp < 1)
        SetDead();
    else if (amount < 0 && nowHp > 0)
        ClearDead();
    reviveVit = vit;
}

const Ref<PartsBattleItem::MenuState>& PartsBattleItem::DisplayState() {
    if (!_menuState) _menuState = Make<MenuState>();
    return _menuState;
}

void PartsBattleItem::InitDisplayHp(const Ref<UserBattleOtomo>& charData) {
    const auto unit = charData ? charData : GetUsrBtOtomo();
    if (unit) DisplayState()->InitDisplayHp(unit);
}

void PartsBattleItem::SetUpdateIcon(const Ref<UserBattleOtomo>&) {
    // In a raid no refresh is requested. Without a manager the unit counts as outside one.
    if (!_expEvMgr || !_expEvMgr->IsRaid()) DisplayState()->SetIconModify();
}

// Plays the revival booked earlier by SetDamage. With reviveVit at 120 the text reads 120, the
// damage becomes -120 and the HP 120, and the gauge slides up from where it stood.
void PartsBattleItem::SetAutoReviveData(const Ref<UserBattleOtomo>& charData) {
    const auto& state = DisplayState();
    _textList = {{std::to_string(state->reviveVit), PartsBattleText::TextInfoType::recover, 0}};
    StartBattleText();
    // Copied first, since SetDamage overwrites reviveVit with its third argument, here 0.
    const int vit = state->reviveVit;
    state->SetDamage(-vit, vit, 0);
    SetUpdateIcon(charData);
    // SetDamage raises the unit only when its HP ends above 0; this call does so in every case.
    state->ClearDead();
    state->isRevive = false;
    state->reviveVit = 0;
}

// ---- The icon

namespace {

// Wider than the test in SetUpdateIcon: the gauges and the form button also rest when the battle
// was entered from the raid list.
bool IconsHidden(const Handle<ExploreEventManager>& manager) {
    return manager && (manager->IsRaid() || manager->IsFromRaidList());
}

void SetShown(const Handle<SceneObject>& object, bool isOn) {
    if (object) object->SetActive(isOn);
}

}  // namespace

// Collects the icon's parts under one root, puts the marks into their hidden starting state, then
// connects taps and fills in the unit's values. Without a menu or a root it returns null and
// leaves MenuIcon as it was.
Ref<PartsBattleItem::CharIconObject> PartsBattleItem::CreateIconData(const Ref<UserBattleOtomo>& charData, int no, int,
                                                                     bool isOtomo, const std::string& iconName) {
    const auto menu = ExploreMenu::GetExploreMenu();
    if (!menu) return nullptr;
    auto icon = Make<CharIconObject>();
    icon->obj_Icon = menu->GetExpMenuObject()->Find(iconName);
    const auto& root = icon->obj_Icon;
    if (!root) return nullptr;
    if (const auto hp = root->Find(PartsHpGauge)) icon->slider_hp = hp->GetComponent<Slider>();
    icon->obj_max_hp = root->Find(PartsMaxHp);
    for (const char* name : PartsSpGauge) {
        const auto gauge = root->Find(name);
        // Stored even when null, to keep the three lists in step.
        icon->obj_sp.push_back(gauge);
        const auto slider = gauge ? gauge->GetComponent<Slider>() : nullptr;
        icon->slider_sp.push_back(slider);
        const auto bar = gauge ? gauge->Find(PartsSpBar) : nullptr;
        icon->anim_sp.push_back(bar ? bar->GetComponent<Animator>() : nullptr);
        if (slider) {
            // A starting range only; UpdateSpGauge sets the maximum to GetChargeCountMax when it
            // first runs.
            slider->SetMaxValue(10000);
            slider->SetValue(0);
        }
    }
    icon->obj_spTop = root->Find(PartsSpGaugeTop);
    // The animator sits on the icon's root, not on the star, so its triggers are sent there.
    icon->anim_spMark = root->GetComponent<Animator>();
    if (icon->anim_spMark) icon->anim_spMark->Play(SpAnimSetOff);
    for (const char* name : PartsPramIcon) {
        const auto mark = root->Find(name);
        SetShown(mark, false);
        icon->obj_parm.push_back(mark);
    }
    for (std::size_t i = 0; i < PartsBuffIcon.size(); ++i) {
        const auto mark = root->Find(PartsBuffIcon[i]);
        SetShown(mark, false);
        icon->obj_buf.push_back(mark);
        icon->obj_bufTop.push_back(root->Find(PartsBuffIconTop[i]));
    }
    icon->obj_badstTop = root->Find(PartsBadStatusTop);
    for (const char* name : PartsStatusIcon) {
        const auto mark = *name ? root->Find(name) : nullptr;
        SetShown(mark, false);
        icon->obj_badst.push_back(mark);
    }
    icon->fukidasi = root->Find(PartsStatusBG);
    SetShown(icon->fukidasi, false);
    icon->spMark = root->Find(PartsSpMark);
    // Read before any bubble has lifted the star. PlaceSpMark starts from this value each time, so
    // repeated lifts do not add up.
    if (icon->spMark) icon->spMarkAt = icon->spMark->LocalPosition();
    icon->formChangeBtn = Make<UIFormChange>();
    if (isOtomo)
        icon->formChangeBtn->Setup(root, no);
    else
        no += 10;
    icon->objFrame = root->Find(PartsOtomoIconBg);
    // Has to be set before the calls below, because AddClick and UpdateThumbnail read MenuIcon and
    // would return early.
    MenuIcon = icon;
    AddClick(no);
    InitCharIcon(charData, icon, no, isOtomo);
    InitDisplayHp(charData);
    return icon;
}

void PartsBattleItem::InitCharIcon(const Ref<UserBattleOtomo>& charData, const Ref<CharIconObject>& charIcon, int,
                                   bool) {
    if (!charIcon || !charData) return;
    // In a raid the icon is hidden and its gauges are left unfilled.
    if (_expEvMgr && _expEvMgr->IsRaid()) {
        charIcon->SetCharIcon(false);
        return;
    }
    SetShown(charIcon->obj_max_hp, charData->Vit->cur >= charData->Vit->Max());
    if (charIcon->slider_hp) {
        // At least 1, so that a maximum of 0 does not give the slider an empty range.
        charIcon->slider_hp->SetMaxValue(static_cast<float>(std::max(1, charData->Vit->Max())));
        charIcon->slider_hp->SetValue(static_cast<float>(charData->Vit->cur));
    }
    charIcon->SetCharIcon(true);
    // A unit without a special gets no special gauges at all; UpdateSpGauge skips such a unit as
    // well.
    SetShown(charIcon->obj_spTop, charData->usrOtomoSpecial != nullptr);
    UpdateThumbnail(charData);
}

void PartsBattleItem::UpdateThumbnail(const Ref<UserBattleOtomo>& otomo) {
    if (!MenuIcon || !MenuIcon->obj_Icon || !otomo) return;
    SetThumnailImageOtomo(otomo, PartsOtomoImg, Below(MenuIcon->obj_Icon));
}

void PartsBattleItem::AddClick(int touchNo) {
    if (!MenuIcon || !MenuIcon->objFrame || !_expEvMgr) return;
    const auto image = MenuIcon->objFrame->GetComponent<Image>();
    // An existing gesture is used again, so that setting up the icon a second time does not stack
    // long presses on the frame.
    auto press = MenuIcon->objFrame->GetComponent<LongPressGesture>();
    if (!press)
        press = MenuIcon->objFrame->AddComponent<LongPressGesture>(
            [](LongPressGesture& gesture) { gesture.timeToPress = 0.65f; });
    const auto clicks = ExploreManager::Instance ? ExploreManager::Instance->ClickEvents() : nullptr;
    if (!clicks) return;
    // The callbacks hold this copy and not the unit, so they do not depend on the unit still
    // existing. The touch number tells the manager which icon was pressed.
    const auto manager = _expEvMgr;
    clicks->AddClick(
        0, image, [manager](std::any arg) { return manager->CharIconPushFunc(std::move(arg)); }, {}, touchNo, 0);
    clicks->AddClick(
        0, press, [manager](std::any arg) { return manager->CharIconLongPushFunc(std::move(arg)); }, {}, touchNo, 0);
}

void PartsBattleItem::RemoveClick() {
    if (!MenuIcon || !MenuIcon->objFrame || !ExploreManager::Instance) return;
    const auto clicks = ExploreManager::Instance->ClickEvents();
    if (const auto image = MenuIcon->objFrame->GetComponent<Image>()) clicks->RemoveClick(0, image);
    if (const auto press = MenuIcon->objFrame->GetComponent<LongPressGesture>()) clicks->RemoveClick(0, press);
}

void PartsBattleItem::DestoryCharIcon() {
    if (!MenuIcon) return;
    if (MenuIcon->obj_Icon) {
        MenuIcon->obj_Icon->SetActive(false);
        DeleteTouch(MenuIcon->obj_Icon);
    }
    // Done before MenuIcon is cleared, since RemoveClick finds the frame through it. The icon's
    // objects are hidden here, not destroyed.
    if (MenuIcon->objFrame) RemoveClick();
    MenuIcon = nullptr;
}

void PartsBattleItem::UpdateIcon() {
    // Pays off one request even when there is no unit to draw, so the count cannot stick above
    // zero.
    DisplayState()->ClearIconModfy();
    const auto unit = GetUsrBtOtomo();
    if (!unit) return;
    UpdateHpGauge(unit);
    UpdateSpGauge(unit);
}

// Moves the bar one step towards the current HP and returns true while it still has some way to
// go.
bool PartsBattleItem::UpdateHpGauge(const Ref<UserBattleOtomo>& charData) {
    if (IconsHidden(_expEvMgr) || !MenuIcon || !MenuIcon->slider_hp || !charData) return false;
    const auto& state = DisplayState();
    const float max = static_cast<float>(charData->Vit->Max());
    // A full bar takes 1 / 2.5 = 0.4 seconds, whatever the unit's maximum. If Time::Step is 0.02
    // and the maximum 1000, a step is 50, and a fall from 1000 to 880 shows 950, 900, 880.
    const float step = Time::Step * max * 2.5f;
    const float now = static_cast<float>(state->nowVit);
    // Takes the exact value when a step or less remains. This prevents swinging around the target
    // and lets the comparison in IsIconAndHpUpdate come out equal.
    if (std::abs(now - state->gaugeVit) <= step)
        state->gaugeVit = now;
    else
        state->gaugeVit += now > state->gaugeVit ? step : -step;
    MenuIcon->slider_hp->SetMaxValue(std::max(1.0f, max));
    MenuIcon->slider_hp->SetValue(state->gaugeVit);
    SetShown(MenuIcon->obj_max_hp, state->gaugeVit >= max);
    return state->gaugeVit != now;
}

void PartsBattleItem::UpdateSpGauge(const Ref<UserBattleOtomo>& charData) {
    if (IconsHidden(_expEvMgr) || !charData || !charData->usrOtomoSpecial || !MenuIcon || MenuIcon->slider_sp.empty())
        return;
    auto& icon = *MenuIcon;
    const int charge = charData->heroChargeCount;
    DisplayState()->sp = charge;
    const int most = UserBattleOtomo::GetChargeCountMax();
    for (std::size_t i = 0; i < icon.slider_sp.size(); ++i) {
        // The part of the charge that falls to this gauge. With most at 100, a charge of 250 gives
        // 100, 100 and 50, and a charge of 50 gives 50, 0 and 0.
        const int b = std::clamp(charge - static_cast<int>(i) * most, 0, most);
        if (icon.slider_sp[i]) {
            icon.slider_sp[i]->SetMaxValue(static_cast<float>(most));
            icon.slider_sp[i]->SetValue(static_cast<float>(b));
        }
        const auto& bar = icon.anim_sp.at(i);
        if (b < most) {
            if (bar) bar->Play("special_gauge_anim_neutral");
            // The wait ends only when the charge has changed since the special was announced.
            // Until then the state is not Off, so a gauge that is still full cannot light the star
            // again too early.
            if (icon.isSpMarkOn == SpAnimeState::WaitOff && icon.SpGaugeCnt != charge) {
                icon.isSpMarkOn = SpAnimeState::Off;
                icon.SpGaugeCnt = 0;
            }
            continue;
        }
        if (bar) bar->SetTrigger("max");
        if (!icon.anim_spMark) continue;
        // No trigger is sent here: SetCharIconSpAnim has already sent the one that shows the star
        // again. The branch below, from Off, has to send its own.
        if (icon.isSpMarkOn == SpAnimeState::WaitOn && icon.SpGaugeCnt != charge) {
            icon.isSpMarkOn = SpAnimeState::On;
            icon.SpGaugeCnt = 0;
        } else if (icon.isSpMarkOn == SpAnimeState::Off) {
            icon.isSpMarkOn = SpAnimeState::On;
            icon.anim_spMark->SetTrigger(SpAnimTriggerOn);
        }
    }
}

// Must run before the special's charge is taken off, because the count noted here is what
// UpdateSpGauge later compares against to see the change.
void PartsBattleItem::SetCharIconSpAnim() {
    const auto unit = GetUsrBtOtomo();
    if (!MenuIcon || !unit) return;
    const int most = UserBattleOtomo::GetChargeCountMax();
    // Number of full gauges, with 0 instead of a division when the measure is 0. A charge of 250
    // with a measure of 100 gives 2, so one is left after this special and the star returns; 100
    // gives 1 and the star goes out.
    const int k = most == 0 ? 0 : unit->heroChargeCount / most;
    const bool again = k > 1;
    if (MenuIcon->anim_spMark) MenuIcon->anim_spMark->SetTrigger(again ? SpAnimTriggerAgain : SpAnimTriggerOff);
    MenuIcon->isSpMarkOn = again ? SpAnimeState::WaitOn : SpAnimeState::WaitOff;
    MenuIcon->SpGaugeCnt = unit->heroChargeCount;
}

void PartsBattleItem::UpdateFormChangeButton() {
    if (IconsHidden(_expEvMgr) || !MenuIcon || !MenuIcon->formChangeBtn) return;
    // A change in the button asks for a redraw of the icon through the common request count.
    if (MenuIcon->formChangeBtn->Update()) DisplayState()->SetIconModify();
}

// ---- Status marks

void PartsBattleItem::SetStatusIcon(int statusNo, bool flg, const std::vector<Handle<SceneObject>>& iconList) {
    // In a raid marks can still be cleared, but not lit.
    if (flg && _expEvMgr && _expEvMgr->IsRaid()) return;
    const auto menu = ExploreMenu::GetExploreMenu();
    if (menu && menu->CheckMenuUpdateEnd()) return;
    // A number outside the list is ignored, so callers may pass short lists or a list with one
    // entry.
    if (statusNo < 0 || statusNo >= CountOf(iconList)) return;
    SetShown(iconList[statusNo], flg);
}

namespace {

// Both ends belong to the range; subtracting BuffFirst gives the index 0 to 3 into the buff marks.
constexpr int BuffFirst = 100;
constexpr int BuffLast = 103;

}  // namespace

void PartsBattleItem::UpdateStatusIcon() {
    const auto unit = GetUsrBtOtomo();
    if (!MenuIcon || !unit) return;
    auto& icon = *MenuIcon;
    // Changes to one value are added up before a mark is chosen: +20 and -20 cancel and show
    // neither mark, +20 and -5 show the raised one.
    int atk = 0, def = 0, spd = 0;
    for (const auto& change : unit->ParamChanges) {
        if (!change) continue;
        if (change->target == ToInt(OtomoParamType::Atk))
            atk += change->value;
        else if (change->target == ToInt(OtomoParamType::Def))
            def += change->value;
        else if (change->target == ToInt(OtomoParamType::Spd))
            spd += change->value;
    }
    SetStatusIcon(0, atk > 0, icon.obj_parm);
    SetStatusIcon(1, def > 0, icon.obj_parm);
    SetStatusIcon(2, spd > 0, icon.obj_parm);
    SetStatusIcon(3, atk < 0, icon.obj_parm);
    SetStatusIcon(4, def < 0, icon.obj_parm);
    SetStatusIcon(5, spd < 0, icon.obj_parm);

    const int c = ToInt(unit->Condition->condition);
    bool anyCondition = false;
    for (int j = 0; j < 8; ++j) {
        // At most one mark is lit, and the other seven are cleared in the same pass. Condition 3
        // lights entry 2; condition 0 matches none.
        const bool on = c - 1 == j;
        SetStatusIcon(j, on, icon.obj_badst);
        // The fallen unit's mark lies over its picture, not in the bubble: alone it leaves the bubble empty.
        anyCondition = anyCondition || (on && j > 0);
    }
    SetShown(icon.obj_badstTop, c >= 1 && c <= 8);
    CheckBuffIcon();
    bool anyBuff = false;
    // Reads the marks as they stand after CheckBuffIcon, not the unit's buffs, since SetStatusIcon
    // may have refused to light them. The bubble then follows what can be seen, and this last call
    // overrides the choice made in CheckBuffIcon.
    for (const auto& mark : icon.obj_buf) anyBuff = anyBuff || (mark && mark->IsActiveSelf());
    ShowStatusBubble(anyCondition || anyBuff);
}

void PartsBattleItem::CheckBuffIcon() {
    const auto unit = GetUsrBtOtomo();
    if (!MenuIcon || !unit) return;
    auto& icon = *MenuIcon;
    std::array<bool, 4> flags{};
    for (const auto& buff : unit->Buffs) {
        if (!buff || !buff->isEnable) continue;
        const int state = ToInt(buff->state);
        // States outside the range have no mark here and are passed over; several buffs of one
        // state light a single mark.
        if (state >= BuffFirst && state <= BuffLast) flags.at(state - BuffFirst) = true;
    }
    for (int i = 0; i < 4; ++i) SetStatusIcon(i, flags[i], icon.obj_buf);
    if (icon.obj_bufTop.size() == 4) {
        SetShown(icon.obj_bufTop[1], flags[1]);
        SetShown(icon.obj_bufTop[2], flags[2]);
        // The first and fourth buffs share this object. Setting it from each in turn would let the
        // later one hide what the earlier one had shown.
        SetShown(icon.obj_bufTop[0], flags[0] || flags[3]);
    }
    const bool anyBuff = std::ranges::any_of(flags, [](bool flag) { return flag; });
    const int condition = ToInt(unit->Condition->condition);
    // Decides the bubble by itself, because this method can also be called without
    // UpdateStatusIcon. Condition 1 does not count, as its mark lies outside the bubble.
    if (anyBuff)
        ShowStatusBubble(true);
    else
        ShowStatusBubble(icon.obj_badstTop && icon.obj_badstTop->IsActiveSelf() && condition >= 2);
}

// The bubble spans the card's top, where the ready star stands: with a bubble the star stands on its end, above it,
// not half under it.
void PartsBattleItem::ShowStatusBubble(bool on) {
    if (!MenuIcon) return;
    auto& icon = *MenuIcon;
    SetShown(icon.fukidasi, on);
    PlaceSpMark();
}

void PartsBattleItem::PlaceSpMark() {
    if (!MenuIcon || !MenuIcon->spMark) return;
    Vec3 at = MenuIcon->spMarkAt;
    // Looks at the bubble's present state, so the bubble must be switched first. The position is
    // worked out from the resting place, and calling this twice gives the same result.
    if (MenuIcon->fukidasi && MenuIcon->fukidasi->IsActiveSelf()) at.y += SpMarkLift;
    MenuIcon->spMark->SetLocalPosition(at);
}

// Shows the effect of one blow at once, without summing; the next UpdateStatusIcon sets the marks
// from the unit's full list of changes.
void PartsBattleItem::UpdateParamIcon_fromAttackData(int upDown, int type) {
    if (!MenuIcon) return;
    int index = -1;
    switch (static_cast<DamageEffectType>(type)) {
        case DamageEffectType::P_Spd:
        case DamageEffectType::P_SpSpd: index = 2; break;
        case DamageEffectType::P_Atk:
        case DamageEffectType::P_SpAtk: index = 0; break;
        case DamageEffectType::P_Def:
        case DamageEffectType::P_SpDef: index = 1; break;
        default: return;
    }
    // Any result other than ParameterUp counts as lowered. A lowered P_Def, for example, clears
    // entry 1 and lights entry 4.
    const bool up = upDown == ToInt(DamageEffectResult::ParameterUp);
    SetStatusIcon(index, up, MenuIcon->obj_parm);
    SetStatusIcon(index + 3, !up, MenuIcon->obj_parm);
}

// Only lights marks; clearing them is left to CheckBuffIcon, which reads the buffs the unit really
// has.
void PartsBattleItem::UpdateBuffIcon_fromAttackData(int type) {
    if (!MenuIcon || type < BuffFirst || type > BuffLast) return;
    const int index = type - BuffFirst;
    SetStatusIcon(index, true, MenuIcon->obj_buf);
    SetStatusIcon(index, true, MenuIcon->obj_bufTop);
    // Wrapped in a list of one to pass through SetStatusIcon, so the bubble obeys the same raid
    // and menu checks as the mark. ShowStatusBubble would switch it without them, so the star has
    // to be placed separately below.
    SetStatusIcon(0, true, {MenuIcon->fukidasi});
    PlaceSpMark();
}

void PartsBattleItem::UpdateDebuffIcon_fromAttackData(int type) {
    if (!MenuIcon || type < 1 || type > 8) return;
    // Conditions exclude one another, so the seven other marks are cleared in the same pass: type
    // 3 lights entry 2 and no other.
    for (int j = 0; j < 8; ++j) SetStatusIcon(j, j == type - 1, MenuIcon->obj_badst);
    SetStatusIcon(0, true, {MenuIcon->obj_badstTop});
    // The fallen mark lies over the picture: the bubble would show empty.
    if (type > 1) SetStatusIcon(0, true, {MenuIcon->fukidasi});
    PlaceSpMark();
}

}  // namespace MrlApp::Scenes::Explore
