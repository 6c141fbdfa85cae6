#pragma once

#include "api/MirrelActionResult.h"
#include "api/UpdateRecords.h"
#include "common/Prelude.h"
#include "data/UpdateFarmItem.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Parts {

struct FarmCounter;

// The outcome of a farm action, with its changes as rows. They reach the user data only through Update.
class ActionFarmResult : public MirrelActionResult {
public:
    // The rows came from the server: they are shown, but neither checked, applied nor logged.
    bool IsResultOnly() const { return isResultOnly; }
    void SetResultOnly() { isResultOnly = true; }
    // The user data has the rows, even if the upload then failed.
    bool IsApplied() const { return isApplied || (isResultOnly && IsOk()); }
    bool IsUpdateBook() const { return isUpdateAlbumCounts; }

    // ---- Rows for the profile

    void AddDeny(LogActionPlace log, int amount) { _AddProfileRow(log)->addDeny = amount; }
    void AddPiyometal(LogActionPlace log, int amount) { _AddProfileRow(log)->addPiyometal = amount; }
    void AddGachaTicket(LogActionPlace log, int amount) { _AddProfileRow(log)->addGachaTicket = amount; }
    void AddEvp(LogActionPlace log, int amount) { _AddProfileRow(log)->addEvp = amount; }
    void AddRp(LogActionPlace log, int amount) { _AddProfileRow(log)->addRp = amount; }
    // Scaled by the profile's bonus, and added to that profile at once.
    void AddExp(LogActionPlace log, const Ref<UserProfile>& profile, int amount);
    void UserUpdateAddDay() { _AddProfileRow(LogActionPlace::Moveday)->addDay = 1; }
    void UserUpdateFood(int food, int addFood);
    void AddFood(int assetId, int addFood);

    // ---- Rows for items

    // Into the warehouse. Throws ActionException.
    void AddItem(const Ref<UserProfile>& profile, LogActionPlace log, int farmItemId, int count,
                 UserFarmItemLocate locate, const FarmCounter* counter);
    void AddFarmItem(LogActionPlace log, int farmItemId, int x, int y, int dir, const FarmCounter* counter,
                     UserFarmItemLocate farm = UserFarmItemLocate::Farm);
    // False when the item cannot become that one.
    bool ChangeItem(int assetId, int farmItemId, LogActionPlace log);

    // ---- Checking and applying

    // False, with the code and message set, when the rows would overfill the warehouse.
    virtual bool Check(const Ref<UserProfile>& profile);
    // Throws ActionException when a gauge or the money does not last.
    void CheckFarmResult() const;
    void Update();
    // Advances the tasks by the applied rows. True when a quest was cleared.
    bool CheckQuest();
    // Runs CheckQuest, and says whether the server must hear of it all now.
    bool IsConnect();

    UpdateFarmItemList updateFarmItems;
    // What delivery tasks took away.
    UpdateFarmItemList updateFarmItemsAfterCheckTask;
    UpdateAlbumList updateAlbums;
    UpdateAlbumList updateAlbumsAfterCheckTask;
    UpdateTaskList updateTasks;

private:
    Ref<UpdateFarmItem> _AddProfileRow(LogActionPlace log);
    void _AddToStack(LogActionPlace log, int farmItemId, int count);
    // Queues a row that may bring the player an item for the first time.
    void _AddAcquisition(const Ref<UpdateFarmItem>& row);
    void _Apply(const UpdateFarmItemList& rows, const UpdateAlbumList& albums);

    bool isResultOnly = false;
    bool isApplied = false;
    bool isUpdateAlbumCounts = false;
};

// When an item that comes into being now runs out: 0 for never, and nothing when its master does not say.
std::optional<int> ExpireTimeOfNew(const FarmItem& master);

}  // namespace MrlApp::Parts
