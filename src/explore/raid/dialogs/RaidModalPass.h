/*
 * Declares the dialog for leaving a raid, along with the argument that carries its data through
 * the scene load. The opener hands over the boss, the free pass and a callback, and gets a bool
 * back when the dialog ends. The argument is a static shared by the class, while the server action
 * belongs to the instance.
 */
#pragma once

#include "common/Prelude.h"
#include "explore/raid/ActionRaid.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Explore {

// Takes its references and callback by value and moves them in, so it holds its own handles while
// the scene loads.
struct RaidPassArgument : SceneArgument {
    RaidPassArgument(Ref<Types::UserRaidboss> raidBoss,
                     Ref<Parts::RaidSub::ActionRaidSubEntryList::Result::FreePass> freePass,
                     Callback<void(bool)> action, int sort)
        : RaidBoss(std::move(raidBoss)), FreePass(std::move(freePass)), ActionEnd(std::move(action)), SortOrder(sort) {}

    Ref<Types::UserRaidboss> RaidBoss;
    Ref<Parts::RaidSub::ActionRaidSubEntryList::Result::FreePass> FreePass;
    // Gets true after a successful request and also after a refused one, and false when the player
    // backs out. True therefore means the opener should refresh, not that the raid was left.
    Callback<void(bool)> ActionEnd;
    int SortOrder = 0;
};

// Gives up a raid one was called to: free while a free pass is available.
class RaidModalPass : public ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_support_request01.ab";
    static constexpr auto SceneName = "modal_raid_ui_support_request01";
    static constexpr auto CanvasName = "CV_modal_raid_ui_support_request01";
    static constexpr auto TextNameTitle = "TXM_support_request", TextNameMessage = "TX_message",
                          TextNameFree = "TX_message2", TextNameCaution = "TX_Message01", PartsCaution = "caution01";
    static constexpr auto BtnNameYes = "BTN_hai", TextNameYes = "TX_hai", BtnNameNo = "BTN_iie", TextNameNo = "TXM_iie",
                          BtnNameClose = "BTN_Close";

    static void Create(const Ref<Types::UserRaidboss>& raidBoss,
                       const Ref<Parts::RaidSub::ActionRaidSubEntryList::Result::FreePass>& freePass,
                       Callback<void(bool)> action, int sortOrder);

    // The minutes shown until the pass is free: from "mm:ss" of the time left, capped below an hour.
    static std::string MinutesLeft(std::int64_t cancelTime, std::int64_t now);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // The argument holds its opener's callbacks.
    void OnDestroy() override { _sceneArg = nullptr; }
    void SetRaidInfoData();
    void BtnFuncOk();
    void BtnFuncNg();
    void BtnFuncClose();
    void BtnFunc_End(bool isPass);
    // Runs when the error message closes, and passes true although the request failed.
    void EndFunc_ErrModal() { BtnFunc_End(true); }
    Routine RaidConnectFunc_Pass();
    const Ref<Parts::ActionRaid>& MrlRaidAction();

    static inline Ref<RaidPassArgument> _sceneArg;
    // Empty until MrlRaidAction is first called, so go through that method and not the field.
    Ref<Parts::ActionRaid> _raidAction;
};

}  // namespace MrlApp::Scenes::Explore
