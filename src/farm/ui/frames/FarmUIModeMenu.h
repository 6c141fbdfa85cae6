#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneRoot.h"
#include "farm/world/FarmFwd.h"

namespace Platform {
class Animator;
}
namespace MrlApp::Parts {
class ClickEvents;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Farm {

struct FarmUIModeMenuArgument : SceneArgument {
    explicit FarmUIModeMenuArgument(Handle<FarmManager> farmMgr) : FarmMgr(std::move(farmMgr)) {}

    Handle<FarmManager> FarmMgr;
};

// The bar that takes the head-up frame's place during a farm mode. It decides nothing: it shows the layout that it is
// told to, and reports the presses.
class FarmUIModeMenu : public SceneRoot {
public:
    NAMED_MEMBER_ENUM(ModeType, int, None, Modify, Move, MoveSelect, Receive, Sale, Attach, AttachSelect, ScenePut,
                      WhPutSingle, WhPutArea, StorePutSingle, StorePutArea, ExtPutSingle, ExtPutArea, Use, WarehouseUse,
                      HelpReplayYesNo);
    // From StoreReturn on they are the placement bar's.
    NAMED_MEMBER_ENUM(PartsType, int, Exit, Reverse, Cancel, Sale, SelectWarehouse, Return, HelpReplayOk,
                      HelpReplayCancel, CmnCancel, StoreReturn, StoreReverce, StoreSingle, StoreArea, StoreCancel,
                      StoreOk);
    using SelectAction = Callback<void(PartsType)>;
    // Gets the pressed button, or null for one of the placement bar. True swallows the press.
    using RestrictAction = Callback<bool(Handle<SceneObject>)>;

    static constexpr auto AssetBundleName = "downloads/farm/scenes/mode_menu_ui_00.ab";
    static constexpr auto SceneName = "mode_menu_ui_00";

    static void Create(const Handle<FarmManager>& farmMgr, const SceneArgument::Handler& actionBegin);
    static Handle<FarmUIModeMenu> GetComponent() { return FindLoaded<FarmUIModeMenu>(); }

    // The present layout is left as it is.
    void ChangeMode(ModeType type);
    ModeType GetMode() const { return _mode; }
    // Null keeps the present one.
    void SetSelectCallback(const SelectAction& callback);
    void SetActiveCancel(bool isOn);

    void SetSalePrice(int deny);
    void UpdateSale(bool isEnable);

    // ---- The placement bar: for the warehouse, the market and the chicks' house

    void InitWhPuty();
    void UpdateDeny();
    void SetTotalPrice(int num);
    void InitExtPuty();
    void SetExtBtn(int num);
    void ShowStoreBar(bool isShown);

    // ---- A hint that the player can fold away, and a fixed message that goes before it

    void StartMessage(const std::string& message);
    void EndMessage();
    void StartFixMessage(const std::string& message);
    void EndFixMessage();
    // Where the hint stands on the screen, in pixels with y up; empty while none shows.
    Rect HintOnScreen() const;

    // The chosen item's picture; or else that of the item being laid out, with the number left.
    void SetSelectItem(bool isSelect, int farmItemId, int num);
    void RemoveSelectItem();

    void SetTutorialModeAction(RestrictAction action) { _tutoRestrictModeAction = std::move(action); }
    bool IsTutoRestrictMode = false;

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    Handle<SceneObject> _Part(PartsType part) const;
    void _SetInteractable(PartsType part, bool isOn);
    void _SayWhenGrey(PartsType part, const char* words);
    void _LayOut();
    void _ShowExitIcon();
    void _ShowPrices(bool isShown);
    Routine _OnPress(std::any part);
    Routine _OnToggleMessage();

    Ref<FarmUIModeMenuArgument> _argument;
    ModeType _mode = ModeType::None;
    SelectAction _actionSelect;
    RestrictAction _tutoRestrictModeAction;
    bool _isOpenMessage = true;
    bool _isMessageMoving = false;
    bool _isMessageHeld = false;
    Handle<Animator> _animMessage;
    Ref<ThumbnailManager> _thumbMgr;
    Ref<ClickEvents> _clickEvents;
};

}  // namespace MrlApp::Scenes::Farm
