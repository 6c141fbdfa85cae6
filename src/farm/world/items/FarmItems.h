#pragma once

#include "common/Prelude.h"
#include "common/collections/ChangeMarks.h"
#include "data/Position.h"
#include "data/Season.h"
#include "data/user/UserFwd.h"
#include "farm/world/FarmFwd.h"
#include "farm/world/items/DepthSort.h"
#include "farm/world/items/IItemBase.h"
#include "farm/world/map/Footprint.h"

namespace Platform {
class SpriteRenderer;
}  // namespace Platform

namespace MrlApp::Parts {
class HObject;
class HObjectIcon;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Farm {

class CursorAssist;
class FarmItemTimers;
class ModifyList;

// What automatic watering or harvest would work on.
struct AutoSearchResult {
    // After Expired the list holds the other candidates, if any; after NothingToDo and Refused it is empty.
    enum class Error { None, NothingToDo, Expired, Refused };

    std::vector<Handle<PartsItem>> items;
    int totalAp = 0;
    Error error = Error::None;
};

// The ground that fences close round: the cells inside the box of each run of fence pieces that meet or nearly
// meet, as a pen with a gate does. A lone row of fence closes round nothing.
std::vector<Footprint> PensOf(const std::vector<Handle<PartsItem>>& items);

// Everything that stands on the grid: placed items, the decor of unowned areas, avatars and placement previews.
class FarmItems : public Object {
public:
    using Rows = std::vector<Ref<UpdateFarmItem>>;
    using DummyGroup = std::vector<Handle<PartsItemDummy>>;
    // Gets true when the walk was cancelled; false when it arrived, or never started.
    using MoveAction = Callback<void(bool)>;

    explicit FarmItems(const Handle<FarmManager>& farmMgr);

    // Ends when everything has loaded and stands in its place.
    Routine InitData();
    void Update();
    // Once the frame's animations have posed her and moved the marks: what lies over her is seen as it is drawn.
    void LateUpdate();
    void Dispose();

    // ---- Keeping in step with the data. What is removed leaves in the next Update.

    void UpdateData(const Rows& updateFarmItems, bool isSubFarm);
    void AddItem(const Ref<UserFarmItem>& uData);
    // Takes over an item that is ready.
    void AddPartsItem(const Handle<PartsItem>& item);
    void RemoveItem(const Handle<PartsItem>& item);
    void RemoveItem(int assetId) { RemoveItem(GetItem(assetId)); }
    // Takes back a removal that is still queued.
    void RemoveItemChancel(const Handle<PartsItem>& item);
    void RemoveFarmObj(const Handle<PartsFarmObj>& obj) { _listRemoveFarmObj.push_back(obj); }
    void RemoveDisplayList(const Handle<IItemBase>& iitem);
    void UpdateFarmItemId(int assetId, int farmItemId);
    void UpdatePiyoItems();
    Routine UpdateChangeSeason(Season season);
    // Without isUpdate, only when the player has just gained or lost the means for the next extension.
    void UpdateFarmExtendAreaObjs(bool isUpdate);

    // ---- Lookups. Items that are loading or deleted are not found.

    Handle<PartsItem> GetItem(int assetId) const;
    Handle<PartsItem> GetItemFromItemId(int farmItemId) const;
    Handle<PartsFarmObj> GetItemFromAreaId(int areaNo) const;
    // A laid-out preview, or else a placed item.
    Handle<IItemBase> GetItemBase(int assetId, int farmItemId) const;
    // Also those that are loading or deleted.
    const std::vector<Handle<PartsItem>>& Items() const { return _listItem; }
    // Of the placed items of that master id, the newest, whose asset id the server gave last; null when none.
    Handle<PartsItem> NewestOfKind(int farmItemId) const;
    // From back to front, as of the last sort.
    const std::vector<Handle<IItemBase>>& DisplayList() const { return _listDisplay; }

    // ---- Drawing order and culling

    void OnSortOrderFlag() { _isUpdateSortOrder = true; }
    void OnUpdateViewPoint() { _isUpdateViewPoint = true; }

    // ---- Touches. True when the gesture was taken.

