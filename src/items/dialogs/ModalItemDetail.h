/*
 * Declares a dialog that shows one entry out of a list with its action buttons, and the argument
 * object that takes the request in and brings the answer back. The CreateCommon and
 * CreateWarehouse wrappers fix a display type and pass the rest on to Create. While the dialog is
 * up, the page methods read the display type and the list from _sceneArg and redraw the same scene
 * objects for whichever entry is on show. The answer travels back in that same argument, through
 * SetResult.
 */
#pragma once

#include "common/Prelude.h"
#include "core/ClickEvents.h"
#include "core/scenes/SceneModal.h"
#include "data/IItemDataData.h"
#include "data/enums/ItemEnums.h"
#include "data/master/MasterFwd.h"

namespace MrlApp::Parts {
class ThumbnailManager;
}

namespace MrlApp::Parts::UI {

// Only declared here, because its members use DispType, ResultType and Entries from the class
// below. Until its definition the class can hold no more than a Ref to it.
struct ModalItemDetailArgment;
struct WordSight;

// What an item is, and buttons for what can be done with it. The opener acts on the result.
class ModalItemDetail : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/common/scenes/modal_item_detail_00.ab";
    static constexpr auto SceneName = "modal_item_detail_00";
    static constexpr auto CanvasName = "CV_modal_item_detail_00";

    using DispType = ItemDetailDispType;
    using ResultType = ItemDetailResultType;
    using Entries = std::vector<Ref<IItemDataData>>;

    // `actionEnd` gets a ModalItemDetailArgment. With a list, the player can page through it.
    static void Create(DispType dispType, int index, const Entries& list, const Ref<ThumbnailManager>& thumbMgr,
                       const SceneArgument::Handler& actionEnd, bool isOnDetail, int sortOrder);
    static void Create(DispType dispType, const Ref<IItemDataData>& data, const Ref<ThumbnailManager>& thumbMgr,
                       const SceneArgument::Handler& actionEnd, bool isOnDetail, int sortOrder);
    // The two overloads differ in what they show: a list with a start index, or a single entry.
    static void CreateCommon(int index, const Entries& list, const Ref<ThumbnailManager>& thumbMgr,
                             const SceneArgument::Handler& actionEnd, bool isOnDetail, int sortOrder) {
        Create(DispType::Common, index, list, thumbMgr, actionEnd, isOnDetail, sortOrder);
    }
    static void CreateCommon(const Ref<IItemDataData>& data, const Ref<ThumbnailManager>& thumbMgr,
                             const SceneArgument::Handler& actionEnd, bool isOnDetail, int sortOrder) {
        Create(DispType::Common, data, thumbMgr, actionEnd, isOnDetail, sortOrder);
    }
    static void CreateWarehouse(int index, const Entries& list, const Ref<ThumbnailManager>& thumbMgr,
                                const SceneArgument::Handler& actionEnd, bool isOnDetail, int sortOrder) {
        Create(DispType::Warehouse, index, list, thumbMgr, actionEnd, isOnDetail, sortOrder);
    }
    static void CreateWarehouse(const Ref<IItemDataData>& data, const Ref<ThumbnailManager>& thumbMgr,
                                const SceneArgument::Handler& actionEnd, bool isOnDetail, int sortOrder) {
        Create(DispType::Warehouse, data, thumbMgr, actionEnd, isOnDetail, sortOrder);
    }
    // Shows the quantity carried in place of the one in the warehouse.
    static void CreateExplore(const Ref<IItemDataData>& data, const Ref<ThumbnailManager>& thumbMgr,
                              const SceneArgument::Handler& actionEnd, bool isOnDetail, int sortOrder);

    // The displays of an item that stands on the farm.
    static bool IsPlaced(DispType type) { return type == DispType::Farm || type == DispType::FarmMode; }

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnFrame() override;
    void OnDestroy() override;

