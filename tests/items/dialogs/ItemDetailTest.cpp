/*
 * Checks what the item detail dialog says and which actions it offers. Each test loads a small
 * master table written as JSON, and only then gives the player records, whose MItem leads to the
 * entry just loaded. ItemDetailText builds the description from both, while ItemDetailRules
 * decides what is allowed and words the reason when something is not. Tests change a record or its
 * master in place and ask again, so the answers must follow the current data.
 */
#include <gtest/gtest.h>

#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "items/dialogs/ItemDetailRules.h"
#include "items/dialogs/ItemDetailText.h"
#include "support/GameDataTest.h"

namespace {

using namespace MrlApp;
using UI::ItemDetailRules;
using UI::ItemDetailText;
using Display = UI::ModalItemDetail::DispType;
using Actions = ItemDetailRules::Actions;

class ItemDetailTest : public Testing::GameDataTest {
protected:
    static std::string Describe(Display display, const Ref<UserFarmItem>& item) {
        return ItemDetailText(display, nullptr, item->MItem, item).Build();
    }
};

TEST_F(ItemDetailTest, FillsTheFlagText) {
    UseTables(
        R"({"items": [{"farmItemId": 1, "Info": {"foodCost": 4, "Desc": {"desc": "Well"}}, "descs": {"Flag": "-"}}]})");
    const auto item = Own(1);
    item->quadCts.at(0) = 12;
    item->quadCts.at(1) = -2;
    item->foldCts.at(2) = 7;
    // CT reads quadCts and FL foldCts by index. An index past the end leaves nothing, while one
    // that is no number stays as written. Counters are filled in before sums are worked out, so 12
    // * -2 gives -24. Division keeps its fraction, a brace without its partner stays, and AP, for
    // which the table has no value, shows two dashes.
    const std::pair<std::string, std::string> cases[]{
        {"%CT0% and %FL2%", "12 and 7"},
        {"[%CT9%] %CTx%", "[] %CTx%"},
        {"{1+2}\n{3/2} {", "3\n1.5 {"},
        {"{%CT0%*%CT1%}", "-24"},
        {"{now-now}", "0"},
        {"%COST% %AP%", "4 --"},
        {"a<br>b", "a\nb"},
    };
    for (const auto& [source, shown] : cases) {
        // The table's "-" is there only so that a first entry exists to be overwritten.
        item->MItem->Info.Desc.descs.at(0) = source;
        EXPECT_EQ(Describe(Display::Farm, item), "Well\n" + shown) << source;
    }

    // The last case's text is still in place. On the farm it is always shown, in the warehouse
    // only with descFlg set, and in the common display not even then.
    EXPECT_EQ(Describe(Display::Warehouse, item), "Well");
    item->MItem->Info.Desc.descFlg = 1;
    EXPECT_EQ(Describe(Display::Warehouse, item), "Well\na\nb");
    EXPECT_EQ(Describe(Display::Common, item), "Well");
}

TEST_F(ItemDetailTest, CountsDownToTheNextTap) {
    UseTables(R"({"items": [{"farmItemId": 1, "Attribute": {"click": 2, "clickInterval": 10},
                             "descs": {"ClickD1": "Full", "ClickD2": "Empty", "Click": "Wait #time#"}}]})");
    const auto item = Own(1);
    ItemDetailText text(Display::Farm, nullptr, item->MItem, item);
    // The record has no tap yet, so the item is ready and there is nothing to count down.
    EXPECT_EQ(text.Build(), "Full");
    EXPECT_FALSE(text.HasCountdown());

    // The interval counts in minutes: 10 are 600 seconds, and 570 of them have passed, which
    // leaves 30. The same text object is used again, so Build must work from the changed record
    // and renew the countdown flag.
    item->clickTime = Utility::NowUT() - 570;
    EXPECT_EQ(text.Build(), "Empty\nWait " + Utility::GetRemainToRemainingTimeForItemDesc(30));
    EXPECT_TRUE(text.HasCountdown());
}

TEST_F(ItemDetailTest, OffersWhatTheDisplayAndTheFarmAllow) {
    UseTables(R"({"items": [{"farmItemId": 1, "Spot": {"isPut": true},
                             "Attribute": {"isShift": true, "isStoreHouse": true, "isDiscard": true}}]})");
    const auto item = Own(1);
    const auto allowed = [&](Display display, bool isSubFarm = false) {
        return ItemDetailRules{true, isSubFarm}.Allowed(display, item->MItem, item);
    };
    // Actions not named here are false, and comparing the whole set also shows that put and the
    // rest are not offered.
    EXPECT_EQ(allowed(Display::Farm), (Actions{.move = true, .receive = true, .discard = true}));
    EXPECT_EQ(allowed(Display::FarmMode), Actions{});
    EXPECT_TRUE(allowed(Display::Warehouse, true).put);

    // The time is still a minute ahead, so the item can be placed on the main farm. Having a limit
    // at all is enough to keep it off the sub farm.
    item->expireTime = Utility::NowUT() + 60;
    EXPECT_EQ(allowed(Display::Warehouse), (Actions{.put = true, .discard = true}));
    EXPECT_FALSE(allowed(Display::Warehouse, true).put);

    // An item that belongs to someone else offers nothing, whatever its master allows.
    item->isOther = true;
    EXPECT_EQ(allowed(Display::Farm), Actions{});
}