    bool OnTapped(const Handle<IItemBase>& iitem, int gridX, int gridY);
    // A tap meant for what the tutorial frames, as a tap on it.
    void TapFramedTarget();
    // The item whose mark stood still at that point of the screen long enough to be seen, and left it a moment ago,
    // stepping back onto its crop as she walked away from it or gliding on with the view: a player's next tap aims
    // at where he saw it.
    Handle<IItemBase> MarkSeenAt(Vec2 screenPosition) const;
    void ForgetSeenMarks() { _seenMarks.clear(); }
    void OnLongPressed(const Handle<IItemBase>& item);
    bool OnTransformStarted(const Handle<IItemBase>& iitem);
    bool SetTransformed(Vec2 deltaPosition, float deltaScale);
    void OnTransformCompleated();

    // ---- Locks

    // Counted. Items do not wander while it holds.
    bool IsItemMoveLock() const { return _itemMoveLock > 0; }
    void SetItemMoveLock(bool isLock) { _itemMoveLock += isLock ? 1 : -1; }
    // The player is walking in from the landing place.
    bool IsAvatarMoveLock() const { return _isAvatarMoveLock; }
    bool IsTapLock() const { return _isTapLock; }
    void SetIsTapLock(bool isLock) { _isTapLock = isLock; }

    // ---- Gray-outs: each grays what its mode cannot choose, and releases nothing

    void GrayOutSell();
    void GrayOutRecive();
    void GrayOutAttach();
    // Returns how many items stay selectable.
    int GrayOutAttachToItem(const Ref<UserFarmItem>& item);
    void GrayOutPiyo();
    // Null releases every item.
    void ReleaseGrayOut(const Handle<PartsItem>& item = {});
    bool IsAttachCancelMode(const Ref<UserFarmItem>& fromItem, const Ref<UserFarmItem>& toItem) const;

    // ---- A guest's help

    // Locks the items that the rows touch, marks them for a preview, and returns how many rows touch one.
    int SetHelpPreview(const Rows& updateFarmItems, bool isPreview);
    void RemoveHelpPreview();
    int GetHelpItemNum() const { return CountOf(_listHelpItem); }
    // The same without marks; the list gets a request for each.
    int MakeHelpModefyList(const Rows& updateFarmItems, ModifyList& modifyList);

    // ---- Automatic watering

    AutoSearchResult SearchItemsByWateringAuto() const;
    AutoSearchResult SearchItemsByWateringAutoHarvest() const;

    // ---- Placement previews: the main one, and groups of copies that already take their cells

    // Of a placed item that is to move. It alone replaces an earlier preview.
    void CreateDummyItem(const Handle<PartsItem>& baseItem);
    // In the middle of the view.
    void CreateDummyItem(const std::vector<Ref<UserFarmItem>>& baseItems);
    // A negative coordinate stands for the middle of the view.
    void CreateDummyItem(int farmItemId, int gridX, int gridY, bool isFlip);
    // With its copies.
    void DeleteDummyItem();
    // One copy, as a group of its own.
    void AddDummyItems(int farmItemId, int gridX, int gridY, bool isFlip);
    // Up to restNum copies as one group, wherever they fit from that cell up to, but without, the corner (dx, dy).
    Routine AddDummyItems(int gridX, int gridY, int dx, int dy, int restNum);
    void DeleteDummyItems();
    // Takes back the last group, and returns its size.
    int DeleteDummyItemsOne();
    int GetDummyItemsCount() const;
    // The preview goes off the cells of a copy just laid there, which are yet to count as taken, to the nearest cell
    // in view where it fits, if there is one, clear of the top bar and of so many of the layout's units at the foot
    // where it can. False when it stays.
    bool MoveDummyItemToRoom(const Footprint& copy, float footUnits);
    // A copy has yet to take its cells, so a placement check would overlook it.
    bool IsDummyItemLoading() const;
    const Handle<PartsItemDummy>& GetDummyItem() const { return _dummyItem; }
    const std::vector<DummyGroup>& GetDummyItems() const { return _listDummyItems; }

    // ---- Avatars

