/*
 * Draws a farm item from its master resource, together with its shadow, child objects, gauge and
 * state icons, and can turn it into another item while it is on screen. Setup queues the item, and
 * Initialize loads the drawing and marks it done. ChangeItem loads a successor beside the present
 * drawing, then cross-fades the two. Whatever may alter the outline, such as a flip or a new
 * animation, asks UpdateCollider for a fit one frame later, which also realigns gauge and icons.
 */
#include "objects/HObjectFarmItem.h"

#include "core/GameManager.h"
#include "data/AnimationName.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarmItem.h"
#include "objects/HObjectHpBar.h"
#include "objects/HObjectShadow.h"
#include "objects/drawing/LoadUnitTemplate.h"

namespace MrlApp::Parts {

namespace {

constexpr float IconSpacing = 36;
// Taken off each colour channel of an icon: 1 becomes 0.6.
constexpr float IconDarkening = 0.4f;
constexpr double FadeTick = 0.02;
constexpr int FadeSteps = 8;
constexpr float OutgoingDepth = -0.1f;

}  // namespace

Handle<HObjectFarmItem> HObjectFarmItem::CreateInstance(const Ref<UserFarmItem>& userFarmItem, Season season,
                                                        const Handle<SceneObject>& parent, Vec3 pos, int sortOrder) {
    const auto item = CreateObject<HObjectFarmItem>(std::to_string(userFarmItem->assetId), parent, {pos.x, pos.y, 0});
    item->_UItem = userFarmItem;
    // The user item comes first, since loading, which Setup queues, finds the resource through it.
    item->Setup(season, sortOrder);
    return item;
}

void HObjectFarmItem::Setup(Season season, int sortOrder) {
    _season = season;
    _sortOrder = sortOrder;
    GameManager::AddInitializeObject(this);
    HObjectShadow::Add(this);
}

HObjectFarmItem::Loading HObjectFarmItem::_Load(const FarmItemResource& resource, bool isFlip) {
    // Zero is a valid pack; a negative number means a skeleton. Only skeletal drawings report
    // labels, and they are listened to from before loading ends. The flip is passed to packed
    // drawings here, while PrepareSuccessor flips either kind.
    if (resource.Param.packNo >= 0)
        return LoadPacked(LoadUnitPack::CreateLoadUnitPack(resource.Param.packNo), resource.resNo, isFlip);
    Loading loading = LoadSkeletal(LoadUnitSpine::CreateLoadUnitSpine(resource.resNo));
    ListenToLabels(loading.drawing);
    return loading;
}

void HObjectFarmItem::ListenToLabels(const Ref<Parts::DrawObject>& drawing) {
    // Weak, since a drawing that is still loading has nobody to dispose of it.
    drawing->AddCallbackEvent(
        [item = Handle<HObjectFarmItem>(this)](const std::string& label) { item->CallLabelEvent(label); });
}

Routine HObjectFarmItem::Initialize() {
    // Held across the waits, so that the drawing, the children and _nowResouceNo come from one
    // resource even if _Res is replaced meanwhile.
    const auto resource = Res();
    auto loading = _Load(*resource, false);
    co_await loading.routine;
    DrawObject = loading.drawing;
    co_await _LoadChildren(resource);

    _nowResouceNo = resource->resNo;
    AddColliderBox();
    Hide();
    // Set before the order is applied, because SetOrder reaches the drawing and the children only
    // once the item is done. The item itself stays hidden; Show below concerns the drawing.
    _isDone = true;
    SetScale(1, 1);
    SetOrder(_sortOrder);
    DrawObject->Show();
    PlayAnimation(AnimationName::Standby1, true);
}

void HObjectFarmItem::Dispose() {
    _RemoveChildren();
    HObjectDrawnItem::Dispose();
}

// ---- Master data

Ref<FarmItem> HObjectFarmItem::MasterOf(int farmItemId) {
    // The cached master serves for one id; asking for another replaces it.
    if (!_MItem || _MItem->farmItemId != farmItemId) _MItem = Utility::GetItemData(farmItemId);
    return _MItem;
}

Ref<FarmItem> HObjectFarmItem::MItem() { return MasterOf(UItem()->farmItemId); }

// Gives callers a resource they can read without a null test. Its packNo of -1 leads _Load to the
// skeletal branch, and its scale of 1 leaves BaseScale as it is.
Ref<FarmItemResource> HObjectFarmItem::OrBlank(const Ref<FarmItemResource>& resource) {
    if (resource) return resource;
    const auto blank = Make<FarmItemResource>();
    blank->resourceId = blank->resNo = -1;
    blank->Param.packNo = -1;
    blank->Param.scale = 1;
    return blank;
}

Ref<FarmItemResource> HObjectFarmItem::Res() {
    const auto master = MItem();
    // The cache is checked against the master's id and not the season, which is why ChangeItem
    // empties _Res itself. Without a master the lookup is repeated on each call.
    if (!_Res || !master || _Res->resourceId != master->Resource.orgId)
        _Res = OrBlank(Utility::GetItemResourceData(master, _season));
    return _Res;
}

ShadowType HObjectFarmItem::ShadowType() {
    return static_cast<Parts::ShadowType>(HasShadow() ? Res()->Param.shadowFarm : 0);
}

// ---- Turning into another item

bool HObjectFarmItem::IsChangeItem(const Ref<FarmItemResource>& rItem, int resouceId) const {
    // Compares with the number of what was last loaded as well as the resource id, since two
    // resources may share a drawing and still differ in scale or offsets.
    return _nowResouceNo != rItem->resNo || resouceId != rItem->resourceId;
}

void HObjectFarmItem::ChangeItem(int changeItemId, const Callback<>& itemChangeComplete, Season season,
                                 const AnimationChoice& changePrePlayAnimationCallback,
                                 bool isNoChangeCallCppaCallback) {
    // The running change wins: this call is dropped together with its completion.
    if (IsChanging) return;
    if (season != Season::Unknown) _season = season;
    const int resourceId = Res()->resourceId;
    const auto next = OrBlank(Utility::GetItemResourceData(Utility::GetItemData(changeItemId), _season));
    // Makes MItem look the master up again. It does so by the user item's farmItemId; changeItemId
    // serves only to find the next resource.
    _MItem = nullptr;

    if (IsChangeItem(next, resourceId)) {
        _Res = nullptr;
        StartRoutine(this, _Change(next, changePrePlayAnimationCallback, itemChangeComplete));
        return;
    }
    // Nothing needs loading here, so the completion is called before ChangeItem returns. The
    // choice's own callback is added only on request, whereas _Change adds it in any case.
    SetScale(1, 1);
    if (changePrePlayAnimationCallback)
        _PlayChoice(DrawObject, changePrePlayAnimationCallback(), isNoChangeCallCppaCallback);
    itemChangeComplete.CallIfSet();
}

Routine HObjectFarmItem::_Change(Ref<FarmItemResource> rItem, AnimationChoice choice, Callback<> complete) {
    IsChanging = true;
    ScopeExit end([this] { IsChanging = false; });
    // The first load may still be running, and the steps below need an outgoing drawing.
    co_await Until([this] { return IsDrawn(); });
    auto loading = _Load(*rItem, IsFlip());
    co_await loading.routine;
    co_await _LoadChildren(rItem);

    const auto outgoing = DrawObject, incoming = loading.drawing;
    // Must come before PrepareSuccessor, whose scaling also reaches the shadow; the new shadow
    // would otherwise miss it.
    _ReplaceShadow(*rItem);
    PrepareSuccessor(incoming, *rItem);
    incoming->SetAlpha(0);
    incoming->Show();
    if (choice) {
        _PlayChoice(incoming, choice(), true);
    } else {
        // Without a choice the successor takes over the outgoing drawing's animation and looping.
        incoming->PlayAnimation(outgoing->PlayAnimationName(), outgoing->IsLoop());
    }
    const Color tint = outgoing->GetColor();
    incoming->SetColor(tint.r, tint.g, tint.b);
    // From here on calls on the item reach the successor; the outgoing drawing is held by the
    // local reference until the fade is over.
    DrawObject = incoming;
    outgoing->SetDepth(outgoing->Depth() + OutgoingDepth);
    // The new shadow has just been scaled, which undoes its flip.
    HObjectItem::Flip(IsFlip());
    AlignHp();
    AlignIcon();

    // Towards the item's own alpha, so that a locked or faded item stays so.
    co_await Fade(FadeTick, FadeSteps, [&](float rate) {
        // The two alphas add up to the item's own: with _color.a at 0.5 and a rate of 0.25 they
        // are 0.125 and 0.375. _color.a is read at each step, so a SetAlpha during the fade is
        // followed.
        incoming->SetAlpha(rate * _color.a);
        outgoing->SetAlpha((1 - rate) * _color.a);
    });
    outgoing->Destroy();
    UpdateCollider();
    // IsChanging is still set here, so a ChangeItem started directly from the callback is dropped.
    complete.CallIfSet();
}

// Call it while DrawObject is still the outgoing drawing, whose depth is copied. The scale comes
// from the resource passed in, because Res of a battle unit goes on describing its first form.
void HObjectFarmItem::PrepareSuccessor(const Ref<Parts::DrawObject>& drawing, const FarmItemResource& resource) {
    _nowResouceNo = resource.resNo;
    AddColliderBox();
    drawing->SetOrder(_sortOrder);
    drawing->SetDepth(DrawObject->Depth());
    drawing->Flip(IsFlip());
    _Scale(drawing, Vec2(resource.Param.scale * BaseScale));
}

void HObjectFarmItem::_ReplaceShadow(const FarmItemResource& resource) {
    RemoveShadow();
    if (HasShadow()) HObjectShadow::Add(this, static_cast<Parts::ShadowType>(resource.Param.shadowFarm));
    if (!_ShadowObj) return;
    // A new shadow knows nothing of the item's state, so a faded or inactive item has to hand its
    // own on.
    _ShadowObj->SetAlpha(_color.a);
    _ShadowObj->Owner()->SetActive(Owner()->IsActiveSelf());
}

// ---- Look

void HObjectFarmItem::SetScale(float x, float y) { _Scale(DrawObject, Res()->Param.scale * BaseScale * Vec2(x, y)); }

// Takes finished factors and gives the same ones to drawing, shadow and children: SetScale(1, 1)
// with a resource scale of 0.8 and a BaseScale of 0.5 arrives as 0.4. The drawing may be null
// before loading ends.
void HObjectFarmItem::_Scale(const Ref<Parts::DrawObject>& drawing, Vec2 scale) {
    if (drawing) drawing->SetScale(scale.x, scale.y);
    if (_ShadowObj) _ShadowObj->SetScale(scale.x, scale.y);
    for (const auto& child : _childs) child->SetScale(scale.x, scale.y);
}

void HObjectFarmItem::Flip(bool isFlip) {
    HObjectDrawnItem::Flip(isFlip);
    if (!IsDrawn()) return;
    // The anchors' x is mirrored with the item, so gauge and icons must be placed anew after a
    // flip.
    AlignHp();
    AlignIcon();
    UpdateCollider();
}

void HObjectFarmItem::SetOrder(int order) {
    HObjectDrawnItem::SetOrder(order);
    if (!IsDrawn()) return;
    for (const auto& child : _childs) {
        // Windows keep an order of their own.
        if (child->ObjType != HObjectItemType::Window) child->SetOrder(order);
    }
}

void HObjectFarmItem::SetColor(float r, float g, float b, bool isIconDark) {
    HObjectDrawnItem::SetColor(r, g, b);
    // Clamped at zero: (1, 0.5, 0.3) darkens to (0.6, 0.1, 0). The gauge keeps the undarkened
    // colour.
    const Vec3 tint = isIconDark ? glm::max(Vec3(r, g, b) - IconDarkening, 0.f) : Vec3(r, g, b);
    for (const auto& icon : _icons) icon->SetColor(tint.x, tint.y, tint.z);
    if (_hpBar) _hpBar->SetColor(r, g, b);
}

void HObjectFarmItem::SetAlpha(float a) {
    HObjectDrawnItem::SetAlpha(a);
    // Icons already leaving are no longer in _icons and keep their alpha.
    for (const auto& icon : _icons) icon->SetAlpha(a);
    if (_hpBar) _hpBar->SetAlpha(a);
}

void HObjectFarmItem::UpdateCameraScale() {
    for (const auto& icon : _icons) icon->UpdateCameraScale();
    if (_hpBar) _hpBar->UpdateCameraScale();
}

// ---- Animation

void HObjectFarmItem::_PlayAnimation(const Ref<Parts::DrawObject>& drawing, const std::string& label, bool loop) {
    // A request for the loop that is already playing is ignored, so repeated calls do not restart
    // it. An unlooped request starts from the beginning each time.
    const bool isUnderWay = loop && (drawing->IsLoop() || drawing->IsPlay()) && drawing->PlayAnimationName() == label;
    if (!isUnderWay) drawing->PlayAnimation(label, loop);
}

void HObjectFarmItem::_PlayChoice(const Ref<Parts::DrawObject>& drawing, const Parts::DrawObject::AnimationInfo& info,
                                  bool addsCallback) {
    // Added before playing, so that it is in place even if the jump to the end completes the
    // animation. Pause and end follow, since they act on the animation just started.
    if (addsCallback) drawing->AddCallbackPlayComplete(info.callbackPlayComplete);
    _PlayAnimation(drawing, info.playName, info.isLoop);
    drawing->SetPause(info.isPause);
    if (info.isEnd) drawing->SetTrackEndTime();
}

void HObjectFarmItem::PlayAnimation(const std::string& label, bool loop) {
    if (!DrawObject) return;
    _PlayAnimation(DrawObject, label, loop);
    // The children get the label even when the drawing's own loop was left running.
    _PlayAnimationChilds(label);
    UpdateCollider();
}

void HObjectFarmItem::PlayAnimationLoopNum(const std::string& playLabel, int loopNum) {
    if (DrawObject) DrawObject->PlayAnimationLoopNum(playLabel, loopNum);
    UpdateCollider();
}

void HObjectFarmItem::SetTimeScale(float scale) {
    if (!DrawObject) return;
    DrawObject->SetTimeScale(scale);
    for (const auto& child : _childs) child->SetTimeScale(scale);
}

// ---- Anchors and touches

HTransform HObjectFarmItem::GetTransform(std::string_view name) {
    // Kept in a local because param refers into it.
    const auto resource = Res();
    const auto& param = resource->Param;
    const PositionInt16 offset = name == IconAnchor          ? param.ofsIcon
                                 : name == HpAnchor          ? param.ofsHp
                                 : name == FrontEffectAnchor ? param.ofsEffA
                                 : name == BackEffectAnchor  ? param.ofsEffB
                                                             : PositionInt16{};
    return AnchorAt(name, offset.x, offset.y);
}

HTransform HObjectFarmItem::AnchorAt(std::string_view name, int x, int y) const {
    // An offset from the master takes precedence over the bone: (10, 20) gives x 10 and y -20. An
    // offset of (0, 0) counts as unset and falls back to the bone, then to the origin.
    const auto bone = x == 0 && y == 0 && DrawObject ? DrawObject->GetTransform(name) : std::nullopt;
    // The master's y points down.
    return bone.value_or(HTransform{.x = static_cast<float>(x), .y = static_cast<float>(-y)});
}

void HObjectFarmItem::UpdateCollider() {
    // While one fit is pending further requests are absorbed, so several changes in a frame cost
    // one measurement.
    if (!_isDone || (_colliderUpdate && !_colliderUpdate->IsDone())) return;
    _colliderUpdate = AfterFrames(this, 1, Bind(this, &HObjectFarmItem::_FitCollider));
}

void HObjectFarmItem::_FitCollider() {
    // The item may have been disposed of in the frame since the request.
    if (!DrawObject) return;
    _Bounds = DrawObject->GetBounds(false);
    ViewMark.Raise();
    // The base is named because the item's own override would at most schedule this method again.
    HObjectItem::UpdateCollider();
    AlignHp();
    AlignIcon();
}

// ---- Gauge and icons

Ref<UserOtomo> HObjectFarmItem::GaugeOtomo() { return UItem()->UserOtomo(); }

void HObjectFarmItem::AddHp() {
    if (_hpBar) return;
    _hpBar = HObjectHpBar::CreateInstance(this, GaugeOtomo());
    ViewMark.Raise();
    AlignHp();
}

void HObjectFarmItem::DelHp() {
    // Emptied before the bar is deleted, so that nothing aligns or colours a gauge that is going
    // away.
    if (const auto bar = std::exchange(_hpBar, nullptr)) bar->Delete();
}

void HObjectFarmItem::AlignHp() {
    if (!_hpBar) return;
    const HTransform anchor = GetHpTransform();
    _hpBar->MoveIn(_Mirrored(anchor.x), anchor.y);
}

void HObjectFarmItem::AddIcon(StateIcon stateIcon) {
    _icons.push_back(HObjectIcon::CreateInstance(stateIcon, this));
    ViewMark.Raise();
    // The icon is already in the list, so the row is spaced for it; it moves in while the others
    // shift.
    AlignIcon(_icons.back());
}

void HObjectFarmItem::DelIcon(StateIcon stateIcon) {
    const auto found = std::ranges::find_if(_icons, [&](const auto& icon) { return icon->StateIcon() == stateIcon; });
    if (found == _icons.end()) return;
    (*found)->MoveOut();
    // Handles of icons that have since been destroyed read as null and are dropped here, which
    // keeps the list from growing.
    std::erase_if(_leavingIcons, [](const auto& icon) { return !icon; });
    // Copied before the erase, which invalidates found.
    _leavingIcons.push_back(*found);
    _icons.erase(found);
    AlignIcon();
}

std::vector<Handle<HObjectIcon>> HObjectFarmItem::LeavingIcons() {
    std::erase_if(_leavingIcons, [](const auto& icon) { return !icon; });
    return _leavingIcons;
}

void HObjectFarmItem::AlignIcon(const Handle<HObjectIcon>& insIcon) {
    if (_icons.empty()) return;
    const HTransform anchor = GetIconTransform();
    const bool isRot = _icons.size() > 1;
    // Centres the row on the anchor: three icons around x = 10 start at 10 - 2 * 36 / 2 = -26 and
    // stand at -26, 10 and 46.
    float x = _Mirrored(anchor.x) - static_cast<float>(_icons.size() - 1) * IconSpacing / 2;
    for (const auto& icon : _icons) {
        if (icon == insIcon) {
            icon->MoveIn(x, anchor.y, anchor.sx, anchor.sy, isRot);
        } else {
            icon->MoveTo(x, anchor.y, anchor.sx, anchor.sy, isRot);
        }
        x += IconSpacing;
    }
}

}  // namespace MrlApp::Parts