// Every grey action has a word on why, and a lit one none.
TEST_F(ItemDetailTest, SaysWhyAGreyActionIsGrey) {
    UseTables(
        R"({"items": [{"farmItemId": 1, "Spot": {"isPut": true}, "Attribute": {"isShift": true, "isDiscard": true},
                             "Market": {"addDeny": 5}},
                            {"farmItemId": 2, "Info": {"farmItemAttachId": 1}}]})");
    using Result = UI::ModalItemDetail::ResultType;
    const auto why = [](Result action, Display display, const Ref<UserFarmItem>& item, bool isSubFarm = false) {
        return ItemDetailRules{true, isSubFarm}.WhyNot(action, display, item->MItem, item);
    };
    // The two items complement each other: the bench can be placed, moved, sold and discarded but
    // not attached, and the fertiliser can only be attached.
    const auto bench = Own(1), fertiliser = Own(2);
    EXPECT_EQ(why(Result::Use, Display::Warehouse, bench), "このアイテムは使うものではありません。");
    EXPECT_EQ(why(Result::Move, Display::Warehouse, bench), "動かせるのは牧場に置いたものです。");
    EXPECT_EQ(why(Result::Move, Display::Farm, fertiliser), "これはここから動かせません。");
    EXPECT_EQ(why(Result::Attach, Display::Warehouse, bench), "このアイテムは何かにつけるものではありません。");
    EXPECT_EQ(why(Result::Attach, Display::Common, fertiliser), "自分のアイテムだけがつけられます。");
    EXPECT_EQ(why(Result::Attach, Display::Warehouse, fertiliser, true), "この牧場ではつけられません。");
    EXPECT_EQ(why(Result::Put, Display::Common, bench), "倉庫から置いてください。");
    // The item's own reason comes before the display's, since sending the player to the warehouse
    // would not help with something that cannot be placed at all.
    for (const Display display : {Display::Warehouse, Display::Common})
        EXPECT_EQ(why(Result::Put, display, fertiliser), "これは牧場に置くものではありません。");
    // At sea nothing is placed, whatever the item.
    for (const auto& item : {bench, fertiliser})
        EXPECT_EQ(why(Result::Put, Display::Explore, item), "航海中は置けません。ここでは「使う」で使います。");
    EXPECT_EQ(why(Result::Put, Display::Warehouse, bench, true), "これはこの牧場には置けません。");
    EXPECT_EQ(why(Result::Sell, Display::Common, bench), "倉庫か牧場から売ってください。");
    EXPECT_EQ(why(Result::Sell, Display::FarmMode, bench), "牧場でしていることを先に終えてください。");
    EXPECT_EQ(why(Result::Sell, Display::Warehouse, fertiliser), "これは売れません。");
    EXPECT_EQ(why(Result::Delete, Display::Farm, fertiliser), "これは捨てられません。");
    EXPECT_EQ(why(Result::Delete, Display::PiyoHouse, bench), "倉庫か牧場から捨ててください。");
    // With none held anywhere, the warehouse is not named.
    const ItemDetailRules noneHeld{true, false, true};
    for (const Result action : {Result::Put, Result::Sell, Result::Delete})
        EXPECT_EQ(noneHeld.WhyNot(action, Display::Common, bench->MItem, bench), "このアイテムを持っていません。");
    // Holding none does not hide the stronger reason that the item cannot be sold.
    EXPECT_EQ(noneHeld.WhyNot(Result::Sell, Display::Warehouse, fertiliser->MItem, fertiliser), "これは売れません。");

    // Goes through two items, both owners, five displays and both kinds of farm, 40 combinations
    // in all. For each of the six actions the reason must be empty exactly when the action is
    // allowed, so a rule changed in Allowed but not in WhyNot, or the other way round, fails here.
    // This comes last because it changes isOther on the records.
    for (const auto& item : {bench, fertiliser}) {
        for (const bool isOther : {false, true}) {
            item->isOther = isOther;
            for (const Display display :
                 {Display::Farm, Display::FarmMode, Display::Warehouse, Display::Common, Display::PiyoHouse}) {
                for (const bool isSubFarm : {false, true}) {
                    const auto allowed = ItemDetailRules{true, isSubFarm}.Allowed(display, item->MItem, item);
                    // Names the combination in a failure, which could not be told from the checked
                    // line alone.
                    const auto trace = ::testing::Message() << item->farmItemId << " " << isOther << " "
                                                            << static_cast<int>(display) << " " << isSubFarm;
                    EXPECT_EQ(why(Result::Use, display, item, isSubFarm).empty(), allowed.use) << trace;
                    EXPECT_EQ(why(Result::Move, display, item, isSubFarm).empty(), allowed.move) << trace;
                    EXPECT_EQ(why(Result::Attach, display, item, isSubFarm).empty(), allowed.attach) << trace;
                    EXPECT_EQ(why(Result::Put, display, item, isSubFarm).empty(), allowed.put) << trace;
                    EXPECT_EQ(why(Result::Sell, display, item, isSubFarm).empty(), allowed.sell) << trace;
                    EXPECT_EQ(why(Result::Delete, display, item, isSubFarm).empty(), allowed.discard) << trace;
                }
            }
        }
    }
}

TEST_F(ItemDetailTest, ShowsTheEarlierLimit) {
    UseTables(
        R"({"periods": [{"id": 2, "sTime": 100, "eTime": 200}], "items": [{"farmItemId": 1, "Info": {"managePeriodId": 2}}]})");
    const auto item = Own(1);
    // An expiry of 0 means none, so the period's end of 200 counts. Otherwise the smaller wins:
    // 150 against 200 gives 150, and 300 against 200 gives 200.
    for (const auto& [expiry, limit] : {std::pair{0, 200}, {150, 150}, {300, 200}}) {
        item->expireTime = expiry;
        EXPECT_EQ(ItemDetailRules::TimeLimit(item->MItem, item), limit);
    }
}

}  // namespace