    const Ref<IItemDataData>& _Entry() const;
    // Two above this dialog's own order, so 12 when SortingOrder is 10.
    int _ChildOrder() const { return SortingOrder + 2; }
    void _SetupButtons();
    // `arg` is type-erased. A std::any_cast must name the very type that was stored: an int put in
    // here cannot be taken out as a ResultType.
    void _SetupButton(std::string_view name, ClickEvents::PressRoutine routine, std::any arg = {},
                      SoundNumber se = ClickEvents::DecideSound);
    void _Finish(ResultType result);

    Routine _TappedPage(std::any step);
    Routine _TappedAction(std::any result);
    void _SayWhyGrey(ResultType type);
    std::optional<WordSight> _WordSight() const;
    Routine _TappedDelete();
    Routine _TappedOtomoDetail();
    Routine _TappedAccessoryDetail();
    Routine _TappedHelp();
    void _ActionDeleteSelect(bool isResult, int restNum);
    Routine _OpenFiledOtherFarmModal();

    // ---- ModalItemDetailPage.cpp
    void _UpdatePage();
    void _UpdateContents();
    // `master` must be set. `owned` may be null, and the text, icons and season then fall back on
    // what the master data alone can tell.
    void _UpdatePageFarm(const Ref<FarmItem>& master, const Ref<UserFarmItem>& owned);
    void _UpdatePageOther();
    // Both may be null, which is how entries that are not farm items arrive.
    void _UpdatePageButton(const Ref<FarmItem>& master, const Ref<UserFarmItem>& owned);
    void _ShowIcons(const Ref<FarmItem>& master, const Ref<UserFarmItem>& owned);
    void _ShowSpecButtons(const Ref<FarmItem>& master, const Ref<UserFarmItem>& owned);
    void _ShowLimit(std::int64_t limit);
    void _ShowPossession(bool isShown);
    // Finds its object by name on each call, so the names passed in must match those in the scene.
    void _Show(std::string_view name, bool isShown) const { Require(name)->SetActive(isShown); }

    Ref<ModalItemDetailArgment> _sceneArg;
    Ref<ClickEvents> _clickEvents = Make<ClickEvents>();
    Ref<ThumbnailManager> _thumbMgr;
    bool _isNewThumbMgr = false;
    // Zero-based position in DataList: 0 is the first entry and the count less one is the last.
    int _index = 0;
    // Together with _isSubFarm this goes into ItemDetailRules, which decides what may be done with
    // the item.
    bool _isMyFarm = false;
    bool _isSubFarm = false;
    // A countdown is on show.
    bool _isEveryUpdate = false;
    float _everyUpdateTime = 0;
};

// Request and answer in one object: the opener fills in what to show, and reads Result and Index
// when the dialog has ended.
struct ModalItemDetailArgment : SceneArgument {
    // Overwrites the start index, so an opener that still needs it must keep a copy.
    void SetResult(ModalItemDetail::ResultType type, int index) {
        Result = type;
        Index = index;
    }

    ModalItemDetail::DispType DispType = ModalItemDetail::DispType::Common;
    // Needs at least one entry when IsExplore is set, since the count is then read from the front
    // one.
    ModalItemDetail::Entries DataList;
    // Of the entry to show first; afterwards, of the one that was shown last.
    int Index = 0;
    int SortOrder = 0;
    // Opened from another detail dialog, above which it must lie.
    bool IsOnDetail = false;
    // Switches the count from the warehouse's stock to the first entry's own quantity.
    // DispType::Explore is a separate setting that hides the warehouse's buttons, so neither one
    // does the other's work.
    bool IsExplore = false;
    // May be null.
    Ref<ThumbnailManager> ThumbMgr;
    // Starts as Close, so an ending that never calls SetResult reads as a plain close.
    ModalItemDetail::ResultType Result = ModalItemDetail::ResultType::Close;
};

}  // namespace MrlApp::Parts::UI