    // Where a mode's bar covers the view's foot: the view lifts an item, and so many of the layout's units above its
    // top, clear of it; one under the top bar is lowered clear of that.
    void KeepItemClearOfFoot(const Handle<PartsItem>& item, float footUnits, float headUnits);
    // The same for her, from her feet up, where a mode's bar opens across her. A word that makes room under her keeps
    // in sight what the new day told of.
    void KeepMyAvatarClearOfFoot(float footUnits, bool isForWord = false);
    // Where a mode's hint stands across the view's top, as the frame's top bar does.
    void KeepMyAvatarClearOfTop();
    // Her box by what she shows, and her head's gap, empty while she is not on the farm.
    Rect MyAvatarShownBox() const;
    // Where a zoom about the view's middle carried her under the top bar or the foot's buttons from the open part
    // between them (`shownBefore` as she stood before it), the view follows her back into it.
    void KeepMyAvatarOpenAfterZoom(const Rect& shownBefore, bool wasOpen);

    const Handle<PartsAvatar>& GetMyAvatar() const { return _myAvatar; }
    // The visited farm's owner; null on the player's own farm and on a sample farm.
    const Handle<PartsAvatar>& GetOwner() const { return _owner; }
    // Where the player's avatar shows in the world: a box for each of her pictures less its blank margins.
    std::vector<Rect> MyAvatarShown() const;
    // As MyAvatarShown, for any avatar, less the pictures that its rig has put aside.
    std::vector<Rect> AvatarShown(const PartsAvatar& avatar) const;
    // Where an item's figure shows in the world, a box for each of its pictures less its blank margins.
    std::vector<Rect> ItemShown(const PartsItem& item) const;
    // Where the farm's marks that show now lie in the world (a field's water drops, a crop's sign, an egg), a box
    // for each.
    std::vector<Rect> MarksShown() const;
    // How much of her would be hidden on that cell, by so many points of her pictures that something drawn in front
    // of her there would show over.
    int MyAvatarHiddenAt(int gridX, int gridY);
    // Only what lies flat, a path or a floor, takes the cell: one stands on it rather than in it.
    bool IsFlatAt(int gridX, int gridY);
    // As MyAvatarHiddenAt, for any avatar on the farm, each picture looked at on so many points a side.
    int AvatarHiddenAt(const PartsAvatar& avatar, int gridX, int gridY, int samples);
    // What a point of hers hidden by a thing other than a crop counts for: more than all of her hidden by crops.
    static constexpr int ThingWeight = 1000;
    // How much of the item she would cover on that cell, by so many points of its pictures that she would be drawn
    // over.
    int MyAvatarCoversAt(int gridX, int gridY, const PartsItem& item);
    // Where the placing's preview shows in the world, its pictures and its squares; nothing without one.
    std::vector<Rect> PreviewShown() const;
    // As she sets out, the view stays still while she shows where she goes, and what she goes to work on shows,
    // clear of the frame. Where one of them would be hidden, unless the player moves the view, it glides to keep her,
    // the cell she walks to and what she goes to work on clear of the frame's top bar and side buttons, as far as
    // they fit, and then holds still. For a crop, what she goes to work on is then its field.
    void KeepMyAvatarInView(const Handle<PartsItem>& target = {});
    // Where the game itself moves the view to show something, her figure stays clear of the frame's side buttons.
    void KeepMyAvatarClearOfSides();
    // Where the game itself centres the view on something, the view moves on to show her too, clear of the frame,
    // where that keeps the thing shown in the world's box `shown` clear of it; else she is kept clear of the sides.
    void KeepMyAvatarInSightBeside(const Rect& shown);
    // While the farm's tour runs, what wanders keeps in sight what the present and later steps frame (their frames'
    // boxes), her figure and the way she walks, and a placing's preview: their boxes in the world; empty while no tour
    // runs, and without the frame for the framed item itself.
    std::vector<Rect> TourSight(const PartsItem& wanderer) const;
    // On a visit, the visitor's figure, where the wanderer on that cell would be drawn in front of it; empty where it
    // would be drawn behind, and on the player's own farm.
    std::vector<Rect> VisitorSight(const PartsItem& wanderer, int gridX, int gridY, bool flip) const;
    // The view's strip under the frame's right column of buttons, which what wanders keeps out of, in the world.
    std::vector<Rect> FrameSight() const;
    // The box in the world of what the item shows, its marks and gauge with it, were it standing on that cell so.
    Rect FigureAt(const PartsItem& item, int gridX, int gridY, bool flip) const;
    // For the farm's first moments, until the player moves the view: where the field nearest her lies under the
    // frame, the view brings it and her clear, their marks included, which pop in after the view is set.
    void KeepOpeningClear() { _openingFrames = OpeningFrames; }
    // Ends the game's own care for the view, the opening's and the new day's: the player or the game moves it now.
    void EndOpening() {
        _openingFrames = 0;
        _toldCrops.clear();
    }
    // When the new day tells of crops, while its word lasts, until the player moves the view or she sets out: those of
    // them in the view, the nearest its clear middle first, as many as it shows whole, stand clear of the frame, and
    // her figure too where both fit.
    void KeepToldCropsClear(std::vector<int> assetIds);
    // Where those crops show in the world meanwhile, a box for each with its marks, which the word keeps clear of.
    std::vector<Rect> ToldCropsShown() const;
    // Where a mode that let the player drag the view about ends: her figure, if the view shows any of it, pans out from
    // under the frame's top bar, side buttons and foot.
    void KeepMyAvatarClearOfFrame();
    const std::vector<Handle<PartsAvatar>>& Guests() const { return _listGuest; }
    void UpdateMyAvatarPosition();
    // On another player's farm, the walk in from the landing place.
    void StartMyAvatarMove();
    // Dropped, action and all, during the walk in.
    // False when no way leads there, and the avatar stays.
    bool MoveToMyAvatar(int gridX, int gridY, bool isForced = false, const MoveAction& action = {});
    // A forced walk may end on a cell that is taken.
    bool MoveToAvatar(const Handle<PartsAvatar>& avatar, int gridX, int gridY, bool isForced, const MoveAction& action);
    void MoveCancelMyAvatar();
    // Facing the target, if any. A positive stopTime cuts the motion short after so many milliseconds.
    void PlayAnimAvatar(const Handle<PartsAvatar>& avatar, const std::string& playLabel,
                        const Handle<PartsItem>& target, const Callback<>& action = {}, int stopTime = -1);
    void PlayAnimMyAvatar(const std::string& playLabel, const Handle<PartsItem>& target, const Callback<>& action = {},
                          int stopTime = -1) {
        PlayAnimAvatar(_myAvatar, playLabel, target, action, stopTime);
    }
    // Lets waiting visitors take the free places.
    Routine UpdateGuest();
    void RemoveGuest(const Handle<PartsAvatar>& guest);

private:
    void _SayOwner() const;
    using ObjectList = std::vector<Handle<IItemBase>>;
    // By landing place, the member id of the guest who stands there.
    using GuestPlaces = OrderedMap<int, std::string>;

