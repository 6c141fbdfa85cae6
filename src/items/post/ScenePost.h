#pragma once

#include <optional>

#include "common/Prelude.h"
#include "core/scenes/SceneRoot.h"
#include "data/enums/ListEnums.h"
#include "data/enums/TutorialEnums.h"
#include "data/user/UserFwd.h"
#include "data/user/UserOption.h"

namespace Platform {
class Template;
}

namespace MrlApp::Types {
struct IItemDataData;
struct ListboxData;
struct TextList;
}  // namespace MrlApp::Types

namespace MrlApp::Parts {
class ClickEvents;
class MrlScrollRectPage;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {
class RefineData;
}

namespace MrlApp::Parts::Tutorial {
struct TutoRequestParam;
}

namespace MrlApp::Scenes::Post {

class PostItem;

struct ScenePostArgument : SceneArgument {
    void SetCallWarehouse() { IsWarehouse = true; }

    Callback<void(bool)> ActionHome;
    // The player asked to go on to the warehouse.
    bool IsWarehouse = false;
};

// What the game sends waits here, in pages that the server hands out a block at a time. The player receives one
// entry, a page's selection or everything that the filter lets through, or sells farm items in sale mode.
class ScenePost : public SceneRoot {
public:
    NAMED_MEMBER_ENUM(CheckResult, int, Ok, WarehouseOverflow, TicketOverflow, StartExpireCount);

    static constexpr auto AssetBundleName = "downloads/post/scenes/post_ui_00.ab";
    static constexpr auto SceneName = "post_ui_00";
    static constexpr auto CanvasName = "CV_post_UI_00";
    // Pages a fetched block holds, and pages kept built either side of the current one.
    static constexpr int _LoadPageNum = 5;
    static constexpr int _DeletePageNum = 10;

    static void Create(const Callback<void(bool)>& actionHome, const SceneArgument::Handler& actionEnd);
    // What receiving these would overflow: the warehouse, the tickets, or nothing but the start of an expiry.
    // Entries without an item count for nothing.
    static CheckResult CheckReceiveOverflow(const UserProfile& profile,
                                            const std::vector<const IItemDataData*>& entries);

    void StartTutorial(Tutorial::SceneNo sceneNo);

    // By route; comes with the screen's layout.
    std::vector<Color> _RootColorTable;
    FIELDS(_RootColorTable);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    enum class GreyButton { Collect, Sell, Pick };
    void _SetupButtons();
    void _SayWhyGrey(GreyButton button);
    void _SetupSort();
    void _UpdatePostNum();
    void _UpdateStockNum();
    void _ReleaseStockMax();
    void _UpdateWorningNum();
    void _ActionHome();
    void _ActionHelp();
    void _ActionLog();
    void _SceneDelete();
    Routine _ActionRefine();
    bool _OnTutorialRequestCallback(Ref<Tutorial::TutoRequestParam> request);

    // ---- What a request asks for
    PostSort _RequestSort() const;
    RestrictPeriod _RequestPeriod() const;
    RestrictCategory _GetCategory() const;
    RestrictRoute _RequestRoute() const;

    // ---- Selection and modes
    void _ActionTapThumbnail(Ref<PostItem> item);
    void _ChangeSelect(const Ref<PostItem>& item);
    void _ActionPressThumbnail(Ref<PostItem> item);
    bool _IsCurrentPageItemSelected() const;
    bool _IsSelected(const PostItem& item) const;
    void _ActionSelectAll();
    void _ActionSelectClear();
    void _UpdateSelectBtn(bool isSelected);
    void _UpdateReceiveBtn(bool isSelectedItem, bool isReceive);
    void _UpdateBtn();
    void _UpdateItemSelected();
    void _ActionListMode();
    void _ActionSellMode();

    // ---- The list and its pages (ScenePostPages.cpp)
    Routine _SetupScrollView();
    Routine _ConnectActionUserPost(int pageNo);
    void _UpdatePage();
    Routine _ScrollPageUpdate(int hIndex, int vIndex);
    bool _UpdatePageItems();
    void _ScrollEndCallback();
    void _UpdatePageNum(bool isResetCurrentPage);
    void _ReloadPage(bool isStartPage, bool isUpdatePageNum);
    void _UpdateArrows();
    int _CalcReadMinPage() const;
    // Whether the page window that the last reply brought holds the current page.
    bool _IsCurrentPageFetched() const;

    // ---- Receiving and selling (ScenePostReceive.cpp)
    CheckResult _CheckReceiveOverflow(const Ref<PostItem>& item) const;
    void _CreatePageItemSelectedList();
    void _ActionReceive(Ref<PostItem> item);
    void _Receive(const Ref<PostItem>& item);
    void __Receive(Ref<PostItem> item);
    void _ActionReceiveAll();
    void __ReceiveSelectAll();
    void _ActionConfirmationSelect(bool isReceive);
    void _CallConnectReceiveAll();
    Routine _Blocked(Routine routine);
    Routine _ConnectReceive(Ref<PostItem> item);
    Routine _ConnectReceiveSelect();
    Routine _ConnectReceiveAll();
    // Sends, shows the result and redraws; `item` for one entry, `isAll` for everything, else the working list.
    Routine _ConnectReceiveWith(Ref<PostItem> item, bool isAll);
    void _RedrawAfterReply();
    void _Sell();
    void _ActionSaleCheckSelect(bool isOk);
    Routine _ConnectSellSelect();
    void _ActionMoveWarehouse();
    void _ReceiveModalEndAction(Ref<SceneArgument> arg);
    void _ReceiveErrorEndAction();
    void _CreateReceivingRejectedModal();
    void _CreateTicketOverModal();
    void _CreateStartExpireCountModal(Callback<> selectYes);
    void _CreateResultMessageModal(const std::string& message);

    Ref<ScenePostArgument> _sceneArg;
    Ref<UserPost> _postData;
    Ref<UI::RefineData> _refineData;
    Ref<ListboxData> _listbox;
    Ref<UserOption::Sort> _sortOpt;
    Ref<TextList> _textList;
    Ref<ThumbnailManager> _thumbMgr;
    Ref<ClickEvents> _clickEvents;
    Ref<Template> _prefab;
    Handle<MrlScrollRectPage> _mrlScrollRect;

    // By page × 10 + place.
    OrderedMap<int, Ref<PostItem>> _dicItems;
    // Post ids, also of other pages.
    std::vector<int> _selectList;
    std::vector<Ref<PostItem>> _tmpList;
    int _curPage = -1;
    int _firstPage = -1;
    // The last page request was refused: what is shown is not the box's content.
    bool _isPageRefused = false;
    bool _isSellMode = false;
    // The room shown while a sale's level-up waits for its word: the counter grows with the window that says why.
    std::optional<int> _heldStockMax;
    bool _isModalWait = false;
    Ref<Job> _disposable;
};

}  // namespace MrlApp::Scenes::Post
