/*
 * Describes farm items: texts and rule keys, resources, attributes, the space they take on the
 * farm, and their market price. FarmItemTable owns the items and finds them by id through an
 * index, or by other fields with a search. Many fields are bare numbers whose meaning stands in
 * FarmItemType, so the constants and the data must change together. An item's special behaviour is
 * not coded here; it is named by call functions and by keys into the rule tables, which other code
 * has to follow.
 */
#pragma once

#include "common/Prelude.h"
#include "data/Season.h"
#include "data/master/Lookup.h"

namespace MrlApp::Types::Master {

// The codes in a farm item's fields.
struct FarmItemType {
    // For `itemCategory`, where the default 0 belongs to no category.
    static constexpr std::int16_t ItemCategoryPlant = 1, ItemCategoryAnimal = 2, ItemCategoryExterior = 3,
                                  ItemcategoryOther = 4;
    // For `exteriorCategory`. Here 0 is a value with a name, which an item has by default.
    static constexpr std::int16_t ExteriorCategoryNone = 0, ExteriorCategoryOther = 1, ExteriorCategoryTable = 2,
                                  ExteriorCategoryChair = 3, ExteriorCategoryFence = 4, ExteriorCategoryTile = 5,
                                  ExteriorCategoryWater = 6;
    // `harvest`
    static constexpr std::uint8_t AttrCropUse1 = 8, AttrCropWater = 9, AttrCropRemove = 10, AttrCropCrop = 11,
                                  AttrCropDicate1 = 12, AttrCropUse2 = 13, AttrCropCheer = 14, AttrCropDicate2 = 15,
                                  AttrCropModifyBeforeUse1 = 58, AttrCropNoFrame = 99;
    // For `olden`.
    static constexpr std::uint8_t AttrOldenNone = 0, AttrOldenBaby = 1, AttrOldenYoung = 2, AtrrOldenOld = 3;
    // `exterior`
    static constexpr std::uint8_t AttrStorehouseNone = 0, AttrStorehouseExterior = 1, AttrStorehouseOtomo = 2;
    // For `click`. The value also decides how clickInterval is read, so the two fields must be set
    // together.
    static constexpr std::uint8_t AttrClickNone = 0, AttrClickDairy = 1, AttrClickInterval = 2, AttrClickDayTime = 3;
    // For `give`.
    static constexpr std::uint8_t AttrGiveNo = 0, AttrGiveOnce = 1, AttrGiveFree = 2;
    // For `descFlg`. A new item starts as hidden.
    static constexpr std::uint8_t DescFlagHidden = 0, DescFlagNormal = 1, DescFlagGuest = 2;
};

// Anything a player can own: a crop, an animal, a building, a tool, a companion's body.
struct FarmItem : Object {
    // The numbers are subscripts into descsIdx. The season slots must stay together and in order,
    // because GetSeasonDesc counts on from Desc_Season1.
    NAMED_MEMBER_ENUM(DescNo, int, Desc_Click, Desc_Flag, Desc_ClickD1, Desc_ClickD2, Desc_Use1, Desc_Use2,
                      Desc_Season1, Desc_Season2, Desc_Season3, Desc_Season4);

    struct InfoData {
        struct DescData {
            // One for each DescNo, so a new slot there needs a higher count here.
            static constexpr int SlotCount = 10;

            std::string desc;
            std::uint8_t descFlg = 0;
            int addTime = 0;
            // For each DescNo its position in `descs`, or negative.
            std::vector<std::int16_t> descsIdx = std::vector<std::int16_t>(SlotCount, -1);
            // Holds only the texts that exist. If Desc_Use1 is the only one, descsIdx has 0 at
            // slot 4 and a negative number elsewhere.
            std::vector<std::string> descs;
            FIELDS(desc, descFlg, addTime, descsIdx, descs);

            std::string GetDesc(DescNo slot) const;
            // The result is empty if the item has no text for that season; there is no fallback to
            // desc.
            std::string GetSeasonDesc(Season season) const;
            // Chooses between the texts for an item already clicked and one not yet clicked.
            std::string GetClickedDesc(bool isClicked) const;
        };

