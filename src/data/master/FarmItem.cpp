/*
 * Reads texts, call functions and selling periods out of a farm item's data, and searches the item
 * table by fields other than the id. The text getters all end in GetDesc, and the call getters all
 * end in GetCallFunctionOption, so the rule for a missing entry is set in those two.
 */
#include "data/master/FarmItem.h"

#include "data/rules/Utility.h"

namespace MrlApp::Types::Master {

using Info = FarmItem::InfoData;

std::string Info::DescData::GetDesc(DescNo slot) const {
    const int position = Lookup::PositionOf(descsIdx, ToInt(slot));
    // A slot without a text gives an empty string, but a position past the end of a filled list
    // makes at() throw.
    return position < 0 || descs.empty() ? std::string() : descs.at(position);
}

std::string Info::DescData::GetSeasonDesc(Season season) const {
    // Spring maps to Desc_Season1, and a season numbered two above Spring to Desc_Season3. This
    // needs the seasons and the four slots to be numbered in the same order without gaps.
    return GetDesc(static_cast<DescNo>(ToInt(DescNo::Desc_Season1) + ToInt(season) - ToInt(Season::Spring)));
}

std::string Info::DescData::GetClickedDesc(bool isClicked) const {
    return GetDesc(isClicked ? DescNo::Desc_ClickD2 : DescNo::Desc_ClickD1);
}

bool Info::IsCallFunctionNo(int no) const { return std::ranges::count(CallFunctions, no, &CallFunctionData::no) > 0; }

std::vector<std::string> Info::GetCallFunction(int no) const {
    // Leaves before the split, so a missing call gives an empty list whatever a split makes of an
    // empty string.
    if (!IsCallFunctionNo(no)) return {};
    return Strings::Split(GetCallFunctionOption(no), ',');
}

std::string Info::GetCallFunctionOption(int no) const {
    // If a number occurs twice, the first entry wins.
    const auto found = std::ranges::find(CallFunctions, no, &CallFunctionData::no);
    return found == CallFunctions.end() ? std::string() : found->function;
}

std::string Info::GetCallFunctionOptionOne(int no) const {
    const auto parts = GetCallFunction(no);
    // Part 0 is the name, so the first option is part 1: "name,5,1" gives "5".
    return parts.size() >= 2 ? parts[1] : std::string();
}

bool FarmItem::MarketData::IsNowSell() const {
    const std::int64_t now = Utility::NowUT();
    // An item without a price is not for sale, even if it would give experience. The start counts,
    // the end does not, and an end of 0 leaves the sale open.
    return addDeny > 0 && sTime <= now && (eTime == 0 || now < eTime);
}

// The members are listed by hand, so a new field of FarmItem must be added here or copies will
// hold its default.
FarmItem::FarmItem(const FarmItem& other)
    : Object(),
      farmItemId(other.farmItemId),
      Info(other.Info),
      Resource(other.Resource),
      Attribute(other.Attribute),
      Spot(other.Spot),
      Market(other.Market) {
    Info.CallFunctions.clear();
}

Ref<FarmItem> FarmItemTable::GetItemFromExploreItemId(int exploreItemId) const {
    // Ordinary items hold 0 here, so pass a positive id; 0 would match the first item that is no
    // companion.
    return Lookup::First(Items, [](const FarmItem& item) { return item.Info.exploreItemId; }, exploreItemId);
}

std::vector<Ref<FarmItem>> FarmItemTable::GetkindItems(int kind) const {
    return Lookup::Where(Items, [kind](const FarmItem& item) { return item.Info.itemKind == kind; });
}

}  // namespace MrlApp::Types::Master