    // Culling's copy of an object's view box, and the camera's scale that it was last sized to while shown.
    struct ViewEntry {
        IItemBase::ViewBox box;
        float scale = 0;
    };

    static Routine _WaitUntilReady(ObjectList objects);
    void _AddDisplay(const Handle<IItemBase>& object);
    Routine _DisplayCopyWhenReady(Handle<PartsItemDummy> copy);
    void _DisplayCopy(const Handle<PartsItemDummy>& copy);
    void _ClearDisplay();
    bool _CanExtend() const;
    bool _IsForSale(int areaNo) const;
    std::vector<Handle<PartsFarmObj>> _Decor() const;
    ObjectList _CreateDecor(bool isExtendOk) const;
    void _DeleteDecor(const Handle<PartsFarmObj>& obj);
    // Null for an item that would lie outside the grid.
    Handle<PartsItem> _CreateItem(const Ref<UserFarmItem>& uData);
    Routine _DisplayWhenReady(Handle<PartsItem> item);
    void _Display(const Handle<PartsItem>& item);
    void _WatchOptions();
    void _UpdateOtomoHpOnOff();
    void _UpdateFarmAnimeType();
    void _RemoveQueued();
    void _UpdateViewPoint();
    void _KeepMyAvatarInView();
    void _KeepOpeningClear();
    void _KeepToldCropsClear();
    // A sign's cursor hides where a mode's hint lies over it.
    void _KeepCursorsOffHint();
    // The marks of the items drawn in front of her would lie over her where she stands behind them, a field's signs
    // across her face or a hen's egg on her legs, and a faded one is still over her: those that cross her are drawn
    // just behind her while they do, where they stand, and take back their items' depth once she has moved on.
    void _KeepMarksBehindMyAvatar();
    // The balloons of animals that stand together lie on one another: each steps aside, over its own animal.
    void _KeepAnimalMarksApart();
    // The items whose cells lie within reach of hers, found through the farm's grid rather than among them all.
    std::vector<Handle<PartsItem>> _ItemsNearMyAvatar(int reach);
    std::vector<Handle<PartsItem>> _ItemsNear(int gridX, int gridY, int reach);
    // Whether a preview on these cells would show in part only: a mark of any item over its cells or just above
    // them, where a bag's sign stands, or the picture of a thing that stands in front of them.
    bool _IsPreviewHiddenAt(const Footprint& cells) const;
    // Whether the preview's pictures, moved to that cell from where they show now, would lie under one of `marks`.
    bool _IsPreviewMarkedAt(const PartsItemDummy& preview, int gridX, int gridY, const std::vector<Rect>& marks) const;
    // The box of the crops that touch, cell by cell, the one nearest her; empty on a farm with none.
    Rect _FieldNearMyAvatar() const;
    // The box of the crops that touch, cell by cell, this one, their marks included; empty for a field too large to
    // be shown whole.
    Rect _FieldOf(const Handle<PartsItem>& crop) const;
    // Each crop's box in the world, its marks with it.
    std::vector<Rect> _CropBoxes() const;
    // How many of those crops, and the avatar (her box `her` about her feet), a view put on her on that cell would
    // show under the frame or cut by its edge; a crop wholly out of that view counts for nothing.
    int _UnderFrameAt(const PartsAvatar& avatar, PositionInt16 cell, const std::vector<Rect>& crops, const Rect& her);
    // How many things standing up she would stand across on that cell: drawn over them, a crop among them, or, but
    // for a crop, with their pictures over hers.
    int _ThingsAcrossAt(PositionInt16 cell);
    // Her depth and the pictures of her figure near her, as they would stand with her foot on that cell.
    struct HerFigureAt {
        DepthKey depth;
        std::vector<Rect> pictures;
    };
    HerFigureAt _MyAvatarMovedTo(PositionInt16 cell) const;
    Routine _SortCoroutine();

