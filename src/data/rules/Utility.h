#pragma once

#include "common/Prelude.h"
#include "data/DataType.h"
#include "data/Season.h"
#include "data/master/FarmItemRules.h"
#include "data/response/ResponseFwd.h"
#include "data/user/UserFwd.h"

namespace Platform {
class Animator;
}  // namespace Platform

namespace MrlApp::Scenes {
enum class SceneId : int;
}  // namespace MrlApp::Scenes

namespace MrlApp::Types {
struct TextList;
}  // namespace MrlApp::Types

namespace MrlApp::Parts {

NAMED_ENUM(GetWarehouseItemListType, int, Explore, Battle, Capture, PreExplore, Raid);

// The rules that the whole game shares. Each section has a source file of its own.
class Utility {
public:
    // ---- The server's clock and the texts of times. Dates are in the device's time zone.

    static int NowUT();
    static void SetServerTime(int nowUT);
    static int TodayStartUT();

    // "yyyy/MM/dd" and "HH:mm".
    static std::string UnixTimeToDate(std::int64_t unixTime);
    static std::string UnixTimeToTime(std::int64_t unixTime);
    static std::string UnixTimeToDateAndTime(std::int64_t unixTime);
    static std::string UnixTimeToYear(std::int64_t unixTime);
    static std::string UnixTimeToMonth(std::int64_t unixTime);
    static std::string UnixTimeToDay(std::int64_t unixTime);
    static std::string DateTimeToDate(const DateTime& time);
    static std::string DateTimeToTime(const DateTime& time);

    // A negative nowUT stands for now.
    static int CalcRemainingTime(std::int64_t unixTime, int nowUT = -1);
    // The count-down to a moment.
    static std::string GetRemainingTime(std::int64_t unixTime);
    // Seconds as a count-down: with whole days in front, or else capped at `hourLen` digits of hours.
    static std::string GetRemainingTime(int remainingTime, bool isDay, int hourLen, bool isHourZero);
    static std::string GetExpireToRemainingTimeForItemDesc(int expireTime);
    static std::string GetRemainToRemainingTimeForItemDesc(int remainingTime);
    // How long ago, in words.
    static std::string GetAccessTime(int lastLoginTime);

    // ---- Periods, expiry, taps and gauges

    static bool IsValidIdManagePeriodId(int managePeriodId);
    static Ref<ManagePeriod> GetManagePeriodData(int managePeriodId);
    static bool IsValidManagePeriod(int managePeriodId);
    static bool IsStartedManagePeriod(int managePeriodId);
    static bool IsItemExpire(int expireTime, std::optional<int> nowUT = {});
    static bool IsItemExpire(const Ref<UserFarmItem>& item, std::optional<int> nowUT = {});
    // The item's tap is used up for now.
    static bool IsItemClicked(const Ref<FarmItem>& master, const Ref<UserFarmItem>& item);
    // In seconds from now.
    static int GetClickedIntervalNextTimeAvailable(const Ref<FarmItem>& master, const Ref<UserFarmItem>& item);

    // Credits the whole spans since recoverTime; true when a point was added. A nowUT of 0 stands for now.
    static bool CalcApTimerSv(int nowUT, int max, int span, int& cur, int& left, int& recoverTime);
    // The form that counts `left` down; true when there is something to save.
    static bool CalcApTimer(int nowUT, int max, int span, int& cur, int& left, int& recoverTime);

    // ---- Master records. Null for a missing one.

    static Ref<FarmItem> GetItemData(int farmItemId);
    static Ref<FarmItemResource> GetItemResourceData(int resourceId);
    static Ref<FarmItemResource> GetItemResourceData(const Ref<FarmItem>& item, Season season = Season::Unknown);
    static Ref<FarmItemOperation> GetOperationData(int operationId);
    static Ref<FarmItemAttach> GetAttachData(int attachId);
    static Ref<FarmItemAttach> GetAttachData(const Ref<FarmItem>& item);
    static Ref<FarmItemAttach::Attach> GetAttachTargetData(const Ref<FarmItemAttach>& attaches, int toItemId);
    static Ref<FarmItemFunction> GetFunctionData(int farmItemFunctionId);
    static Ref<ItemFunction> GetItemFunctionData(int functionId);
    static Ref<FarmItemUse> GetUseData(int useId);
    static Ref<FarmItemUse> GetUseData(const Ref<FarmItem>& item);
    static Ref<Master::Accessory> GetAccessoryData(int accessoryId);
    static Ref<Master::Accessory> GetAccessoryData(const Ref<FarmItem>& item);
    static Ref<Master::Otomo> GetOtomoData(int exploreItemId);
    static Ref<Master::Otomo> GetOtomoData(const Ref<FarmItem>& item);
    static Ref<Master::Event> GetEventData(int eventId);
    static Ref<Master::Quest> GetQuestData(int questId);
    static Ref<PrizePackage> GetPrizePackageData(int packageNo);

    static bool IsFarmAttachTo(const Ref<FarmItem>& item, bool isSubFarm);
    static bool HasFunctionType(const FarmItemFunction& functions, std::initializer_list<FunctionType> types);
    static bool IsRecoveryItem(const Ref<FarmItem>& item);
    static bool IsBpItem(const Ref<FarmItem>& item);
    // Is used from the item list.
    static bool IsItemUseType(const Ref<FarmItem>& item);
    static bool IsRaidEvent();
    static bool IsInPicture(AlbumType type, int id);
    static std::vector<int> GetCollectionIdsByCollectionPart(AlbumType type, int id);

    // ---- What the player owns