        // What the item calls and how. The list may hold several entries, each looked up by its
        // number and not by its position.
        struct CallFunctionData {
            // One of the FI_FUNC_ID numbers of CallFunctionType. 0 is a real number there, so it
            // can't stand for an empty entry.
            std::uint8_t no = 0;
            // The function's name and its options, separated by commas.
            std::string function;
            FIELDS(no, function);
        };

        std::string farmItemName;
        // May be empty; read it through CommonName, which then falls back to farmItemName.
        std::string commonItemName;
        bool isAbleNameChange = false;
        int sortIndex = 0;
        int itemKind = 0;
        std::int16_t itemCategory = 0;
        std::int16_t exteriorCategory = 0;
        std::int16_t userType = 0;
        std::int16_t foodCost = 0;
        // Above 0 only for companions, which is what IsOtomo tests.
        int exploreItemId = 0;
        int managePeriodId = 0;
        // An item id, as is the next one: which item stands for this one when food is lacking and
        // when it is full.
        int lackFoodFarmItemId = 0;
        int fullFoodFarmItemId = 0;
        int expirationMinute = 0;
        std::int16_t operationIcon = 0;
        std::string operationMsg;
        // Keys into the rule tables; negative for none.
        int farmItemChangeId = -1;
        int farmItemOperationId = -1;
        int farmItemAttachId = -1;
        int farmItemFunctionId = -1;
        int farmItemUseId = -1;
        int farmItemAccessoryId = -1;
        DescData Desc;
        std::vector<CallFunctionData> CallFunctions;
        FIELDS(farmItemName, commonItemName, isAbleNameChange, sortIndex, itemKind, itemCategory, exteriorCategory,
               userType, foodCost, exploreItemId, managePeriodId, lackFoodFarmItemId, fullFoodFarmItemId,
               expirationMinute, operationIcon, operationMsg, farmItemChangeId, farmItemOperationId, farmItemAttachId,
               farmItemFunctionId, farmItemUseId, farmItemAccessoryId, Desc, CallFunctions);

        // Returns a reference into the item, so the result must not outlive it.
        const std::string& CommonName() const { return commonItemName.empty() ? farmItemName : commonItemName; }
        const std::string& RealName() const { return farmItemName; }

        // Tells a call without text from no call at all, which GetCallFunctionOption can't, as it
        // gives an empty string for both.
        bool IsCallFunctionNo(int no) const;
        // The name and the options; empty when there is no such call.
        std::vector<std::string> GetCallFunction(int no) const;
        // The whole text, name included and not split, for entries whose parts the caller wants to
        // read itself.
        std::string GetCallFunctionOption(int no) const;
        // Only the first option after the name; empty if there is none. Use GetCallFunction for
        // the later ones.
        std::string GetCallFunctionOptionOne(int no) const;
    };

    // Which picture the item shows. A season with 0 in the list falls back to the plain resource,
    // so an item may differ in just some seasons.
    struct ResouceData {
        int id = 0;
        int orgId = 0;
        // From spring to winter; 0 for the plain resource.
        std::array<int, 4> seasons{};
        bool isNotWalk = false;
        FIELDS(id, orgId, seasons, isNotWalk);
    };

