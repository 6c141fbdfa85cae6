#pragma once

#include "common/Prelude.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Types {
struct UserRaidboss;
}  // namespace MrlApp::Types

namespace MrlApp::Scenes::Explore {

// The boss window that the information, entry and outcome dialogs share: name, level, participants, time to
// escape, HP with its gauge and weak points, the thumbnail and the type icons.
class RaidModalCom : public ToExploreUIModal {
public:
    static constexpr auto PartsTop = "raid_detail_01";
    static constexpr auto TextNameBossName = "TX_raidboss_name", TextNameLv = "TX_level";
    static constexpr auto PartsJoinNum = "join_num", TextNameAtkNum = "TX_num";
    static constexpr auto TextNameTime = "TX_time", TextNameHp = "TX_hpNum";
    static constexpr auto PartsEscapeTime = "escape_time";
    static constexpr auto PartsNameHpBar = "boss_hp_gauge";
    static constexpr auto PartsBaseWeak1 = "weakpoint_variable01", PartsBaseWeak2 = "weakpoint_variable02";
    static constexpr auto MarkNameItem_Ng = "mark_00", MarkNameItem_Ok = "mark_01", MarkNameItem_Get = "mark_02";
    static constexpr auto PartsNameImg = "RIMG_raidboss";
    static constexpr auto BtnNameDetail = "BTN_detail", BtnNameDetailOff = "BTN_detail_off";
    static constexpr auto PartsRBTypeTop = "icon_raidboss_type";
    static constexpr std::array<std::string_view, 5> PartsRBTypeList{
        "icon_raidboss_rare", "icon_raidboss_fire", "icon_raidboss_water", "icon_raidboss_wood", "icon_raidboss_light"};
    static inline const std::vector<std::string> pointNameList{PartsBaseWeak1, PartsBaseWeak2, ""};
    static inline const std::vector<std::string> markNameList{"", MarkNameItem_Ng, MarkNameItem_Get, MarkNameItem_Ok};

    // True when the boss's master record has a weak point.
    bool SetBossInfoWindow(const Ref<Types::UserRaidboss>& raidBoss);
    // A missing child is ignored.
    static void SetPartsOn(bool isOn, std::string_view partsName, const Handle<SceneObject>& parent);
    // Hides the five type icons under `parent` and shows those the numbers name (1 to 5; others are ignored).
    static void SetTypeIcons(const Handle<SceneObject>& parent, const std::vector<std::int16_t>& displayIcons);

private:
    // The time to escape counts down while the window is open.
    void OnFrame() override;
    // A tap on the grey detail button of a boss with no weak point.
    void _TellNoWeakPoint();

    std::int64_t _escapeTime = 0;
    std::int64_t _shownNow = 0;
    bool _isDetailOffBound = false;
};

}  // namespace MrlApp::Scenes::Explore
