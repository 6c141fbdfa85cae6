/*
 * Loads a drawing by a typed resource name, as a skeleton or from a packed sheet, and cross-fades
 * to another on request. Both Initialize and _Change go through _Load, which turns the name into a
 * number and chooses the kind of drawing by _packNo. DrawObject stays the outgoing drawing until a
 * fade has ended. Each new animation, flip or drawing leads to a collider fit one frame later.
 */
#include "objects/HObjectViewerItem.h"

#include "common/GameExtention.h"
#include "core/GameManager.h"
#include "data/AnimationName.h"
#include "data/master/FarmItemResource.h"
#include "data/master/GameMasterData.h"
#include "objects/drawing/LoadUnitTemplate.h"
#include "objects/drawing/SpineObject.h"

namespace MrlApp::Parts {

namespace {

constexpr int StartOrder = 1;
constexpr double FadeTick = 0.05;
constexpr int FadeSteps = 10;
constexpr float OutgoingDepth = -0.1f;

}  // namespace

Handle<HObjectViewerItem> HObjectViewerItem::CreateInstance(const Handle<SceneObject>& parent, Vec3 pos,
                                                            const std::string& resourceName, int packNo) {
    const auto item = CreateObject<HObjectViewerItem>(resourceName, parent, {pos.x, pos.y, 0});
    item->_resourceName = resourceName;
    item->_packNo = packNo;
    GameManager::AddInitializeObject(item);
    return item;
}

// Returns the number in the name and, for a "p" name, also overwrites _packNo. " p1234" is trimmed
// and looked up as 1234; "m1234" gives the same number but leaves _packNo alone.
int HObjectViewerItem::_GetResourceId(const std::string& name) {
    const std::string trimmed = Strings::Trim(name);
    const bool isLookedUp = trimmed.starts_with('p');
    const int id = GameExtention::ConvertToInteger(trimmed.substr(isLookedUp || trimmed.starts_with('m') ? 1 : 0));
    if (isLookedUp) {
        const auto& resources = GameManager::MasterData->FarmResources->Items;
        const auto found = std::ranges::find_if(resources, [id](const auto& row) { return row && row->resNo == id; });
        // The first row with the number decides. Without one, -1 makes _Load take the skeletal
        // way.
        _packNo = found == resources.end() ? -1 : (*found)->Param.packNo;
    }
    return id;
}

HObjectViewerItem::Loading HObjectViewerItem::_Load(const std::string& name) {
    // Must run before _packNo is tested, as it may change it.
    const int id = _GetResourceId(name);
    IsSpineData = _packNo < 1;
    const auto unit = IsSpineData ? LoadUnitSpine::CreateLoadUnitSpine(id) : LoadUnitPack::CreateLoadUnitPack(_packNo);
    AssetBundleName = unit->AssetBundleName;
    AssetName = unit->AssetName;
    AddColliderBox();
    return IsSpineData ? LoadSkeletal(unit) : LoadPacked(unit, id);
}

Routine HObjectViewerItem::Initialize() {
    auto loading = _Load(_resourceName);
    co_await loading.routine;
    DrawObject = loading.drawing;
    Hide();
    // Needs DrawObject to be set, since SetScale does nothing without a drawing.
    SetScale(1, 1);
    DrawObject->SetOrder(StartOrder);
    DrawObject->Show();
    // Precedes PlayAnimation, whose UpdateCollider is ignored until the item is done.
    _isDone = true;
    PlayAnimation(AnimationName::Standby2, true);
}

void HObjectViewerItem::ChangeItem(const std::string& resourceName, int packNo, const Callback<>& complete) {
    if (_isItemChange) return;
    // The name alone is compared: the same name with another packNo loads nothing and completes at
    // once.
    if (resourceName == _resourceName) return complete.CallIfSet();
    _packNo = packNo;
    StartRoutine(this, _Change(resourceName, complete));
}

Routine HObjectViewerItem::_Change(std::string resourceName, Callback<> complete) {
    _isItemChange = true;
    ScopeExit end([this] { _isItemChange = false; });
    // The first drawing has to be there, because the new one copies its state below.
    co_await Until([this] { return IsDrawn(); });
    auto loading = _Load(resourceName);
    co_await loading.routine;

    const auto outgoing = DrawObject, incoming = loading.drawing;
    incoming->SetOrder(outgoing->Order());
    incoming->SetDepth(outgoing->Depth());
    incoming->Flip(outgoing->IsFlip());
    incoming->SetScale(1, 1);
    // Made transparent before Show, so that it does not flash at full strength before the fade.
    incoming->SetAlpha(0);
    incoming->Show();
    incoming->PlayAnimation(outgoing->PlayAnimationName(), true);
    // The new drawing has already copied the original depth, so repeated changes do not add up:
    // from 0, the old one goes to -0.1 and the new one stays at 0.
    outgoing->SetDepth(outgoing->Depth() + OutgoingDepth);
    co_await Fade(FadeTick, FadeSteps, [&](float rate) {
        incoming->SetAlpha(rate);
        outgoing->SetAlpha(1 - rate);
    });

    outgoing->Destroy();
    // Until this point SetScale and the other calls on DrawObject reach the outgoing drawing.
    DrawObject = incoming;
    _resourceName = resourceName;
    UpdateCollider();
    complete.CallIfSet();
}

void HObjectViewerItem::PlayAnimation(const std::string& label, bool loop) {
    HObjectDrawnItem::PlayAnimation(label, loop);
    UpdateCollider();
}

void HObjectViewerItem::SetScale(float x, float y) {
    if (DrawObject) DrawObject->SetScale(x, y);
}

void HObjectViewerItem::Flip(bool isFlip) {
    HObjectDrawnItem::Flip(isFlip);
    UpdateCollider();
}

void HObjectViewerItem::UpdateCollider() {
    // Put off by one frame. The drawing may be gone by then, hence the check in _FitCollider.
    if (_isDone) AfterFrames(this, 1, Bind(this, &HObjectViewerItem::_FitCollider));
}

void HObjectViewerItem::_FitCollider() {
    if (!DrawObject) return;
    _Bounds = DrawObject->GetBounds(true);
    // Neither side goes below 1, so an empty drawing still gets a box of 1 by 1.
    _Bounds.width = std::max(_Bounds.width, 1.f);
    _Bounds.height = std::max(_Bounds.height, 1.f);
    ViewMark.Raise();
    // Names the base class on purpose: this class's own UpdateCollider would schedule another fit,
    // and so on each frame.
    HObjectItem::UpdateCollider();
}

HTransform HObjectViewerItem::GetTransform(std::string_view name) {
    // No drawing or no such anchor gives the default anchor: the origin, scale 1 and no rotation.
    return DrawObject ? DrawObject->GetTransform(name).value_or(HTransform{}) : HTransform{};
}

bool HObjectViewerItem::IsHitData() const {
    const auto skeletal = DrawObject.As<SpineObject>();
    // Only a SpineObject is asked; a packed drawing, or none, counts as having hit data.
    return !skeletal || skeletal->IsHitMap();
}

}  // namespace MrlApp::Parts
