#pragma once

#include "common/Prelude.h"
#include "data/enums/NoticeEnums.h"
#include "data/user/UserFwd.h"
#include "farm/ui/frames/FarmUIModeMenu.h"
#include "farm/ui/menu/MenuUIFarm.h"
#include "ui/IReturnListData.h"

namespace MrlApp::Scenes::Farm {

class UIFrameBase;

// Owns the farm's three pieces of user interface, each a scene of its own: the hub menu, the head-up frame and the
// mode bar. Whatever is meant for a piece that has not begun yet is dropped.
class FarmFrame : public Object {
public:
    using ModeType = FarmUIModeMenu::ModeType;
    using SelectAction = FarmUIModeMenu::SelectAction;
    using SelectType = UI::MenuUIFarm::SelectType;

    explicit FarmFrame(Handle<FarmManager> farmMgr) : _farmMgr(std::move(farmMgr)) {}

    // Ends when the menu and the head-up frame have begun. The bar follows a little later.
    Routine InitData();
    void Dispose() { _farmFrame = nullptr; }

    const Handle<UI::MenuUIFarm>& MainMenu() const { return _mainMenu; }
    const Handle<UIFrameBase>& UIFrame() const { return _farmFrame; }
    const Handle<FarmUIModeMenu>& UIModeMenu() const { return _modeMenu; }

    // ---- Sliding

    // The head-up frame, and with isMenu the hub menu too.
    void MoveOut(bool isMenu);
    // Both make way for the bar.
    void MoveOut(ModeType modeType, const SelectAction& actionSelect, const std::string& message = {},
                 const std::string& messageFix = {});
    // The hub menu, and with isFrame the head-up frame too, take the bar's place again.
    void MoveIn(bool isFrame);
    // Without a slide.
    void SetActiveFrame(bool isShow);
    // Back to the farm from a screen over it.
    void HomeCallback(bool isActiveFrame = true);

    // ---- The head-up frame and the hub menu

    void LockMenuUpdate();
    void SetNotice(const Ref<UserNotice>& notice);
    void SetNoticeType(const std::vector<NoticeType>& types);
    void UpdateThumbnail();
    // Whether the day can be advanced.
    void SetHiokuri(bool isOn);
    void ChangeSelectMenu(SelectType selectType);
    void SetCloseMenu();

    // ---- The bar

    // A null action keeps the present one. The fixed message goes before the other.
    void ChangeModeMenu(ModeType type, const SelectAction& actionSelect = {}, const std::string& message = {},
                        const std::string& messageFix = {});
    void SetActiveModeMenu(bool isShow);
    ModeType GetModeMenuMode() const;
    void SetMessage(const std::string& message);
    void SetFixMessage(const std::string& message);
    void EndMessage();
    void SetSelectItem(bool isSelect, int farmItemId, int num);
    void RemoveSelectItem();
    void SetSalePrice(int deny);
    void SetTotalPrice(int num);
    void SetExtBtn(int num);
    void SetActiveCancel(bool isOn);
    // Each works only in its own two layouts.
    void SetupWhPutParts();
    void SetupStoreParts();
    void SetupExtPutParts();
    // The market's placing bar with its buttons and price, or only its coins while the thanks for a purchase ask.
    void ShowStoreBar(bool isShown);

    // ---- For the tutorial: by name or path; null for a miss

    Handle<SceneObject> FindFrameUI(const std::string& findName) const;
    Handle<SceneObject> FindMenuUI(const std::string& findName) const;
    Handle<SceneObject> FindModeMnuUI(const std::string& findName) const;

private:
    void _CreateFrame();
    void _BiginMenuCallback(const Ref<SceneArgument>& arg);
    void _BiginFrameCallback(const Ref<SceneArgument>& arg);
    void _BiginModeMenuCallback(const Ref<SceneArgument>& arg);
    void _SelectMenuCallback(SelectType selectType, const Ref<IReturnListData>& data,
                             const ReturnListAction& actionReturn);
    void _SelectFrameCallback(bool isScene);
    void _SceneHide(SelectType selectType);
    void _MoveOutFrame();
    void _MoveInFrame();
    void _MoveOutMenu();
    void _MoveInMenu();
    bool _IsLayout(ModeType single, ModeType area) const;

    Handle<FarmManager> _farmMgr;
    bool _isSetup = false;
    Handle<UIFrameBase> _farmFrame;
    Handle<UI::MenuUIFarm> _mainMenu;
    Handle<FarmUIModeMenu> _modeMenu;
    // The head-up frame's running slide.
    Ref<Job> _disposable;
};

}  // namespace MrlApp::Scenes::Farm
