#pragma once

#include "actions/companions/ActionOtomo.h"
#include "common/Prelude.h"
#include "data/UISortOrder.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/dialogs/ConfigRaid.h"
#include "explore/raid/dialogs/RaidModalCom.h"

namespace MrlApp::Scenes::Explore {

// A boss of the lobby: its window, the BP gauge and the three attacks, the party to take, the weak points, and a
// pass for a boss one was called to.
class RaidModalRaidInfoListEntry : public RaidModalCom {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_info.ab";
    static constexpr auto SceneName = "modal_raid_ui_info";
    static constexpr auto CanvasName = "CV_modal_raid_ui_info";
    static constexpr auto ParentName = "modal_raid_ui_battlelist00";
    static constexpr int ThisModalOrder = UISortOrder::ItemDetailOnModal;
    static constexpr std::array<int, 3> battleUseBp{ConfigRaid::RAID_USEBP_L, ConfigRaid::RAID_USEBP_M,
                                                    ConfigRaid::RAID_USEBP_H};
    static constexpr int LockedSec = 900;
    static constexpr std::array<std::string_view, 3> btnList{"BTN_powerx1", "BTN_powerx4", "BTN_powerx9"};
    static constexpr std::array<std::string_view, 3> btnOffList{"BTN_powerx1_off", "BTN_powerx4_off",
                                                                "BTN_powerx9_off"};
    static constexpr auto PartsBattleBtn = "battle_btn", TextNameBp = "TX_bp";
    static constexpr auto PartsBp = "BP_Gauge_set", PartsBpGauge = "BP_Gauge", TextNameBpTime = "TX_time",
                          TextNameBpNum = "TXM_Time", BtnNamePlus = "BTN_plus";
    static constexpr auto BtnNamePrepare = "BTN_prepare", BtnNamePass = "BTN_pass", TextNameCaption = "TX_caption",
                          PartsPassTime = "time", TextNamePassTime = "TX_passTime";
    static constexpr auto PartsDiscoverer = "discoverer", PartsLastAttacker = "last_attacker", TextNameName = "TX_name";
    static constexpr auto PartsSupport = "support_request", TextNameSupportNum = "TX_supportNum";
    static constexpr auto BtnNameClose = "BTN_Close";

    struct OtomoParty : Object {
        int deckNo = 0;
        std::string name;
        std::vector<int> otomoId;
        bool msg = false;
        // A companion is weak, or gone.
        bool IsRaidNG = false;
        bool IsLimit = false;
    };

    static void Create(const Ref<Types::UserRaidboss>& raidBoss,
                       const Ref<Parts::RaidSub::ActionRaidSubEntryList::Result::FreePass>& freePass,
                       Callback<void(bool)> action, Handle<SceneModal> parentModal);

    // Seconds the boss stays locked; 0 when it is not.
    static std::int64_t LockLeft(const Types::UserRaidboss& boss, std::int64_t now);
    // The raid parties of the decks that hold a companion.
    static std::vector<Ref<OtomoParty>> MakeParties(const Parts::ActionOtomo::DeckResult& decks);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // The lobby's callback is let go with the dialog.
    void OnDestroy() override { _actionEnd = {}; }
    Routine ConnectFunc_GetOtomoDeckInfo();
    void UpdateOtomoIndex(int deckNo);
    void SetBpInfoData();
    void CreateRaidEntryBPGauge(Name gaugeName, Name timeName, Name numName, Name parentName);
    void BtnFuncAtk(int useBpIdx);
    bool CheckLimitAccessory() const;
    void StartRaidBattle(int useBpIdx);
    void BtnFuncPass();
    void EndFunc_Pass(bool isPass);
    void BtnFuncPrepare();
    void EndFunc_Prepare(int deckNo);
    Routine _AfterPrepare(int deckNo);
    void BtnFuncDetail();
    void BtnFuncPlusBP();
    void OnModal_Close();
    void BtnFuncClose();
    void _CloseWith(bool changed);

    static inline Ref<Types::UserRaidboss> _raidBoss;
    static inline Ref<Parts::RaidSub::ActionRaidSubEntryList::Result::FreePass> _freePass;
    static inline Callback<void(bool)> _actionEnd;
    static inline Handle<SceneModal> _parentModal;

    Ref<Parts::ActionOtomo::DeckResult> _otomoDeck;
    std::vector<Ref<OtomoParty>> _otomoList;
    int _otomoIdx = 0;
    int _startUseBpIdx = 0;
};

}  // namespace MrlApp::Scenes::Explore
