#pragma once

#include "actions/OceanActions.h"
#include "common/Prelude.h"
#include "ui/bases/TouchPoints.h"

namespace Platform {
class Animator;
class Image;
}  // namespace Platform

namespace MrlApp::Parts {
class HObjectAvatarCsl;
}

namespace MrlApp::Parts::UI {

struct WordSight;

struct CheckPointArgument : Scenes::SceneArgument {
    Callback<> ActionHome;
    Ref<ActionGetOceanArea::ActionResult> OceanResult;
    // Fade the farm in when ready; otherwise tell the scene changer that the farm's start is done.
    bool IsFadeOpen = false;
};

// An island's map: up to ten check points joined by roads, the avatar on the one selected, its scenery and cost.
class CheckPointUI : public Scenes::Explore::ToExploreUIwithTouch {
public:
    static constexpr auto AssetBundleName = "downloads/explore/scenes/explore_ui_01.ab";
    static constexpr auto SceneName = "explore_ui_01";
    static constexpr auto CanvasName = "CV_exploreUI_00";
    static constexpr auto IconBundleName = "downloads/explore/images/ui.ab";
    static constexpr auto BgBundleName = "downloads/explore/images/bg.ab";
    static constexpr auto BgPackName = "tanken_bg";
    static constexpr auto BgSpritePrefix = "tanken_areaBg_";
    static constexpr auto BgDefaultName = "tanken_area_non";
    static constexpr int ThisModalOrder = 120;
    static constexpr int CheckPointMax = 10;
    static constexpr int HopFrames = 15;

    static inline bool _isOpen = false;
    static inline bool _isOcenaUpdate = false;

    static void Create(const Callback<>& actionHome, const Ref<ActionGetOceanArea::ActionResult>& oceanResult,
                       bool isFadeOpen);
    static bool IsOpen() { return _isOpen; }
    static void SetOcenaUpdate(bool flag) { _isOcenaUpdate = flag; }
    static bool IsOcenaUpdate() { return _isOcenaUpdate; }

    // 1 below 6 check points, 2 for 6 or 7, 0 from 8: the layouts "roadbase_l", "roadbase_m" and "roadbase".
    static int GetCheckPointType(int count);
    // The symbol object of a check point index in a layout.
    static std::string_view SymbolName(int type, int no);
    static std::string_view RoadName(int no);
    // How far the symbols move sideways for that many check points.
    static float MapShift(int count);

    struct CheckPointInfo : Object {
        int no = 0;
        std::string name;
        int areaMax = 0;
        int ep = 0;
        bool isEnter = false, isClear = false, isBoss = false;
        std::string iconName, bgName;
        Ref<CheckPoint> master;
    };

    // Null past the island's check points, or where the player's entry or the table's is missing.
    Ref<CheckPointInfo> GetCheckPointInfo(int no) const;
    bool CheckPointEnter(int pointNo) const;

private:
    // However the screen goes, the notices are held no longer.
    void OnDestroy() override { _isOpen = false; }
    Routine OnStart(Ref<SceneArgument> args) override;
    Routine _FetchOceans();
    bool InitCheckPointInfo();
    void _ShowDataError(int textId);
    void InitCheckPointMap(const Ref<::Common::Loader::LoadOperation>& icons);
    void UpdateCheckPointMark(const Ref<::Common::Loader::LoadOperation>& icons);
    void SetCheckPintWindow();
    void _Pulse(int no, bool isOn);
    Routine _AvatarReady();
    std::vector<Rect> _AvatarShown() const;
    std::optional<WordSight> _WordSight() const;
    void SetAvatarClsStartPos();
    Routine SetMoveAvatarCsl();
    Vec2 _SymbolPosition(int no) const;
    void CallBgChange();
    Routine _WaitBgChange();
    Ref<Sprite> _BgSpriteFor(int no) const;

    void TouchCheckPoints(int no);
    void _TellWhatOpens(int no);
    void _TellOpenedPoint();
    void btnFuncGoExplore();
    void btnFuncReward();
    void _TellTreasure(int slot);
    void DestroyExploreStartDlg(int isHome);
    Routine _RefreshOcean();
    void btnFuncBack();
    void btnFuncHome();
    void btnFuncHomeNow();
    Routine _Home();
    void ReturnFarm();
    void EndFunc_ThisSceneEnd();

    Ref<CheckPointArgument> _argument;
    Ref<ActionGetOceanArea::ActionResult> _oceanResult;
    Ref<Ocean> _mOcean;
    Ref<Island> _mIsland;
    Ref<Response::UserIsland> _userIsland;
    int _type = 0;
    int _selPoint = 0;
    // The point that the last cleared one opened, or -1.
    int _openedPoint = -1;
    int _nowPoint = 0;
    bool _isRaid = false;
    bool _isReady = false;

    Handle<HObjectAvatarCsl> _avatar;
    Handle<SceneObject> _avatarImage;
    Handle<Platform::Animator> _bgAnimator;
    Handle<Platform::Image> _bgArea, _bgSwitch;
    std::vector<Ref<Sprite>> _bgSprites;
    Ref<Sprite> _bgDefault;
    bool _bgChangeNow = false;
    int _nextPos = 0;
    std::map<std::string, Ref<Sprite>> _iconSprites;
    bool _moveCsl = false;
    Vec2 _avatarPos{0, 0};
};

}  // namespace MrlApp::Parts::UI
