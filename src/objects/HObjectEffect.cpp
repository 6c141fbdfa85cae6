/*
 * Loads a named skeletal effect, keeps it hidden until it is played, and hides or deletes it when
 * its animation ends. CreateInstance stores what Initialize needs and queues the effect for
 * loading; the first OnFrame after loading applies the order and raises IsReady. Labels from the
 * drawing pass through CheckLabelEvent, which plays their sounds and then tells labelCheck.
 */
#include "objects/HObjectEffect.h"

#include "core/GameManager.h"
#include "objects/drawing/LoadUnitTemplate.h"
#include "objects/drawing/SpineObject.h"

namespace MrlApp::Parts {

namespace {

constexpr std::size_t FamilyLength = 2;
constexpr float AnimationFramesPerSecond = 30;

}  // namespace

std::string HObjectEffect::GetAssetBundleName(const std::string& dataName) {
    // The first two characters of the name choose the folder: "bt3001" gives
    // "downloads/common/spines/effect/bt0000/bt3001.ab". A shorter name has no such folder and
    // gives an empty path.
    if (dataName.size() < FamilyLength || !LoadUnitSpine::IsSafeName(dataName)) return {};
    return AssetBundlePath + dataName.substr(0, FamilyLength) + BasefidName + dataName + flieName_ab;
}

Handle<HObjectEffect> HObjectEffect::CreateInstance(const std::string& dataName, const Handle<SceneObject>& parent,
                                                    int sortOrder, bool addExtraData, Vec3 pos) {
    const auto effect =
        CreateInstance(GetAssetBundleName(dataName), dataName + flieName_Prefab, parent, sortOrder, pos, addExtraData);
    effect->Owner()->name = dataName;
    return effect;
}

Handle<HObjectEffect> HObjectEffect::CreateInstance(const std::string& assetBundleName, const std::string& assetName,
                                                    const Handle<SceneObject>& parent, int sortOrder, Vec3 pos,
                                                    bool addExtraData) {
    // The z of pos is dropped; depth is not set through this argument.
    const auto effect = CreateObject<HObjectEffect>(assetName, parent, {pos.x, pos.y, 0});
    effect->_assetBundleName = assetBundleName;
    effect->_assetName = assetName;
    effect->_sortOrder = sortOrder;
    effect->_addExtraData = addExtraData;
    // Queued last, so that Initialize finds the names and the extra-data flag in place whenever it
    // runs.
    GameManager::AddInitializeObject(effect);
    return effect;
}

Routine HObjectEffect::Initialize() {
    auto loading = LoadSkeletal(LoadUnitSpine::CreateLoadUnitSpine(_assetBundleName, _assetName), _addExtraData);
    co_await loading.routine;
    // Stored only after loading, so playback calls made earlier find no drawing and do nothing.
    DrawObject = loading.drawing;
    DrawObject->AddCallbackEvent(Bind(this, &HObjectEffect::CheckLabelEvent));
    _isDone = true;
}

void HObjectEffect::OnFrame() {
    if (IsReady || !IsDrawn()) return;
    // An owner that waited only for IsDone may be playing it already.
    if (PlayAnimationName().empty()) Hide();
    DrawObject->SetOrder(_sortOrder);
    // Hide above acts on the item and this on the drawing below it, so a later Show of the item is
    // enough to make the effect visible.
    DrawObject->Show();
    IsReady = true;
}

void HObjectEffect::Dispose() {
    // Cleared first, so that a label arriving during disposal no longer reaches the owner.
    labelCheck = nullptr;
    HObjectDrawnItem::Dispose();
}

void HObjectEffect::PlayAnimation(const std::string& label, bool isLoop) {
    Show();
    HObjectDrawnItem::PlayAnimation(label, isLoop);
    if (!isLoop) AddCallbackPlayComplete(Bind(this, &HObjectEffect::CallBackAnimeEnd));
}

void HObjectEffect::PlayAnimationOneTime(const std::string& label) {
    PlayAnimation(label, false);
    AddCallbackPlayComplete(Bind(this, &HObjectEffect::CallBackAnimeDeleteEnd));
}

void HObjectEffect::PlayAnimationCheckLabel(const std::string& label, const LabelCallback& action,
                                            const Callback<>& endAction) {
    // Set before playing, so that labels at the very start of the animation reach it too.
    labelCheck = action;
    if (!endAction) return PlayAnimationOneTime(label);
    PlayAnimation(label, false);
    AddCallbackPlayComplete(endAction);
}

void HObjectEffect::PlayAnimationLoopStartPos(const std::string& label, float seconds) {
    // Needs a loaded drawing, since DrawObject is used without a test. The entry goes in before
    // playing, and the animation is started unlooped because the entry governs the repeat.
    DrawObject.As<SpineObject>()->AniExtendData->loopAnimations.push_back({label, seconds});
    DrawObject->PlayAnimation(label, false);
}

void HObjectEffect::PlayAnimationLoopStartPos(const std::string& label, int frames) {
    // The argument's type picks the overload: an int counts frames and a float seconds, so 45
    // becomes 45 / 30 = 1.5 seconds.
    PlayAnimationLoopStartPos(label, static_cast<float>(frames) / AnimationFramesPerSecond);
}

void HObjectEffect::PlayAnimationAndLoopStart(const std::string& label, int frames) {
    Show();
    PlayAnimationLoopStartPos(label, frames);
    AddCallbackPlayComplete(Bind(this, &HObjectEffect::CallBackAnimeEnd));
}

void HObjectEffect::PlayStopAndHide() {
    PlayStop();
    Hide();
}

void HObjectEffect::CallBackAnimeEnd() {
    PlayStopAndHide();
    // Dropped at the end of each run, so that a later looping play does not meet a callback that
    // hides it.
    RemoveCallbackPlayComplete();
}

void HObjectEffect::CallBackAnimeDeleteEnd() {
    PlayStop();
    RemoveCallbackPlayComplete();
    Delete();
}

void HObjectEffect::CheckLabelEvent(const std::string& label) {
    PlayLabelSound(label);
    labelCheck.CallIfSet(label);
}

}  // namespace MrlApp::Parts
