#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "data/DataType.h"
#include "data/HelpId.h"
#include "data/master/MasterFwd.h"
#include "data/user/UserFwd.h"
#include "platform/ui/HeldPress.h"

namespace Platform {
class Animator;
class Button;
class Canvas;
class Dropdown;
class RawImage;
class Renderer;
class Slider;
class Sprite;
class Text;
class Toggle;
}  // namespace Platform

namespace Common::Loader {
class LoadOperation;
class LoadUnit;
}  // namespace Common::Loader

namespace MrlApp::Types {
struct DataTypeValue;
}  // namespace MrlApp::Types

namespace MrlApp::Parts {
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Explore {

// Where a lookup starts: an object, the name of one below the scene root, or by default the root itself.
struct Below {
    Below() = default;
    Below(const char* parentName) : name(parentName) {}
    Below(std::string parentName) : name(std::move(parentName)) {}
    Below(const Handle<SceneObject>& parent) : object(parent) {}

    std::string name;
    std::optional<Handle<SceneObject>> object;
};

// What the screen base ToExploreUI and the dialog base ToExploreUIModal have in common.
//
// The scene root is the active object named like the scene. A lookup that finds nothing gives null, and what
// is built on it then does nothing and gives false or null.
class ScreenOperations {
public:
    enum class CanvasMode : std::uint8_t { Overlay, Camera, World };
    enum LoadTextNo { fst, Scd, Trd, Max };
    using Name = std::string_view;

    // A stamina gauge: a slider, "now/most", and the time until the next point.
    struct GaugeManager : Object {
        void updateGauge(int cur, int max, int remainCount);

        Handle<SceneObject> gaugeObj;
        Handle<Slider> gaugeSlider;
        Handle<Text> numText;
        Handle<Text> timeText;
        // The least that it shows.
        int dspNum = 0;
        // A time that stands alone beside the gauge goes while the gauge is full, when nothing counts down.
        bool isTimeHiddenWhenFull = false;
    };

    // The sprite sheet of the checkpoints' pictures.
    static constexpr auto packlName = "tanken_00";

    // ---- Scene and canvas

    void SetSceneName(std::string name) { _baseSceneName = std::move(name); }
    void SetSceneName(std::string sceneName, std::string canvasName);
    const std::string& GetSceneName() const { return _baseSceneName; }
    const std::string& GetCanvasName() const { return _mainCanvasName; }
    void SetModalSceneData(std::string sceneName, std::string canvasName, int sortOrder);
    // A dialog also takes its place in the stack of dialogs.
    virtual void SetSortOrderModalDlg(Name canvasName, int sortOrder);
    int GetModalSortOrder() const;
    // For a dialog that opens over this screen.
    int GetNextSortOrder() const { return GetModalSortOrder() + 2; }

    // ---- Lookup

    Handle<SceneObject> GetGameObject(Name itemName, const Below& parent = {}) const;
    Handle<SceneObject> GetGameObject(Name itemName, Name parentName, const Below& top) const;
    bool GetGameObjectActive(Name itemName, const Below& parent = {}) const;
    bool SetActiveObject(Name itemName, bool flg, const Below& parent = {}) const;
    // A button that greys and takes no tap while it has nothing to do. False when there is no such button.
    bool SetButtonInteractable(Name btnName, bool isInteractable, const Below& parent = {}) const;
    static void SetActiveObject(const Handle<SceneObject>& go, bool flg);
    Handle<SceneObject> GetGameObjectAndActive(Name itemName, const Below& parent = {}) const;

    // Each takes what GetGameObject takes.
    template <class T, class... Where>
    Handle<T> GetPart(const Where&... where) const {
        const Handle<SceneObject> object = GetGameObject(where...);
        return object ? object->template GetComponent<T>() : nullptr;
    }
    auto GetTextComponent(const auto&... where) const { return GetPart<Text>(where...); }
    auto GetTextMeshComponent(const auto&... where) const { return GetPart<Text>(where...); }
    auto GetDropDownComponent(const auto&... where) const { return GetPart<Dropdown>(where...); }
    auto GetSliderComponent(const auto&... where) const { return GetPart<Slider>(where...); }
    auto GetToggleComponent(const auto&... where) const { return GetPart<Toggle>(where...); }
    auto GetRawImageComponent(const auto&... where) const { return GetPart<RawImage>(where...); }
    auto GetRenderer(const auto&... where) const { return GetPart<Renderer>(where...); }
    Handle<Animator> GetAnimetorComponent(Name btnName, const Below& parent = {}) const;
    static Handle<Animator> GetAnimetorComponent(const Handle<SceneObject>& object, bool keepsState);

    Handle<Renderer> SetSortingOrder_Renderer(Name itemName, int order, const Below& parent) const;
    // Greys a ChildColorChangeButton out.
    void SetButtonIntractable_InAnimator(Name btnName, const Below& parent = {}) const;
    bool SetScrollbarPos(Name itemName, const Below& parent, int value) const;
    // Vertical, from 0 at the bottom to 1 at the top; on the next frame, when a fresh list has been laid out.
    void SetScrollPos(std::string name, float pos, const Below& parent = {});

    // ---- Texts. A screen remembers up to three text files, in slots.

    // Null when the file is loaded already.
    Ref<Common::Loader::LoadUnit> LoadTextUnit(const std::string& fileName, int no = fst);
    Routine GetTextUnitData(const std::string& fileName, int no = fst);
    // From the slot's file, or else the common file, or else empty.
    virtual std::string GetGameText(int textKeyNo, int no = fst) const;
    void RemoveGameText(const std::string& fileName);
    // Leaves no slots.
    void RemoveGameTextAll();

    bool SetTextMesh(Name itemName, const std::string& text, const Below& parent = {}) const;
    bool SetTextMesh(Name itemName, const std::string& text, Name parentName, const Below& top) const;
    bool SetTextMesh(Name itemName, int num, const Below& parent = {}) const;
    bool SetTextMesh(Name itemName, float num, const Below& parent = {}) const;
    static bool SetTextMesh(const Handle<SceneObject>& obj, const std::string& text);
    bool SetTextMeshColor(Name itemName, Color color, const Below& parent = {}) const;

    // The new text comes before the old one.
    static std::string ReplaceText(Name baseText, Name setText, Name replaceText);
    static std::string ReplaceTextNum(Name baseText, const Format::Argument& textNum);
    static std::string ReplaceTextMinMax(Name baseText, const Format::Argument& textMin,
                                         const Format::Argument& textMax);
    static std::string ReplaceTextNumMax(Name baseText, int textMin, int textMax);
    static std::string ReplaceTextName(Name baseText, Name textName);
    // Money and friendship points lose the "x" of "x#num#".
    static std::string ReplaceTextNumAddx(Name baseText, int textNum, DataType type);
    static std::string GetDennyText(int deny, int maxDeny) { return Format::Grouped(std::min(deny, maxDeny)); }
    static void CheckDennyOver(const Handle<SceneObject>& obj, int deny, int maxDeny) {
        SetActiveObject(obj, deny > maxDeny);
    }
    // "icon_3.png" is 2 and "icon_b" is 1; 0 when that is not below `max`.
    static int GetNameToIndex(std::string name, int max);

    // ---- Time, and the player's data

    static DateTime GetNowTime() { return DateTime::Local(Clock::UnixSeconds()); }
    // A screen reads the device's clock, a dialog the server's.
    virtual std::int64_t GetUnixNowTime() const = 0;
    static DateTime GetTimeFromUnixTime(std::int64_t unixTime) { return DateTime::Local(unixTime); }
    static std::string GetTimeString(std::int64_t unixTime, Name formatString);
    static std::string GetCountDownTimeString(std::int64_t unixTime, bool isDay, int hourLen, bool isHourZero);
    static Ref<UserProfile> GetUserProfile();
    static Ref<UserFarmItem> GetUserFarmItemFromId(int id);
    static int GetItemQuantitiy(int id);
    static std::string GetItemName(const DataTypeValue& item);

    // ---- Controls. They are looked for below the screen's own object by default, and bound for its life. A
    // binding applies no guard: each handler begins with CheckPushEnable.

    Ref<Job> SetPushButon(Name btnName, const Callback<>& actionPush, const Below& parent = {});
    Ref<Job> SetPushButon(Name btnName, const Callback<void(int)>& actionPush, int no, const Below& parent = {});
    template <std::same_as<bool> Flag>
    Ref<Job> SetPushButon(Name btnName, const Callback<void(bool)>& actionPush, Flag flg, const Below& parent = {}) {
        return SetPushButon(btnName, [actionPush, flg] { actionPush(flg); }, parent);
    }
    Ref<Job> SetPushButon(Name btnName, const Callback<void(HelpId, Callback<>)>& actionPush, HelpId startId,
                          const Callback<>& actionEnd);
    Handle<Button> SetAndGetPushButon(Name btnName, const Callback<>& action, const Below& parent = {});
    // Called whenever the toggle comes on, and at once if it is on.
    void SetToggleButon(Name btnName, const Callback<void(int)>& actionPush, int no, const Below& parent = {});
    template <std::same_as<bool> Flag>
    void SetToggleButon(Name btnName, const Callback<void(bool)>& actionPush, Flag flg, const Below& parent = {}) {
        SetToggleButon(btnName, [actionPush](int no) { actionPush.CallIfSet(no != 0); }, int{flg}, parent);
    }
    void SetDropDownButon(Name btnName, const Callback<>& actionPush);
    static void SetDropDownButon(const Handle<Dropdown>& dropdown, const Callback<>& actionPush);

    // The push guard lets one press through, and the next only after SetPushEnable(true). It starts closed. A press
    // of another button bound here that it turns away is held until then (`HeldPress`).
    void SetPushEnable(bool flg);
    bool CheckPushEnable();
    bool GetPushEnable() const { return _btnPushEnable; }

    // Once, after that many milliseconds, unless the screen has gone.
    Ref<Job> SetTimeAction(const Callback<>& action, float time);

    // `action` runs when the help closes, and should open the push guard again.
    void BtnFuncHelp(HelpId startId, const Callback<>& action);
    // Has the hub menu remove that scene before it opens another feature.
    static void SetSceneDeleteCallback(const std::string& sceneName);

    // ---- Gauges. Those of EP and BP follow the game's tick until the screen is disabled, and a tap on one
    // opens the recovery dialog.

    Ref<GaugeManager> CreateGaugeManager(Name gaugeName, const Below& parent, Name numName, Name timeName) const;
    Ref<GaugeManager> CreateEpGauge(Name gaugeName, const Below& parent, Name numName, Name timeName);
    Ref<GaugeManager> CreateBPGauge(Name gaugeName, const Below& parent, Name numName, Name timeName);
    void DeleteGaugeManager();
    void CallRecoverModal(int type);
    void EndFunc_RecoverModalClose(const Ref<SceneArgument>&) { SetPushEnable(true); }
    bool SetGauge(Name itemName, float value, float valueMax, const Below& parent = {}) const;
    static bool SetGauge(const Handle<SceneObject>& gaugeObj, float value, float valueMax);
    static bool SetGauge(const Handle<Slider>& slider, float value, float valueMax);

    std::vector<Ref<GaugeManager>> ApGauge, EpGauge, BpGauge;

    // ---- Pictures

    // Made on first use, and disposed of when the screen is disabled.
    const Ref<ThumbnailManager>& ThumbMgr();
    // These give the object of that name below the scene root, or null when there is no such image.
    Handle<SceneObject> SetThumnailImage(int dateId, Name itemName, const Below& parent = {});
    Handle<SceneObject> SetThumnailImage(const std::string& thumbnail, Name itemName, const Below& parent = {});
    void SetThumnailImage(const Handle<RawImage>& thumbnail, const Ref<UserOtomo>& otomo);
    void SetThumnailImage(const Handle<RawImage>& thumbnail, int farmItemId);
    void SetThumnailImage(const Handle<RawImage>& thumbnail, const std::string& thumbnailName,
                          bool isSilhouette = false);
    // These give the parent.
    Handle<SceneObject> SetThumnailImageOtomo(const Ref<UserOtomo>& otomo, Name itemName, const Below& parent);
    Handle<SceneObject> SetThumnailImageOtomo(const Ref<UserBattleOtomo>& btldata, Name itemName, const Below& parent);

    static Ref<Sprite> GetSprite(Name spriteName, const Ref<Common::Loader::LoadOperation>& ope, Name packName);
    bool ChangeSprite(Name spriteName, Name itemName, const Below& parent,
                      const Ref<Common::Loader::LoadOperation>& ope, Name packName) const;
    // Empty for an unknown checkpoint.
    static std::string GetCheckPointBgName(int oceanId, int islandId, int pointId, bool isIcon);
    static Ref<Sprite> GetCheckPointBgSprite(const Ref<Common::Loader::LoadOperation>& operation, int oceanId,
                                             int islandId, int pointId, bool isIcon);

    // Shows a raid boss's two weak points; `instance` may be null. `markName` 1 to 3 are the marks for undiscovered,
    // just discovered and discovered. False when the boss has none.
    bool UpdateWeakMark(const RaidBoss& master, const Ref<UserRaidboss>& instance, const Handle<SceneObject>& varObj,
                        const std::vector<std::string>& pointName, const std::vector<std::string>& markName,
                        Name lineName) const;
    void ClearWeakMark(const std::vector<std::string>& pointName, const std::vector<std::string>& markName,
                       Name lineName) const;

    // ---- Movement and touch

    // Along "x" or "y": to `pos`, or with `addMove` by it.
    static void SetTweenMove(const Handle<SceneObject>& go, Name posName, float pos, float time, bool addMove);
    static Handle<Canvas> AddCanvas(const Handle<SceneObject>& obj, CanvasMode mode);
    static void AddImgTouch(const Handle<SceneObject>& obj, int key, Callback<void(int)> actionTap,
                            Callback<void(int)> actionPress = {});
    static void DeleteTouch(const Handle<SceneObject>& obj);
    // The tap action of a cell that is not bound here, such as an item card's: it is pressed as a button bound to
    // the screen or dialog that holds `touch` is, so that its push guard keeps a tap that it turns away. `isStill`
    // says whether the cell still takes the tap of that key when a kept tap runs.
    static Callback<void(int)> AsPress(const Handle<Component>& touch, Callback<void(int)> action,
                                       Callback<bool(int)> isStill);
    static bool CheckDisplayTouch();
    // Until the time has passed or a finger is down.
    static Routine WaitForSecond_TouchSkip(float timeOut);

protected:
    explicit ScreenOperations(Component& screen) : _screen(screen) {}
    ~ScreenOperations() = default;

    // For the screen's OnEnable and OnDisable.
    void OnScreenEnable() { OnEnable_TouchInit(); }
    void OnScreenDisable();

    virtual void TouchFuncEnd() {}
    virtual void OnEnable_TouchInit() {}
    virtual void OnDisable_TouchEnd() {}
    virtual void SetTouchEnable(bool /*flg*/) {}
    virtual bool CheckTouch() { return true; }
    // For a control that is not bound here, such as a touch point: its action meets the push guard as a bound
    // button's does, and HoldPress keeps what the guard turned away of it.
    void PressControl(const Handle<Component>& control, const Callback<>& action) { _Press(control, action); }
    void HoldPress(const Handle<Component>& control, Callback<> press) { _held.Hold(control, std::move(press)); }

    std::string _baseSceneName;
    std::string _mainCanvasName;
    Handle<Canvas> _modalcanvas;
    std::vector<std::string> LoadFileName = std::vector<std::string>(Max);

private:
    Handle<SceneObject> _Resolve(const Below& parent) const;
    // As GetGameObject, but by default below the screen's own object.
    Handle<SceneObject> _FindControl(Name name, const Below& parent) const;
    void _StartGauge(const Ref<GaugeManager>& gauge, Listeners<int, int, int>& ticks, int recoveryType);
    void _HideWeakMark(const std::string& pointName, const std::vector<std::string>& markName, Name lineName) const;

    // Runs a bound button's action, which may meet the push guard.
    void _Press(const Handle<Component>& button, const Callback<>& action);
    // The nearest screen or dialog at or above the object; only for the moment of a press.
    static ScreenOperations* _HolderOf(const Handle<SceneObject>& object);

    Component& _screen;
    Ref<ThumbnailManager> _thumbMgr;
    bool _btnPushEnable = false;
    // The button whose action runs now.
    Handle<Component> _pressing;
    Callback<> _pressingAction;
    HeldPress _held;
};

}  // namespace MrlApp::Scenes::Explore
