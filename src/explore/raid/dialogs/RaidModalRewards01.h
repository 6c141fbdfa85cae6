#pragma once

#include "common/Prelude.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/dialogs/RaidArguments.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Types {
struct DataTypeValue;
}  // namespace MrlApp::Types

namespace MrlApp::Scenes::Explore {

// The rank, the top damage, the points earned and the boss's treasure: receive now, read the log, or later.
class RaidModalRewards01 : public ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_rewards_01.ab";
    static constexpr auto SceneName = "modal_raid_ui_rewards_01";
    static constexpr auto CanvasName = "CV_modal_raid_ui_rewards_01";
    static constexpr auto TextNameTitle = "TXM_rewards", TextNameMessage = "TX_message", TextNameEvp = "TX_EVPNum",
                          TextNameRp = "TX_RPNum", TextNameDamage = "TX_damageNum";
    static constexpr auto BtnNameReceive = "BTN_receive", BtnNameLater = "BTN_later", BtnNameClose = "BTN_Close",
                          BtnNameDetail = "BTN_detail";
    static constexpr auto PartsRank = "rank", PartsTreasure = "otakara", ImgNameItem = "RIMG_item",
                          TextNameItemName = "TX_itemName", TextNameItemNum = "TXM_num";
    static inline const std::vector<std::string> rankMarkList{"", "rank_S", "rank_A", "rank_B", "rank_C"};

    static void Create(Handle<ExploreEventManager> manager, Callback<> action, int sortOrder);
    static void Create(Handle<RaidModalBattlelist00> raidListMgr, Callback<> action, int sortOrder);

    // Money, gems, points and the like are amounts; anything else is an item id with a count.
    static bool CheckUseValue(const Types::DataTypeValue& value);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // The argument holds its opener's callbacks.
    void OnDestroy() override { _sceneArg = nullptr; }
    Routine ConnectFunc_GetReport();
    void SetRaidInfoData();
    void BtnFuncRcv();
    void BtnFuncLater();
    void BtnFuncDetail();
    void EndFunc_RaidEnd();
    void _OnLogClose();

    static inline Ref<RaidRewardArgument> _sceneArg;
    Ref<Parts::RaidSub::ActionRaidSubBattleReport::Result> _report;
};

}  // namespace MrlApp::Scenes::Explore
