#pragma once

#include "actions/companions/ActionOtomo.h"
#include "common/Prelude.h"
#include "explore/raid/dialogs/RaidArguments.h"
#include "explore/raid/dialogs/RaidModalCom.h"

namespace Platform {
class Image;
}  // namespace Platform

namespace MrlApp::Scenes::Explore {

// The boss being fought and the raid party's strength, as the server computed it.
class RaidModalRaidInfo : public RaidModalCom {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_raidinfo.ab";
    static constexpr auto SceneName = "modal_raid_ui_raidinfo_02";
    static constexpr auto CanvasName = "CV_modal_raid_ui_raidinfo_02";
    static constexpr std::array<std::string_view, 5> PartsHpGauge{"HP_gauge_5", "HP_gauge_4", "HP_gauge_3",
                                                                  "HP_gauge_2", "HP_gauge_1"};
    static constexpr int TeamMenberMax_Raid = 5;
    static constexpr auto BtnNameOk = "BTN_OK", BtnNameClose = "BTN_Close";
    static constexpr auto PartsRaidInfo = "team_status", PartsRaidHp = "HP_gauge", TextRaidHp = "TX_hp_Num",
                          PartsRaidAtk = "attack", PartsRaidDef = "defense", TextRaidNum = "TX_Num",
                          PartsRaidHpBar = "hp_bar";

    struct PageInfoObj {
        std::vector<Handle<Slider>> slider_hp;
        std::vector<Handle<Image>> img_hp;
        Handle<Text> text_hp, text_atk, text_def;
    };

    static void Create(Handle<ExploreEventManager> manager, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // The argument holds its opener's callbacks.
    void OnDestroy() override { _sceneArg = nullptr; }
    void SetBossWindow();
    void InitPartyControls();
    void SetRaidTeamInfo();
    void BtnFuncOk();
    void BtnFuncClose();
    void BtnFuncDetail();
    void WeakNodal_Close();
    void EndFunc_ThisModalClose();

    static inline Ref<RaidInfoArgument> _sceneArg;
    PageInfoObj _pageInfo;
    Ref<Parts::ActionOtomo::DeckResult> _deckInfo;
};

}  // namespace MrlApp::Scenes::Explore
