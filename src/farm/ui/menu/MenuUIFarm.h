#pragma once

#include <any>
#include <span>

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/enums/NoticeEnums.h"
#include "data/enums/TutorialEnums.h"
#include "data/user/UserFwd.h"
#include "ui/IReturnListData.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace MrlApp::Parts {
class ClickEvents;
class MrlScrollRect;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {

struct MenuUIFarmArgument;

// The hub menu. The farm's frame adds it once, and it stays above the farm and every feature screen. It knows which
// feature is open, and closes that one before it opens the next. It counts as an open dialog only while it is unfolded.
class MenuUIFarm : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/common/scenes/menu_ui_00.ab";
    static constexpr auto SceneName = "menu_ui_00";

    // OtherScene is a screen that the farm opened itself. From Move on they are farm modes, which never become the
    // selection.
    NAMED_MEMBER_ENUM(SelectType, int, None, Quest, Processing, Store, Shop, Alchemy, Explore, Otomo, Post,
                      UserSearchList, Warehouse, MyHome, PiyoHouse, Guild, PointExchange, Album, Option, MenuMax, Help,
                      OtherScene, Move, Receive, Attach, Sell, StorePut);
    // Start is the neutral state. CloseWait closes the menu and then hides its button too.
    enum class MenuMode { Start, Open, Close, CloseWait };
    // Tells the farm what was chosen. Only a mode that a list screen started has the record and the way back.
    using SelectAction = Callback<void(SelectType, Ref<IReturnListData>, ReturnListAction)>;

    // Does nothing while a menu is loaded.
    static void Create(const SelectAction& actionSelect, const SceneArgument::Handler& actionBegin);
    // Null while its scene is not loaded. The static operations below then do nothing.
    static Handle<MenuUIFarm> GetComponent();

    // How the open feature screen closes itself. Every change of the selection forgets it.
    static void SetSelectCallback(const Callback<>& action);
    static void RemoveSelectCallback() { SetSelectCallback(nullptr); }
    static Callback<> GetSelectCallback();
    static void SetSelect(SelectType select);
    // What is noted as open; None also without a menu.
    static SelectType GetSelect();
    static void HomeCallback() { SetSelect(SelectType::None); }

    // Only notes what is open.
    void ChangeSelect(SelectType select);
    // Leaves the farm or the open screen as that entry would, but opens nothing.
    void PushUIBtn(SelectType select, const Ref<IReturnListData>& data = {}, const ReturnListAction& actionReturn = {});
    void SelectBtn(SelectType select) { PushUIBtn(select); }

    // Hide and show the whole menu.
    void MoveOut(const Callback<>& actionEnd = {});
    void MoveIn(const Callback<>& actionEnd = {});
    void Close();
    // Shows or hides the menu's own button.
    void SetActiveMenu(bool isActive);
    bool IsWaitAnimation() const { return static_cast<bool>(_waitAnimation); }
    // For a moment the menu's button opens nothing: it has just come where a bar's button stood, which a tap already
    // aimed would otherwise reach.
    void HoldTaps(double seconds);

    // Only ever switches a mark on.
    void SetNotice(const Ref<UserNotice>& notice);
    // Sets the marks anew, all but the guild's.
    void SetNoticeType(const std::vector<NoticeType>& types);
    void OnLockUpdate();

    static bool IsScene(const std::string& sceneName);

    // Asks for the player's oceans, and opens the island map.
    Routine CallIsLandUI(Callback<> actionHome);
    void ActionUserSearchEnd(const Ref<SceneArgument>& arg);
    // From a user search to the guild, behind a fade.
    Routine _OnChangeGuild();

private:
    // A button of the menu.
    struct Entry {
        SelectType type;
        const char* buttonName;
        std::optional<Tutorial::LockNo> lockNo;
        // The farm's modes have none: their press only selects.
        void (MenuUIFarm::*open)();
    };
    static std::span<const Entry> _Entries();

    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    void _FindParts();
    void _SetupPages();
    void _SetupButtons();
    void _SetLockUpdate();
    void _UpdateExploreBonus(int percent);
    int _OrderUnderDialogs();
    void _SetNewIcon(SelectType type, bool isOn);
    void _UpdateMenuNewIcon();
    Routine _UpdateScrollView(int hIndex, int vIndex);
    Routine _OnLeft();
    Routine _OnRight();
    Routine _OnMenu(std::any arg);

    // ---- Folding and unfolding

    void _SetMode(MenuMode mode);
    Routine _UpdateMenuSet(MenuMode mode);
    bool _IsUnfolded() const;
    void _OpenMenuSet();
    void _FoldMenuSet(const char* trigger, const char* buttonState);
    void _Animate(const char* trigger, const char* buttonState);
    Routine _WaitAnimation();
    void _ActionWaitAnimationEnd();

    // ---- The entries (MenuUIFarmEntries.cpp)

    void _HomeCallback() { SelectBtn(SelectType::None); }
    Callback<> _Home();
    Callback<void(bool)> _HomeWithFlag();
    Routine _OnEntry(Entry entry);
    void _OnExchangeShut();
    void _OnQuest();
    void _OnProcessing();
    void _OnStore();
    void _OnShop();
    void _OnAlchemy();
    void _OnExplore();
    void _OnOtomo();
    Routine _OpenCompanions();
    void _OnPost();
    void _OnUserSearchList();
    // While the Visit window stands over the farm's top bar.
    Routine _PutFeedAsideForVisit();
    void _OnWarehouse();
    void _OnMyHome();
    void _OnPiyoHouse();
    void _OnGuild();
    void _OnPointExchange();
    void _OnAlbum();
    void _OnOption();
    void _OnHelp();
    void _ActionStartStore(const Ref<IReturnListData>& data, const SceneArgument::Handler& actionEnd);
    void _ActionStoreEnd(const Ref<IReturnListData>& market);
    void _ActionPostEnd(bool toWarehouse);

    Ref<MenuUIFarmArgument> _argument;
    Ref<ClickEvents> _clickEvents;
    OrderedMap<SelectType, Handle<Button>> _buttons;
    Handle<MrlScrollRect> _scroll;
    Handle<Animator> _menuSetAnimator;
    Handle<Animator> _menuButtonAnimator;
    Handle<SceneObject> _modeButtons;
    Handle<SceneObject> _closePanel;
    Handle<SceneObject> _newMark;

    SelectType _select = SelectType::None;
    MenuMode _mode = MenuMode::Start;
    Ref<Job> _waitAnimation;
    // Till when the button opens nothing.
    double _tapsHeldUntil = 0;
    // Runs when the next animation ends.
    Callback<> _actionMoveEnd;
    bool _hasNotice = false;
};

struct MenuUIFarmArgument : SceneArgument {
    MenuUIFarm::SelectAction ActionSelect;
    // The open feature screen's way of closing itself.
    Callback<> ActionSelectOnScene;

    void SetSelectCallback(const Callback<>& action) { ActionSelectOnScene = action; }
    void RemoveSelectCallback() { ActionSelectOnScene = nullptr; }
};

}  // namespace MrlApp::Parts::UI
