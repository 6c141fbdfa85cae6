
/*
 * Turns a type and id into the name, description, picture and counts shown to the player, and
 * builds the extra lines of an item's description. GetUtilityItemData picks a filler by type,
 * which writes into a fresh ItemData, and then puts the amount into the name. The limit texts for
 * owned items share ExplorationsLeft, which subtracts the item's counter from the limit in its
 * master record. The player's data is only read here, never changed.
 */
#include "data/DataStore.h"
#include "data/GameType.h"
#include "data/ThumbnailName.h"
#include "data/master/Album.h"
#include "data/master/Costume.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/master/GameMasterData.h"
#include "data/master/ItemFunction.h"
#include "data/master/Otomo.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarmItem.h"
#include "platform/render/TextLayout.h"
#include "texts/Common.h"

namespace MrlApp::Parts {

namespace {

using namespace TextLabel;

// The name and description fields are text numbers, which ShowCurrency looks up with GetCommonText
// at each call.
struct Currency {
    DataType type;
    int name;
    int nameWithAmount;
    int desc;
    const char* thumbnail;
    // A row that leaves this out, such as Stone, passes -1 on to ItemData::Max, so its counter has
    // no cap.
    int max = -1;
};

// Rows are found by type, so their order is free, but of two rows with one type only the first
// would be used. A type listed here never reaches the farm item and costume branches of
// GetUtilityItemData.
constexpr Currency Currencies[] = {
    {DataType::Deny, COMMON_DENY, COMMON_QUANTITY_DENY, COMMON_DESC_DENY, ThumbnailName::Deny, GameType::DispMaxDeny},
    {DataType::Jewel, COMMON_JEWEL, COMMON_QUANTITY_JEWEL, COMMON_DESC_JEWEL, ThumbnailName::Jewel,
     GameType::DispMaxJewel},
    {DataType::Stone, COMMON_STONE, COMMON_QUANTITY_STONE, COMMON_DESC_STONE, ThumbnailName::Stone},
    {DataType::FriendShip, COMMON_FRIENDSHIP, COMMON_QUANTITY_FRIENDSHIP, COMMON_DESC_FRIENDSHIP,
     ThumbnailName::FriendShip, GameType::DispMaxFriendship},
    {DataType::Exp, COMMON_EXP, COMMON_QUANTITY_EXP, COMMON_DESC_EXP, ThumbnailName::Exp, GameType::DispMaxExp},
    {DataType::Evp, COMMON_EVP, COMMON_QUANTITY_EVP, COMMON_DESC_EVP, ThumbnailName::Evp},
    {DataType::Rp, COMMON_RP, COMMON_QUANTITY_RP, COMMON_DESC_RP, ThumbnailName::Rp},
    {DataType::Goods, COMMON_CP, COMMON_QUANTITY_CP, COMMON_DESC_CP, ThumbnailName::Cp},
    {DataType::GachaTicket, COMMON_TICKET, COMMON_QUANTITY_TICKET, COMMON_DESC_TICKET, ThumbnailName::Ticket},
    {DataType::Point, COMMON_MPOINT, COMMON_QUANTITY_MPOINT, COMMON_DESC_MPOINT, ThumbnailName::Point},
};

// The record is read before it is shown, so its words agree with the count here already. Its thousands are
// grouped, as the money and counts beside it are.
std::string WithNum(std::string_view format, int num) {
    return TextLayout::WordCounts(Strings::Replace(format, "#num#", Format::Grouped(num)));
}

void ShowCurrency(Utility::ItemData& data, const Currency& currency, bool isAddNum) {
    // For 250 with isAddNum this takes the text made to hold a number, and GetUtilityItemData
    // fills in the 250 afterwards. An amount of 0 or less keeps the plain name.
    data.Name = Utility::GetCommonText(isAddNum && data.Id > 0 ? currency.nameWithAmount : currency.name);
    data.Desc = Utility::GetCommonText(currency.desc);
    data.Thumbnail = currency.thumbnail;
    // The id of a currency is its amount, so the quantity passed to GetUtilityItemData has no
    // effect on it.
    data.Quantitiy = data.Id;
    data.Max = currency.max;
    data.IsAddNum = isAddNum;
}

void ShowFarmItem(Utility::ItemData& data, int quantity) {
    const auto item = Utility::GetItemData(data.Id);
    // An unknown id leaves the texts empty and the quantity at 0, whatever quantity was asked for.
    if (!item) return;
    data.Name = item->Info.CommonName();
    data.Desc = item->Info.Desc.desc;
    if (const auto resource = Utility::GetItemResourceData(item)) data.Thumbnail = resource->thumbnail;
    data.Quantitiy = quantity;
}

void ShowCostume(Utility::ItemData& data) {
    const auto costume = DataStore::MasterData->Avatars->GetItem(data.Id);
    if (!costume) return;
    data.Name = costume->name;
    data.Desc = costume->desc;
    // The first colour stands for the costume; one without colours keeps an empty thumbnail.
    if (!costume->Colors.empty()) data.Thumbnail = costume->Colors.front()->thumbnail;
    data.Quantitiy = 1;
}

// The item counts the explorations it has been on in one of its counters.
std::string ExplorationsLeft(const Ref<UserFarmItem>& item, int limit, int counter, std::string_view format) {
    // The counter index comes from the master record, so it is checked against the item's own
    // table before the read. With a limit of 10 and a counter at 3, the format receives 7.
    if (!item || limit <= 0 || counter < 0 || counter >= CountOf(item->quadCts)) return {};
    return WithNum(format, limit - item->quadCts[counter]);
}

// When the item can be used.
std::string UsageNote(const Ref<FarmItem>& master, bool isBpDisp) {
    const bool isBp = Utility::IsBpItem(master);
    // Callers that do not want BP notes get nothing at all for such an item, not even its period
    // text.
    if (isBp && !isBpDisp) return {};
    const std::string notNow = Utility::GetCommonText(COMMON_DETAIL_DESC_USE_TO_IMPOSSIBLE_BP);
    const int periodId = master->Info.managePeriodId;
    std::string note;
    if (Utility::IsValidIdManagePeriodId(periodId)) {
        const bool isStarted = Utility::IsStartedManagePeriod(periodId);
        note = master->Info.Desc.GetDesc(isStarted ? FarmItem::DescNo::Desc_Use2 : FarmItem::DescNo::Desc_Use1);
        // BP items are left out because the return below may add the same text; without this test
        // it could appear twice.
        if (!isStarted && note.empty() && !isBp) note = notNow;
    }
    // Outside a raid event a BP item gets the "not now" text after any period note, even when its
    // own period has started.
    return isBp && !Utility::IsRaidEvent() ? note + notNow : note;
}

}  // namespace

// Never returns null: a type that no branch handles gives a record with just its id and type set.
Ref<Utility::ItemData> Utility::GetUtilityItemData(DataType type, int itemId, int quantitiy, bool isAddNum) {
    auto data = Make<ItemData>(itemId, type);
    if (const auto* currency = std::ranges::find(Currencies, type, &Currency::type); currency != std::end(Currencies)) {
        ShowCurrency(*data, *currency, isAddNum);
    } else if (type == DataType::Farm || type == DataType::ShopUnlock || type == DataType::CraftUnlock) {
        ShowFarmItem(*data, quantitiy);
    } else if (type == DataType::Costume) {
        ShowCostume(*data);
    }
    // Has to follow the branches, since they set both the name and the quantity used here.
    if (isAddNum) data->Name = WithNum(data->Name, data->Quantitiy);
    return data;
}

Ref<Utility::ItemData> Utility::GetUtilityPictureBookData(int pictId, int farmItemId) {
    if (farmItemId < 0) return nullptr;
    auto data = GetUtilityItemData(DataType::Farm, farmItemId);
    const auto picture = DataStore::MasterData->PictureBooks->GetItem(pictId);
    // The picture book's words replace the item's own, and a missing picture clears them instead
    // of falling back to the item's.
    data->Desc = picture ? picture->desc : std::string();
    return data;
}

std::string Utility::GetDescExploreAccessoryLimit(const Ref<FarmItem>& master, const Ref<UserFarmItem>& item,
                                                  std::string_view format) {
    const auto accessory = GetAccessoryData(master);
    return accessory ? ExplorationsLeft(item, accessory->exploreLimitNum, accessory->exploreLimitCt, format)
                     : std::string();
}

std::string Utility::GetDescExploreOtomoLimit(const Ref<FarmItem>& master, const Ref<UserFarmItem>& item,
                                              std::string_view format) {
    // The owned item and its master record must both be companions: IsOtomo is tested here on the
    // one and in GetOtomoData on the other.
    const auto otomo = item && item->IsOtomo() ? GetOtomoData(master) : nullptr;
    return otomo ? ExplorationsLeft(item, otomo->actLimitNum, otomo->actLimitCt, format) : std::string();
}

std::string Utility::GetDescExploreOtomoLimit(int exploreItemId, std::string_view format) {
    const auto otomo = GetOtomoData(exploreItemId);
    // There is no owned item to count from, so the full limit is shown.
    return otomo && otomo->actLimitNum > 0 ? WithNum(format, otomo->actLimitNum) : std::string();
}

std::string Utility::GetFarmItemDescAddText(const Ref<FarmItem>& master, const Ref<UserFarmItem>& item,
                                            bool isAccessoryRed, bool isBpDisp) {
    if (!master) return {};
    // An owned item answers for itself; without one, the functions in the master record decide.
    const bool isUsable = item ? item->IsUsable() || item->IsUseTo() : IsItemUseType(master);
    std::string text = isUsable ? UsageNote(master, isBpDisp) : std::string();

    if (const auto accessory = GetAccessoryData(master); accessory && accessory->overlapLimit >= 1) {
        const std::string note = GetCommonText(COMMON_DETAIL_DESC_ACCESSORY);
        // The red form is a template whose "#text#" takes the note. Either form is joined straight
        // onto the usage note, with no separator added.
        text += isAccessoryRed ? Strings::Replace(GetCommonText(COMMON_TAG_COLOR_RED), "#text#", note) : note;
    }
    return text;
}

}  // namespace MrlApp::Parts
