/*
 * Declares the dialog that lists rewards already received. The two Create overloads match its two
 * openers, the explore scene and the raid list, and each fills a RaidRewardArgument that the
 * private methods read through the static _sceneArg.
 */
#pragma once

#include "common/Prelude.h"
#include "explore/raid/dialogs/RaidArguments.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Types {
struct DataTypeValue;
}  // namespace MrlApp::Types

namespace MrlApp::Scenes::Explore {

// What was received: the points gained and held, and the treasure, which goes to the post box.
class RaidModalRewards02 : public ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_rewards_02.ab";
    // Also the key by which SceneDelete removes the dialog, so it must stay the name the scene was
    // added under.
    static constexpr auto SceneName = "modal_raid_ui_rewards_02";
    static constexpr auto CanvasName = "CV_modal_raid_ui_rewards_02";
    static constexpr auto TextNameTitle = "TX_message01", TextNameMessage = "TX_message02",
                          TextNameGetEvp = "TX_getEVPNum", TextNameTotalEvp = "TX_totalEVPNum",
                          TextNameGetRp = "TX_getRPNum", TextNameTotalRp = "TX_totalRPNum";
    static constexpr auto BtnNameOk = "BTN_OK", BtnNameClose = "BTN_Close";
    // The image, name and count are looked up inside the PartsItem object, not across the whole
    // canvas.
    static constexpr auto PartsItem = "item", ImgNameItem = "RIMG_item", TextNameItemName = "TX_itemName",
                          TextNameItemNum = "TXM_num";

    static void Create(Handle<ExploreEventManager> manager, Callback<> action, int sortOrder);
    static void Create(Handle<RaidModalBattlelist00> raidListMgr, Callback<> action, int sortOrder);

    static bool CheckUseValue(const Types::DataTypeValue& value);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // The argument holds its opener's callbacks.
    void OnDestroy() override { _sceneArg = nullptr; }
    void SetRaidInfoData();
    void BtnFuncOk();
    void BtnFunc_End();
    // Used only when the raid list opened the dialog.
    Routine RaidConnectFunc_RaidListReload();

    // Shared by all instances, so only one of these dialogs may be open at a time.
    static inline Ref<RaidRewardArgument> _sceneArg;
};

}  // namespace MrlApp::Scenes::Explore