    int _GrayOutUnless(const Callback<bool(PartsItem&)>& isSelectable);
    Handle<PartsItem> _HelpedItem(const UpdateFarmItem& row) const;

    Vec2 _ViewCenter() const;
    PositionInt16 _ViewCenterCell() const;
    // Where the preview cannot stand at the middle of the view, or would lie on `keepOff`, moves the view onto the
    // nearest cell where it can and would not, and the preview there.
    void _BringViewToRoomFor(PartsItemDummy& preview, const std::optional<Footprint>& keepOff = {});
    // Her cell and the two rings round it: a companion set down there would hide behind her, or its gauge, drawn
    // in its depth, cross her figure.
    std::optional<Footprint> _AroundMyAvatar() const;
    // With `isSeenAtStart`, a preview that the view was brought to is looked at again once its pictures show, which
    // it had no measure of before: one drawn under a field's marks moves on.
    void _SetDummyItem(const Handle<PartsItemDummy>& item, bool isSeenAtStart = false);
    Routine _CreateDummyItemCoroutine(Handle<PartsItemDummy> item, bool isSeenAtStart);

    Handle<PartsAvatar> _CreateAvatar(std::uint8_t type, const std::string& memberId = {}, const std::string& name = {},
                                      const Ref<UserCostumes>& costumes = {});
    Routine _CreateAvatars();
    void _CreateSampleAvatars();
    std::vector<Handle<PartsAvatar>> _CreateGuests();
    void _CheckComeGuest();
    static void _AddComeGuestNotice();
    void _InitPositionMyAvatar();
    void _InitPositionOwner();
    void _InitPositionGuest();
    void _LandGuest(PartsAvatar& guest);
    void _PlaceSampleAvatar(PartsAvatar& avatar);
    void _DeleteGuest(const Handle<PartsAvatar>& guest);
    // Where it has free land outside `keepOff`, there.
    PositionInt16 _GetAvatarPositionRandom(const std::vector<Footprint>& keepOff = {}) const;
    // A random position as above where nothing drawn in front of the avatar shows across her, or the least hidden
    // of a few draws; where the view opens on her, as below.
    PositionInt16 _GetAvatarPositionInSight(const PartsAvatar& avatar, const std::vector<Footprint>& keepOff,
                                            bool isViewOnHer);
    // Where the view will open on her: the cell drawn, or the free one nearest it where, as well, the view shows no
    // crop under the frame or cut by its edge, nor her, and she stands in front of nothing; or the best looked at.
    PositionInt16 _GetAvatarPositionInView(const PartsAvatar& avatar, const std::vector<Footprint>& keepOff,
                                           PositionInt16 drawn);
    PositionInt16 _FirstOwnedCell() const;
    int _GetAvatarPosLandingPlaceIndex() const;
    Ref<RootList> _FindRoute(const PartsAvatar& avatar, int gridX, int gridY, bool isForced) const;

