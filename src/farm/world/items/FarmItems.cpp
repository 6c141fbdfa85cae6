#include "farm/world/items/FarmItems.h"

#include "common/Localize.h"
#include "core/GameManager.h"
#include "core/Screens.h"
#include "core/camera/CameraCtrl.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "data/UpdateFarmItem.h"
#include "data/VolatilityKey.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOption.h"
#include "farm/operations/FarmFunction.h"
#include "farm/ui/frames/FarmFrame.h"
#include "farm/ui/frames/FarmUIModeMenu.h"
#include "farm/world/ExtendAreaInfo.h"
#include "farm/world/FarmBg.h"
#include "farm/world/FarmCamera.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmSound.h"
#include "farm/world/FarmTools.h"
#include "farm/world/items/DepthSort.h"
#include "farm/world/items/FarmItemTimers.h"
#include "farm/world/items/PartsAvatar.h"
#include "farm/world/items/PartsFarmObj.h"
#include "farm/world/items/PartsGrid.h"
#include "farm/world/items/PartsItem.h"
#include "farm/world/items/PartsItemDummy.h"
#include "farm/world/map/FarmMap.h"
#include "farm/world/map/GridData.h"
#include "farm/world/map/RootList.h"
#include "objects/HObjectFarmItem.h"
#include "objects/HObjectHpBar.h"
#include "objects/HObjectIcon.h"
#include "objects/HObjectItem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLayout.h"

namespace MrlApp::Scenes::Farm {

namespace {

constexpr PositionInt16 NoCell{-1, -1};
// Leaves room between two objects for the parts of one.
constexpr int DepthStep = 2;
// How many objects ahead the fetch of each step starts.
constexpr int PrefetchAhead = 6;

// The rows of one farm, by what they do to the drawn items.
struct Changes {
    Changes(const FarmItems::Rows& rows, UserFarmItemLocate locate) {
        using enum ActionFarmItemResultType;
        std::unordered_set<int> deletedIds;
        for (const auto& row : rows) {
            if (row->locateInfo != locate) continue;
            if (row->resultType == Insert || row->resultType == LocateInsert) inserts.push_back(row);
            if (row->resultType == Update) updates.push_back(row);
            if (row->resultType == Delete || row->resultType == LocateDelete) {
                deletes.push_back(row);
                deletedIds.insert(row->assetId);
            }
        }
        std::erase_if(updates, [&](const auto& row) { return deletedIds.contains(row->assetId); });
    }