    static Season GetItemSeason(const Ref<UserFarmItem>& item);
    static Ref<UserFarmItem> GetUserFarmItem(int assetId, bool isMyFarm = true);
    // Both look among the companions of the item's owner.
    static Ref<UserOtomo> GetUserOtomo(const Ref<UserFarmItem>& item);
    static Ref<UserOtomo> GetOwnerOtomo(const Ref<UserFarmItem>& item) { return GetUserOtomo(item); }
    static Ref<UserFarmItem> GetUserFarmItemFromOtomo(int objectId, bool isOther = false);
    static Ref<UserFarmItem> GetUserFarmItemFromOtomo(const Ref<UserOtomo>& otomo);
    static Ref<UserFarmItem> GetOwnerFarmItemFromOtomo(int objectId) {
        return GetUserFarmItemFromOtomo(objectId, true);
    }
    // Copies of the usable warehouse items, less the exclusions. Empty for a list type that offers none.
    static std::vector<Ref<UserFarmItem>> GetWarehouseItemList(
        GetWarehouseItemListType listType, const std::vector<Ref<UserFarmItem>>& exclusionList = {});

    // The food that the farm makes, and eats, in a day.
    static int GetFoodCostAdd();
    static int GetFoodCost();
    static bool IsShortFoodNextMoveday();

    static int GetAddExp(const Ref<UserProfile>& profile, int exp);
    // True when a level is due. Does not mark the profile modified.
    static bool AddExp(const Ref<UserProfile>& profile, int exp);
    static bool IsLevelUp();
    static bool IsLevelUp(const Ref<UserProfile>& profile);
    static bool IsLevelUp(const Ref<UserProfile>& profile, int exp);

    static bool ConsumeItem(int assetId, int quantity);
    static void ServerResponseUpdateItemMultipleCase(const Ref<Response::UpdateExploreItem>& updateData,
                                                     bool isForceUpdatePos = false);
    static void AvatarUpdateServerResponse(const std::vector<Ref<Response::ResponseUserCostume>>& costumes);

    // ---- Texts and what is shown of an item

    struct ItemData : Object {
        ItemData(int id, DataType type) : Id(id), Type(type) {}

        // For a currency, the amount.
        int Id;
        DataType Type;
        std::string Name;
        std::string Desc;
        std::string Thumbnail;
        int Quantitiy = 0;
        // The most that a counter shows, or -1.
        int Max = -1;
        // The name carries the amount.
        bool IsAddNum = false;
    };

    static Ref<TextList> GetCommonTextList();
    // Empty for a missing list or id.
    static std::string GetText(const Ref<TextList>& texts, int index, bool isReplace = true);
    static std::string GetCommonText(int index, bool isReplace = true);
    // Turns the server's markup into ours, then as ReplaceText2.
    static std::string ReplaceText(std::string_view text);
    // Says "tap" for "click".
    static std::string ReplaceText2(std::string_view text);
    // Above a max that is not negative: the max, marked by showing the symbol or else by "+".
    static std::string GetNumString(int num, int max, bool isComma, const Handle<SceneObject>& overSymbol = nullptr);
    // The choices of a quantity picker: up to 100, or without a cap.
    static std::vector<std::string> CreateNumStringList(int max);
    static std::vector<std::string> CreateNumStringListAll(int max);

    // For a currency, itemId is the amount.
    static Ref<ItemData> GetUtilityItemData(DataType type, int itemId, int quantitiy = 1, bool isAddNum = false);
    static Ref<ItemData> GetUtilityPictureBookData(int pictId, int farmItemId);
    // The format with the explorations left for its "#num#"; empty when there is no limit.
    static std::string GetDescExploreAccessoryLimit(const Ref<FarmItem>& master, const Ref<UserFarmItem>& item,
                                                    std::string_view format);
    static std::string GetDescExploreOtomoLimit(const Ref<FarmItem>& master, const Ref<UserFarmItem>& item,
                                                std::string_view format);
    static std::string GetDescExploreOtomoLimit(int exploreItemId, std::string_view format);
    static std::string GetFarmItemDescAddText(const Ref<FarmItem>& master, const Ref<UserFarmItem>& item,
                                              bool isAccessoryRed, bool isBpDisp);

    // ---- Dice and small tools

    // A roll in percent, and one in 0..1.
    static bool Rate(int percent);
    static bool Rate(float probability);
    // The index of a weighted pick; -1 for no weights, 0 when they add up to 0.
    static int RandomRateValue(const std::vector<int>& weights);
    static int RandomRateValue(const std::vector<std::int16_t>& weights);
    // From 0 to maxValue, repeating none until all have come.
    static int Randi(int maxValue);
    static int UniqueID();

    template <class T>
    static T Clone(const T& record) {
        return DeepCopy(record);
    }
    template <class E>
    static std::string enumToIntToString(E value) {
        return std::to_string(ToInt(value));
    }
    template <class E>
    static std::string EnumJoin(const std::vector<E>& values) {
        std::vector<std::string> numbers;
        for (const E value : values) numbers.push_back(enumToIntToString(value));
        return Strings::Join(numbers, ",");
    }

    static Handle<SceneObject> GetGameObjectFromScene(const Handle<Scene>& scene, std::string_view objName);
    static Handle<SceneObject> GetGameObjectFromScene(Scenes::SceneId sceneId, std::string_view objName);
    static Handle<SceneObject> GetGameObjectFromScene(const std::string& sceneName, std::string_view objName);

    // Until the animator is in that state.
    static Routine AnimStopWaitCoroutine(Handle<Animator> animator, std::string animName, Callback<> endAction = {});
    // Until its current state has played to the end.
    static Routine AnimStopWaitCoroutine(Handle<Animator> animator, Callback<> endAction = {});
    // Until the loader is idle.
    static Routine SyncLoading();
};

}  // namespace MrlApp::Parts
