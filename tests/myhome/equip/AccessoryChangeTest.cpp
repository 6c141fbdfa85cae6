/*
 * Tests the change that follows when the player picks an accessory. Building it from the worn and
 * the chosen accessory settles what comes off, what goes on and whether the one coming off has to
 * be put on a farm. The screens differ in which farms they accept for that put, and a separate
 * static check decides this from two flags.
 */
#include <gtest/gtest.h>

#include "data/master/FarmItem.h"
#include "data/master/ItemFunction.h"
#include "data/user/UserAccessory.h"
#include "data/user/UserFarmItem.h"
#include "explore/ocean/partsExplorePrepare.h"
#include "myhome/equip/AccessoryChange.h"
#include "myhome/equip/MyHomeContentEquip.h"

namespace {

using namespace MrlApp;
using Scenes::Explore::partsExplorePrepare;
using Scenes::MyHome::AccessoryChange;
using Scenes::MyHome::MyHomeEquipItemSlot;

// My home takes an item back only onto the player's own farm; the departure also onto a sub farm.
TEST(AccessoryChange, EachScreenHasItsOwnFarmsForThePut) {
    struct Case {
        AccessoryChange::PutFarms farms;
        bool isMyFarm, isSubFarm, takes;
    };
    const auto myHome = MyHomeEquipItemSlot::PutFarms;
    const auto departure = partsExplorePrepare::PutFarms;
    // Being the player's own farm is enough for both screens, even with the sub farm flag set as
    // well. With neither flag set, both refuse.
    for (const auto& [farms, isMyFarm, isSubFarm, takes] : {
             Case{myHome, true, false, true},
             Case{myHome, true, true, true},
             Case{myHome, false, true, false},
             Case{myHome, false, false, false},
             Case{departure, true, false, true},
             Case{departure, true, true, true},
             Case{departure, false, true, true},
             Case{departure, false, false, false},
         }) {
        EXPECT_EQ(AccessoryChange::TakesPut(farms, isMyFarm, isSubFarm), takes)
            << (farms == myHome ? "my home" : "departure") << " mine " << isMyFarm << " sub " << isSubFarm;
    }
}

// Two things matter to the tests: the asset id, which tells accessories apart, and isStoreHouse.
// One without that flag needs a farm put when it comes off.
Ref<UserAccessory> Accessory(int assetId, bool isStoreHouse) {
    const auto accessory = Make<UserAccessory>();
    accessory->userFarmItem = Make<UserFarmItem>(assetId);
    accessory->mstFarmItem = Make<FarmItem>();
    accessory->mstFarmItem->Attribute.isStoreHouse = isStoreHouse;
    accessory->mstAccessory = Make<MrlApp::Accessory>();
    return accessory;
}

TEST(AccessoryChange, ThePickersChoiceBecomesAPutOnATakeOffOrAFarmPut) {
    const auto storable = Accessory(1, true), standing = Accessory(2, false), other = Accessory(3, true);
    const auto make = [](Ref<UserAccessory> remove, Ref<UserAccessory> equip) {
        return Make<AccessoryChange>(AccessoryChange::Screen{}, nullptr, remove, equip);
    };
    EXPECT_TRUE(make(nullptr, nullptr)->IsEmpty());

    // Choosing the worn one again takes it off.
    const auto again = make(storable, Accessory(1, true));
    // The two are separate objects that share asset id 1, so the match goes by id and not by
    // pointer.
    EXPECT_EQ(again->Remove, storable);
    EXPECT_EQ(again->Equip, nullptr);
    EXPECT_FALSE(again->NeedsFarmPut());

    const auto swap = make(standing, other);
    EXPECT_EQ(swap->Equip, other);
    EXPECT_TRUE(swap->NeedsFarmPut());
    // Without a farm on screen nothing takes the put.
    EXPECT_FALSE(swap->FarmTakesPut(AccessoryChange::PutFarms::OwnOrSub));
    // The farm number has a value even with no farm on screen: it falls back on Main.
    EXPECT_EQ(swap->FarmNumber, Types::FarmNo::Main);

    swap->FarmPutDone();
    // The put has already dealt with the old accessory, so only the equipping is left.
    EXPECT_EQ(swap->Remove, nullptr);
    EXPECT_TRUE(swap->IsFarmPutDone);
    // With nothing coming off there is nothing to put, whatever is going on.
    EXPECT_FALSE(make(nullptr, other)->NeedsFarmPut());
}

}  // namespace
