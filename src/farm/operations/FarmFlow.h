#pragma once

#include "actions/farm/ActionFarm.h"
#include "common/Prelude.h"
#include "core/GameManager.h"
#include "core/dialogs/UIUtility.h"
#include "data/UISortOrder.h"
#include "data/UpdateFarmItem.h"
#include "data/rules/UserFarmItemRecovery.h"
#include "farm/operations/FarmFunction.h"
#include "farm/ui/frames/FarmFrame.h"
#include "farm/ui/frames/FarmUIModeMenu.h"
#include "farm/world/FarmManager.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/PartsItem.h"
#include "farm/world/map/FarmMap.h"

namespace MrlApp::Scenes::Farm {

// Keeps notices back for a scope.
class [[nodiscard]] NoticeHold {
public:
    NoticeHold();
    NoticeHold(const NoticeHold&) = delete;
    NoticeHold& operator=(const NoticeHold&) = delete;
    ~NoticeHold();

private:
    Handle<Notice::NoticeChecker> _checker;
};

// Blocks the farm and its bars for a scope, but not the dialogs over them.
struct [[nodiscard]] FarmTouchBlock : TouchBlock {
    FarmTouchBlock() : TouchBlock(UISortOrder::ItemDetailBack) {}
};

// Something that the controller does over several frames. This base holds the steps that all of them share.
class FarmFlow : public Object {
public:
    explicit FarmFlow(Handle<FarmManager> farmMgr) : _farmMgr(std::move(farmMgr)) {}

protected:
    using ModeType = FarmUIModeMenu::ModeType;
    using PartsType = FarmUIModeMenu::PartsType;
    using Signal = Ref<UI::UIUtility::WaitProcedure>;

    // A question that is done when its dialog has gone.
    struct Answer : UI::UIUtility::WaitProcedure {
        bool isYes = false;
    };

    FarmFunction& Function() const { return *_farmMgr->FarmFunction; }
    FarmItems& Items() const { return *_farmMgr->FarmItems; }
    FarmFrame& Frame() const { return *_farmMgr->FarmFrame; }
    FarmMap& Map() const { return *_farmMgr->FarmMap; }
    static const Ref<UserProfile>& Profile();
    static bool IsOnFarm(const Handle<PartsItem>& item) { return item && !item->IsDelete(); }
    static Signal NewSignal() { return UI::UIUtility::CreateWaitProcedure(); }

    // For as long as the farm lives.
    void _Run(Routine routine) const { StartRoutine(_farmMgr, std::move(routine)); }

    // ---- Telling the player. What these return is done when the message has gone.

    std::string _Text(int label) const { return _farmMgr->GetText(label); }
    // With the name in place of "#name#".
    std::string _Text(int label, const std::string& name) const;
    static Signal _Toast(const std::string& message, int sortOrder = UISortOrder::ItemDetail);
    static Ref<Answer> _Ask(const std::string& question);
    // The toast, and after it the recovery dialog of the gauge, if one is given.
    Routine _ReportFailure(std::string message, std::optional<UserFarmItemRecovery::Type> shortGauge);
    Routine _ActionOpenRecovery(UserFarmItemRecovery::Type type);
    // The action's message. The item, if one is given, leaves the farm when the trouble was its expiry.
    Signal _ActionExecFailed(const MirrelActionResult& result, const Handle<PartsItem>& item = {}) const;
    void _OfferWarehouseExtension() const;
    // What went into the warehouse, by name for one: the farm shows nothing of the warehouse.
    static void _ToastStored(const std::vector<std::string>& names);

    // ---- Items

    // Takes an expired item off the farm, and says so. False for null.
    bool _RemoveIfExpired(const Handle<PartsItem>& item) const;
    // Shows an action's changes on the farm.
    void _ShowChanges(const UpdateFarmItemList& updateFarmItems) const;
    // Where the player's avatar would stand to work on it. A forced search always has an answer. Where it stays after
    // the work for the player to tap next, the cell that covers less of it comes first.
    std::optional<PositionInt16> _FindApproach(const PartsItem& target, bool isForced,
                                               bool isTargetKeptInSight = false) const;
    // Its IntArgument is 1 after a walk that was cancelled.
    // The view follows the player's avatar, and keeps what she goes to work on in sight.
    Signal _WalkTo(const Handle<PartsAvatar>& avatar, PositionInt16 cell, const Handle<PartsItem>& target) const;
    Vec2 _MyAvatarPos() const;

    const Handle<FarmManager> _farmMgr;
};

}  // namespace MrlApp::Scenes::Farm
