/*
 * Makes skeletal or packed back ends for the derived items and passes the item's calls on to the
 * one held in DrawObject. A derived item awaits the routine of a Loading, then stores its drawing
 * and sets _isDone. The look setters go through HObjectItem first and wait for both of these,
 * while playback and callbacks need the drawing alone.
 */
#include "objects/HObjectDrawnItem.h"

#include "core/GameManager.h"
#include "core/sound/MrlSoundManager.h"
#include "objects/drawing/PackObject.h"
#include "objects/drawing/SpineObject.h"

namespace MrlApp::Parts {

// The drawing is handed out beside its routine, so a caller can attach label callbacks before
// loading has ended, as HObjectFarmItem::_Load does.
HObjectDrawnItem::Loading HObjectDrawnItem::LoadSkeletal(const Ref<LoadUnitTemplate>& unit, bool addExtraData) const {
    const auto drawing = Make<SpineObject>();
    return {drawing, drawing->Initialize(Owner(), unit, addExtraData)};
}

HObjectDrawnItem::Loading HObjectDrawnItem::LoadPacked(const Ref<LoadUnitTemplate>& unit, int resNo,
                                                       bool isFlip) const {
    const auto drawing = Make<PackObject>();
    return {drawing, drawing->Initialize(Owner(), unit, resNo, isFlip)};
}

void HObjectDrawnItem::PlayLabelSound(const std::string& label) {
    GameManager::MrlSound()->CheckLabel_PlaySE(label, true, 1);
}

void HObjectDrawnItem::Dispose() {
    // The field is emptied before the back end is disposed of, so a second Dispose finds nothing
    // to release here.
    if (const auto drawing = std::exchange(DrawObject, nullptr)) drawing->Dispose();
    HObjectItem::Dispose();
}

void HObjectDrawnItem::Flip(bool isFlip) {
    HObjectItem::Flip(isFlip);
    // A drawing can be stored while the item is still loading its children; until _isDone is set,
    // the value stays in the base alone.
    if (IsDrawn()) DrawObject->Flip(isFlip);
}

void HObjectDrawnItem::SetOrder(int order) {
    HObjectItem::SetOrder(order);
    if (IsDrawn()) DrawObject->SetOrder(order);
}

void HObjectDrawnItem::SetColor(float r, float g, float b) {
    HObjectItem::SetColor(r, g, b);
    if (IsDrawn()) DrawObject->SetColor(r, g, b);
}

void HObjectDrawnItem::SetAlpha(float a) {
    HObjectItem::SetAlpha(a);
    if (IsDrawn()) DrawObject->SetAlpha(a);
}

void HObjectDrawnItem::PlayAnimation(const std::string& label, bool loop) {
    if (DrawObject) DrawObject->PlayAnimation(label, loop);
}

void HObjectDrawnItem::PlayStop() {
    if (DrawObject) DrawObject->PlayStop();
}

void HObjectDrawnItem::SetPause(bool isPause) {
    if (DrawObject) DrawObject->SetPause(isPause);
}

void HObjectDrawnItem::SetCurrentAnimationTime(float time) {
    if (DrawObject) DrawObject->SetTrackTime(time);
}

void HObjectDrawnItem::SetCurrentAnimationEnd() {
    if (DrawObject) DrawObject->SetTrackEndTime();
}

void HObjectDrawnItem::SetTimeScale(float scale) {
    if (DrawObject) DrawObject->SetTimeScale(scale);
}

void HObjectDrawnItem::AddCallbackPlayComplete(const Callback<>& action) {
    // The callback belongs to the present back end. It is not carried over when a derived item
    // puts another drawing in DrawObject.
    if (DrawObject) DrawObject->AddCallbackPlayComplete(action);
}

void HObjectDrawnItem::RemoveCallbackPlayComplete() {
    if (DrawObject) DrawObject->RemoveCallbackPlayComplete();
}

void HObjectDrawnItem::RemoveCallbackPlayComplete(const Callback<>& action) {
    if (DrawObject) DrawObject->RemoveCallbackPlayComplete(action);
}

void HObjectDrawnItem::AddCallbackEvent(const LabelCallback& action) {
    if (DrawObject) DrawObject->AddCallbackEvent(action);
}

void HObjectDrawnItem::RemoveCallbackEvent() {
    if (DrawObject) DrawObject->RemoveCallbackEvent();
}

void HObjectDrawnItem::RemoveCallbackEvent(const LabelCallback& action) {
    if (DrawObject) DrawObject->RemoveCallbackEvent(action);
}

}  // namespace MrlApp::Parts
