/*
 * Builds the scrolling scenery of a voyage from two layers of reusable panels and moves it on by
 * one step per scroll. SetExploreBg must finish first: it loads the images and prefabs, creates
 * the panels and makes the slots that the other methods work on. BgScroll then starts the slide,
 * puts a footmark or chest on the incoming panel and, when the time is up, calls StopBgScroll,
 * which reorders the panels and moves the slots to their next state. Battles and raids use the
 * chest slots through methods of their own, and OnFrame applies the dimming to the same panels.
 */
#include "explore/view/ExploreBg.h"

#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "data/rules/Utility.h"
#include "data/user/UserExplore.h"
#include "data/user/UserRaidboss.h"
#include "explore/raid/RaidPlayback.h"
#include "explore/scene/ExploreEventManager.h"
#include "platform/anim/Tween.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"
#include "platform/ui/RawImage.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(ExploreBg);

namespace {

// Brightness of the dimmed scenery, used for red, green and blue alike; alpha stays 1.
constexpr float DimLevel = 0.5f;
// Change per frame, four steps of a 255-level channel: the way back from 0.5 to 1 needs 0.5 / (4 /
// 255) = 31.9, so 32 frames.
constexpr float DimStep = 4.f / 255;
// A battle chest stands a little to the right, clear of the enemies.
constexpr float BattleChestShift = 1.1f;
// Both chest fades count frames, not seconds, so their length follows the frame rate.
constexpr int RaidChestFadeIn = 20;
constexpr int ChestFadeOut = 60;

void Show(const Handle<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Needs a valid object, unlike the helpers around it, which accept null; the callers test first.
void SetLocalX(const Handle<SceneObject>& object, float x) {
    Vec3 position = object->LocalPosition();
    position.x = x;
    object->SetLocalPosition(position);
}

Handle<SpriteRenderer> SpriteOf(const Handle<SceneObject>& object) {
    return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}

void SetBoxColor(const Handle<SceneObject>& object, Color color) {
    if (const auto sprite = SpriteOf(object)) sprite->color = color;
}

}  // namespace

// ---- Footmark and chest slots

void ExploreBg::BgEv_Object::SetObject(const Handle<SceneObject>& obj) {
    // A panel without a footmark gives null here; the slot still goes through its states, and
    // SetDisplay does nothing for it.
    evObj = obj;
    isActive = true;
    Show(obj, true);
}

// Hiding also clears isActive but keeps evObj, so a hidden footmark stays hidden through later
// scrolls until SetObject fills the slot again.
void ExploreBg::BgEv_Object::SetDisplay(bool isOn) {
    if (!evObj) return;
    if (!isOn) {
        Show(evObj, false);
        isActive = false;
    } else if (isActive) {
        Show(evObj, true);
    }
}

void ExploreBg::Otakara_Object::SetObject(const Handle<SceneObject>& obj) {
    evObj = obj;
    isActive = true;
}

// Hiding drops evObj, so a later call with true returns at the first test; the chest comes back
// only when the slot is given an object again.
void ExploreBg::Otakara_Object::SetDisplay(bool isOn) {
    if (!evObj) return;
    if (!isOn) {
        Show(evObj, false);
        evObj = nullptr;
        isActive = false;
    } else if (isActive) {
        Show(evObj, true);
    }
}

// The two boxes are hidden on their own and their handles kept. evStatus is not touched, so a slot
// in OutWait still becomes free when the next scroll ends.
void ExploreBg::Otakara_Object::OtakaraOff() {
    if (evObj) {
        Show(evObj, false);
        evObj = nullptr;
        isActive = false;
    }
    Show(beforeObj, false);
    Show(afterObj, false);
}

void ExploreBg::Otakara_Object::SetBaseObjActive(bool on) { Show(evObj, on); }
void ExploreBg::Otakara_Object::SetBeforeObjActive(bool on) { Show(beforeObj, on); }
void ExploreBg::Otakara_Object::SetAfterObjActive(bool on) { Show(afterObj, on); }

void ExploreBg::Otakara_Object::SetActiveObjectAll(bool on) {
    SetBaseObjActive(on);
    SetBeforeObjActive(on);
    SetAfterObjActive(on);
}

// Saves each object's own local x before moving it: at x = 2 and dx = 1.1 it saves 2 and moves to
// 3.1. A second call without ClearLocalPosXAll in between would save the shifted 3.1 as the
// starting point.
void ExploreBg::Otakara_Object::AddLocalPosXAll(float dx) {
    const auto shift = [dx](const Handle<SceneObject>& object, float& saved) {
        if (!object) return;
        saved = object->LocalPosition().x;
        SetLocalX(object, saved + dx);
    };
    shift(evObj, motoEvPosX);
    shift(beforeObj, motoBfPosX);
    shift(afterObj, motoAfPosX);
}

void ExploreBg::Otakara_Object::ClearLocalPosXAll() {
    const auto restore = [](const Handle<SceneObject>& object, float saved) {
        // 9999 marks an x that was never saved; the object then stays where it is.
        if (object && saved != 9999) SetLocalX(object, saved);
    };
    restore(evObj, motoEvPosX);
    restore(beforeObj, motoBfPosX);
    restore(afterObj, motoAfPosX);
}

// ---- Dimming

void ExploreBg::BlackOutFunc::StartBO() {
    maxValue = DimLevel;
    colorValue = 1;
    changeValue = -DimStep;
    funcOn = true;
}

// Starts from DimLevel whatever the present shade is, so on scenery that was not dimmed it would
// first turn dark and then brighten.
void ExploreBg::BlackOutFunc::ReturnBO() {
    maxValue = 1;
    colorValue = DimLevel;
    changeValue = DimStep;
    funcOn = true;
}

void ExploreBg::BlackOutFunc::UpdateBO() {
    if (!funcOn) return;
    colorValue += changeValue;
    // Dimming starts above its target, so it lands there on its first frame: the sudden dark is the point.
    if (colorValue >= maxValue) {
        // Lands on the exact target and ends the run: on the way back the 32nd frame would give
        // 1.002, which becomes 1.
        colorValue = maxValue;
        funcOn = false;
    }
    for (const auto& sprite : bgSprite)
        if (sprite) sprite->color = Color{colorValue, colorValue, colorValue, 1};
}

void ExploreBg::SetBlackOut(bool isStart) {
    // BO_Func exists only once SetExploreBg has its prefabs; before that a request is dropped, not
    // kept for later.
    if (!BO_Func) return;
    if (isStart)
        BO_Func->StartBO();
    else
        BO_Func->ReturnBO();
}

void ExploreBg::OnFrame() {
    if (BO_Func) BO_Func->UpdateBO();
}

// ---- Set-up

Routine ExploreBg::SetExploreBg(Handle<ExploreEventManager> expMgr) {
    _expEvMgr = expMgr;
    const auto& info = expMgr->BtlInfo();
    std::string bgName;
    // A raid from the list gets its background from the boss, and without a boss the name stays
    // empty; otherwise ocean, island and check point decide it.
    if (info->IsFromRaidList) {
        if (const auto& boss = expMgr->RaidInfo()->RaidBoss) bgName = boss->bgName;
    } else {
        const auto progress = expMgr->GetUserExplore();
        bgName = GetCheckPointBgName(progress->oceanId, progress->islandId, info->CheckPointId, false);
    }

    const auto loader = GameManager::Loader();
    if (const auto images = loader->LoadResource(AssetBundle_BGImg, true)) {
        co_await images;
        _bgSprite = images->Load<Sprite>(bgName);
        if (!bgName.empty()) _bgSpriteSub = images->Load<Sprite>(GetSubBgName(bgName));
    }
    const auto prefabs = loader->LoadResource(AssetBundleName, true);
    if (prefabs) {
        co_await prefabs;
        _bgPrefab = prefabs->Load<Template>(PrefabName);
        _bgPrefabSub = prefabs->Load<Template>(PrefabNameSub);
        _evPrefab = prefabs->Load<Template>(PrefabNameExclamation);
        _tresurePrefab = prefabs->Load<Template>(PrefabNameOpen);
    }

    // The panels are created once and reused by rotation, so a scroll creates nothing. Panel 0
    // starts in view and the rest wait, inactive, to its right.
    if (_bgPrefab)
        for (int idx = 0; idx < mainMax; ++idx) {
            const auto panel = GreateBgObj(_bgPrefab, mainPosX, idx);
            for (const char* name : baseBgName) ChangeSprite(panel, _bgSprite, name);
            _bgMain.push_back(panel);
        }
    if (_bgPrefabSub)
        for (int idx = 0; idx < subMax; ++idx) {
            const auto panel = GreateBgObj(_bgPrefabSub, subPosX, idx);
            for (const char* name : baseSubName) ChangeSprite(panel, _bgSpriteSub, name);
            SetSortingGroup(panel, 20);
            _bgSub.push_back(panel);
        }

    if (prefabs) {
        // Two slots, because one footmark can ride out in the same scroll that brings the next one
        // in; the chests below have two for the same reason.
        _footMark = {Make<BgEv_Object>(), Make<BgEv_Object>()};
        if (const auto mark = SetPrefabData(_evPrefab)) {
            // The parent stays active and only its child is switched, so a single call shows or
            // hides the mark.
            mark->SetActive(true);
            _eventMark = mark->Find(SubItemExclamationt);
            Show(_eventMark, false);
        }
        _otakara = {Make<Otakara_Object>(), Make<Otakara_Object>()};
        if (const auto open = SetPrefabData(_tresurePrefab)) {
            _otakaraOpen = open->Find(SubItemOpen);
            open->SetActive(static_cast<bool>(_otakaraOpen));
            Show(_otakaraOpen, false);
            if (_otakaraOpen) _otakaraThum = _otakaraOpen->Find(ImgNameOtakarae);
        }
        BO_Func = Make<BlackOutFunc>();
        // The waiting, inactive panels are included, so that a panel scrolling in has the same
        // shade as the one leaving.
        for (const auto& panel : _bgMain)
            for (const char* name : baseBgName)
                if (const auto sprite = SpriteOf(panel->Find(name))) BO_Func->bgSprite.push_back(sprite);
        for (const auto& panel : _bgSub)
            for (const char* name : baseSubName)
                if (const auto sprite = SpriteOf(panel->Find(name))) BO_Func->bgSprite.push_back(sprite);
    }
    loader->UnloadResource(AssetBundleName);
    loader->UnloadResource(AssetBundle_BGImg);
}

// Panel i stands at x = i * width: with a width of 3060 that is 0, 3060 and 6120.
Handle<SceneObject> ExploreBg::GreateBgObj(const Ref<Template>& prefab, float width, int index) {
    const auto panel = prefab->Instantiate(Owner());
    panel->SetPosition(Vec3(static_cast<float>(index) * width, 0, 1));
    panel->SetActive(index == 0);
    return panel;
}

Handle<SceneObject> ExploreBg::SetPrefabData(const Ref<Template>& prefab) {
    if (!prefab) return nullptr;
    const auto object = prefab->Instantiate(Owner());
    object->SetPosition(Vec3(0, 0, 1));
    return object;
}

void ExploreBg::SetSortingGroup(const Handle<SceneObject>& obj, int order) {
    obj->GetOrAddComponent<SortingGroup>()->sortingOrder = order;
}

// Without an image the prefab's own sprite stays in place, and a child that has no sprite renderer
// is skipped.
void ExploreBg::ChangeSprite(const Handle<SceneObject>& bgObj, const Ref<Sprite>& spriteBg, const char* baseName) {
    if (!spriteBg) return;
    if (const auto sprite = SpriteOf(bgObj->Find(baseName))) sprite->sprite = spriteBg;
}

// Swaps the last two characters for 10, so "sea_03" becomes "sea_10". A name of fewer than three
// characters comes back unchanged.
std::string ExploreBg::GetSubBgName(const std::string& bgName) {
    if (bgName.size() < 3) return bgName;
    return bgName.substr(0, bgName.size() - 2) + "10";
}

// ---- Scrolling

Routine ExploreBg::BgScroll(float time, BgEventType eventType) {
    // Panel i goes from i * width to (i - last) * width. In the main layer, with last = 1, that is
    // 0 to -3060 and 3060 to 0; the sub layer, with last = 2, covers 6120 in the same time and so
    // runs twice as fast.
    const auto slide = [time](std::vector<Handle<SceneObject>>& panels, float width, int last) {
        for (int i = 0; i < CountOf(panels); ++i) {
            const auto& panel = panels[i];
            panel->SetPosition(Vec3(width * static_cast<float>(i), 0, 1));
            panel->SetActive(true);
            Tweens::MoveLocal(panel, Vec2(width * static_cast<float>(i - last), 0),
                              {.seconds = time, .ease = Ease::EaseOutSine});
        }
    };
    slide(_bgMain, mainPosX, mainLast);
    slide(_bgSub, subPosX, subLast);
    // The object has to be placed before the two Scroll calls below, which advance only slots in
    // InWait or OutWait, and before StopBgScroll rotates the list, while the incoming panel is
    // still at index mainLast.
    switch (eventType) {
        case BgEventType::Foot: ExpBgFunc_SetFootMarK(); break;
        case BgEventType::Otakara: ExpBgFunc_SetOtakara(false, false); break;
        case BgEventType::BattleOtakara: ExpBgFunc_SetOtakara(true, false); break;
        default: break;
    }
    ExpBgFunc_ScrollFootMarK(time);
    ExpBgFunc_ScrollOtakara(time);
    co_await UnscaledSeconds(time);
    StopBgScroll();
}

// With last = 2, [A, B, C] becomes [C, A, B]. A last of 0 or less, or one not below the panel
// count, changes nothing, which also covers an empty layer.
void ExploreBg::_Rotate(std::vector<Handle<SceneObject>>& list, int last) {
    if (last <= 0 || last >= CountOf(list)) return;
    std::rotate(list.begin(), list.begin() + last, list.end());
}

// The order matters: the tweens stop first so that they cannot move a panel after it is placed,
// then the rotation brings the arrived panel to index 0, and then that panel is pinned to x = 0.
// Pinning it keeps small errors of a slide from adding up.
void ExploreBg::StopBgScroll() {
    for (const auto& panel : _bgMain) Tweens::Stop(panel);
    for (const auto& panel : _bgSub) Tweens::Stop(panel);
    _Rotate(_bgMain, mainLast);
    _Rotate(_bgSub, subLast);
    const auto place = [](std::vector<Handle<SceneObject>>& panels) {
        for (int i = 0; i < CountOf(panels); ++i) {
            // The other panels are left where the slide put them; the next BgScroll sets their
            // starting positions.
            if (i == 0) panels[i]->SetPosition(Vec3(0, 0, 1));
            panels[i]->SetActive(i == 0);
        }
    };
    place(_bgMain);
    place(_bgSub);
    ExpBgFunc_StopFootMarK();
    ExpBgFunc_StopOtakara();
}

Handle<SceneObject> ExploreBg::GetBgObject_NewItemBase(bool isRaid) {
    if (_bgMain.empty()) return nullptr;
    if (isRaid) return _bgMain[0];
    // With fewer than mainLast + 1 panels the last one is taken, so the index stays in range.
    return _bgMain.at(std::min(mainLast, CountOf(_bgMain) - 1));
}

Handle<SceneObject> ExploreBg::GetBaseBgObject() { return _bgMain.empty() ? nullptr : _bgMain.back(); }

// ---- Footmarks

void ExploreBg::ExpBgFunc_SetFootMarK() {
    if (_footMark.empty()) return;
    // When no slot is free, slot 0 is used again and loses what it held.
    Ref<BgEv_Object> slot = _footMark[0];
    for (const auto& mark : _footMark)
        if (mark->evStatus == BgEvStatus::UseOk) {
            slot = mark;
            break;
        }
    const auto panel = GetBgObject_NewItemBase(false);
    slot->SetObject(panel ? panel->Find(FootMarkName) : nullptr);
    slot->evStatus = BgEvStatus::InWait;
}

// Runs as the panels start to move: a new mark goes from InWait to MoveIn, one already standing in
// view from OutWait to MoveOut. Other states are passed over.
void ExploreBg::ExpBgFunc_ScrollFootMarK(float) {
    for (const auto& mark : _footMark) {
        if (mark->evStatus == BgEvStatus::InWait)
            mark->evStatus = BgEvStatus::MoveIn;
        else if (mark->evStatus == BgEvStatus::OutWait)
            mark->evStatus = BgEvStatus::MoveOut;
        else
            continue;
        mark->SetDisplay(true);
    }
}

// Runs when the panels have stopped. An arrived mark stays in OutWait for the next scroll and
// raises the "!"; a departed one is hidden and its slot freed, so a mark lasts for two scrolls.
void ExploreBg::ExpBgFunc_StopFootMarK() {
    for (const auto& mark : _footMark) {
        if (mark->evStatus == BgEvStatus::MoveIn) {
            mark->evStatus = BgEvStatus::OutWait;
            StartRoutine(this, EventMarkOn());
        } else if (mark->evStatus == BgEvStatus::MoveOut) {
            mark->SetDisplay(false);
            mark->evStatus = BgEvStatus::UseOk;
        }
    }
}

Routine ExploreBg::EventMarkOn() {
    Show(_eventMark, true);
    co_await UnscaledSeconds(1);
    Show(_eventMark, false);
}

// ---- Chests

void ExploreBg::ExpBgFunc_SetOtakara(bool isBattle, bool isRaid) {
    if (_otakara.empty()) return;
    Ref<Otakara_Object> slot = _otakara[0];
    for (const auto& chest : _otakara)
        if (chest->evStatus == BgEvStatus::UseOk) {
            slot = chest;
            break;
        }
    const auto panel = GetBgObject_NewItemBase(isRaid);
    // Each lookup builds on the one before, so a missing child leaves the handles below it null,
    // which Show and SpriteOf accept.
    slot->evObj = panel ? panel->Find(OtakaraTopName) : nullptr;
    const auto box = slot->evObj ? slot->evObj->Find(OtakaraObjName_waitTop) : nullptr;
    slot->beforeObj = box ? box->Find(OtakaraObjName_waitBf) : nullptr;
    slot->afterObj = box ? box->Find(OtakaraObjName_waitAf) : nullptr;
    slot->isActive = static_cast<bool>(slot->evObj);
    // The old shift must be undone first, or AddLocalPosXAll would save the shifted x as the place
    // to return to.
    slot->ClearLocalPosXAll();
    if (isBattle) slot->AddLocalPosXAll(BattleChestShift);
    slot->isBattle = isBattle;
    slot->evStatus = BgEvStatus::InWait;
    slot->SetBaseObjActive(true);
    slot->SetBeforeObjActive(true);
    slot->SetAfterObjActive(false);
    InitOtakaraFade(slot);
}

// A fade-out leaves its box at alpha 0, and activating the box again would not bring the colour
// back.
void ExploreBg::InitOtakaraFade(const Ref<Otakara_Object>& slot) {
    SetBoxColor(slot->beforeObj, Color{1, 1, 1, 1});
    SetBoxColor(slot->afterObj, Color{1, 1, 1, 1});
}

void ExploreBg::ExpBgFunc_ScrollOtakara(float) {
    for (const auto& chest : _otakara) {
        if (chest->evStatus == BgEvStatus::InWait)
            chest->evStatus = BgEvStatus::MoveIn;
        else if (chest->evStatus == BgEvStatus::OutWait)
            chest->evStatus = BgEvStatus::MoveOut;
        else
            continue;
        chest->SetDisplay(true);
    }
}

void ExploreBg::ExpBgFunc_StopOtakara() {
    for (const auto& chest : _otakara) {
        if (chest->evStatus == BgEvStatus::MoveIn) {
            chest->evStatus = BgEvStatus::OutWait;
            // A chest found on the way opens as soon as it stops; a battle chest stays closed
            // until ExpBgFunc_BattleOtakaraOpen.
            if (!chest->isBattle) StartRoutine(this, EventOtakaraOpen(chest));
        } else if (chest->evStatus == BgEvStatus::MoveOut) {
            chest->evStatus = BgEvStatus::UseOk;
            chest->SetActiveObjectAll(false);
        }
    }
}

// Shows the closed box, the opening effect for 1.4 real seconds and the open box in turn. The
// effect is one object shared by the chest slots, so it is moved to this chest's closed box each
// time.
Routine ExploreBg::EventOtakaraOpen(Ref<Otakara_Object> otakara) {
    otakara->SetBeforeObjActive(false);
    Show(_otakaraOpen, true);
    if (_expEvMgr) _expEvMgr->PlaySE_TresureOpen(0);
    if (_otakaraOpen && otakara->beforeObj) _otakaraOpen->SetPosition(otakara->beforeObj->Position());
    co_await UnscaledSeconds(1.4);
    Show(_otakaraOpen, false);
    otakara->SetAfterObjActive(true);
}

void ExploreBg::ExpBgFunc_BattleOtakaraOpen() {
    for (const auto& chest : _otakara)
        if (chest->isBattle) StartRoutine(this, EventOtakaraOpen(chest));
}

void ExploreBg::ExpBgFunc_SetRaidOtakara() {
    // Leaves the new chest in InWait, which is how the loop below finds it; no scroll has to run
    // for it.
    ExpBgFunc_SetOtakara(true, true);
    for (const auto& chest : _otakara)
        if (chest->evStatus == BgEvStatus::InWait) {
            chest->SetDisplay(true);
            chest->actionFade = StartRoutine(this, OtakaraFadeOut(chest, false, RaidChestFadeIn));
            // It stands in place, as a chest that came in with the scroll does, so that it fades with its boss.
            chest->evStatus = BgEvStatus::OutWait;
        }
}

void ExploreBg::ExpBgFunc_FadeOutOtakara() {
    for (const auto& chest : _otakara)
        if (chest->evStatus == BgEvStatus::OutWait) {
            // A fade-in may still be running, and the two routines would write the same colour in
            // turn.
            if (chest->actionFade) chest->actionFade->Stop();
            chest->actionFade = StartRoutine(this, OtakaraFadeOut(chest, true, ChestFadeOut));
        }
}

// Fades in as well as out: IsOut gives the direction and time the number of frames. Over 20 frames
// in, alpha goes 0.05, 0.1 and so on to 1; over 60 out, it falls by 1/60 a frame. The box is
// chosen once, the closed one before the open one, and when neither is active the routine ends at
// once.
Routine ExploreBg::OtakaraFadeOut(Ref<Otakara_Object> ota, bool IsOut, int time) {
    Handle<SceneObject> box;
    if (ota->beforeObj && ota->beforeObj->IsActiveSelf())
        box = ota->beforeObj;
    else if (ota->afterObj && ota->afterObj->IsActiveSelf())
        box = ota->afterObj;
    const auto sprite = SpriteOf(box);
    if (!sprite || time <= 0) {
        ota->actionFade = nullptr;
        co_return;
    }
    float alpha = IsOut ? 1.f : 0.f;
    const float step = (IsOut ? -1.f : 1.f) / static_cast<float>(time);
    for (int frame = 0; frame < time; ++frame) {
        alpha = std::max(0.f, alpha + step);
        if (sprite) sprite->color = Color{1, 1, 1, std::min(alpha, 1.f)};
        co_await NextFrame();
    }
    if (IsOut) Show(box, false);
    ota->actionFade = nullptr;
}

void ExploreBg::ExpBgFunc_EvObjectOFf() {
    for (const auto& mark : _footMark) mark->SetDisplay(false);
    for (const auto& chest : _otakara) chest->OtakaraOff();
}

// Differs from ExpBgFunc_EvObjectOFf in passing over the free slots.
void ExploreBg::BgObjectOFF() {
    for (const auto& mark : _footMark)
        if (mark->evStatus != BgEvStatus::UseOk) mark->SetDisplay(false);
    for (const auto& chest : _otakara)
        if (chest->evStatus != BgEvStatus::UseOk) chest->OtakaraOff();
}

// Sets the picture inside the shared opening effect, so it needs SetExploreBg to have found that
// image object; without it the call does nothing.
void ExploreBg::SetOtakaraThumnail(const Ref<DataTypeValue>& itemData) {
    if (!itemData || !_otakaraThum) return;
    const auto item = Utility::GetUtilityItemData(itemData->type, itemData->value, itemData->quantity, true);
    if (!item) return;
    if (const auto image = _otakaraThum->GetComponent<RawImage>()) ThumbMgr()->LoadImage(image, item->Thumbnail);
}

// Lets go of the loaded templates and sprites only; the panels, slots and dimmer are kept. Another
// SetExploreBg would load again and add its panels to those already in the lists.
void ExploreBg::Dispose() {
    _tresurePrefab = nullptr;
    _evPrefab = nullptr;
    _bgSpriteSub = nullptr;
    _bgSprite = nullptr;
    _bgPrefabSub = nullptr;
    _bgPrefab = nullptr;
}

}  // namespace MrlApp::Scenes::Explore
