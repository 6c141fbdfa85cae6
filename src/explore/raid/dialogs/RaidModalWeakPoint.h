#pragma once

#include "common/Prelude.h"
#include "explore/raid/dialogs/RaidArguments.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Explore {

// A boss's HP and its two weak points: where they lie, whether they were found, and their rewards.
class RaidModalWeakPoint : public ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_weakpoint.ab";
    static constexpr auto SceneName = "modal_raid_ui_weakpoint";
    static constexpr auto CanvasName = "CV_modal_raid_ui_weakpoint";
    static constexpr auto PartsNameHpBar = "boss_hp_gauge", TextNameHp = "TX_hpNum", MarkNameItem_Line = "line";
    static constexpr auto PartsQuestion = "question", PartsThumnail = "thumbnail", ImgNameItem = "RIMG_item",
                          TextNameItemNum = "TXM_num";
    static constexpr auto BtnNameOk = "BTN_OK", BtnNameClose = "BTN_Close";
    static inline const std::vector<std::string> gaugeMarkTop{"weakpoint_variable01", "weakpoint_variable02", ""};
    static inline const std::vector<std::string> weakMarkList{"", "mark_00", "mark_02", "mark_01"};
    static inline const std::vector<std::string> getItemTop{"item02", "item01", ""};
    static inline const std::vector<std::string> getItemText{"TX_text02", "TX_text01", ""};
    static inline const std::vector<std::string> getItemMark{"weakpoint_mark2", "weakpoint_mark1", ""};

    static void Create(const Ref<Types::UserRaidboss>& raidBossInfo, Callback<> action, int sortOrder);
    static void Create(Handle<ExploreEventManager> manager, Callback<> action, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // The argument holds its opener's callbacks.
    void OnDestroy() override { _sceneArg = nullptr; }
    bool SetRaidInfoData();
    void BtnFuncOk();
    void BtnFuncClose();
    void BtnFunc_End();
    Ref<Types::UserRaidboss> _Boss() const;

    static inline Ref<WeakPointArgument> _sceneArg;
};

}  // namespace MrlApp::Scenes::Explore