    Handle<FarmManager> _farmMgr;
    Ref<FarmItemTimers> _timers;
    Ref<Job> _disposableSortCoroutine;
    bool _isSetup = false;
    bool _isUpdateSortOrder = false;
    // Once set it stays set, so that what moves or appears is culled without waiting for the camera.
    bool _isUpdateViewPoint = false;
    bool _isMyAvatarKeptInView = false;
    Handle<PartsItem> _keptInViewTarget;
    Rect _keptInViewField;
    // What the view keeps clear for her walk, made as she sets out, and the first of them that is hers.
    std::vector<Rect> _keptInViewBoxes;
    std::size_t _keptInViewFirstOfHers = 0;
    // A mark drawn behind her, a state icon or a companion's gauge, and the depth that it had on its item.
    struct MarkBehind {
        Handle<Parts::HObject> mark;
        float depth = 0;
    };
    std::vector<MarkBehind> _marksBehind;
    // A mark's picture moved aside off her, and where it stood on its mark.
    struct MarkAside {
        Handle<SceneObject> picture;
        Vec3 local;
    };
    std::vector<MarkAside> _marksAside;
    // Where on the screen a mark stood still, from which frame until which.
    struct SeenMark {
        Handle<PartsItem> item;
        Handle<HObjectIcon> mark;
        Rect onScreen;
        std::int64_t since = 0;
        std::int64_t until = 0;
    };
    std::vector<SeenMark> _seenMarks;
    void _NoteSeenMarks();
    // The pictures of a companion's gauge hidden behind her, where they peeked round her.
    std::vector<Handle<Platform::SpriteRenderer>> _gaugesHidden;
    // The items by the asset id that the grid's cells name; made again once the items have changed.
    std::unordered_map<int, Handle<PartsItem>> _itemsByAsset;
    bool _isItemsByAssetStale = true;
    static constexpr int OpeningFrames = 60;
    int _openingFrames = 0;
    // A new day's word lasts some four seconds.
    static constexpr int ToldCropsFrames = 240;
    std::vector<int> _toldCrops;
    int _toldCropsFrames = 0;
    bool _isTapLock = false;
    bool _isAvatarMoveLock = false;
    bool _isExtendOk = false;
    int _itemMoveLock = 0;

    // What is ready, previews apart.
    ObjectList _listDisplay;
    // For each of those, the index of its view mark and entry.
    std::vector<int> _viewSlots;
    Ref<Common::ChangeMarks> _viewMarks = Make<Common::ChangeMarks>();
    std::vector<ViewEntry> _viewEntries;
    std::optional<std::pair<Vec2, Vec2>> _lastView;
    std::vector<Handle<PartsItem>> _listItem;
    std::vector<Handle<PartsItem>> _listRemoveItem;
    std::vector<Handle<PartsFarmObj>> _listRemoveFarmObj;
    std::vector<Handle<PartsItem>> _listHelpItem;
    std::vector<Handle<CursorAssist>> _listHelpCursor;

    Handle<PartsItemDummy> _dummyItem;
    std::vector<DummyGroup> _listDummyItems;
    // The preview that is being dragged, and where to.
    Handle<PartsItemDummy> _moveKeepItem;
    Vec2 _moveKeepPos;

    Handle<PartsAvatar> _myAvatar;
    Handle<PartsAvatar> _owner;
    // Or a sample farm's avatars.
    std::vector<Handle<PartsAvatar>> _listGuest;
    std::vector<Handle<PartsAvatar>> _listRemoveGuest;
    GuestPlaces _dicGuestPos;
    PositionInt16 _myAvatarPos;
    int _avatarIndex = 0;
};

}  // namespace MrlApp::Scenes::Farm