    FarmItems::Rows inserts, updates, deletes;
};

bool LiesInGrid(const UserFarmItem& item) {
    const auto master = Utility::GetItemData(item.farmItemId);
    const auto spot = master ? master->Spot : FarmItem::SpotData();
    const auto cells = Footprint::Of(item.posX, item.posY, item.dir != 0, spot.w, spot.h);
    return FarmTools::IsInGrid(cells.x, cells.y) && FarmTools::IsInGrid(cells.LastX(), cells.LastY());
}

// What was deleted while it loaded must not be set up in its last frame, and leave its footprint behind.
bool IsGone(const Handle<IItemBase>& object) { return !object || object->Owner()->IsDoomed(); }

template <class T, class Test>
Handle<T> FirstValid(const std::vector<Handle<T>>& objects, Test test) {
    const auto found = std::ranges::find_if(objects, [&](const auto& one) { return one->IsValid() && test(*one); });
    return found == objects.end() ? nullptr : *found;
}

template <class To, class From>
void Append(std::vector<To>& list, const std::vector<From>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

bool IsInView(const IItemBase::ViewBox& box, Vec2 min, Vec2 max) {
    return box.to.x >= min.x && box.to.y >= min.y && box.from.x <= max.x && box.from.y <= max.y;
}

// Not a number without a camera control, which no scale equals: then every shown item is asked, as before.
float CurrentCameraScale() {
    const auto control = GameManager::CurrentCameraCtrl();
    return control && control->Camera() ? HObject::CameraScale() : std::numeric_limits<float>::quiet_NaN();
}

}  // namespace

FarmItems::FarmItems(const Handle<FarmManager>& farmMgr)
    : _farmMgr(farmMgr),
      _timers(Make<FarmItemTimers>(farmMgr)),
      _myAvatarPos(GameManager::GetVolatilityData<PositionInt16>(VolatilityKey::FarmMyAvatarPos, NoCell)) {
    _disposableSortCoroutine = StartRoutine(farmMgr, _SortCoroutine());
}

void FarmItems::Dispose() {
    if (_isSetup && _farmMgr->IsMyMainFarm()) {
        GameManager::SetVolatilityData<PositionInt16>(VolatilityKey::FarmMyAvatarPos, _myAvatarPos);
        GameManager::SetVolatilityData<GuestPlaces>(VolatilityKey::FarmVisitorIds, _dicGuestPos);
    }
    _isSetup = false;
    _timers->Dispose();
    _disposableSortCoroutine->Stop();
    _ClearDisplay();
    _listItem.clear();
    _isItemsByAssetStale = true;
    _listGuest.clear();
    _listDummyItems.clear();
}

// ---- The build

Routine FarmItems::InitData() {
    if (_isSetup) co_return;
    SetItemMoveLock(true);
    _isExtendOk = _CanExtend();

    ObjectList loading = _CreateDecor(_isExtendOk);
    const auto farm = GameManager::UserData->GetUserFarm(!_farmMgr->IsMyFarm());
    for (const auto& uData : farm->GetItems(_farmMgr->Locate())) _CreateItem(uData);
    const auto items = _listItem;
    Append(loading, items);
    co_await _CreateAvatars();
    loading.push_back(_myAvatar);
    if (_owner) loading.push_back(_owner);
    Append(loading, _listGuest);
    co_await _WaitUntilReady(loading);

    for (const auto& item : items) _timers->AddEveryOneHoureItemList(item);
    for (const auto& object : loading) _AddDisplay(object);
    _InitPositionMyAvatar();
    _InitPositionOwner();
    _InitPositionGuest();
    _isSetup = true;
    OnSortOrderFlag();
    _WatchOptions();
    SetItemMoveLock(false);
}

Routine FarmItems::_WaitUntilReady(ObjectList objects) {
    // In order, because the first occupant of a cell decides which fences may share it.
    for (const auto& object : objects) co_await Until([&] { return IsGone(object) || object->IsReady(); });
}

Handle<PartsItem> FarmItems::_CreateItem(const Ref<UserFarmItem>& uData) {
    if (!LiesInGrid(*uData)) {
        Log::Warning(
            fmt::format("Item {} lies outside the farm, at ({}, {})", uData->assetId, uData->posX, uData->posY));
        return nullptr;
    }
    _isItemsByAssetStale = true;
    return _listItem.emplace_back(PartsItem::CreateInstance(uData, _farmMgr));
}

void FarmItems::_WatchOptions() {
    const auto isDispHpbar = [] { return GameManager::UserData->Option->isDispHpbar; };
    const auto farmAnimeType = [] { return GameManager::UserData->Option->farmAnimeType; };
    Watch(_farmMgr, isDispHpbar, Bind(this, [this](bool) { _UpdateOtomoHpOnOff(); }));
    Watch(_farmMgr, farmAnimeType, Bind(this, [this](std::uint8_t) { _UpdateFarmAnimeType(); }));
}

void FarmItems::_UpdateOtomoHpOnOff() {
    for (const auto& item : _listItem) item->UpdateOtomoHpOnOff();
}

void FarmItems::_UpdateFarmAnimeType() {
    for (const auto& item : _listItem) item->StartIdleAnimation(false);
}

// ---- Decor

bool FarmItems::_CanExtend() const { return Make<ExtendAreaInfo>(_farmMgr->FarmInfo())->IsItemOk(); }

bool FarmItems::_IsForSale(int areaNo) const {
    return std::ranges::count(_farmMgr->FarmInfo()->extend->farmAreas, areaNo) > 0;
}

std::vector<Handle<PartsFarmObj>> FarmItems::_Decor() const {
    std::vector<Handle<PartsFarmObj>> decor;
    for (const auto& object : _listDisplay) {
        if (object->GetHObjectType() == HObjectItemType::FarmObject) decor.push_back(object.As<PartsFarmObj>());
    }
    return decor;
}

FarmItems::ObjectList FarmItems::_CreateDecor(bool isExtendOk) const {
    ObjectList decor;
    for (const auto& area : _farmMgr->FarmBg->GetFarmObjPartsArea()->areas) {
        if (_farmMgr->FarmMap->IsExtendedArea(area->areaNo)) continue;
        const bool isSignBoard = _IsForSale(area->areaNo);
        decor.push_back(PartsFarmObj::CreateInstance(area, _farmMgr, isSignBoard, isSignBoard && isExtendOk));
    }
    return decor;
}

void FarmItems::_DeleteDecor(const Handle<PartsFarmObj>& obj) {
    RemoveDisplayList(obj);
    obj->Delete();
    obj->Owner()->Destroy();
}

void FarmItems::UpdateFarmExtendAreaObjs(bool isUpdate) {
    if (!_isSetup) return;
    const bool isOk = _CanExtend();
    if (std::exchange(_isExtendOk, isOk) == isOk && !isUpdate) return;
    for (const auto& obj : _Decor()) {
        if (!_IsForSale(obj->GetFarmItemId())) continue;
        obj->AddSignBoard();
        isOk ? obj->AddPossibleExtend() : obj->RemovePossibleExtend();
    }
}

Routine FarmItems::UpdateChangeSeason(Season season) {
    for (const auto& item : _listItem) item->UpdateSeason(season);
    for (const auto& obj : _Decor()) _DeleteDecor(obj);
    const ObjectList decor = _CreateDecor(_CanExtend());
    co_await _WaitUntilReady(decor);
    for (const auto& object : decor) _AddDisplay(object);
    OnSortOrderFlag();
}

// ---- Changes

void FarmItems::UpdateData(const Rows& updateFarmItems, bool isSubFarm) {
    const Changes changes(updateFarmItems, isSubFarm ? UserFarmItemLocate::Farm2 : UserFarmItemLocate::Farm);
    // A new day can have a row for every item, so they are not searched for one by one.
    std::unordered_map<int, Handle<PartsItem>> items;
    for (const auto& item : _listItem) {
        if (!item->IsDelete()) items.try_emplace(item->GetAssetId(), item);
    }

    for (const auto& row : changes.inserts) {
        if (items.try_emplace(row->assetId).second)
            AddItem(Utility::GetUserFarmItem(row->assetId, _farmMgr->IsMyFarm()));
    }
    const Season season = _farmMgr->Season();
    for (const auto& row : changes.updates) {
        const auto item = items[row->assetId];
        if (!item || !item->IsValid()) continue;
        item->UpdateActionData(row, season);
        // The item itself cannot tell: its record has had the new master id since the row was applied.
        if (row->farmItemId) _timers->Refresh(item);
    }
    for (const auto& row : changes.deletes) RemoveItem(items[row->assetId]);
    UpdateFarmExtendAreaObjs(false);
}

void FarmItems::AddItem(const Ref<UserFarmItem>& uData) {
    if (const auto item = uData ? _CreateItem(uData) : nullptr) StartRoutine(item, _DisplayWhenReady(item));
}

Routine FarmItems::_DisplayWhenReady(Handle<PartsItem> item) {
    co_await _WaitUntilReady({item});
    if (!IsGone(item)) _Display(item);
}

void FarmItems::AddPartsItem(const Handle<PartsItem>& item) {
    _listItem.push_back(item);
    _Display(item);
}

void FarmItems::_Display(const Handle<PartsItem>& item) {
    // The items by asset leave out one still loading: a hen placed just now stood beside her unseen by them.
    _isItemsByAssetStale = true;
    _AddDisplay(item);
    _timers->AddEveryOneHoureItemList(item);
    OnSortOrderFlag();
}

void FarmItems::RemoveItem(const Handle<PartsItem>& item) {
    if (!item || item->IsDelete()) return;
    _listRemoveItem.push_back(item);
    item->SetDelete(true);
    _farmMgr->FarmSound->StopItemBgm(item->GetAssetId());
}

void FarmItems::RemoveItemChancel(const Handle<PartsItem>& item) {
    if (std::erase(_listRemoveItem, item) > 0) item->SetDelete(false);
}

void FarmItems::UpdateFarmItemId(int assetId, int farmItemId) {
    if (const auto item = GetItem(assetId)) item->UpdateFarmItemId(farmItemId, _farmMgr->Season());
}

void FarmItems::UpdatePiyoItems() {
    for (const auto& item : _listItem) {
        if (item->GetFarmItem()->Attribute.isPiyoFlg) item->UpdateState();
    }
}

// ---- Lookups

Handle<PartsItem> FarmItems::GetItem(int assetId) const {
    return FirstValid(_listItem, [&](const PartsItem& item) { return item.GetAssetId() == assetId; });
}

Handle<PartsItem> FarmItems::GetItemFromItemId(int farmItemId) const {
    return FirstValid(_listItem, [&](const PartsItem& item) { return item.GetFarmItemId() == farmItemId; });
}

Handle<PartsFarmObj> FarmItems::GetItemFromAreaId(int areaNo) const {
    return FirstValid(_Decor(), [&](const PartsFarmObj& obj) { return obj.GetFarmItemId() == areaNo; });
}

Handle<IItemBase> FarmItems::GetItemBase(int assetId, int farmItemId) const {
    const auto hasIds = [&](const IItemBase& one) {
        return one.GetAssetId() == assetId && one.GetFarmItemId() == farmItemId;
    };
    for (const auto& group : _listDummyItems) {
        if (const auto copy = FirstValid(group, hasIds)) return copy;
    }
    return FirstValid(_listItem, hasIds);
}

// ---- Every frame

void FarmItems::Update() {
    if (!_isSetup) return;
    _RemoveQueued();
    _UpdateViewPoint();
    // By index: the end of an item's animation can add another.
    for (std::size_t i = 0; i < _listItem.size(); ++i) _listItem[i]->ItemUpdate();
    _KeepMyAvatarInView();
    _KeepOpeningClear();
    _KeepToldCropsClear();
}

void FarmItems::LateUpdate() {
    _KeepCursorsOffHint();
    _KeepMarksBehindMyAvatar();
    _KeepAnimalMarksApart();
    _NoteSeenMarks();
}

namespace {

// A figure's box in the world: all its pictures, the marks over it among them. Empty while it draws nothing.
Rect FigureBox(const SceneObject& figure) {
    Rect box;
    for (const auto& renderer : figure.GetComponentsInChildren<Renderer>()) {
        const Rect bounds = renderer->WorldBounds();
        if (bounds.IsEmpty()) continue;
        box = box.IsEmpty() ? bounds : box.Union(bounds);
    }
    return box;
}

std::vector<Rect> ShownFigure(const SceneObject& figure);
Rect ShownBox(const SceneObject& figure, Vec2 at);

// Her box up from her feet: her pictures' frames reach far below them. A rig hides a picture it does not show now
// by moving it far off, so only pictures within the box count.
Rect FromHerFeet(const SceneObject& figure, const Rect& box) {
    float feet = box.Max().y;
    for (const Rect& picture : ShownFigure(figure)) {
        if (picture.Overlaps(box)) feet = std::min(feet, picture.y);
    }
    return feet > box.y && feet < box.Max().y ? Rect::Between({box.x, feet}, box.Max()) : box;
}

bool IsCrop(const PartsItem& item) {
    const auto master = item.GetFarmItem();
    return master && master->Info.itemCategory == FarmItemType::ItemCategoryPlant;
}

// Whether two items' cells touch or lie one cell apart.
bool IsBeside(const PartsItem& one, const PartsItem& other) {
    return one.GetGridX() <= other.GetGridX() + other.GetSizeW() &&
           other.GetGridX() <= one.GetGridX() + one.GetSizeW() &&
           one.GetGridY() <= other.GetGridY() + other.GetSizeH() && other.GetGridY() <= one.GetGridY() + one.GetSizeH();
}

}  // namespace

void FarmItems::KeepItemClearOfFoot(const Handle<PartsItem>& item, float footUnits, float headUnits) {
    if (!item || !item->IsValid()) return;
    auto& camera = *_farmMgr->FarmCamera;
    const Rect figure = FigureBox(*item->Owner());
    if (figure.IsEmpty()) return;
    const Vec2 top = item->GetTopPos();
    const Rect head{top.x, top.y, 0, camera.WorldUnits(headUnits)};
    EndOpening();
    _isMyAvatarKeptInView = false;
    // The mode's tip stands across the view's top, where it would hide the price over an item picked there.
    camera.KeepClearOfFootAndTop(figure.Union(head), footUnits);
}

void FarmItems::KeepMyAvatarClearOfFoot(float footUnits, bool isForWord) {
    if (!_myAvatar || !_myAvatar->IsValid()) return;
    const Rect box = FigureBox(*_myAvatar->Owner());
    if (box.IsEmpty()) return;
    auto& camera = *_farmMgr->FarmCamera;
    // Only where the bar's top crosses her: the player may have moved the view off her, to below the bar.
    const float barHeight = camera.WorldUnits(footUnits);
    const float barTop = camera.CameraMin.y + barHeight;
    if (box.Max().y <= barTop) return;
    auto told = isForWord ? std::move(_toldCrops) : std::vector<int>{};
    EndOpening();
    _toldCrops = std::move(told);
    _isMyAvatarKeptInView = false;
    // Her feet a little above the bar, not standing on its edge.
    constexpr float FeetGap = 8;
    camera.KeepClearOfFoot(FromHerFeet(*_myAvatar->Owner(), box), footUnits + FeetGap);
}

void FarmItems::KeepMyAvatarClearOfTop() {
    if (!_myAvatar || !_myAvatar->IsValid()) return;
    const Rect box = FigureBox(*_myAvatar->Owner());
    if (box.IsEmpty()) return;
    EndOpening();
    _isMyAvatarKeptInView = false;
    _farmMgr->FarmCamera->KeepClear(box);
}

void FarmItems::KeepMyAvatarInView(const Handle<PartsItem>& target) {
    _isMyAvatarKeptInView = true;
    _toldCrops.clear();
    _keptInViewTarget = target;
    _keptInViewBoxes.clear();
    // A field's crops stay where they are while she walks.
    _keptInViewField = target && target->IsValid() && IsCrop(*target) ? _FieldOf(target) : Rect{};
}

void FarmItems::_KeepMyAvatarInView() {
    if (!_isMyAvatarKeptInView) return;
    if (!_myAvatar) return void(_isMyAvatarKeptInView = false);
    // Where she sets out from and where she ends, and what she goes to, as they stand when she sets out: the view
    // moves once, as the answer to the tap that sent her, and then holds still under a player's finger, where it
    // glided on with each of her steps and each hop of the hen she went to.
    if (_keptInViewBoxes.empty()) {
        const Rect box = FigureBox(*_myAvatar->Owner());
        if (box.IsEmpty()) return void(_isMyAvatarKeptInView = false);
        // By what she shows: her pictures' frames are wider than she is, and took her for hidden by the side
        // buttons while she stood well clear of them; her hair a little below the top bar, not touching its edge.
        constexpr float HeadGap = 8;
        const Rect shown = ShownBox(*_myAvatar->Owner(), _myAvatar->GetPos());
        const Rect figure = shown.IsEmpty() ? FromHerFeet(*_myAvatar->Owner(), box)
                                            : Rect{shown.x, shown.y, shown.width, shown.height + HeadGap};
        Rect there = figure;
        if (const auto goal = _myAvatar->GetMoveGoalData()) {
            const Vec2 by = FarmTools::GridToPos(goal->GridX, goal->GridY) - _myAvatar->GetPos();
            there = {figure.x + by.x, figure.y + by.y, figure.width, figure.height};
        }
        const Rect walk = figure.Union(there);
        const bool isTarget = _keptInViewTarget && _keptInViewTarget->IsValid();
        const Rect aimed = isTarget ? FigureBox(*_keptInViewTarget->Owner()) : Rect{};
        // A view that shows her where she goes, and what she goes to, clear of the bars stays still: the player
        // taps crop after crop of a field where each was, and a view that glided on took the next tap elsewhere.
        // Where she sets out from counts for nothing, as she leaves it, unless she walks out of the view from it.
        auto& camera = *_farmMgr->FarmCamera;
        const bool isLeaving = !camera.Shows(there) && !camera.IsClear(walk, true);
        if (!isLeaving && camera.IsClear(there, true) && camera.IsClear(aimed)) {
            _isMyAvatarKeptInView = false;
            _keptInViewTarget = nullptr;
            return;
        }
        // Moved, it takes in the crop's whole field, so that the next crops of it need no move.
        if (isTarget) {
            const Rect target = _keptInViewField.IsEmpty() ? aimed : _keptInViewField;
            if (!target.IsEmpty()) _keptInViewBoxes.push_back(walk.Union(target));
        }
        // She comes first, then where she stands once there; she alone is kept clear of the foot's bar.
        _keptInViewFirstOfHers = _keptInViewBoxes.size();
        _keptInViewBoxes.push_back(walk);
        _keptInViewBoxes.push_back(there);
    }
    if (_farmMgr->FarmCamera->Follow(_keptInViewBoxes, _keptInViewFirstOfHers)) return;
    _isMyAvatarKeptInView = false;
    _keptInViewTarget = nullptr;
    _keptInViewBoxes.clear();
}

namespace {

// How many cells from a figure's an item's cell may lie and its marks still reach over her.
constexpr int MarkReach = 5;
// How far behind her furthest part a mark drawn behind her lies: nearer than the items behind her and their marks.
constexpr float BehindHer = 0.1f;
// How far, in world units, a mark moved aside off her stands from what she shows.
constexpr float AsideGap = 6;
// A mark that stood still so long was seen there, and answers there so long after it left: the player's next tap,
// aimed from what he saw, comes a second or two after her walk took a mark moved off her home, or moved the view.
constexpr std::int64_t MarkSeenFrames = Time::FramesPerSecond * 3 / 10;
constexpr std::int64_t MarkAnswersFrames = Time::FramesPerSecond * 3;
// How far, in pixels, a mark may sway and still stand in one place.
constexpr float MarkDrift = 4;
// How many cells from hers an item's cell may lie and still be drawn across her; the tallest things stand close to
// their cells.
constexpr int HideReach = 6;
// Points a side that a picture of hers is sampled at, where what stands before her may hide it.
constexpr int Samples = 3;
// Further than this from her, in world units, a picture of hers is one that her rig has put aside.
constexpr float FarWorld = 400;

// Where a figure shows in the world, a box for each of its pictures less its blank margins: those are wider than
// she is and reach below her feet, and a box round all of her takes in what lies beside her feet or her face.
// Her own marks and shadow are no part of her.
std::vector<Rect> ShownFigure(const SceneObject& figure) {
    std::vector<Rect> shown;
    for (const auto& part : figure.GetComponentsInChildren<SkeletonAnimation>()) {
        const Affine toWorld = part->Owner()->WorldTransform();
        for (const Rect& picture : part->ShownPictures()) shown.push_back(toWorld.Bounds(picture));
    }
    return shown;
}

// A box round what her pictures show, those her rig has put aside left out; empty while none shows.
Rect ShownBox(const SceneObject& figure, Vec2 at) {
    Rect box;
    for (const Rect& picture : ShownFigure(figure)) {
        if (glm::distance(picture.Center(), at) > FarWorld) continue;
        box = box.IsEmpty() ? picture : box.Union(picture);
    }
    return box;
}

bool Crosses(const Rect& mark, const std::vector<Rect>& figure) {
    return std::ranges::any_of(figure, [&](const Rect& picture) { return mark.Overlaps(picture); });
}

Handle<SpriteRenderer> MarkPicture(const HObject& mark) {
    return mark.Owner()->GetComponentInChildren<SpriteRenderer>();
}

// Where a mark shows in the world: an icon by its picture, a gauge by its bar and frame.
Rect MarkBounds(const Handle<HObject>& mark) {
    if (!mark.As<HObjectHpBar>()) return MarkPicture(*mark)->WorldBounds();
    Rect box;
    for (const auto& picture : mark->Owner()->GetComponentsInChildren<SpriteRenderer>()) {
        const Rect bounds = picture->WorldBounds();
        if (!bounds.IsEmpty()) box = box.IsEmpty() ? bounds : box.Union(bounds);
    }
    return box;
}

}  // namespace

std::vector<Rect> FarmItems::MyAvatarShown() const {
    return _myAvatar && _myAvatar->IsValid() ? ShownFigure(*_myAvatar->Owner()) : std::vector<Rect>{};
}

std::vector<Rect> FarmItems::AvatarShown(const PartsAvatar& avatar) const {
    std::vector<Rect> shown = ShownFigure(*avatar.Owner());
    std::erase_if(shown,
                  [&](const Rect& picture) { return glm::distance(picture.Center(), avatar.GetPos()) > FarWorld; });
    return shown;
}

std::vector<Rect> FarmItems::ItemShown(const PartsItem& item) const { return ShownFigure(*item.Owner()); }

std::vector<Rect> FarmItems::MarksShown() const {
    std::vector<Rect> shown;
    for (const auto& item : _listItem) {
        const auto object = item && item->IsValid() ? item->GetHObject().As<HObjectFarmItem>() : nullptr;
        if (!object) continue;
        for (const auto& mark : object->StateIcons()) {
            if (!mark || !mark->Owner()->IsActive()) continue;
            const auto picture = MarkPicture(*mark);
            if (!picture || !picture->IsEnabled() || picture->color.a <= 0) continue;
            if (const Rect box = MarkBounds(mark); !box.IsEmpty()) shown.push_back(box);
        }
    }
    return shown;
}

std::vector<Rect> FarmItems::PreviewShown() const {
    std::vector<Rect> shown;
    if (!_dummyItem || !_dummyItem->IsValid()) return shown;
    const auto takeIn = [&shown](const Handle<SceneObject>& root) {
        if (!root) return;
        for (const auto& picture : root->GetComponentsInChildren<SpriteRenderer>()) {
            if (const Rect bounds = picture->WorldBounds(); !bounds.IsEmpty()) shown.push_back(bounds);
        }
    };
    if (const auto picture = _dummyItem->GetHObject()) takeIn(picture->Owner());
    if (const auto& grid = _dummyItem->GetGrid()) takeIn(grid->Owner());
    return shown;
}

bool FarmItems::_IsPreviewHiddenAt(const Footprint& cells) const {
    // Nine points across each cell's diamond, and the place half a cell above its middle where a bag's sign or a low
    // thing's top shows: a bed of sunflowers beside a plot covered its left square, not its middle.
    std::vector<Vec2> points;
    for (int y = cells.y; y <= cells.LastY(); ++y) {
        for (int x = cells.x; x <= cells.LastX(); ++x) {
            const Vec2 middle = FarmTools::GridToPos(x, y);
            for (const float u : {-1 / 3.f, 0.f, 1 / 3.f}) {
                for (const float v : {-1 / 3.f, 0.f, 1 / 3.f})
                    points.push_back(middle + Vec2((u + v) * FarmType::GridHarfW, (v - u) * FarmType::GridHarfH));
            }
            points.push_back(middle + Vec2(0, FarmType::GridHarfH));
        }
    }
    return std::ranges::any_of(_listItem, [&](const Handle<PartsItem>& item) {
        if (!item || !item->IsValid()) return false;
        if (const auto object = item->GetHObject().As<HObjectFarmItem>()) {
            for (const auto& mark : object->StateIcons()) {
                if (!mark || !MarkPicture(*mark)) continue;
                const Rect box = MarkBounds(mark);
                if (std::ranges::any_of(points, [&](Vec2 point) { return box.Contains(point); })) return true;
            }
        }
        const Footprint its = item->GetFootprint();
        if (item->IsGround() || (its.x <= cells.LastX() && its.y <= cells.LastY())) return false;
        const auto box = item->GetViewBox();
        if (box.kind != IItemBase::ViewBox::Kind::Corners) return false;
        return std::ranges::any_of(points, [&](Vec2 point) {
            const bool isWithin =
                box.from.x <= point.x && point.x <= box.to.x && box.from.y <= point.y && point.y <= box.to.y;
            const Vec2 offset = item->GetPos() - point;
            return isWithin && item->IsHit(offset.x, offset.y);
        });
    });
}

bool FarmItems::_IsPreviewMarkedAt(const PartsItemDummy& preview, int gridX, int gridY,
                                   const std::vector<Rect>& marks) const {
    const Vec2 shift =
        FarmTools::GridToPos(gridX, gridY) - FarmTools::GridToPos(preview.GetGridX(), preview.GetGridY());
    std::vector<Rect> there;
    for (const Rect& picture : PreviewShown())
        there.push_back({picture.x + shift.x, picture.y + shift.y, picture.width, picture.height});
    // Its squares too, which come a frame or two after its picture: each cell's diamond by its box.
    const Footprint cells = Footprint::Of(gridX, gridY, preview.IsFlip(), preview.GetSizeW(), preview.GetSizeH());
    for (int y = cells.y; y <= cells.LastY(); ++y) {
        for (int x = cells.x; x <= cells.LastX(); ++x) {
            const Vec2 middle = FarmTools::GridToPos(x, y);
            there.push_back({middle.x - FarmType::GridHarfW, middle.y - FarmType::GridHarfH, 2.f * FarmType::GridHarfW,
                             2.f * FarmType::GridHarfH});
        }
    }
    return std::ranges::any_of(there, [&](const Rect& part) {
        return std::ranges::any_of(marks, [&](const Rect& mark) { return mark.Overlaps(part); });
    });
}

int FarmItems::MyAvatarHiddenAt(int gridX, int gridY) {
    return _myAvatar && _myAvatar->IsValid() ? AvatarHiddenAt(*_myAvatar, gridX, gridY, Samples) : 0;
}

int FarmItems::AvatarHiddenAt(const PartsAvatar& avatar, int gridX, int gridY, int samples) {
    const Vec2 here = avatar.GetPos();
    const Vec2 shift =
        FarmTools::GridToPosItem(gridX, gridY, avatar.GetSizeW(), avatar.GetSizeH(), avatar.IsFlip()) - here;
    DepthKey her = DepthKey::Of(avatar, 0);
    her.x1 = static_cast<std::int16_t>(gridX + her.x1 - her.x0);
    her.y1 = static_cast<std::int16_t>(gridY + her.y1 - her.y0);
    her.x0 = static_cast<std::int16_t>(gridX);
    her.y0 = static_cast<std::int16_t>(gridY);

    // What would be drawn in front of her there: each item's pictures, its marks among them.
    struct Front {
        Handle<PartsItem> item;
        Rect body;
        std::vector<Rect> marks;
    };
    std::vector<Front> front;
    for (const auto& item : _ItemsNear(gridX, gridY, HideReach)) {
        if (DepthSort::Compare(DepthKey::Of(*item, 0), her) >= 0) continue;
        Front drawn{item, {}, {}};
        for (const auto& picture : item->Owner()->GetComponentsInChildren<MeshRenderer>()) {
            const Rect bounds = picture->WorldBounds();
            if (!bounds.IsEmpty()) drawn.body = drawn.body.IsEmpty() ? bounds : drawn.body.Union(bounds);
        }
        if (const auto object = item->GetHObject().As<HObjectFarmItem>()) {
            for (const auto& mark : object->StateIcons()) {
                if (mark && MarkPicture(*mark)) drawn.marks.push_back(MarkBounds(mark));
            }
        }
        front.push_back(std::move(drawn));
    }
    // A crop or its marks over her legs are the field she works in; a planter, a bench or an animal drawn across her
    // stands in her way, and a cell beside the crop that only the field hides comes first.
    const auto hiddenBy = [&](Vec2 point) {
        int most = 0;
        for (const Front& drawn : front) {
            if (Crosses(Rect{point.x, point.y, 0.01f, 0.01f}, drawn.marks)) most = std::max(most, 1);
            if (!drawn.body.Contains(point)) continue;
            const Vec2 offset = drawn.item->GetPos() - point;
            if (drawn.item->IsHit(offset.x, offset.y)) most = std::max(most, IsCrop(*drawn.item) ? 1 : ThingWeight);
        }
        return most;
    };

    // Her pictures sampled a few points each; a rig moves a picture it does not show now far off her.
    int hidden = 0;
    for (const Rect& picture : ShownFigure(*avatar.Owner())) {
        if (glm::distance(picture.Center(), here) > FarWorld) continue;
        for (int i = 0; i < samples; ++i) {
            for (int j = 0; j < samples; ++j) {
                const Vec2 point{picture.x + (i + 0.5f) / samples * picture.width,
                                 picture.y + (j + 0.5f) / samples * picture.height};
                hidden += hiddenBy(point + shift);
            }
        }
    }
    return hidden;
}

int FarmItems::MyAvatarCoversAt(int gridX, int gridY, const PartsItem& item) {
    if (!_myAvatar || !_myAvatar->IsValid() || !item.IsValid()) return 0;
    DepthKey her = DepthKey::Of(*_myAvatar, 0);
    her.x1 = static_cast<std::int16_t>(gridX + her.x1 - her.x0);
    her.y1 = static_cast<std::int16_t>(gridY + her.y1 - her.y0);
    her.x0 = static_cast<std::int16_t>(gridX);
    her.y0 = static_cast<std::int16_t>(gridY);
    // Drawn in front of her, it shows over her wherever she stands.
    if (DepthSort::Compare(DepthKey::Of(item, 0), her) < 0) return 0;

    const Vec2 here = _myAvatar->GetPos();
    const Vec2 shift =
        FarmTools::GridToPosItem(gridX, gridY, _myAvatar->GetSizeW(), _myAvatar->GetSizeH(), _myAvatar->IsFlip()) -
        here;
    std::vector<Rect> figure;
    for (const Rect& picture : ShownFigure(*_myAvatar->Owner())) {
        if (glm::distance(picture.Center(), here) <= FarWorld)
            figure.push_back({picture.x + shift.x, picture.y + shift.y, picture.width, picture.height});
    }
    int covered = 0;
    for (const auto& picture : item.Owner()->GetComponentsInChildren<MeshRenderer>()) {
        const Rect bounds = picture->WorldBounds();
        if (bounds.IsEmpty()) continue;
        for (int i = 0; i < Samples; ++i) {
            for (int j = 0; j < Samples; ++j) {
                const Vec2 point{bounds.x + (i + 0.5f) / Samples * bounds.width,
                                 bounds.y + (j + 0.5f) / Samples * bounds.height};
                if (std::ranges::any_of(figure, [&](const Rect& shown) { return shown.Contains(point); })) ++covered;
            }
        }
    }
    return covered;
}

std::vector<Handle<PartsItem>> FarmItems::_ItemsNearMyAvatar(int reach) {
    return _ItemsNear(_myAvatar->GetGridX(), _myAvatar->GetGridY(), reach);
}

bool FarmItems::IsFlatAt(int gridX, int gridY) {
    const GridData* cell = _farmMgr->FarmMap->GetGrid(gridX, gridY);
    if (!cell || cell->Items().empty()) return false;
    const auto near = _ItemsNear(gridX, gridY, 0);
    return CountOf(near) == CountOf(cell->Items()) &&
           std::ranges::all_of(near, [](const Handle<PartsItem>& item) { return item->IsGround(); });
}

std::vector<Handle<PartsItem>> FarmItems::_ItemsNear(int x, int y, int reach) {
    if (std::exchange(_isItemsByAssetStale, false)) {
        _itemsByAsset.clear();
        for (const auto& item : _listItem) {
            if (item && item->IsValid() && !item->IsDelete()) _itemsByAsset.try_emplace(item->GetAssetId(), item);
        }
    }
    std::vector<Handle<PartsItem>> near;
    for (int cellY = y - reach; cellY <= y + reach; ++cellY) {
        for (int cellX = x - reach; cellX <= x + reach; ++cellX) {
            const GridData* cell = _farmMgr->FarmMap->GetGrid(cellX, cellY);
            if (!cell) continue;
            for (const GridItemData& occupant : cell->Items()) {
                // Avatars' ids are negative, and previews are not among the items.
                const auto found = _itemsByAsset.find(occupant.AssetId);
                if (found == _itemsByAsset.end()) continue;
                const auto& item = found->second;
                if (!item || !item->IsValid() || std::ranges::count(near, item) > 0) continue;
                near.push_back(item);
            }
        }
    }
    return near;
}

void FarmItems::_KeepMarksBehindMyAvatar() {
    // The depth each mark has on its item, whether it lies behind her now or not.
    const auto ownDepth = [&](const Handle<HObject>& mark) {
        const auto kept = std::ranges::find(_marksBehind, mark, &MarkBehind::mark);
        return kept == _marksBehind.end() ? mark->Depth() : kept->depth;
    };
    // Each frame from where the marks stand on their items, as they move with them; last moved first, since a mark
    // moved off her may have stepped again off another's.
    const std::vector<MarkAside> aside = std::exchange(_marksAside, {});
    for (auto moved = aside.rbegin(); moved != aside.rend(); ++moved) {
        if (moved->picture) moved->picture->SetLocalPosition(moved->local);
    }
    for (const auto& picture : std::exchange(_gaugesHidden, {})) {
        if (picture) picture->SetEnabled(true);
    }
    std::vector<MarkBehind> behind;
    float furthest = -std::numeric_limits<float>::infinity();
    if (_myAvatar && _myAvatar->IsValid()) {
        const std::vector<Rect> figure = ShownFigure(*_myAvatar->Owner());
        const Rect shown = ShownBox(*_myAvatar->Owner(), _myAvatar->GetPos());
        // Where each mark near her stands, and those that cross her.
        std::vector<std::pair<Handle<HObject>, Rect>> placed;
        std::vector<std::size_t> across;
        // A mark nearer than her furthest part is drawn over her.
        for (const auto& renderer : _myAvatar->Owner()->GetComponentsInChildren<Renderer>())
            furthest = std::max(furthest, renderer->Owner()->Position().z);
        for (const auto& item : figure.empty() ? std::vector<Handle<PartsItem>>{} : _ItemsNearMyAvatar(MarkReach)) {
            const auto drawn = item->GetHObject().As<HObjectFarmItem>();
            if (!drawn) continue;
            // A companion's gauge floats over it as its icons do.
            std::vector<Handle<HObject>> marks(drawn->StateIcons().begin(), drawn->StateIcons().end());
            if (drawn->HpBar()) marks.push_back(drawn->HpBar());
            // One taken away as she waters or harvests shrinks where it stood, still over her unless kept behind.
            for (const auto& leaving : drawn->LeavingIcons()) marks.push_back(leaving);
            for (const auto& mark : marks) {
                if (!mark || !MarkPicture(*mark)) continue;
                const float depth = ownDepth(mark);
                const float z = mark->Owner()->Position().z - mark->Depth() + depth;
                const Rect bounds = MarkBounds(mark);
                if (z < furthest && Crosses(bounds, figure)) behind.push_back({mark, depth});
                const Rect near{bounds.x - AsideGap, bounds.y - AsideGap, bounds.width + 2 * AsideGap,
                                bounds.height + 2 * AsideGap};
                if (!shown.IsEmpty() && !bounds.IsEmpty() && Crosses(near, figure)) across.push_back(placed.size());
                placed.emplace_back(mark, bounds);
            }
        }
        // Drawn behind her, a mark still peeks round her hair or her hand as if it lay on her: it steps aside off
        // her, where it lies on the fewest other marks, else the nearest way.
        for (const std::size_t index : across) {
            auto& [mark, bounds] = placed[index];
            // A companion's gauge that would lie on her is hidden until it has gone from her: moved aside, it lay
            // away from its companion on the balloons beside her.
            if (mark.As<HObjectHpBar>()) {
                for (const auto& picture : mark->Owner()->GetComponentsInChildren<SpriteRenderer>()) {
                    if (!picture->IsEnabled()) continue;
                    picture->SetEnabled(false);
                    _gaugesHidden.push_back(picture);
                }
                bounds = {};
                continue;
            }
            // The farm's bars and buttons count above any mark: one moved under Raid and Event was lost there.
            constexpr std::ptrdiff_t UnderFrame = 1000;
            const auto onOthers = [&](float shift) {
                const Rect moved{bounds.x + shift, bounds.y, bounds.width, bounds.height};
                return std::ranges::count_if(placed,
                                             [&](const auto& other) {
                                                 return other.first != mark && !other.second.IsEmpty() &&
                                                        other.second.Overlaps(moved);
                                             }) +
                       (_farmMgr->FarmCamera->IsClear(moved) ? 0 : UnderFrame);
            };
            // Beside her on either side, or one further out beside a mark already there.
            const float left = shown.x - AsideGap - bounds.Max().x;
            const float right = shown.Max().x + AsideGap - bounds.x;
            const float further = bounds.width + AsideGap;
            float shift = left;
            auto fewest = onOthers(left);
            for (const float tried : {right, left - further, right + further}) {
                const auto on = onOthers(tried);
                if (on < fewest || (on == fewest && std::abs(tried) < std::abs(shift))) {
                    shift = tried;
                    fewest = on;
                }
            }
            for (const auto& picture : mark->Owner()->Children()) {
                _marksAside.push_back({picture, picture->LocalPosition()});
                picture->SetPosition(picture->Position() + Vec3(shift, 0, 0));
            }
            bounds.x += shift;
        }
    }
    for (const MarkBehind& kept : _marksBehind) {
        if (kept.mark && std::ranges::find(behind, kept.mark, &MarkBehind::mark) == behind.end())
            kept.mark->SetDepth(kept.depth);
    }
    // Her depth follows her walk and the sort, so it is looked at every frame.
    for (const MarkBehind& mark : behind) {
        const float depth = mark.mark->Depth() + furthest + BehindHer - mark.mark->Owner()->Position().z;
        if (std::abs(depth - mark.mark->Depth()) > 1e-4f) mark.mark->SetDepth(depth);
    }
    _marksBehind = std::move(behind);
}

void FarmItems::_NoteSeenMarks() {
    const std::int64_t frame = Time::Frame();
    std::erase_if(_seenMarks, [frame](const SeenMark& seen) {
        return !seen.item || !seen.item->IsValid() || !seen.mark || frame - seen.until > MarkAnswersFrames;
    });
    const auto camera = _farmMgr->FarmCamera->TargetCamera();
    if (!camera) return;
    for (const auto& item : _listItem) {
        if (!item || !item->IsValid()) continue;
        const auto drawn = item->GetHObject().As<HObjectFarmItem>();
        if (!drawn) continue;
        for (const auto& mark : drawn->StateIcons()) {
            if (!mark || !mark->Owner()->IsActive() || !MarkPicture(*mark)) continue;
            const Rect world = MarkBounds(mark);
            if (world.IsEmpty()) continue;
            const Vec2 a = camera->WorldToScreenPoint(world.Min());
            const Vec2 b = camera->WorldToScreenPoint(world.Max());
            const Rect onScreen{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
            const auto same = std::ranges::find_if(_seenMarks, [&](const SeenMark& seen) {
                return seen.mark == mark && seen.until == frame - 1 &&
                       std::abs(seen.onScreen.x - onScreen.x) < MarkDrift &&
                       std::abs(seen.onScreen.y - onScreen.y) < MarkDrift;
            });
            if (same != _seenMarks.end())
                same->until = frame;
            else
                _seenMarks.push_back({item, mark, onScreen, frame, frame});
        }
    }
    // Only what stood still long enough is kept past its moving on.
    std::erase_if(_seenMarks, [frame](const SeenMark& seen) {
        return seen.until < frame && seen.until - seen.since < MarkSeenFrames;
    });
}

Handle<IItemBase> FarmItems::MarkSeenAt(Vec2 screenPosition) const {
    const std::int64_t frame = Time::Frame();
    for (auto seen = _seenMarks.rbegin(); seen != _seenMarks.rend(); ++seen) {
        // Still standing there, it answers for itself.
        if (seen->until >= frame - 1 || seen->until - seen->since < MarkSeenFrames) continue;
        if (!seen->item || !seen->item->IsValid() || !seen->mark || !seen->mark->Owner()->IsActive()) continue;
        // Gone from its crop, watered or harvested, it asks for nothing more.
        const auto drawn = seen->item->GetHObject().As<HObjectFarmItem>();
        if (!drawn || std::ranges::find(drawn->StateIcons(), seen->mark) == drawn->StateIcons().end()) continue;
        if (seen->onScreen.Contains(screenPosition)) return seen->item;
    }
    return nullptr;
}

// Hens that stand together in a pen raise their eggs' balloons on one another, so one egg's picture hid the
// other's. Eggs first, then in the farm's order, so that the same one gives way from frame to frame as they walk past
// each other, each that lies on one already placed steps sideways, as little as it may while its middle
// stays over its own animal, else up over the others, clear of her and of the frame's bars; where none of that is
// clear it stays. After the marks moved off her, whose places count.
void FarmItems::_KeepAnimalMarksApart() {
    auto& camera = *_farmMgr->FarmCamera;
    struct Balloon {
        Handle<HObject> mark;
        Rect bounds;
        // What the animal shows under it, across which its middle may move.
        Rect over;
        // A tap takes what it shows, as an egg.
        bool isTaken = false;
    };
    std::vector<Balloon> balloons;
    for (const auto& item : _listItem) {
        if (!item || !item->IsValid() || item->IsDelete()) continue;
        const auto master = item->GetFarmItem();
        if (!master || master->Info.itemCategory != Types::Master::FarmItemType::ItemCategoryAnimal) continue;
        const auto drawn = item->GetHObject().As<HObjectFarmItem>();
        if (!drawn) continue;
        for (const auto& mark : drawn->StateIcons()) {
            if (!mark || !mark->Owner()->IsActive() || !MarkPicture(*mark)) continue;
            const Rect bounds = MarkBounds(mark);
            if (bounds.IsEmpty() || !camera.Shows(bounds)) continue;
            balloons.push_back(
                {mark, bounds, ShownBox(*item->Owner(), item->GetPos()),
                 mark->StateIcon() == Parts::StateIcon::Egg || mark->StateIcon() == Parts::StateIcon::Milk});
        }
    }
    if (balloons.size() < 2) return;
    // An egg stays where the player aims at it, and a chick's word of its growth gives way.
    std::ranges::stable_partition(balloons, [](const Balloon& balloon) { return balloon.isTaken; });
    const Rect her = _myAvatar && _myAvatar->IsValid() ? ShownBox(*_myAvatar->Owner(), _myAvatar->GetPos()) : Rect{};
    std::vector<Rect> placed;
    for (Balloon& balloon : balloons) {
        const Rect& at = balloon.bounds;
        const auto onOthers = [&](const Rect& moved) {
            return std::ranges::any_of(placed, [&](const Rect& other) { return other.Overlaps(moved); });
        };
        if (!onOthers(at)) {
            placed.push_back(at);
            continue;
        }
        const bool wasOnHer = !her.IsEmpty() && her.Overlaps(at);
        const auto isClear = [&](Vec2 shift) {
            const Rect moved{at.x + shift.x, at.y + shift.y, at.width, at.height};
            return !onOthers(moved) && (wasOnHer || her.IsEmpty() || !her.Overlaps(moved)) && camera.IsClear(moved);
        };
        const auto staysOver = [&](float sideways) {
            const float middle = at.Center().x + sideways;
            return balloon.over.IsEmpty() || (middle >= balloon.over.x && middle <= balloon.over.Max().x);
        };
        std::vector<float> aside;
        for (const Rect& other : placed) {
            if (!other.Overlaps(at)) continue;
            aside.push_back(other.Max().x + AsideGap - at.x);
            aside.push_back(other.x - AsideGap - at.Max().x);
        }
        std::ranges::stable_sort(aside, {}, [](float sideways) { return std::abs(sideways); });
        std::optional<Vec2> shift;
        for (const float sideways : aside) {
            if (staysOver(sideways) && isClear({sideways, 0})) {
                shift = Vec2(sideways, 0);
                break;
            }
        }
        // Up over whichever it still lies on, one above another as the eggs of a huddle.
        for (Vec2 up{0, 0}; !shift && up.y < at.height * static_cast<float>(placed.size() + 1);) {
            const Rect moved{at.x, at.y + up.y, at.width, at.height};
            float above = up.y;
            for (const Rect& other : placed) {
                if (other.Overlaps(moved)) above = std::max(above, other.Max().y + AsideGap - at.y);
            }
            if (above == up.y) {
                if (up.y > 0 && isClear(up)) shift = up;
                break;
            }
            up.y = above;
        }
        if (!shift) {
            placed.push_back(at);
            continue;
        }
        for (const auto& picture : balloon.mark->Owner()->Children()) {
            _marksAside.push_back({picture, picture->LocalPosition()});
            picture->SetPosition(picture->Position() + Vec3(shift->x, shift->y, 0));
        }
        placed.push_back({at.x + shift->x, at.y + shift->y, at.width, at.height});
    }
}

void FarmItems::KeepMyAvatarClearOfSides() {
    if (_myAvatar) _farmMgr->FarmCamera->KeepClearOfSides(FigureBox(*_myAvatar->Owner()));
}

void FarmItems::KeepMyAvatarInSightBeside(const Rect& shown) {
    if (!_myAvatar || !_myAvatar->IsValid()) return;
    auto& camera = *_farmMgr->FarmCamera;
    const Rect box = FigureBox(*_myAvatar->Owner());
    const Rect figure = ShownBox(*_myAvatar->Owner(), _myAvatar->GetPos());
    if (box.IsEmpty() || figure.IsEmpty()) return;
    // Her hair a little below the top bar, not touching its edge, as a walk keeps her.
    constexpr float HeadGap = 8;
    const Vec2 shift = camera.ShiftToShow({figure.x, figure.y, figure.width, figure.height + HeadGap});
    if (shift == Vec2(0)) return;
    if (camera.IsClearAfterPan(shown, shift) && camera.IsClearAfterPan(figure, shift)) return camera.Pan(shift);
    camera.KeepClearOfSides(box);
}

Handle<PartsItem> FarmItems::NewestOfKind(int farmItemId) const {
    Handle<PartsItem> newest;
    for (const auto& item : _listItem) {
        if (!item || !item->IsValid() || item->GetFarmItemId() != farmItemId) continue;
        if (!newest || item->GetAssetId() > newest->GetAssetId()) newest = item;
    }
    return newest;
}

std::vector<Rect> FarmItems::TourSight(const PartsItem& wanderer) const {
    const auto& isTour = Registry::Get(Keys::IsTutorialMode);
    if (!_farmMgr->IsMyFarm() || !isTour || !isTour()) return {};
    std::vector<Rect> sight;
    // As the tour frames it: the item's box about its place, which the frame is drawn a little outside.
    constexpr float FrameOutset = 12;
    const auto& framedTarget = Registry::Get(Keys::TutorialFramedTarget);
    const auto framed = framedTarget ? framedTarget().As<PartsItem>() : nullptr;
    if (framed && framed.Get() != &wanderer && framed->IsValid() && framed->GetHObject()) {
        const Vec2 place(framed->Owner()->Position());
        const Vec2 half = framed->GetHObject()->GetBounds().Size() / 2.f + FrameOutset;
        sight.push_back(Rect::Between(place - half, place + half));
    }
    // What its later steps frame, before they come: after the new day the dog stood in the ripe carrots' frame as it
    // came, and walked out of it only as the player read the words.
    const auto& targetsAhead = Registry::Get(Keys::TourFarmTargetsAhead);
    for (const int id : targetsAhead ? targetsAhead() : std::vector<int>{}) {
        const auto ahead = NewestOfKind(id);
        if (!ahead || ahead.Get() == &wanderer || ahead == framed || !ahead->GetHObject()) continue;
        const Vec2 place(ahead->Owner()->Position());
        const Vec2 half = ahead->GetHObject()->GetBounds().Size() / 2.f + FrameOutset;
        sight.push_back(Rect::Between(place - half, place + half));
    }
    if (_myAvatar && _myAvatar->IsValid()) {
        const Vec2 at = _myAvatar->GetPos();
        if (const Rect her = ShownBox(*_myAvatar->Owner(), at); !her.IsEmpty()) {
            sight.push_back(her);
            // And where she walks on to the field she works: she walked into the dog on her way.
            for (const auto& cell : _myAvatar->GetMoveAhead()) {
                const Vec2 there = FarmTools::GridToPosItem(cell->GridX, cell->GridY, 1, 1, cell->Flip);
                sight.push_back({her.x + there.x - at.x, her.y + there.y - at.y, her.width, her.height});
            }
        }
    }
    // The seeds that it asks her to set down, wherever she drags them: the dog stood on their squares.
    for (const Rect& preview : PreviewShown()) sight.push_back(preview);
    return sight;
}

std::vector<Rect> FarmItems::VisitorSight(const PartsItem& wanderer, int gridX, int gridY, bool flip) const {
    if (_farmMgr->IsMyFarm() || !_myAvatar || !_myAvatar->IsValid()) return {};
    const PartsAvatar& visitor = *_myAvatar;
    const Rect shown = ShownBox(*visitor.Owner(), visitor.GetPos());
    if (shown.IsEmpty()) return {};
    const Footprint cells = Footprint::Of(gridX, gridY, flip, wanderer.GetSizeW(), wanderer.GetSizeH());
    DepthKey there = DepthKey::Of(wanderer, 0);
    there.x0 = static_cast<std::int16_t>(cells.x);
    there.y0 = static_cast<std::int16_t>(cells.y);
    there.x1 = static_cast<std::int16_t>(cells.x + cells.w);
    there.y1 = static_cast<std::int16_t>(cells.y + cells.h);
    const bool isHere = gridX == wanderer.GetGridX() && gridY == wanderer.GetGridY() && flip == wanderer.IsFlip();
    const bool isDrawnInFront = isHere && wanderer.GetHObject() && visitor.GetHObject() &&
                                wanderer.GetHObject()->Depth() < visitor.GetHObject()->Depth();
    // Behind him it only peeks round him, as whatever stands behind does. Where it stands now, the drawing's order
    // counts too: it may still stand in front of him as it was drawn before his last step.
    std::vector<Rect> sight;
    const auto keepOff = [&](int hisX, int hisY, const Rect& box, bool isNow) {
        DepthKey his = DepthKey::Of(visitor, 0);
        his.x1 = static_cast<std::int16_t>(hisX + his.x1 - his.x0);
        his.y1 = static_cast<std::int16_t>(hisY + his.y1 - his.y0);
        his.x0 = static_cast<std::int16_t>(hisX);
        his.y0 = static_cast<std::int16_t>(hisY);
        if ((isNow && isDrawnInFront) || DepthSort::Compare(there, his) < 0) sight.push_back(box);
    };
    keepOff(visitor.GetGridX(), visitor.GetGridY(), shown, true);
    // And where he is walking to: it stepped out of his way onto the cell in front of where he stopped.
    if (const auto goal = visitor.GetMoveGoalData();
        goal && (goal->GridX != visitor.GetGridX() || goal->GridY != visitor.GetGridY())) {
        const Vec2 shift = FarmTools::GridToPosItem(goal->GridX, goal->GridY, visitor.GetSizeW(), visitor.GetSizeH(),
                                                    visitor.IsFlip()) -
                           visitor.GetPos();
        keepOff(goal->GridX, goal->GridY, {shown.x + shift.x, shown.y + shift.y, shown.width, shown.height}, false);
    }
    return sight;
}

void FarmItems::_KeepCursorsOffHint() {
    const auto frame = _farmMgr->FarmFrame;
    const auto modeMenu = frame ? frame->UIModeMenu() : nullptr;
    const Rect screen = modeMenu && _farmMgr->FarmCamera ? modeMenu->HintOnScreen() : Rect{};
    Rect hint;
    if (!screen.IsEmpty()) {
        const auto& camera = *_farmMgr->FarmCamera;
        hint = Rect::Between(camera.ScreenToWorldPoint(screen.Min()), camera.ScreenToWorldPoint(screen.Max()));
    }
    for (const auto& decor : _Decor()) decor->KeepCursorOff(hint);
}

std::vector<Rect> FarmItems::FrameSight() const {
    return _farmMgr->FarmCamera ? _farmMgr->FarmCamera->RightColumn() : std::vector<Rect>{};
}

Rect FarmItems::FigureAt(const PartsItem& item, int gridX, int gridY, bool flip) const {
    Rect box = FigureBox(*item.Owner());
    if (box.IsEmpty() || !item.GetHObject()) return {};
    const Vec2 from = item.GetHObject()->GetPosition();
    const Vec2 to = FarmTools::GridToPosItem(gridX, gridY, item.GetSizeW(), item.GetSizeH(), flip);
    if (flip != item.IsFlip()) box.x = 2 * from.x - box.Max().x;
    return {box.x + to.x - from.x, box.y + to.y - from.y, box.width, box.height};
}

void FarmItems::_KeepOpeningClear() {
    if (_openingFrames == 0) return;
    --_openingFrames;
    // She stands in the middle of the view; it moves only for a field under the frame.
    const Rect field = _FieldNearMyAvatar();
    auto& camera = *_farmMgr->FarmCamera;
    if (field.IsEmpty() || camera.IsClear(field)) return;
    // Both when they fit together; she comes first.
    const Rect figure = FigureBox(*_myAvatar->Owner());
    camera.KeepClear(figure.IsEmpty() ? field : field.Union(figure));
    camera.KeepClear(figure);
}

void FarmItems::KeepToldCropsClear(std::vector<int> assetIds) {
    _toldCrops = std::move(assetIds);
    _toldCropsFrames = ToldCropsFrames;
    _isMyAvatarKeptInView = false;
}

std::vector<Rect> FarmItems::ToldCropsShown() const {
    std::vector<Rect> shown;
    for (const int assetId : _toldCrops) {
        const auto crop = GetItem(assetId);
        if (!crop || !crop->IsValid()) continue;
        if (const Rect box = FigureBox(*crop->Owner()); !box.IsEmpty()) shown.push_back(box);
    }
    return shown;
}

void FarmItems::_KeepToldCropsClear() {
    if (_toldCrops.empty()) return;
    if (--_toldCropsFrames <= 0) return _toldCrops.clear();
    auto& camera = *_farmMgr->FarmCamera;
    // A crop that ripens is drawn anew, and its sign pops in later: each frame looks at what shows now. Those the
    // view leaves out stay so, where the player looks at another part of the farm.
    std::vector<Rect> boxes;
    for (const int assetId : _toldCrops) {
        const auto crop = GetItem(assetId);
        if (!crop || !crop->IsValid()) continue;
        if (const Rect box = FigureBox(*crop->Owner()); !box.IsEmpty() && camera.Shows(box)) boxes.push_back(box);
    }
    if (boxes.empty()) return;
    const Rect room = camera.ViewCentredOn(camera.TargetCamera()->Owner()->LocalPosition()).clear;
    std::ranges::sort(boxes, {}, [&](const Rect& box) { return glm::distance(box.Center(), room.Center()); });
    // As many as the clear part of the view holds whole, the nearest first: the rest stay where the player finds them.
    Rect told = boxes.front();
    for (const Rect& box : boxes) {
        const Rect both = told.Union(box);
        if (both.width <= room.width && both.height <= room.height) told = both;
    }
    if (const Vec2 shift = camera.ShiftToShow(told); shift != Vec2(0)) camera.Pan(shift);
    if (!_myAvatar || !_myAvatar->IsValid()) return;
    const Rect figure = ShownBox(*_myAvatar->Owner(), _myAvatar->GetPos());
    if (figure.IsEmpty() || !camera.Shows(figure)) return;
    const Vec2 shift = camera.ShiftToShow(figure);
    if (shift != Vec2(0) && camera.IsClearAfterPan(told, shift) && camera.IsClearAfterPan(figure, shift))
        camera.Pan(shift);
}

void FarmItems::KeepMyAvatarClearOfFrame() {
    if (!_myAvatar || !_myAvatar->IsValid()) return;
    auto& camera = *_farmMgr->FarmCamera;
    const Rect figure = ShownBox(*_myAvatar->Owner(), _myAvatar->GetPos());
    if (figure.IsEmpty() || !camera.Shows(figure)) return;
    EndOpening();
    _isMyAvatarKeptInView = false;
    // A little inside the open part, not touching the edge of a button.
    constexpr float Gap = 8;
    camera.Pan(
        camera.ShiftToShow({figure.x - Gap, figure.y - Gap, figure.width + 2 * Gap, figure.height + 2 * Gap}, true));
}

Rect FarmItems::_FieldNearMyAvatar() const {
    if (!_myAvatar) return {};
    std::vector<Handle<PartsItem>> crops;
    for (const auto& item : _listItem) {
        if (item && item->IsValid() && IsCrop(*item)) crops.push_back(item);
    }
    if (crops.empty()) return {};
    const auto distance = [&](const Handle<PartsItem>& crop) {
        return FarmTools::CalcCost(crop->GetGridX(), crop->GetGridY(), _myAvatar->GetGridX(), _myAvatar->GetGridY());
    };
    return _FieldOf(*std::ranges::min_element(crops, {}, distance));
}

Rect FarmItems::_FieldOf(const Handle<PartsItem>& first) const {
    // More than a view can show whole, and the search would take a long frame on a farm of crops.
    constexpr std::size_t MostCrops = 64;
    std::vector<Handle<PartsItem>> crops;
    for (const auto& item : _listItem) {
        if (item && item != first && item->IsValid() && IsCrop(*item)) crops.push_back(item);
    }
    std::vector<Handle<PartsItem>> field{first};
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto joins = [&](const Handle<PartsItem>& crop) { return IsBeside(*field[i], *crop); };
        for (const auto& crop : crops) {
            if (joins(crop)) field.push_back(crop);
        }
        std::erase_if(crops, joins);
        if (field.size() > MostCrops) return {};
    }
    Rect box;
    for (const auto& crop : field) {
        const Rect drawn = FigureBox(*crop->Owner());
        if (!drawn.IsEmpty()) box = box.IsEmpty() ? drawn : box.Union(drawn);
    }
    return box;
}

std::vector<Rect> FarmItems::_CropBoxes() const {
    std::vector<Rect> boxes;
    for (const auto& item : _listItem) {
        if (!item || !item->IsValid() || !IsCrop(*item)) continue;
        if (const Rect box = FigureBox(*item->Owner()); !box.IsEmpty()) boxes.push_back(box);
    }
    return boxes;
}

int FarmItems::_UnderFrameAt(const PartsAvatar& avatar, PositionInt16 cell, const std::vector<Rect>& crops,
                             const Rect& her) {
    const Vec2 there = FarmTools::GridToPosItem(cell.x, cell.y, avatar.GetSizeW(), avatar.GetSizeH(), avatar.IsFlip());
    const auto view = _farmMgr->FarmCamera->ViewCentredOn(there);
    const auto isCut = [&](const Rect& box) {
        return box.Overlaps(view.whole) && (box.x < view.clear.x || box.y < view.clear.y ||
                                            box.Max().x > view.clear.Max().x || box.Max().y > view.clear.Max().y);
    };
    const int cut = static_cast<int>(std::ranges::count_if(crops, isCut));
    return her.IsEmpty() || !isCut({her.x + there.x, her.y + there.y, her.width, her.height}) ? cut : cut + 1;
}

int FarmItems::_ThingsAcrossAt(PositionInt16 cell) {
    if (!_myAvatar || !_myAvatar->IsValid()) return 0;
    DepthKey her = DepthKey::Of(*_myAvatar, 0);
    her.x1 = static_cast<std::int16_t>(cell.x + her.x1 - her.x0);
    her.y1 = static_cast<std::int16_t>(cell.y + her.y1 - her.y0);
    her.x0 = cell.x;
    her.y0 = cell.y;
    const Vec2 here = _myAvatar->GetPos();
    const Vec2 shift =
        FarmTools::GridToPosItem(cell.x, cell.y, _myAvatar->GetSizeW(), _myAvatar->GetSizeH(), _myAvatar->IsFlip()) -
        here;
    std::vector<Rect> figure;
    for (const Rect& picture : ShownFigure(*_myAvatar->Owner())) {
        if (glm::distance(picture.Center(), here) <= FarWorld)
            figure.push_back({picture.x + shift.x, picture.y + shift.y, picture.width, picture.height});
    }
    int across = 0;
    for (const auto& item : _ItemsNear(cell.x, cell.y, HideReach)) {
        if (item->IsGround()) continue;
        // In front of her a crop is the field she works in; any other thing whose pictures cross hers stands in her
        // way, or she in its, a flat picture too: she hid the wheat and the scarecrow's face, its hat lay on her legs.
        const bool isInFront = DepthSort::Compare(DepthKey::Of(*item, 0), her) < 0;
        if (isInFront && IsCrop(*item)) continue;
        const auto pictures = item->Owner()->GetComponentsInChildren<Renderer>();
        if (std::ranges::any_of(pictures, [&](const auto& picture) { return Crosses(picture->WorldBounds(), figure); }))
            ++across;
    }
    return across;
}

void FarmItems::_RemoveQueued() {
    for (const auto& item : std::exchange(_listRemoveItem, {})) {
        std::erase(_listItem, item);
        _isItemsByAssetStale = true;
        RemoveDisplayList(item);
        _timers->RemoveEveryOneHourItemList(item);
        _timers->StopKarakuriItem(item);
        item->Delete();
    }
    for (const auto& guest : std::exchange(_listRemoveGuest, {})) _DeleteGuest(guest);
    for (const auto& obj : std::exchange(_listRemoveFarmObj, {})) {
        if (obj) _DeleteDecor(obj);
    }
}

void FarmItems::_AddDisplay(const Handle<IItemBase>& object) {
    const auto mark = Common::ChangeMarks::Add(_viewMarks);
    const int slot = Common::ChangeMarks::IndexOf(mark);
    if (slot >= CountOf(_viewEntries)) _viewEntries.resize(slot + 1);
    _viewEntries[slot] = {};
    object->SetViewMark(mark);
    _listDisplay.push_back(object);
    _viewSlots.push_back(slot);
}

void FarmItems::RemoveDisplayList(const Handle<IItemBase>& iitem) {
    for (std::size_t i = _listDisplay.size(); i-- > 0;) {
        if (_listDisplay[i] != iitem) continue;
        _viewMarks->Remove(_viewSlots[i]);
        _listDisplay.erase(_listDisplay.begin() + static_cast<std::ptrdiff_t>(i));
        _viewSlots.erase(_viewSlots.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (iitem) iitem->SetViewMark({});
}

void FarmItems::_ClearDisplay() {
    _listDisplay.clear();
    _viewSlots.clear();
    _viewMarks = Make<Common::ChangeMarks>();
    _viewEntries.clear();
    _lastView.reset();
}

// In the order of the display list, as every object used to be asked every frame; but an object is asked only when
// its view mark is up, when it can only tell for itself, or when the view or the camera's scale would change what
// it does. The rest lie in the flat entries, away from the objects and their misses.
void FarmItems::_UpdateViewPoint() {
    if (!_isUpdateViewPoint) return;
    const Vec2 min = _farmMgr->FarmCamera->CameraMin, max = _farmMgr->FarmCamera->CameraMax;
    const float scale = CurrentCameraScale();
    const bool isNewView = _lastView != std::pair(min, max);
    _lastView = std::pair(min, max);
    for (std::size_t i = 0; i < _listDisplay.size(); ++i) {
        const int slot = _viewSlots[i];
        ViewEntry& entry = _viewEntries[slot];
        const IItemBase::ViewBox& box = entry.box;
        if (!_viewMarks->IsRaised(slot) && box.kind != IItemBase::ViewBox::Kind::Asks) {
            if (box.kind == IItemBase::ViewBox::Kind::Skip) continue;
            const bool isResized = box.isShown && box.keepsScale && !(entry.scale == scale);
            if (!isResized && (!isNewView || IsInView(box, min, max) == box.isShown)) continue;
        }
        const auto& object = _listDisplay[i];
        object->ReflectDisplayRange(min, max);
        entry = {.box = object->GetViewBox(), .scale = scale};
        _viewMarks->Lower(slot);
    }
}

Routine FarmItems::_SortCoroutine() {
    while (true) {
        co_await NextFrame();
        const int count = CountOf(_listDisplay);
        if (!std::exchange(_isUpdateSortOrder, false) || count < 2) continue;

        DepthSort sort(count);
        while (CountOf(_listDisplay) == count && sort.Run(_listDisplay, _viewSlots)) co_await NextFrame();

        // Nearly every object's place changes. They lie all over memory, so what each call reads is fetched ahead,
        // in two steps as for the keys; and the calls are shared between threads. A depth is carried down the
        // object's own drawing only: the drawings hang side by side from the farm's object.
        const int length = CountOf(_listDisplay);
        DepthSort::Share(length, [&](int begin, int end) {
            for (int i = begin; i < end; ++i) {
                if (i + 2 * PrefetchAhead < end) IItemBase::Prefetch(_listDisplay[i + 2 * PrefetchAhead].Get());
                if (i + PrefetchAhead < end) {
                    if (const IItemBase* ahead = _listDisplay[i + PrefetchAhead].Get()) ahead->PrefetchDepthKey();
                }
                _listDisplay[i]->SetSortingOrder(DepthStep * (length - i));
            }
        });
    }
}

// ---- Taps

bool FarmItems::OnTapped(const Handle<IItemBase>& iitem, int gridX, int gridY) {
    const auto isAllowed = [&] { return Registry::Get(Keys::MayFarmActOnTap)(iitem); };
    if (const auto item = iitem.As<PartsItem>()) {
        isAllowed() ? item->OnTapped(gridX, gridY) : _TapFramedTarget();
        return true;
    }
    if (const auto obj = iitem.As<PartsFarmObj>()) {
        if (!isAllowed()) {
            _TapFramedTarget();
        } else if (_farmMgr->FarmMode() == FarmModeType::ExtReceive) {
            _farmMgr->FarmFunction->RefuseLandExteriorReceiveMode();
        } else {
            _farmMgr->FarmFunction->StartFarmExtendMode(obj);
        }
        return true;
    }
    if (const auto avatar = iitem.As<PartsAvatar>()) {
        if (avatar->OnTapped()) return true;
        // A visited farm's owner has no action of her own: a tap says who she is, where it went unanswered.
        if (!avatar->IsValid() || avatar->GetAvatarType() != PartsAvatar::TypeOwner) return false;
        _SayOwner();
        return true;
    }
    return iitem && iitem == _dummyItem && _dummyItem->OnTapped();
}

void FarmItems::_SayOwner() const {
    const auto owner = GameManager::UserData->OwnerProf;
    if (!owner) return;
    UI::UICommonMessage::Create(
        Strings::Replace(Localize("#name#さんの牧場です。左上の絵をタップするとプロフィールを見られます。"), "#name#",
                         Platform::TextLayout::Literal(owner->nickname)),
        {}, UISortOrder::ItemDetail);
}

// The tutorial's frame lets only taps within it through, and a neighbour that overlaps the frame is drawn there too:
// such a tap was meant for the framed target, and is not lost.
void FarmItems::_TapFramedTarget() {
    const Handle<Object> framed = Registry::Get(Keys::TutorialFramedTarget)();
    if (const auto item = framed.As<PartsItem>()) {
        item->OnTapped(item->GetUserFarmItem()->posX, item->GetUserFarmItem()->posY);
    } else if (const auto area = framed.As<PartsFarmObj>()) {
        _farmMgr->FarmFunction->StartFarmExtendMode(area);
    }
}

void FarmItems::OnLongPressed(const Handle<IItemBase>& item) {
    if (item) _farmMgr->FarmFunction->StartItemInfo(item);
}

}  // namespace MrlApp::Scenes::Farm
