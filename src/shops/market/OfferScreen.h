#pragma once

#include "common/Prelude.h"
#include "core/ClickEvents.h"
#include "core/scenes/SceneRoot.h"
#include "data/HelpId.h"
#include "data/ListboxData.h"
#include "data/user/UserFwd.h"
#include "data/user/UserOption.h"
#include "ui/lists/RefineData.h"
#include "ui/paging/MrlScrollRectPageManager.h"

namespace Platform {
class Template;
}  // namespace Platform

namespace MrlApp::Parts {
class ActionMarket;
class ItemThumbnail00;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Store {

class StoreBuyData;
class StoreBuyList;

// What the market and the shop share: the paged grid of offers with its sort, filter, help and home buttons.
// The grid's measures are those of the scene's MrlScrollRectPageManager.
class OfferScreen : public SceneRoot {
public:
    using HomeAction = Callback<void(bool)>;

protected:
    // A built cell. Its key is the offer's or the slot's; -1 when it is empty.
    struct ItemData : MrlScrollRectPageManager::Item {
        ItemData(int index, Ref<ItemThumbnail00> thumbnail);

        void SetActive(bool isActive) override;

        int Key = -1;
        Ref<ItemThumbnail00> Thumbnail;
    };

    static constexpr int ClickLayer = 0;

    // ---- The start, in this order

    // Waits until the farm has faded out, and loads the sort choices, the texts and the master offers.
    Routine _Prepare();
    Routine _FetchOffers(Ref<ActionMarket> action, UI::RefineDispType filter);
    void _SetupControls(HelpId help);
    // Shows those choices, and applies the one that is saved under that kind.
    void _UpdateDropdown(const Ref<ListboxData>& listbox, UserOption::SortType kind);
    Routine _SetupScrollView();
    void _Reveal(std::string_view canvasName);

    void _AddButton(std::string_view name, ClickEvents::PressRoutine routine,
                    SoundNumber sound = ClickEvents::DecideSound);
    // Keeps that text equal to an amount of the profile.
    void _WatchAmount(std::string_view path, int UserProfile::* amount, int max);
    void _ShowRefineMark(bool isOn);
    // Builds the cells anew.
    void _Redisplay(bool isResetCurrentPage);
    // Null past the end.
    Ref<StoreBuyData> _OfferAt(int index) const;
    // The offer that the player opens, which is then no longer new.
    Ref<StoreBuyData> _ReadOffer(int key);
    // Only the first call counts.
    void _Close();

    // ---- These work on the offers unless the screen shows another list

    virtual int _ListCount() const;
    virtual UI::RefineDispType _RefineType() const = 0;
    virtual void _SetSortType(const ListboxData::Data& choice);
    virtual void _SetRefineData(const Ref<UI::RefineData>& data);
    virtual void _FillCell(ItemData& cell) = 0;
    // For the tag of a selected cell; none by default.
    virtual ClickEvents::PressRoutine _TagPress() { return nullptr; }
    virtual void _ActionTapThumbnail(int key) = 0;
    virtual void _ActionPressThumbnail(int key);

    virtual Ref<ActionMarket> _MakeReadAction(const std::vector<int>& ids) const = 0;
    // From the home button, or else from the hub menu.
    virtual void _SceneDelete(bool isCallActionHome) = 0;

    // A press routine that hands a filled cell's key to the action.
    static ClickEvents::PressRoutine _WithKey(Callback<void(int)> action);
    // A press routine that only calls the action.
    static ClickEvents::PressRoutine _Calling(Callback<> action);

    const Ref<ClickEvents> _clickEvents = Make<ClickEvents>();
    Ref<ThumbnailManager> _thumbMgr;
    Ref<StoreBuyList> _buyList;
    Ref<ListboxData> _listbox;
    Handle<MrlScrollRectPage> _mrlScrollRect;
    // By cell index.
    OrderedMap<int, Ref<ItemData>> _dicItems;
    bool _isClosed = false;

private:
    void OnDestroy() override;
    void _ApplySort(int index);
    Routine _ActionRefine();
    Ref<MrlScrollRectPageManager::Item> _CreateCell(int index, Handle<SceneObject> content, float x, float y);
    void _DestroyCells();

    Handle<MrlScrollRectPageManager> _grid;
    Ref<Template> _prefab;
    // The choices in the dropdown, and where the player's is kept.
    Ref<ListboxData> _shownListbox;
    Ref<UserOption::Sort> _savedSort;
    std::vector<int> _readList;
};

}  // namespace MrlApp::Scenes::Store
