#pragma once

#include "actions/OceanActions.h"
#include "common/Prelude.h"
#include "ui/bases/TouchPoints.h"

namespace MrlApp::Parts::UI {

struct WordSight;

struct IslandUIArgument : Scenes::SceneArgument {
    // Runs when the player leaves the sea for the farm.
    Callback<> ActionHome;
};

// The ocean's map of islands: 9 by 5 sea slots, a flag on every island found, paging through the normal and the
// event oceans, the search for new islands, and the way on to an island's check points.
class IslandUI : public Scenes::Explore::ToExploreUIwithTouch {
public:
    static constexpr auto AssetBundleName = "downloads/explore/scenes/explore_ui_00.ab";
    static constexpr auto SceneName = "explore_ui_00";
    static constexpr auto CanvasName = "CV_exploreUI_00";
    static constexpr int FlgOcanTypeNormal = 1, FlgOcanTypeEvent = 2;
    static constexpr int ThisModalOrder = 100;
    static constexpr int SlotColumns = 9, SlotRows = 5, SlotMax = SlotColumns * SlotRows;
    static constexpr int NoShine = 255;
    // By flag number: unknown sea, found, new, cleared, treasure complete.
    static constexpr std::array<std::string_view, 5> flagList{"IMG_unkown", "IMG_flag_normal", "IMG_flag_new",
                                                              "IMG_flag_clear", "IMG_flag_complete"};
    // The water under the slots, which answers a tap as the unknown sea does.
    static constexpr auto SeaName = "IMG_sea";

    static inline Ref<ActionGetOceanArea::ActionResult> _oceanResult;

    static void CreateIslandUI(const Callback<>& actionHome, const Ref<ActionGetOceanArea::ActionResult>& result);
    static bool IsOpen() { return _isOpen; }

    // The slot of a grid position that counts from 1; 0 and 1 both give the first row or column.
    static int SlotIndexOf(int x, int y) { return std::max(x - 1, 0) + SlotColumns * std::max(y - 1, 0); }
    // 0 undiscovered (or no record), 1 found, 2 new, 3 cleared, 4 treasure complete.
    static int GetIslandState(const Ref<Response::UserIsland>& island);
    // The sum of the values of the first `glassUse` glasses that a search would spend, stack by stack.
    static int GetPlusDiscoverRate(int oceanId, int glassUse);
    static int GetGlassesMax(int oceanId);
    // Without a lower bound: many islands found make it negative.
    static int DiscoverRate(int baseRate, int itemRate, int guildRate, int found, int subRate);

    struct OceanInfoData {
        int selOceanNo = 0;
        int selId_Normal = 0, selId_Event = 0;
        int selOceanType = FlgOcanTypeNormal;
        std::vector<Ref<Response::UserOcean>> userOcean_Normal, userOCean_Event;
        int selIslandNo = 0;

        // False when no ocean of the reply is in the master.
        bool SetOceanList(const Ref<ActionGetOceanArea::ActionResult>& result);
        std::vector<Ref<Response::UserOcean>>& CurrentList() {
            return selOceanType == FlgOcanTypeNormal ? userOcean_Normal : userOCean_Event;
        }
        Ref<Response::UserOcean> GetSelOcean();
        void SetNextOceanNo(bool next);
    };

    struct IslandObjInfo {
        std::vector<int> islandDataList;
        std::vector<int> ShineList;
        int shineNo = NoShine;
        bool IsIslandInfo = false;
        int glassUse = 0;
        int Island_Find = 0;
    };

private:
    // From CreateIslandUI until the map goes; read through IsOpen.
    static inline bool _isOpen = false;

    // However the screen goes, the notices are held no longer.
    void OnDestroy() override { _isOpen = false; }
    Routine OnStart(Ref<SceneArgument> args) override;
    Routine _FetchOceans();
    void initOceanSelectData(int startId, int startType);
    void ChangeOcean(int type);
    void _SetToggles();

    void InitIslandMap();
    void _SetFlags();
    void SetIslandMenu();
    void _SetOceanPanel();
    void _SetIslandPanel();
    void _StopShine();
    void _StartShine(int islandNo);

    Ref<Ocean> _MasterOcean();
    Ref<Response::UserIsland> _UserIsland(int islandNo);
    int GetDiscoverRate();

    void btnFuncBack();
    void btnFuncMove();
    void btnFuncSearch();
    void btnFuncDetail();
    void btnFuncReward();
    void SetUseGlassesParsent();
    void ResetUseGlassesParsent();
    void PushGuideBtn(bool next);
    void GetDropDownData();
    void ToggleValueChanged(int check);
    void TouchFlags(int islandNo);
    void TouchNoFlags();
    void _TellHowToSearch();
    void _TellWhereTheBoatSails();
    void _TellWhyNoMoreGlass();
    void _TellNoGlassChosen();
    void _TellWhyNoSearch();
    bool _HoldsOtherChart() const;
    std::optional<WordSight> _WordSight() const;
    void FlickFunc(bool next);
    void EndFunc_SearchIsland(bool isErr);
    void EndFunc_OnModal() { SetPushEnable(true); }

    Routine _Leave();
    void EndFunc_ReturnFarm();
    void _EndScene();

    Ref<IslandUIArgument> _argument;
    OceanInfoData _oceanInfo;
    IslandObjInfo _objInfo;
    bool _isInit = false;
};

// Opens the ocean map on the raid ocean, for the raid list and the event situation.
class CallIsland {
public:
    static inline bool IsCallCreateIsland = false;
    static Routine CallIsLandUI_Raid();
};

}  // namespace MrlApp::Parts::UI
