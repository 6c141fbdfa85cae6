// The battle's effects (made, placed, played, kept for reuse, followed and unloaded), the battle part templates,
// and the pop-ups made from them: a unit's numbers and status words, experience gauges and growth badges.
#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreManager.h"
#include "explore/view/PartsBattleItem.h"
#include "explore/view/PartsBattlePartner.h"
#include "objects/HObjectEffect.h"
#include "platform/render/Camera.h"
#include "platform/scene/Template.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Explore {

using TextInfo = PartsBattleText::TextInfo;

namespace {

// Longest wait for an effect's drawing, in frames.
constexpr int EffectReadyFrames = 300;
// The overload of BattleEffect_SetEffectOneTime that takes a scene object is given its own
// itemSize. The other effect paths below all play at this scale.
constexpr float EffectSize = 1.8f;
// One slot for each text type. A type value indexes the slots directly, and the slot number
// indexes parentNameList and textNameList, so the enum, both name lists and this count must change
// together.
constexpr int TextSlots = 7;
// Counted in unscaled seconds, as is BadgeTime, so the battle's time scale does not shorten or
// stretch these pop-ups.
constexpr float TextLife = 1.15f;
constexpr float BadgeTime = 0.45f;

// With no main camera the point comes back unconverted, so a pop-up is still made but stands at
// its raw world coordinates.
Vec2 ToScreen(Vec2 world) {
    const auto camera = GameManager::MainCamera();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

}  // namespace

// ---- Templates

Routine ExploreEventManager::LoadBattlePrtsPrefab() {
    // A load that cannot start ends the routine here and leaves any templates from an earlier load
    // in place.
    const auto load = GameManager::Loader()->LoadResource(AssetBundleName_BtlParts, true);
    if (!load) co_return;
    co_await Until([load] { return load->IsDone(); });
    // The old list is dropped only once the new bundle has arrived, so GetBtlPartsObj goes on
    // answering from it during the wait.
    _btlParts.clear();
    // Templates are stored in the order of BtlPrefabName, and callers fetch them by BtlParts
    // value, so the two orders have to agree.
    for (const char* name : BtlPrefabName) _btlParts.push_back(load->Load<Template>(name));
    GameManager::Loader()->UnloadResource(AssetBundleName_BtlParts);
}

// Null for an index out of range, which covers every index while nothing is loaded yet. The pop-up
// makers below test for null and then show nothing.
Ref<Template> ExploreEventManager::GetBtlPartsObj(int partsIdx) {
    return partsIdx >= 0 && partsIdx < CountOf(_btlParts) ? _btlParts[partsIdx] : nullptr;
}

Handle<SceneObject> ExploreEventManager::GetBattleUICanvas() const { return _exploreItemsSystem->BattleUICanvas; }

// ---- Effects

Handle<HObjectEffect> ExploreEventManager::_CreateBattleEffect(const std::string& effName, int sortOrder) {
    const auto effect = HObjectEffect::CreateInstance(effName, _exploreItemsSystem->BattleUICanvas, sortOrder, false);
    // The name is noted once however many copies are made, and even if the creation above gave
    // null, so UnloadBattleEffect makes one unload call for each name.
    if (std::ranges::find(_useAsset, effName) == _useAsset.end()) _useAsset.push_back(effName);
    return effect;
}

// The handle is returned at once, while placing, scaling and playing wait in the routine until the
// effect is ready. Position or scale set by the caller before then is overwritten when play
// begins, apart from the position when charObj is null. This effect is not entered in
// _battleEffList, so it is never picked up for reuse.
Handle<HObjectEffect> ExploreEventManager::BattleEffect_SetEffectOneTime(const std::string& effName,
                                                                         const Handle<SceneObject>& charObj,
                                                                         bool isFlip, LabelCallback action,
                                                                         float itemSize, int sortOrder) {
    const auto effect = _CreateBattleEffect(effName, sortOrder);
    if (effect) StartRoutine(this, BattleEffect_Play(effect, charObj, isFlip, std::move(action), {}, itemSize));
    return effect;
}

// Same flow for a fixed point instead of an object. The point is used as it stands, without
// passing through ToScreen.
Handle<HObjectEffect> ExploreEventManager::BattleEffect_SetEffectOneTime(const std::string& effName, Vec2 pos,
                                                                         bool isFlip, LabelCallback action,
                                                                         int sortOrder) {
    const auto effect = _CreateBattleEffect(effName, sortOrder);
    if (effect) StartRoutine(this, BattleEffect_PlayAt(effect, pos, isFlip, std::move(action), {}));
    return effect;
}

Handle<HObjectEffect> ExploreEventManager::BattleEffect_SetEffectOneTimeAndTracker(const std::string& effName,
                                                                                   const std::string& markerName,
                                                                                   int index, bool side, bool isFlip,
                                                                                   LabelCallback action,
                                                                                   int sortOrder) {
    const auto effect = _CreateBattleEffect(effName, sortOrder);
    if (effect)
        StartRoutine(this, BattleEffect_PlayAndTracker(effect, markerName, index, side, isFlip, std::move(action), {}));
    return effect;
}

// Only makes the effect and lists it under its name; nothing is played. The object and the flag
// are ignored here, and are given again to BattleEffect_CreateEffectReUse when the effect is to be
// shown.
Handle<HObjectEffect> ExploreEventManager::BattleEffect_CreateEffect(const std::string& effName,
                                                                     const Handle<SceneObject>&, bool, int sortOrder) {
    const auto effect = _CreateBattleEffect(effName, sortOrder);
    if (effect) _battleEffList.TryAdd(effName, effect);
    return effect;
}

// Plays the listed effect of this name, making it only when there is none. Calls with the same
// name share one object, so a second call moves and restarts the effect that the first one
// started. sortOrder counts only when a new effect is made.
Handle<HObjectEffect> ExploreEventManager::BattleEffect_CreateEffectReUse(const std::string& effName,
                                                                          const Handle<SceneObject>& charObj,
                                                                          bool isFlip, LabelCallback action,
                                                                          Callback<> endAction, int sortOrder) {
    Handle<HObjectEffect> effect = _battleEffList.contains(effName) ? _battleEffList.at(effName) : nullptr;
    if (!effect) {
        // The name may still be listed with a handle that has gone empty. That entry has to go
        // before the new effect is added under the same name; if the name was not listed, this
        // does nothing.
        _battleEffList.erase(effName);
        effect = _CreateBattleEffect(effName, sortOrder);
        if (effect) _battleEffList.Add(effName, effect);
    }
    if (effect)
        StartRoutine(this,
                     BattleEffect_Play(effect, charObj, isFlip, std::move(action), std::move(endAction), EffectSize));
    return effect;
}

// Waits for the effect to be ready, then places, scales, flips and plays it. The handles and
// callbacks are taken by value because the routine outlives the call that started it.
Routine ExploreEventManager::BattleEffect_Play(Handle<HObjectEffect> effect, Handle<SceneObject> obj, bool isFlip,
                                               LabelCallback action, Callback<> endAction, float size) {
    for (int frame = 0; effect && !effect->IsReady; ++frame) {
        // Gives up after 300 waits. The effect is then neither placed nor played, and this routine
        // calls neither action nor endAction, so a caller must not depend on them always arriving.
        if (frame >= EffectReadyFrames) co_return;
        co_await NextFrame();
    }
    // The wait also ends when the effect goes away, so the handle is tested again before use.
    if (!effect) co_return;
    // Without an object the effect stays where it is, which for a reused one is where it last
    // played.
    if (obj) effect->GO()->SetPosition(obj->Position());
    effect->SetScale(size, size, 1);
    effect->Flip(isFlip);
    effect->PlayAnimationCheckLabel(HObjectEffect::defAnimeLabel, action, endAction);
}

// The counterpart of BattleEffect_Play for a point: same wait and same limit, but the scale is
// always EffectSize.
Routine ExploreEventManager::BattleEffect_PlayAt(Handle<HObjectEffect> effect, Vec2 pos, bool isFlip,
                                                 LabelCallback action, Callback<> endAction) {
    for (int frame = 0; effect && !effect->IsReady; ++frame) {
        if (frame >= EffectReadyFrames) co_return;
        co_await NextFrame();
    }
    if (!effect) co_return;
    effect->GO()->SetPosition(Vec3{pos.x, pos.y, 0});
    effect->SetScale(EffectSize, EffectSize, 1);
    effect->Flip(isFlip);
    effect->PlayAnimationCheckLabel(HObjectEffect::defAnimeLabel, action, endAction);
}

// Plays the effect on a unit's marker and then hands it to BattleEffect_Tracker. markerName is a
// copy, since it is read again after the waits, when the caller's string may be gone.
Routine ExploreEventManager::BattleEffect_PlayAndTracker(Handle<HObjectEffect> effect, std::string markerName,
                                                         int index, bool side, bool isFlip, LabelCallback action,
                                                         Callback<> endAction) {
    for (int frame = 0; effect && !effect->IsReady; ++frame) {
        if (frame >= EffectReadyFrames) co_return;
        co_await NextFrame();
    }
    if (!effect) co_return;
    // The marker is read after the wait, not when the effect was asked for, so the effect starts
    // where the unit stands now.
    const Vec2 at = GetMarkerPos(markerName, index, side);
    effect->GO()->SetPosition(Vec3{at.x, at.y, 0});
    effect->SetScale(EffectSize, EffectSize, 1);
    effect->Flip(isFlip);
    effect->PlayAnimationCheckLabel(HObjectEffect::defAnimeLabel, action, endAction);
    StartRoutine(this, BattleEffect_Tracker(effect, markerName, index, side));
}

Routine ExploreEventManager::BattleEffect_Tracker(Handle<HObjectEffect> effect, std::string markerName, int index,
                                                  bool side) {
    // The marker is looked up afresh each frame so the effect follows a moving unit. The loop has
    // no other end than the effect's handle going empty, so the effect must be destroyed for the
    // routine to stop.
    while (effect) {
        const Vec2 at = GetMarkerPos(markerName, index, side);
        effect->GO()->SetPosition(Vec3{at.x, at.y, 0});
        co_await NextFrame();
    }
}

// Turns each noted effect name into its bundle name and unloads it. Emptying the list keeps a
// second call from unloading the same bundles again. Effects listed for reuse stay listed;
// ClearBattleEffect drops those as well.
void ExploreEventManager::UnloadBattleEffect() {
    for (const auto& name : _useAsset) GameManager::Loader()->UnloadResource(HObjectEffect::GetAssetBundleName(name));
    _useAsset.clear();
}

void ExploreEventManager::ClearBattleEffect() {
    UnloadBattleEffect();
    _battleEffList.clear();
}

// Forgets the effects kept for reuse but leaves _useAsset alone, so their bundles can still be
// unloaded later. The next BattleEffect_CreateEffectReUse for a name makes a new effect.
void ExploreEventManager::ClearBattleEffList() { _battleEffList.clear(); }

// ---- The pop-up of a unit's texts

namespace {

// One slot of a pop-up.
struct BattleTextData {
    // Parent of the line inside the pop-up; null when the slot has no parent name or the template
    // lacks that object.
    Handle<SceneObject> goTop;
    Handle<SceneObject> goInfo;
    Handle<Text> textMesh;
    // An empty text means the slot is unused; the layout helpers below rely on that test.
    TextInfo textData;
    // Filled for the parameter lines only: index 0 is the down marker, index 1 the up marker. An
    // entry may be null.
    std::vector<Handle<SceneObject>> mark;

