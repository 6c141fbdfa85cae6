/*
 * Runs comic scripts through the parser and checks the balloons that come out, then drives the
 * character bundle loader with callbacks that only record names. A script is read line by line:
 * marker lines set up the balloon being built, and text lines fill it. Placeholders are filled in
 * through the references the test passes, so no item table is needed. The loader tests compare the
 * recorded loads with the recorded releases.
 */
#include "quests/comic/ComicScript.h"

#include <gtest/gtest.h>

#include "platform/render/TextLayout.h"
#include "quests/comic/CharacterLoadManager.h"

namespace {

using namespace MrlApp::Scenes::Quest;
using ComicScript::ComicData;

// Parses with fixed references: the player is Clover, and 7001 is the one item that has a name.
// Any other id throws from the lookup, which is how the tests reach an unknown item. The 11 and 2
// come back as the comic id and page number of the balloons.
std::vector<ComicData> Parse(const std::string& script) {
    const ComicScript::References references{"Clover", [](int id) {
                                                 if (id != 7001) throw Platform::DataError("no such item");
                                                 return std::string("Carrot");
                                             }};
    return ComicScript::Parse(script, 11, 2, references);
}

TEST(ComicScriptTest, ABalloonHoldsThreeLines) {
    // The fourth text line overflows into a second balloon, which starts without the speaker of
    // the first. Each line keeps a newline of its own, the last one included.
    const auto balloons = Parse("#m1:Pip\none\ntwo\nthree\nfour");
    ASSERT_EQ(balloons.size(), 2u);
    EXPECT_EQ(balloons[0].m_msg, "one\ntwo\nthree\n");
    EXPECT_EQ(balloons[0].m_name, "Pip");
    EXPECT_EQ(balloons[0].m_pupArray, std::vector<int>{1});
    EXPECT_EQ(balloons[0].m_commicId, 11);
    EXPECT_EQ(balloons[0].m_pageNo, 2);
    EXPECT_EQ(balloons[1].m_msg, "four\n");
    EXPECT_TRUE(balloons[1].m_pupArray.empty());
}

TEST(ComicScriptTest, MarkersAndLinesAsTheyAreMeant) {
    struct Case {
        const char* script;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases{
        // An end marker before any text drops that balloon with its markers.
        {"#m2:Gull\n#-\nhello", {"hello\n"}},
        // A one-character line counts for nothing, full-width ones included.
        {"a\nhi\n＃\nok\nyes\nno", {"hi\nok\nyes\n", "no\n"}},
        // The carriage return of a line stays.
        {"one\r\ntwo", {"one\r\ntwo\n"}},
        // Both names are filled in; an item 0 stays as written; the match is the shortest.
        {"%(n) and %(n)!\n%(i0) %(i7001)) end", {"Clover and Clover!\n%(i0) Carrot) end\n"}},
    };
    for (const Case& each : cases) {
        std::vector<std::string> texts;
        for (const auto& balloon : Parse(each.script)) texts.push_back(balloon.m_msg);
        EXPECT_EQ(texts, each.texts) << each.script;
    }
}

// The player's name is filled in as typed: no markup of the balloon's, nor a marker of the script's.
TEST(ComicScriptTest, ThePlayersNameShowsAsTyped) {
    // The name carries a colour tag, something like a speaker marker, and a word with a bracketed
    // plural. If any of these were acted on, the text left after WordCounts and StripTags would
    // differ from what was typed.
    const ComicScript::References references{"<color=red>X</color> #m1:Y 1 cake[s]", [](int) { return std::string(); }};
    const auto balloons = ComicScript::Parse("Hi %(n)!", 11, 2, references);
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_TRUE(balloons[0].m_pupArray.empty());
    using Platform::TextLayout;
    EXPECT_EQ(TextLayout::StripTags(TextLayout::WordCounts(balloons[0].m_msg)),
              "Hi <color=red>X</color> #m1:Y 1 cake[s]!\n");
}

TEST(ComicScriptTest, MarkersReadTheirPositionsAndValues) {
    // A full-width hash and a capital letter work like the plain marker. A repeated #r4 is kept
    // twice, while an emote for position 0 or without a value adds nothing. The sound keeps the
    // space before its name, and the unknown #x is passed over without an error.
    const auto balloons = Parse("＃M3:Captain Gull\n#H2\n#r4\n#r4\n#e3:2\n#e0:5\n#e3\n#s se0005\n#x ignored\nAhoy!");
    ASSERT_EQ(balloons.size(), 1u);
    const ComicData& balloon = balloons[0];
    EXPECT_EQ(balloon.m_name, "Captain Gull");
    EXPECT_EQ(balloon.m_pupArray, std::vector<int>{3});
    EXPECT_EQ(balloon.m_hidArray, std::vector<int>{2});
    EXPECT_EQ(balloon.m_revArray, (std::vector<int>{4, 4}));
    EXPECT_EQ(balloon.m_emoteArray, (std::vector<std::pair<int, int>>{{3, 2}}));
    EXPECT_EQ(balloon.m_seArray, std::vector<std::string>{" se0005"});
    // A speaker 0 greys everyone and keeps no name.
    const auto nobody = Parse("#m0:Someone\nquiet");
    EXPECT_EQ(nobody[0].m_pupArray, std::vector<int>{0});
    EXPECT_EQ(nobody[0].m_name, "");
}

TEST(ComicScriptTest, BadDataIsRefused) {
    // In turn: a speaker that is no number, a marker without its number, a placeholder without an
    // id, and an id for which the lookup throws.
    for (const char* script : {"#mx:Pip\nhi", "#h\nhi", "%(i) no number", "%(i42) unknown"})
        EXPECT_THROW(Parse(script), Platform::DataError) << script;
    // The part after the first @ must be a number. With no @ at all the position is 0.
    EXPECT_THROW(ComicScript::ParsePicture("pip@left"), Platform::DataError);
    const auto picture = ComicScript::ParsePicture("gull@3@1234");
    EXPECT_EQ(picture.linkName, "gull");
    EXPECT_EQ(picture.position, 3);
    EXPECT_EQ(picture.itemId, 1234);
    EXPECT_EQ(ComicScript::ParsePicture("pip").position, 0);
}

// A bundle is loaded once under its lower-case name, looked up as written, and given back as it was loaded.
TEST(CharacterLoadManagerTest, QueuesOnceAndReleasesWhatItLoaded) {
    std::vector<std::string> loaded, released;
    CharacterLoadManager loader(
        [&](const std::string& name) {
            loaded.push_back(name);
            // An empty operation is enough here, as the test looks at names and not at loaded
            // content.
            return Platform::Ref<Common::Loader::LoadOperation>();
        },
        [&](const std::string& name) { released.push_back(name); });
    // With nothing queued yet, the loader already counts as loaded.
    EXPECT_TRUE(loader.CheckLoaded());
    loader.AddAssetBundleLoad("Gull.ab");
    loader.AddAssetBundleLoad("Gull.ab");
    loader.AddAssetBundleBgLoad();
    loader.AddAssetBundleBgLoad();
    EXPECT_EQ(loaded,
              (std::vector<std::string>{"downloads/quest/images/chara/gull.ab", "downloads/quest/images/bg.ab"}));
    // The two tables use different keys for the same bundle: one drops the extension, the other
    // keeps it. Both keep the capital letter, although the path that was loaded is in lower case.
    EXPECT_TRUE(loader.AssetBundleResource.contains("Gull"));
    EXPECT_TRUE(loader.Resource.contains("Gull.ab"));
    loader.ReleaseAll();
    EXPECT_EQ(released, loaded);
    // After the release a lookup gives an empty sprite and does not throw.
    EXPECT_FALSE(loader.GetSprite("Gull", 1));
    EXPECT_FALSE(loader.GetBgSprite("bg_farm"));
    EXPECT_TRUE(loader.Resource.empty() && loader.AssetBundleResource.empty());
}

}  // namespace
