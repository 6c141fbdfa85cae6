/*
 * Builds, drives and removes the extra drawings that accompany a farm item: one or two effects, or
 * a window if the resource names no effect. _LoadChildren creates them, waits until they are all
 * done and then starts their animations. From there the two kinds part: effects follow the item's
 * anchors frame by frame through _EffectUpdate, while a window opens and closes when
 * _PlayAnimationChilds is told of a new label. Both work on _childs, which _RemoveChildren empties
 * before another set is built.
 */
#include "core/GameManager.h"
#include "data/AnimationName.h"
#include "data/master/FarmItemResource.h"
#include "data/rules/Utility.h"
#include "objects/HObjectEffect.h"
#include "objects/HObjectFarmItem.h"
#include "objects/HObjectFarmItemWindow.h"
#include "objects/drawing/LoadUnitTemplate.h"
#include "platform/render/Camera.h"

namespace MrlApp::Parts {

namespace {

constexpr int WindowOrder = 10;
constexpr auto WindowAnimation = "window";
constexpr int WindowFixedToCamera = 1;
constexpr float FrontEffectDepth = -0.5f;
constexpr float BackEffectDepth = 0.5f;

// Falls back to the main camera when the farm scene yields no camera of its own.
Handle<SceneObject> CameraObject() {
    const auto farmCamera = Utility::GetGameObjectFromScene(SceneId::SceneFarm, "FarmCamera");
    return farmCamera ? farmCamera : GameManager::MainCamera()->Owner();
}

}  // namespace

Routine HObjectFarmItem::_LoadChildren(Ref<FarmItemResource> res) {
    SetupOtomoEffect(*res);
    // all_of holds for an empty list, so a resource with neither effect nor window has nothing to
    // wait for.
    co_await Until([this] { return std::ranges::all_of(_childs, [](const auto& child) { return child->IsDone(); }); });
    for (const auto& child : _childs) InitOtomoEffect(child, *res);
}

void HObjectFarmItem::_RemoveChildren() {
    // The job dereferences the entries of _childs each frame, so it has to stop before they are
    // deleted.
    StopAndClear(_childsUpdate);
    // A window may hang under the camera, where it would outlive the item.
    for (const auto& child : std::exchange(_childs, {})) {
        // The list has already been swapped for an empty one, so nothing that reads _childs during
        // the disposal meets a deleted child.
        if (!child) continue;
        child->Dispose();
        child->Delete();
    }
}

void HObjectFarmItem::SetupOtomoEffect(const FarmItemResource& res) {
    using enum HObjectItemType;
    _RemoveChildren();
    const int front = res.Param.effAId, back = res.Param.effBId;
    // An id below 1 means no effect. A window is considered only when both ids are unset, so a
    // resource with an effect never gets one.
    if (front < 1 && back < 1) {
        if (res.IsWindow()) AddOtomoWindow(res);
        return;
    }
    if (front >= 1 && back >= 1) {
        // Both halves of a pair are named after the front one.
        AddOtomoEffect(front, "a", EffectA);
        // With ids 12 and 15 the names are "oe0012a" and "oe0012b"; the 15 only tells that there
        // is a back half. A single effect with id 12 is plain "oe0012".
        AddOtomoEffect(front, "b", EffectB);
    } else if (front >= 1) {
        AddOtomoEffect(front, "", EffectA);
    } else {
        AddOtomoEffect(back, "", EffectB);
    }
    // Starts while the effects may still be loading; _EffectUpdate passes over those until they
    // are done. The window path has returned earlier, so the job deals with effects alone.
    _childsUpdate = EveryFrame(this, Bind(this, &HObjectFarmItem::_EffectUpdate));
}

void HObjectFarmItem::AddOtomoEffect(int id, const char* suffix, HObjectItemType kind) {
    _childs.push_back(HObjectEffect::CreateInstance(fmt::format("oe{:04}{}", id, suffix), Owner(), Order()));
    _childs.back()->ObjType = kind;
}

void HObjectFarmItem::AddOtomoWindow(const FarmItemResource& rItem) {
    _childs.push_back(HObjectFarmItemWindow::CreateInstance(LoadUnitSpine::GetAssetBundleNameFromResouceID(rItem.resNo),
                                                            LoadUnitSpine::GetAssetNameFromResourceID(rItem.resNo),
                                                            Owner(), WindowOrder, {}));
    _childs.back()->ObjType = HObjectItemType::Window;
}

void HObjectFarmItem::InitOtomoEffect(const Handle<HObjectDrawnItem>& child, const FarmItemResource& res) {
    if (child->ObjType != HObjectItemType::Window) {
        child->PlayAnimation(HObjectEffect::defAnimeLabel, true);
        child->SetDepth(child->ObjType == HObjectItemType::EffectA ? FrontEffectDepth : BackEffectDepth);
        return;
    }
    const bool isFixed = res.Window.type == WindowFixedToCamera;
    child->PlayAnimation(WindowAnimation, !isFixed);
    // Must come after PlayAnimation, which shows a window as a side effect.
    child->Hide();
    if (!isFixed) return;
    child->Owner()->SetParent(CameraObject());
    child->SetPosition(0, 0);
}

void HObjectFarmItem::_EffectUpdate() {
    for (const auto& effect : _childs) {
        if (!effect->IsDone()) continue;
        const HTransform anchor =
            GetTransform(effect->ObjType == HObjectItemType::EffectA ? FrontEffectAnchor : BackEffectAnchor);
        // An animation hides an effect by shrinking its anchor to nothing.
        if (anchor.sx == 0 || anchor.sy == 0) {
            effect->Hide();
            continue;
        }
        effect->DrawObject->SetOffset(anchor.x, anchor.y);
        effect->Flip(IsFlip());
        effect->SetScale(BaseScale * anchor.sx, BaseScale * anchor.sy);
        effect->Show();
    }
}

void HObjectFarmItem::_PlayAnimationChilds(const std::string& playLabel) {
    for (const auto& child : _childs) {
        if (!child->IsDone() || child->ObjType != HObjectItemType::Window) continue;
        const auto window = Res()->Window;
        // The label whose number equals window.anm opens the window. Any other label closes it
        // only if repeat is not 0; with 0 the window stays as it was, open or closed.
        if (AnimationName::ExchangeNameToNo(playLabel) == window.anm) {
            child->Show();
        } else if (window.repeat != 0) {
            child->Hide();
        }
    }
}

}  // namespace MrlApp::Parts
