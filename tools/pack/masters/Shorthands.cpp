/*
 * Rewrites the compact notations of the master sources into full records, choosing the rewrite by
 * the key that a value stands under. ExpandShorthands is the entry: it passes containers on to
 * their children and hands texts and numbers to one of the small builders above it. New values
 * take the line of the text they came from, so that later faults can still be reported there. A
 * value whose key has no rule comes back unchanged.
 */
#include "pack/masters/Shorthands.h"

#include <map>
#include <regex>
#include <set>

#include "pack/masters/MasterSources.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"

namespace Pack {

namespace {

std::set<std::string> Keys(std::string_view words) {
    const auto list = Strings::Words(words);
    return {list.begin(), list.end()};
}

const auto ExpressionKeys = Keys(
    "Expr QuestClear QuestReceive QuestReceiveOnly AlbumKindId HaveItemId NoQuestReceive NoQuestClear NoAlbumKindId "
    "OpusId CostumeId SkipTaskId AllowIsland AllowFarmItem AllowQuest Otomo OtomoKind Attribute Character Accessory "
    "HaveItem HaveItemCon ClearHaveItemCon AllowEventId DenyEventId AllowAttribute AllowCharacter AllowAccessory "
    "AllowHaveItem AllowQuestReceive AllowQuestClear");
const auto AmountKeys = Keys(
    "Num CostAp CostEp CostBp CostHelpAp AddExp AddFood AddDeny AddGuildTicket AddPiyoMetal AddRp AddEvp "
    "AddGachaTicket AddFriendPiyoMetal");
const auto ProductKeys = Keys("ResItem AddItem ItemChange ItemGetWarehouse ItemGetFarm ItemAttached ItemChanged");
const auto RewardKeys = Keys(
    "Item CompRewardItems TreasureItems RewardItem NormalDropItems SpDropItems ProductItem DataValue PrizeItem "
    "GetFarmItems");
const auto PositionKeys = Keys("Pos textPos ofsIcon ofsExp ofsHp ofsEff ofsEffA ofsEffB");
const auto TimeKeys = Keys("sTime eTime announceTime resultSTime resultETime");

// The fields whose codes are constants rather than an enumeration.
const std::map<std::string, EnumInfo> Codes{
    {"itemCategory", EnumInfo("Plant = 1, Animal, Exterior, Other")},
    {"exteriorCategory", EnumInfo("None, Other, Table, Chair, Fence, Tile, Water")},
    {"harvest",
     EnumInfo("Use1 = 8, Water, Remove, Crop, Dicate1, Use2, Cheer, Dicate2, ModifyBeforeUse1 = 58, NoFrame = 99")},
    {"olden", EnumInfo("None, Baby, Young, Old")},
    {"exterior", EnumInfo("None, Exterior, Otomo")},
    {"click", EnumInfo("None, Daily, Interval, DayTime")},
    {"give", EnumInfo("No, Once, Free")},
    {"descFlg", EnumInfo("Hidden, Normal, Guest")},
    {"attr", EnumInfo("Any, Water, Land")},
    {"join", EnumInfo("None, Water, Land")},
    {"season", EnumInfo("Any, Spring, Summer, Autumn, Winter")},
};

// Gives the members the source's line too, as a fault may be found in a single member rather than
// in the record.
Json Record(const Json& source, Json::Members members) {
    for (auto& [key, value] : members) value.SetLine(source.Line());
    return At(source.Line(), std::move(members));
}

// A source that is no string, such as the number 5, is dumped to text first. The flags are plain
// substring tests on that text.
Json Formula(const Json& source) {
    const std::string body = source.IsString() ? source.AsString() : source.Dump();
    return Record(source, {{"isEmpty", body.empty()},
                           {"isDelete", Strings::Contains(body, "item=del")},
                           {"isNow", Strings::Contains(body, "now")},
                           {"isOtomoLimit", Strings::Contains(body, "otomo_limit")},
                           {"body", body}});
}

// Text is a formula and marks the amount as not countable; a number goes to "num" and leaves the
// flag unwritten. The result is not expanded again, so the text under "expr" stays as it is.
Json Amount(const Json& source) {
    return source.IsString() ? Record(source, {{"isCountable", false}, {"expr", source}})
                             : Record(source, {{"num", source}});
}

// An item's id for one of it, "101 x3" for three, any other text for a formula alone.
Json Product(const Json& source) {
    // Only an unquoted id takes this way. The text "101" does not fit the form below and becomes
    // an Expr.
    if (!source.IsString()) return Record(source, {{"farmItemId", source}, {"Num", 1}});
    static const std::regex Form(R"((\d+) x(\d+))");
    std::smatch match;
    if (!std::regex_match(source.AsString(), match, Form)) return Record(source, {{"Expr", source}});
    // "101 x3" gives farmItemId "101" and Num 3. Num has to be parsed into a number, because
    // Amount would take a string for a formula.
    return Record(source, {{"farmItemId", match.str(1)}, {"Num", Json::Parse(match.str(2))}});
}

// "Deny 500", "Farm 101 x3", and for a drop "Farm 101 @25".
Json Reward(const Json& source) {
    // The count must come before the rate. "Farm 101 @25" gives type "Farm", value "101", quantity
    // "1" and rate "25"; without the "@" part no rate is written.
    static const std::regex Form(R"((\w+) (-?\d+)(?: x(\d+))?(?: @(\d+))?)");
    std::smatch match;
    if (!std::regex_match(source.AsString(), match, Form))
        throw DataError("expected a value such as \"Deny 500\" or \"Farm 101 x3\"", source.Line());
    Json::Members members{
        {"type", match.str(1)}, {"value", match.str(2)}, {"quantity", match[3].matched ? match.str(3) : "1"}};
    if (match[4].matched) members.emplace_back("rate", match.str(4));
    return Record(source, std::move(members));
}

// "2025-06-01" or "2025-06-01 12:30", in UTC.
Json UnixTime(const Json& source) {
    static const std::regex Form(R"((\d{4})-(\d\d)-(\d\d)(?: (\d\d):(\d\d))?)");
    std::smatch match;
    if (!std::regex_match(source.AsString(), match, Form))
        throw DataError("expected a date such as \"2025-06-01 12:30\"", source.Line());
    // A date without a time leaves groups 4 and 5 empty, which count as 0, so "2025-06-01" is
    // midnight, 1748736000, and "2025-06-01 12:30" is 45000 seconds more.
    const auto part = [&](int index) { return Strings::ParseInt(match.str(index)).value_or(0); };
    return At(source.Line(), DateTime{part(1), part(2), part(3), part(4), part(5)}.UtcToUnix());
}

// Text that is not among the names is returned untouched, so this step raises no error about it.
Json Code(const EnumInfo& names, const Json& source) {
    const auto* member = names.Find(source.AsString(), true);
    return member ? At(source.Line(), member->value) : source;
}

}  // namespace

Json ExpandShorthands(const std::string& key, const Json& value) {
    // Has to come before the test for containers, since the pair is itself a list. A list of
    // another length is handled like any other container.
    if (PositionKeys.contains(key) && value.Items().size() == 2)
        return Record(value, {{"x", value.Items()[0]}, {"y", value.Items()[1]}});
    // Values already written in full pass through here, and only the shorthands inside them
    // change.
    if (!value.IsString() && !value.IsNumber()) return MapChildren(value, key, ExpandShorthands);

    if (ExpressionKeys.contains(key)) return Formula(value);
    if (AmountKeys.contains(key)) return Amount(value);
    // The product is expanded once more, so that its Num becomes an amount and its Expr a formula.
    // This ends because Product returns a record, which goes to the branch for containers.
    if (ProductKeys.contains(key)) return ExpandShorthands(key, Product(value));
    if (key == "Con") return Record(value, {{"Expr", Formula(value)}});
    if (RewardKeys.contains(key)) return Reward(value);
    // A time given as a number skips this and is kept as it is.
    if (TimeKeys.contains(key) && value.IsString()) return UnixTime(value);
    if (Codes.contains(key)) return Code(Codes.at(key), value);
    return value;
}

}  // namespace Pack
