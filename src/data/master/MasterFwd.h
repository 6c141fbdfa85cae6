/*
 * Declares the master records without their contents, so that headers can refer to them without
 * including each other. Code that reads a field or calls a method of a record still needs the
 * header that defines it. The enumerations are complete here and can be used with this header
 * alone. Their numbers have gaps, so a value cannot be taken for a position in the list of names.
 */
#pragma once

#include "common/Prelude.h"

// The master records by name, and the enumerations that travel without them.
namespace MrlApp::Types::Master {

struct Accessory;
struct AccessoryTable;
struct Area;
struct AvatarTable;
struct CheckPoint;
struct CollectionTable;
struct ComicTable;
struct Costume;
struct CraftItem;
struct CraftItemTable;
struct Enemy;
struct EnemyTable;
struct Event;
struct EventPattern;
struct EventTable;
struct ExploreAtkAttributeTable;
struct ExploreDefAttributeTable;
struct ExploreTable;
struct ExploreUnit;
struct FarmItem;
struct FarmItemAttach;
struct FarmItemAttachTable;
struct FarmItemChange;
struct FarmItemChangeTable;
struct FarmItemFunction;
struct FarmItemFunctionTable;
struct FarmItemOperation;
struct FarmItemOperationTable;
struct FarmItemResource;
struct FarmItemResourceIndexTable;
struct FarmItemResourceTable;
struct FarmItemTable;
struct FarmItemUse;
struct FarmItemUseTable;
struct FarmLevelTable;
struct HelpContentTable;
struct Island;
struct ItemFunction;
struct ItemFunctionTable;
struct ManagePeriod;
struct ManagePeriodTable;
struct MapAttribute;
struct MarketBuy;
struct MarketBuyTable;
struct MasterTutorials;
struct MissionTable;
struct Ocean;
struct Otomo;
struct OtomoArousal;
struct OtomoArousalTable;
struct OtomoCharacter;
struct OtomoCharacterTable;
struct OtomoFormChangeTable;
struct OtomoGenArsMatTable;
struct OtomoGrowthLevelTable;
struct OtomoKindTable;
struct OtomoLevelUpTable;
struct OtomoSkill;
struct OtomoSkillRankMatTable;
struct OtomoSkillTable;
struct OtomoSpecial;
struct OtomoSpecialTable;
struct OtomoStrMatTable;
struct OtomoTable;
struct PictureBookTable;
struct PrizePackage;
struct PrizePackageTable;
struct Quest;
struct QuestTable;
struct RaidBoss;
struct RaidBossTable;
struct TreasureBox;

// Count follows Piyo and so equals 11, the number of values from Unknown to Piyo. PlayFrame lies
// outside that range: an array of Count entries has no place for it. A new operation put before
// Count moves Count up by one.
NAMED_ENUM(OperationType, std::uint8_t, Unknown, Harvest, Remove, Watering, RecoverHunger, RecoverWithered, Mascot,
           Product, Function, General, Piyo, Count, PlayFrame = 100);

// The numbers 3, 7, 12 and 15 are left out, which is why some names carry an explicit value. A
// name inserted in the middle would shift those after it up to the next explicit value, so new
// ones belong at the end of a run. The avatar values run from 900 to 910 and need the 16-bit type.
NAMED_ENUM(FunctionType, std::int16_t, Unknown, ExpandByJewel, SlotExpand, ApGain = 4, ApGainLimit, ApMaxExpand,
           ApMag = 8, EpGain, EpGainLimit, EpMaxExpand, EpMag = 13, _PurchShipCapExpand, _PurchAreaLvExpand = 16,
           FoodMaxExpand, FoodGain, EquipBoxMaxExpand, BpGain, BpGainLimit, ApMaxExpandExclude, ApMagExclude,
           EpMaxExpandExclude, EpMagExclude, ExteriorExpand, ExteriorExpandItemUse, OtomoStoreExpand,
           FarmExperienceRate, ExploreAuto, ExploreExperienceRate, FarmExperienceRateAll, ExploreExperienceRateAll,
           BpMag, RecoverHpPerCare, RecoverHpPerDay, OtomoCompoundSuccessRate, OtomoSkillUpSuccessRate, BpMaxExpand,
           BpMaxExpandExclude, BpMagExclude, RentalWarehouse, HelpPtGain, EnableFarmSub, MarketPriceDown, OtomoCostDown,
           OtomoCostDownAll, FarmApMagRate, ExplApMagRate, BpMagRate, WateringAuto, MoveSpeedup, RecoverHpPerCareRate,
           RecoverHpPerDayRate, FoodCostRate, ExploreItem, AvatarCommon = 900, AvatarHead, AvatarBody, AvatarRightHand,
           AvatarLeftHand, AvatarWaist, AvatarFoot, AvatarOther, AvatarReserve1, AvatarReserve2, AvatarReserve3);

// The first run ends at 12, the second goes from 21 to 27 and the third from 30 to 32. A range
// check from Unknown to the last name would therefore let through numbers that have no name.
NAMED_ENUM(FarmItemUseType, std::uint8_t, Unknown, RecoveryHpFixed, RecoveryAnorexia, RecoveryTrauma, RecoveryForget,
           RecoveryPanacea, RecoveryHpRateAndPanacea, RevivalFixed, RevivalRate, RecoveryHpRate,
           RecoveryHpFixedAndPanacea, RecoveryHpRateAndPanacea2, RecoveryHpFixedAndPanacea2, UpSearchIsland = 21,
           MarineChart, Trapping, BattleEscape, RecoveryHpFixedAll, RecoveryBpFixed, ExploreEscape, BattleAttack = 30,
           BattleAndExploreEscape, ExploreEscapeFromBattle);

// There is no name for 0, so a value-initialized OceanType is none of these.
NAMED_ENUM(OceanType, std::uint8_t, Normal = 1, Event, Raid);

}  // namespace MrlApp::Types::Master

// The prefix Master:: is needed only where a member or a reply record has the same name.
namespace MrlApp::Types {
using namespace Master;
}  // namespace MrlApp::Types