    // Flags and codes that say what can be done with the item. All of them start off or at 0, so
    // an item allows only what its data names.
    struct AttributeData {
        bool isShift = false;
        bool isDiscard = false;
        bool isQuantity = false;
        bool isStoreHouse = false;
        bool isExclusion = false;
        bool isStack = false;
        bool isHungry = false;
        bool isHunger = false;
        bool isWithered = false;
        bool isWater = false;
        bool isSeed = false;
        bool isNoHelp = false;
        bool isOtomoOperation = false;
        bool isHarvestFlg = false;
        bool isHarvestAddFlg = false;
        bool isWaterFlg = false;
        bool isWitheredFlg = false;
        bool isMascotFlg = false;
        bool isPiyoFlg = false;
        bool isFoodHutFlg = false;
        bool isSubFarmAttach = false;
        // Compare it with the AttrStorehouse constants.
        std::uint8_t exterior = 0;
        std::uint8_t give = 0;
        std::uint8_t olden = 0;
        // Compare it with the AttrCrop constants, whose numbers have gaps; 0 is none of them.
        std::uint8_t harvest = 0;
        std::uint8_t stackType = 0;
        std::uint8_t stackOpt = 0;
        std::uint8_t click = 0;
        // Minutes, or the hour of the day for AttrClickDayTime.
        int clickInterval = 0;
        FIELDS(isShift, isDiscard, isQuantity, isStoreHouse, isExclusion, isStack, isHungry, isHunger, isWithered,
               isWater, isSeed, isNoHelp, isOtomoOperation, isHarvestFlg, isHarvestAddFlg, isWaterFlg, isWitheredFlg,
               isMascotFlg, isPiyoFlg, isFoodHutFlg, isSubFarmAttach, exterior, give, olden, harvest, stackType,
               stackOpt, click, clickInterval);
    };

    // The item's place on the farm grid. The size starts at 1 by 1, so even an item without data
    // covers a cell and a loop over its cells isn't empty.
    struct SpotData {
        std::uint8_t w = 1;
        std::uint8_t h = 1;
        std::uint8_t after = 0;
        std::uint8_t len = 0;
        std::uint8_t attr = 0;
        std::uint8_t join = 0;
        bool isPut = false;
        int fence = 0;
        FIELDS(w, h, after, len, attr, join, isPut, fence);
    };

    // What the market pays, and from when until when; 0 sets no limit.
    struct MarketData {
        // Also decides whether the item can be sold: with 0, IsNowSell is false at any time.
        int addDeny = 0;
        int addExp = 0;
        // Unsigned 32-bit times. IsNowSell compares them with a 64-bit clock value, so neither
        // side is cut off or changes its sign.
        std::uint32_t sTime = 0;
        std::uint32_t eTime = 0;
        FIELDS(addDeny, addExp, sTime, eTime);

        bool IsNowSell() const;
    };

    int farmItemId = 0;
    InfoData Info;
    ResouceData Resource;
    AttributeData Attribute;
    SpotData Spot;
    MarketData Market;
    // Lists the parts for the data format, while the copy constructor has a list of its own. A new
    // part belongs in both.
    FIELDS(farmItemId, Info, Resource, Attribute, Spot, Market);

    // Has to be asked for, since a class that declares a copy constructor gets no default one. It
    // gets no move constructor either, so building an item from a moved one also goes through the
    // copy and drops the calls.
    FarmItem() = default;
    // The copy calls no functions.
    FarmItem(const FarmItem& other);

    bool IsOtomo() const { return Info.exploreItemId > 0; }
};

struct FarmItemTable : Object {
    std::vector<Ref<FarmItem>> Items;
    // By id, the position in Items. Its length sets the range of ids, so it must reach one past
    // the highest id: with 500 entries, 499 is the last id in range.
    std::vector<int> indexes;
    FIELDS(Items, indexes);

    // Null for an id in range that has no item, so a true IsValidFarmItemId doesn't replace the
    // null test.
    Ref<FarmItem> GetItem(int id) const { return Lookup::Indexed(Items, indexes, id, 1); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
    // Within the range of ids, whether or not there is such an item.
    bool IsValidFarmItemId(int id) const { return id > 0 && id < CountOf(indexes); }
    // Searches the items one after another, unlike GetItem, so keep the result rather than asking
    // again in a loop.
    Ref<FarmItem> GetItemFromExploreItemId(int exploreItemId) const;
    // Empty when no item has that kind. The references point to the table's own items, so a change
    // through them is seen by all who use the table.
    std::vector<Ref<FarmItem>> GetkindItems(int kind) const;
};

}  // namespace MrlApp::Types::Master
