/*
 * Builds a figure from a list of part settings and later changes its clothes. Setup queues the
 * load, and Assemble gives each drawable setting a drawing, stacks them by depth and starts the
 * idle animation. ChangeAvatar loads only what differs and cross-fades it with what goes. The
 * settings in AvatarConfig and the list SpineObjects refer to the same drawings: the first decides
 * depth and visibility, the second receives the calls meant for every part.
 */
#include "objects/HObjectAvatar.h"

#include "common/GameExtention.h"
#include "core/GameManager.h"
#include "data/AnimationName.h"
#include "data/user/UserCostumes.h"
#include "data/user/UserData.h"
#include "objects/HObjectAvatarLoadConfig.h"
#include "objects/HObjectShadow.h"
#include "objects/drawing/LoadUnitTemplate.h"
#include "objects/drawing/SpineObject.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Collider.h"

namespace MrlApp::Parts {

namespace {

using LoadConfig = HObjectAvatar::LoadConfig;

constexpr float AvatarScale = 0.5f;
constexpr float BackDepth = 1;
constexpr float PartDepthStep = 0.02f;
constexpr double FadeTick = 0.025;
constexpr int FadeSteps = 10;

// The settings of `config` whose drawing `other` has no use for; they are shared, not copied.
Ref<LoadConfig> Difference(const LoadConfig& config, const LoadConfig& other) {
    const auto difference = Make<LoadConfig>(false);
    for (const auto& part : config.Settings()) {
        const auto isSame = [&](const auto& twin) {
            return twin->resouceId == part->resouceId && twin->colorId == part->colorId;
        };
        if (std::ranges::none_of(other.Settings(), isSame)) difference->AddSetting(part);
    }
    return difference;
}

std::vector<Ref<SpineObject>> DrawingsOf(const LoadConfig& config) {
    std::vector<Ref<SpineObject>> drawings;
    for (const auto& part : config.Settings()) {
        if (part->Sp) drawings.push_back(part->Sp);
    }
    return drawings;
}

LoadConfig::SettingList Joined(LoadConfig::SettingList first, const LoadConfig::SettingList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

Handle<HObjectAvatar> HObjectAvatar::CreateInstance(const Handle<SceneObject>& parent, Vec3 pos,
                                                    const Ref<UserCostumes>& userCostumes) {
    return CreateInstance(parent, pos, LoadConfig(userCostumes ? userCostumes : GameManager::UserData->Costume, false));
}

Handle<HObjectAvatar> HObjectAvatar::CreateInstance(const Handle<SceneObject>& parent, Vec3 pos,
                                                    const LoadConfig& loadConfig) {
    const auto avatar = CreateObject<HObjectAvatar>("avatar", parent, pos);
    avatar->Setup(loadConfig);
    return avatar;
}

void HObjectAvatar::Setup(const LoadConfig& loadConfig) {
    ObjType = HObjectItemType::Avatar;
    AvatarConfig = Make<LoadConfig>(loadConfig);
    GameManager::AddInitializeObject(this);
    HObjectShadow::Add(this);
}

Routine HObjectAvatar::Initialize() {
    // Loading and changing both write AvatarConfig and SpineObjects, so this flag turns
    // ChangeAvatar away until the routine ends.
    _isAvatarChange = true;
    ScopeExit end([this] { _isAvatarChange = false; });
    // Only the depth is carried over from the current position; x and y end at 0.
    co_await Assemble({0, 0, Depth()}, AvatarScale);
}

Routine HObjectAvatar::Assemble(Vec3 position, float scale) {
    // The parts arrive one after another across waits, so the unfinished stack is parked far away
    // until its final position is set below.
    SetPosition(Vec2(OutOfPosition));
    // This has to come before the load: it sets isNoSpine, which _LoadParts reads, and the order
    // that _SortParts turns into depths.
    AvatarConfig->Normalization();
    co_await _LoadParts(AvatarConfig);
    _SortParts();
    AddColliderBox();
    _Collider->SetEnabled(false);
    Hide();
    SetScale(1, 1);
    _ShowParts();
    Owner()->SetLocalPosition(position);
    // The qualified call sets the scale of the object itself, whatever a derived class makes of
    // SetScale.
    HObject::SetScale(scale, scale);
    _isDone = true;
    PlayAnimation(AnimationName::Standby2, true);
}

Routine HObjectAvatar::_LoadParts(Ref<LoadConfig> parts) {
    // The loop runs over a copy because it waits inside, and the configuration's own list may be
    // replaced meanwhile.
    for (const auto& part : LoadConfig::SettingList(parts->Settings())) {
        // Such a part keeps a null Sp, which is why the other steps test Sp before they use it.
        if (part->isNoSpine) continue;
        const auto drawing = Make<SpineObject>();
        co_await drawing->Initialize(Owner(), LoadUnitSpine::CreateLoadUnitAvatarSpine(part->type, part->colorId),
                                     false);
        drawing->Priority = part->priority;
        part->Sp = drawing;
        SpineObjects.push_back(drawing);
    }
}

// Depth follows the order of the settings: the first drawing lies at 1, the next at 0.98, then
// 0.96, each in front of the one before. Settings without a drawing use up no step.
void HObjectAvatar::_SortParts() {
    int step = 0;
    for (const auto& drawing : DrawingsOf(*AvatarConfig))
        drawing->SetDepth(BackDepth - PartDepthStep * static_cast<float>(step++));
}

void HObjectAvatar::_ShowParts() {
    for (const auto& part : AvatarConfig->Settings()) {
        // A covered part is only deactivated and stays loaded, so it can show again without
        // another load.
        if (part->Sp) part->Sp->GO()->SetActive(!part->isDispOff);
    }
}

void HObjectAvatar::Dispose() {
    // The list is emptied before its drawings are disposed of, so a second Dispose finds none
    // left.
    for (const auto& drawing : std::exchange(SpineObjects, {})) drawing->Dispose();
    HObjectItem::Dispose();
}

// ---- Changing clothes

void HObjectAvatar::ChangeAvatar(const LoadConfig& newAvatarConfig, const Callback<>& avatarChangeComplete) {
    if (!_isAvatarChange) StartRoutine(this, _Change(Make<LoadConfig>(newAvatarConfig), avatarChangeComplete));
}

Routine HObjectAvatar::_Change(Ref<LoadConfig> next, Callback<> complete) {
    _isAvatarChange = true;
    ScopeExit end([this] { _isAvatarChange = false; });
    // Going from parts A and B to B and C, coming holds C and leaving holds A; the drawing of B is
    // kept as it is.
    const auto coming = Difference(*next, *AvatarConfig), leaving = Difference(*AvatarConfig, *next);
    if (!coming->Settings().empty() || !leaving->Settings().empty()) co_await _Dress(coming, leaving);
    // The figure still counts as busy here, as the flag falls only when the routine ends. A
    // ChangeAvatar made from inside the completion is therefore dropped.
    complete.CallIfSet();
}

Routine HObjectAvatar::_Dress(Ref<LoadConfig> coming, Ref<LoadConfig> leaving) {
    // Old and new settings are sorted as one list, so that during the fade the drawings of both
    // outfits have their proper places in depth.
    const auto combined = Joined(AvatarConfig->Settings(), coming->Settings());
    AvatarConfig->SetSettings(combined);
    AvatarConfig->Normalization();
    // The settings in coming are the same objects that AvatarConfig now holds, so the drawings
    // loaded here are found by _SortParts and _ShowParts too.
    co_await _LoadParts(coming);
    _SortParts();

    AvatarConfig->SetSettings(combined);
    // The leaving settings go now, but their drawings stay in SpineObjects until the fade is over.
    // _ShowParts no longer touches them, so those that were visible remain so while they fade.
    AvatarConfig->RemoveSettings(leaving->Settings());
    // What the leaving accessories covered shows again.
    AvatarConfig->UpdateHiddenParts();
    if (SpineObjects.empty()) co_return;

    // New drawings are appended, so the front one is an old part if there was any. It lends the
    // newcomers its flip, scale, order and animation.
    const auto top = SpineObjects.front();
    const auto incoming = DrawingsOf(*coming), outgoing = DrawingsOf(*leaving);
    for (const auto& drawing : incoming) {
        drawing->Flip(top->IsFlip());
        drawing->SetScale(top->GO()->LocalScale().x, top->GO()->LocalScale().y);
        // The first report of the fade comes a tick after the parts are activated; without this
        // they would flash up opaque.
        drawing->SetAlpha(0);
        drawing->SetOrder(top->Order());
    }
    _ShowParts();
    // Restarting the animation on old and new drawings alike brings them into step.
    PlayAnimation(top->PlayAnimationName(), true);
    co_await Fade(FadeTick, FadeSteps, [&](float rate) {
        for (const auto& drawing : incoming) drawing->SetAlpha(rate);
        for (const auto& drawing : outgoing) drawing->SetAlpha(1 - rate);
    });

    for (const auto& drawing : outgoing) {
        // Off the list before it is destroyed, so that calls to every part no longer reach it.
        std::erase(SpineObjects, drawing);
        drawing->Destroy();
    }
}

// ---- What goes to every part

void HObjectAvatar::SetOrder(int order) {
    HObjectItem::SetOrder(order);
    if (!_isDone) return;
    for (const auto& drawing : SpineObjects) drawing->SetOrder(order);
}

void HObjectAvatar::SetColor(float r, float g, float b) {
    HObjectItem::SetColor(r, g, b);
    if (!_isDone) return;
    for (const auto& drawing : SpineObjects) drawing->SetColor(r, g, b);
}

void HObjectAvatar::SetAlpha(float a) {
    HObjectItem::SetAlpha(a);
    if (!_isDone) return;
    for (const auto& drawing : SpineObjects) drawing->SetAlpha(a);
}

void HObjectAvatar::Flip(bool isFlip) {
    HObjectItem::Flip(isFlip);
    if (!_isDone) return;
    for (const auto& drawing : SpineObjects) drawing->Flip(isFlip);
}

// Unlike the setters above, this and the playback calls below don't check for done; during loading
// they reach the parts loaded so far.
void HObjectAvatar::PlayAnimation(const std::string& label, bool loop) {
    for (const auto& drawing : SpineObjects) drawing->PlayAnimation(label, loop);
}

void HObjectAvatar::PlayStop() {
    for (const auto& drawing : SpineObjects) drawing->PlayStop();
}

void HObjectAvatar::SetPause(bool isPause) {
    for (const auto& drawing : SpineObjects) drawing->SetPause(isPause);
}

void HObjectAvatar::SetCurrentAnimationTime(float time) {
    for (const auto& drawing : SpineObjects) drawing->SetTrackTime(time);
}

void HObjectAvatar::SetCurrentAnimationEnd() {
    for (const auto& drawing : SpineObjects) drawing->SetTrackEndTime();
}

Ref<DrawObject> HObjectAvatar::_First() const {
    // A hidden part stands still, so it would never report the end of an animation.
    const auto shown =
        std::ranges::find_if(SpineObjects, [](const auto& drawing) { return drawing->GO()->IsActiveSelf(); });
    if (shown != SpineObjects.end()) return *shown;
    // Made anew for each call, so a callback added to it is not there on the next one.
    return Make<DrawObject>();
}

Handle<BoxCollider> HObjectAvatar::GetCollider() {
    // Taken from the first loaded part and then kept. While there are no parts the result is null,
    // and a later call looks again.
    if (!_Collider && !SpineObjects.empty()) _Collider = SpineObjects.front()->AniObject->GetComponent<BoxCollider>();
    return _Collider;
}

}  // namespace MrlApp::Parts
