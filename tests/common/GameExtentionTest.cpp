/*
 * Pins the edge cases of helpers that search a scene tree, convert and trim text, compare floats,
 * walk a list backwards and shorten a label. The tests build their own objects and values, so the
 * expectations can be read from the few lines above them.
 */
#include "common/GameExtention.h"

#include "common/TextExtension.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using namespace Platform;
using namespace Common::GameExtention;
using GameExtentionTest = Testing::EngineTest;

TEST_F(GameExtentionTest, SearchesDepthFirstAndFollowsOnlyTheFirstMatch) {
    const auto root = SceneObject::Create("root");
    // The tree becomes root/a/x and root/x/y; a is created first, so the nested x is met before
    // the direct one.
    const auto deep = SceneObject::Create("x", SceneObject::Create("a", root));
    const auto direct = SceneObject::Create("x", root);
    SceneObject::Create("y", direct)->tag = "mark";
    deep->tag = "mark";

    EXPECT_EQ(FindChild(root, "x"), deep);
    EXPECT_FALSE(FindChild(root, "root"));
    // The path commits to the first x found, which has no y, and does not go back to try root/x.
    EXPECT_FALSE(FindChildEx(root, "x/y"));
    // An empty path segment matches nothing, even though a/x exists.
    EXPECT_FALSE(FindChildEx(root, "a//x"));
    EXPECT_EQ(FindChildTag(root, "mark"), deep);
    std::string marked;
    ExecuteChildTags(root, "mark", [&](const auto& object) { marked += object->name; });
    EXPECT_EQ(marked, "xy");
}

TEST_F(GameExtentionTest, ConvertsTextsForgivingly) {
    for (const char* yes : {"TRUE", "7", " -1 "}) EXPECT_TRUE(ToBoolean(yes)) << yes;
    // Text that is no number, or one too big for 32 bits, counts as false instead of throwing.
    for (const char* no : {"False", "", "abc", "0", "99999999999"}) EXPECT_FALSE(ToBoolean(no)) << no;
    EXPECT_THROW(ConvertToInteger<std::uint8_t>("300"), std::overflow_error);
    EXPECT_EQ(TrimDirectorySeparatorStart("/\\a/"), "a/");
    EXPECT_EQ(TrimDirectorySeparatorEnd("//"), "");
    EXPECT_EQ(ReplaceFirst("a-a", "a", "bb"), "bb-a");
}

TEST_F(GameExtentionTest, ComparesFloatsWithinItsTolerances) {
    EXPECT_TRUE(IsFloatEqual(1, 1.0000001f));
    EXPECT_FALSE(IsFloatEqualRoughly(1, 1.002f));
    EXPECT_FALSE(IsFloatZero(std::nanf("")));
    // Straight down gives three quarters of a turn, 3π/2, not the -π/2 that atan2 returns.
    EXPECT_NEAR(AngleOnce({0, -1}), 4.712389f, 1e-6);
}

TEST_F(GameExtentionTest, ABackwardWalkMayRemoveItsItem) {
    std::vector<int> items{1, 2, 3}, seen;
    ForeachR(items, [&](int index, int item) {
        seen.push_back(item);
        // Erasing index 2, then 1, then 0 moves no item still to be visited.
        items.erase(items.begin() + index);
    });
    EXPECT_THAT(seen, testing::ElementsAre(3, 2, 1));
}

TEST_F(GameExtentionTest, ShortensOnlyATextThatDoesNotFit) {
    const auto text = SceneObject::Create("label")->AddComponent<Text>();
    const auto fitted = [&](Vec2 size, const std::string& value) {
        text->Owner()->SetSize(size);
        Common::TextExtension::SetTextWithEllipsis(text, value);
        return text->GetText();
    };
    EXPECT_EQ(fitted({160, 40}, "Hen"), "Hen");
    EXPECT_THAT(fitted({160, 40}, "とても長い牧場の名前です"), testing::MatchesRegex("とても.*\\.\\.\\."));
    // When not even one character fits, the dots alone remain.
    EXPECT_EQ(fitted({1, 1}, "Clover"), "...");
    // What a player wrote shows as written.
    fitted({400, 40}, "<b>Hen</b> 1 egg[s]");
    EXPECT_EQ(text->ShownText(), "<b>Hen</b> 1 egg[s]");
}

}  // namespace
