#include <gtest/gtest.h>

#include "Features.h"
#include "core/Screens.h"

namespace MrlApp {

namespace {

constexpr Key<int(int)> Doubled{"Doubled"};

}  // namespace

// A lower floor reaches the features above it only through the keys that it declares; one left empty throws only
// when the player gets there, and one filled twice answers with whichever came last.
TEST(RegistryTest, EveryKeyIsFilledOnceByTheFeaturesStart) {
    Registry::Clear();
    RegisterFeatures();
    std::set<std::string_view> names;
    for (const std::string_view name : Keys::All) {
        EXPECT_TRUE(names.insert(name).second) << name << " is declared twice";
        EXPECT_EQ(Registry::Fills(name), 1) << name;
    }
}

TEST(RegistryTest, AnswersWithWhatWasFilledAndCountsEachFilling) {
    EXPECT_FALSE(Registry::Get(Doubled));
    EXPECT_THROW(Registry::Get(Doubled)(1), NullError);
    Registry::Fill(Doubled, [](int n) { return 2 * n; });
    EXPECT_EQ(Registry::Get(Doubled)(21), 42);
    EXPECT_EQ(Registry::Fills("Doubled"), 1);
    Registry::Fill(Doubled, [](int n) { return 3 * n; });
    EXPECT_EQ(Registry::Fills("Doubled"), 2);
    // The features' own keys stay as they were.
    EXPECT_EQ(Registry::Fills(Keys::All[0]), 1);
}

}  // namespace MrlApp