    // Showing a line also shows its parent, or the line would stay invisible. Hiding one leaves
    // the parent alone, so an empty slot cannot hide another line under the same parent.
    void SetPartsActive(bool flag) const {
        if (goInfo) goInfo->SetActive(flag);
        if (flag && goTop) goTop->SetActive(true);
    }
    // An empty text changes nothing and returns false; it does not hide the slot. ClearText or
    // SetPartsActive(false) does that.
    bool SetTextMesh(const std::string& text) const {
        if (text.empty()) return false;
        if (textMesh) textMesh->SetText(text);
        SetPartsActive(true);
        return true;
    }
    void ClearText() {
        if (textMesh) textMesh->SetText("");
        SetPartsActive(false);
        textData.text.clear();
        for (const auto& marker : mark)
            if (marker) marker->SetActive(false);
    }
    // The line's "other" value picks the marker: 0 shows down, 1 shows up, and any other value
    // hides both. A slot without text shows neither.
    void SetMarkOn() const {
        for (int k = 0; k < CountOf(mark); ++k)
            if (mark[k]) mark[k]->SetActive(!textData.text.empty() && k == textData.other);
    }
};

// The numbers stand above the status word's line, which stands on the unit's marker. With no word and no parameter
// line a number would float that line's height above the unit it hit, beside its neighbour: it takes the word's
// line instead, its "(+N)" with it. The pop-up's objects are centred on their parents' centres.
void _LowerLoneNumbers(const std::vector<BattleTextData>& slots) {
    using Type = PartsBattleText::TextInfoType;
    // Any text among these types leaves the layout as it is, because the numbers then have
    // something to stand above.
    for (int type = Type::badStatus; type <= Type::pramSpd; ++type)
        if (!slots[type].textData.text.empty()) return;
    const auto& word = slots[Type::badStatus];
    if (!word.goInfo || !word.goTop) return;
    // The word's lower edge, measured from the pop-up's centre. The number's edge below is taken
    // without a parent offset, so the two compare only while the numbers hang directly under the
    // pop-up or under a parent with no offset.
    const float wordFoot =
        word.goTop->AnchoredPosition().y + word.goInfo->AnchoredPosition().y - word.goInfo->Size().y / 2;
    for (const int type : {Type::damage, Type::recover}) {
        const Handle<SceneObject> number = slots[type].goInfo;
        if (!number || slots[type].textData.text.empty()) continue;
        // With the word's foot at 5 and a number of height 40 at y 60, the number's foot is 40 and
        // the drop 35. The number moves to y 25 and its foot lands on 5.
        const float drop = number->AnchoredPosition().y - number->Size().y / 2 - wordFoot;
        // A number already on the word's line or under it is not pulled up.
        if (drop <= 0) continue;
        for (const Handle<SceneObject>& moved : {number, slots[Type::subDamage].goInfo})
            if (moved) moved->SetAnchoredPosition(moved->AnchoredPosition() - Vec2{0, drop});
    }
}

// A status word of two lines ("Stunned" over "Miss") keeps its foot on the marker and grows upward; the numbers and
// parameter lines above it rise with it, where the upper line lay under the blow's number.
void _RaiseOverTwoLineWord(const std::vector<BattleTextData>& slots) {
    using Type = PartsBattleText::TextInfoType;
    const auto& word = slots[Type::badStatus];
    if (!word.goInfo || !word.textMesh || word.textData.text.find('\n') == std::string::npos) return;
    const Vec2 size = word.goInfo->Size();
    // The preferred height depends on the text already set on the mesh, so this has to run after
    // SetTextMesh.
    const float rise = word.textMesh->PreferredHeight() - size.y;
    if (rise <= 0) return;
    word.goInfo->SetSize({size.x, size.y + rise});
    // Positions are centres, so moving up by half the growth keeps the foot still. A box 30 high
    // whose text needs 54 rises by 24: its centre goes up 12, its half height grows from 15 to 27,
    // and the foot stays. The lines above move the full 24.
    word.goInfo->SetAnchoredPosition(word.goInfo->AnchoredPosition() + Vec2{0, rise / 2});
    for (const int type : {Type::damage, Type::recover, Type::subDamage, Type::pramAtk, Type::pramDef, Type::pramSpd})
        if (const Handle<SceneObject> moved = slots[type].goInfo)
            moved->SetAnchoredPosition(moved->AnchoredPosition() + Vec2{0, rise});
}

// A blow's "(+N)" stands right of its number's letters, clear of them at the pop's widest: at a fixed place a
// two-digit "15" reached under its "(+9)". The pop swells the number by a third about its centre.
void _SetExtraBesideNumber(const std::vector<BattleTextData>& slots) {
    using Type = PartsBattleText::TextInfoType;
    const auto& number = slots[Type::damage];
    const auto& extra = slots[Type::subDamage];
    if (number.textData.text.empty() || extra.textData.text.empty()) return;
    if (!number.goInfo || !number.textMesh || !extra.goInfo || !extra.textMesh) return;
    constexpr float popPeak = 1.4f, gap = 6;
    // Half of the swollen width, since the number grows about its centre.
    const float numberRight = number.goInfo->AnchoredPosition().x + number.textMesh->PreferredWidth() * popPeak / 2;
    const float holderX = extra.goTop ? extra.goTop->AnchoredPosition().x : 0;
    const Vec2 at = extra.goInfo->AnchoredPosition();
    // The sum gives the extra's centre, less its parent's offset. With the number at x 0 and 30
    // wide, its right edge at the peak is 21. An extra 40 wide then has its centre at 21 + 6 + 20
    // = 47, or 37 under a parent at x 10. The height is kept, so a drop or rise applied earlier
    // survives.
    extra.goInfo->SetAnchoredPosition({numberRight + gap + extra.textMesh->PreferredWidth() / 2 - holderX, at.y});
}

}  // namespace

// Builds one pop-up from up to TextSlots lines and returns it, or null when the template or canvas
// is missing. The pop-up destroys itself after TextLife, so a caller that keeps the handle must
// expect it to go empty.
Handle<SceneObject> ExploreEventManager::StartDisplayText(const Handle<SceneObject>& parent, float x, float y,
                                                          const std::vector<TextInfo>& textList) {
    const auto prefab = GetBtlPartsObj(ToInt(BtlParts::msg));
    const auto canvas = _exploreItemsSystem->BattleUICanvas;
    if (!prefab || !canvas) return nullptr;
    const auto copy = prefab->Instantiate(canvas);
    // x and y are in the space of the parent's own parent, the same space as the parent's local
    // position. Without one they are taken as world coordinates.
    const auto holder = parent ? parent->Parent() : nullptr;
    const Vec2 world = holder ? holder->ToWorld({x, y}) : Vec2{x, y};
    copy->SetPosition(Vec3(ToScreen(world), 0));
    copy->SetLocalScale(1);

    std::vector<BattleTextData> slots(TextSlots);
    for (int i = 0; i < TextSlots; ++i) {
        auto& slot = slots[i];
        // The line is searched for under its named parent, or under the whole pop-up when the name
        // is empty or the parent is not found.
        Handle<SceneObject> below = copy;
        if (*parentNameList[i]) {
            slot.goTop = copy->Find(parentNameList[i]);
            if (slot.goTop) {
                // Parents start hidden and are switched on by SetPartsActive only when a line
                // under them has text.
                slot.goTop->SetActive(false);
                below = slot.goTop;
            }
        }
        slot.goInfo = below->Find(textNameList[i]);
        if (slot.goInfo) {
            slot.textMesh = slot.goInfo->GetComponent<Text>();
            // Assumes the parameter types come last in the enum; a type added after them would be
            // searched for markers too.
            if (i >= PartsBattleText::TextInfoType::pramAtk)
                for (const char* name : {markNameDown, markNameUp}) {
                    const auto marker = slot.goInfo->Find(name);
                    if (marker) marker->SetActive(false);
                    // A missing marker is still stored as null, so that the up marker keeps index
                    // 1 for SetMarkOn.
                    slot.mark.push_back(marker);
                }
        }
        // Wipes whatever text the template carries and hides the line, so only slots filled below
        // appear.
        slot.ClearText();
    }
    for (int i = 0; i < std::min(CountOf(textList), TextSlots); ++i) {
        const auto& line = textList[i];
        // The first line with a type out of range ends the reading, and the lines after it are
        // dropped. The test also keeps the index below within the slots. When two lines share a
        // type, the later one wins.
        if (line.textType < 0 || line.textType > PartsBattleText::TextInfoType::pramSpd) break;
        slots[line.textType].textData = line;
    }
    for (auto& slot : slots) {
        if (slot.textData.text.empty())
            slot.SetPartsActive(false);
        else
            slot.SetTextMesh(slot.textData.text);
        slot.SetMarkOn();
    }
    // These three run after the texts are set, as they measure them, and before the pop-up is
    // shown. The first two never both act: one needs an empty status word, the other a word of two
    // lines. The last changes only the horizontal place.
    _LowerLoneNumbers(slots);
    _RaiseOverTwoLineWord(slots);
    _SetExtraBesideNumber(slots);
    copy->SetActive(true);
    StartRoutine(copy, _DisplayText(copy));
    return copy;
}

Routine ExploreEventManager::_DisplayText(Handle<SceneObject> copy) {
    co_await UnscaledSeconds(TextLife);
    copy->SetActive(false);
    copy->Destroy();
}

// ---- Experience and growth

void ExploreEventManager::SetExpUp(int index, bool side, const std::string& text, int getExp) {
    // Only the party's side has gauges; the other side, an index outside the party and an empty
    // place are passed over silently.
    if (!side || index < 0 || index >= GetOtomoMax() || !partyOtomo[index]) return;
    const auto& otomo = partyOtomo[index];
    otomo->SetExpUp(index, text, getExp, otomo->startExp, otomo->gaugeExp);
}

void ExploreEventManager::SetLevelUp(int index, bool side, int type, float waitTime, const std::string& skillName) {
    if (!side || index < 0 || index >= GetOtomoMax() || !partyOtomo[index]) return;
    partyOtomo[index]->SetLevelUp(index, type, waitTime, skillName);
}

// Sets up the gauge pop-up while hidden and leaves the showing, filling and removal to
// _DisplayExp. The first parameter is unused.
void ExploreEventManager::SetExpInfo(int, const std::string& textExp, int getExp, int nowExp, int nextExp, Vec2 pos) {
    const auto prefab = GetBtlPartsObj(ToInt(BtlParts::exp));
    const auto canvas = _exploreItemsSystem->BattleUICanvas;
    if (!prefab || !canvas) return;
    const auto copy = prefab->Instantiate(canvas);
    copy->SetLocalScale(1);
    copy->SetActive(false);
    if (const auto text = copy->Find<Text>(textName_expNum)) text->SetText(textExp);
    if (const auto slider = copy->Find<Slider>(textName_expSlider)) {
        // At least 1, so that a nextExp of 0 does not give the slider an empty range.
        slider->SetMaxValue(static_cast<float>(std::max(nextExp, 1)));
        slider->SetValue(static_cast<float>(nowExp));
    }
    // Only the inner block is moved to the unit when the template has one; otherwise the whole
    // pop-up is.
    const auto info = copy->Find(textName_expTop);
    (info ? info : copy)->SetPosition(Vec3(ToScreen(pos), 0));
    StartRoutine(
        copy, _DisplayExp(copy, static_cast<float>(getExp), static_cast<float>(nowExp), static_cast<float>(nextExp)));
}

Routine ExploreEventManager::_DisplayExp(Handle<SceneObject> copy, float getExp, float nowExp, float nextExp) {
    // Read once at the start, so a change of battle speed during the fill does not alter its
    // length. With a length of 0 the loop is skipped and the pop-up is removed at once.
    const float fill = ExploreMgr()->TimeScaleToSec(1);
    const auto slider = copy->Find<Slider>(textName_expSlider);
    if (slider) {
        slider->SetMaxValue(std::max(nextExp, 1.0f));
        slider->SetValue(nowExp);
    }
    copy->SetActive(true);
    for (float elapsed = 0; elapsed < fill;) {
        elapsed += Time::Step;
        // With nowExp 30 and getExp 50 the gauge shows 55 halfway and 80 at the end. The time is
        // advanced before the value is set and the share is clamped to 1, so the last pass lands
        // exactly on the full gain.
        if (slider) slider->SetValue(nowExp + getExp * std::clamp(elapsed / fill, 0.0f, 1.0f));
        co_await NextFrame();
    }
    if (const auto text = copy->Find<Text>(textName_expNum)) text->SetText("");
    copy->SetActive(false);
    copy->Destroy();
}

void ExploreEventManager::SetLvUpInfo(int, int type, Vec2 pos, float waitTime, const std::string& skillName) {
    // The type is checked here because it indexes lvUpNameTop directly below.
    if (type < 0 || type >= CountOf(lvUpNameTop)) return;
    // The badge templates must follow one another from BtlParts::lvUp in the same order as
    // lvUpNameTop, since type 1 takes the template after lvUp and the second name.
    const auto prefab = GetBtlPartsObj(ToInt(BtlParts::lvUp) + type);
    const auto canvas = _exploreItemsSystem->BattleUICanvas;
    if (!prefab || !canvas) return;
    const auto copy = prefab->Instantiate(canvas);
    copy->SetLocalScale(1);
    copy->SetActive(false);
    const auto badge = copy->Find(lvUpNameTop[type]);
    if (badge) badge->SetLocalScale(1);
    // A skill's badge names the skill under it; a level's has no plate.
    if (const auto plate = copy->Find(PartsBadgeSkillName)) {
        plate->SetActive(!skillName.empty());
        if (const auto text = plate->Find<Text>(TextBadgeSkillName)) text->SetText(skillName);
    }
    (badge ? badge : copy)->SetPosition(Vec3(ToScreen(pos), 0));
    StartRoutine(copy, _DisplayLvUp(copy, waitTime));
}

// The badge exists but stays hidden for waitTime, so badges given different waits appear one after
// another. With a wait of 0.5 it shows at 0.5 seconds and is gone at 0.95.
Routine ExploreEventManager::_DisplayLvUp(Handle<SceneObject> copy, float waitTime) {
    co_await UnscaledSeconds(waitTime);
    copy->SetActive(true);
    co_await UnscaledSeconds(BadgeTime);
    copy->SetActive(false);
    copy->Destroy();
}

}  // namespace MrlApp::Scenes::Explore
