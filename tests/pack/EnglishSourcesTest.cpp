/*
 * Packs small tab-separated files of Japanese literals with their English and checks both
 * outcomes. Pack returns the list of errors, so a faulty source is judged by the one message it
 * gives, and a good one by an empty list. Only after such an empty list is the built-in bundle
 * opened and its table of entries read back.
 */
#include "common/EnglishTexts.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/BundleIndex.h"
#include "platform/assets/TextAsset.h"
#include "support/PackingTest.h"

namespace Testing {

namespace {

using MrlApp::EnglishTexts;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using EnglishSourcesTest = PackingTest;

TEST_F(EnglishSourcesTest, AFaultyLineIsReportedWithItsFileAndLine) {
    WriteSource("texts/english/a.tsv", "# A comment.\nはい\tYes\n");
    const std::pair<const char*, const char*> faults[] = {
        {"いいえ No", "one tab"},
        {"いいえ\tNo\tNever", "one tab"},
        {"いいえ\t", "empty"},
        {"はい\tYes, again", "already, at texts/english/a.tsv:2"},
        {"{0} 消費\tUsed", "placeholders of the literal: {0}"},
        {"#name#さん\tHello, #nmae#", "#name#"},
        {"{0}個\t{1} of them", "{0}"},
        {"改行\\q\tA break", "unknown escape"},
    };
    for (const auto& [line, message] : faults) {
        // The comment and the blank line count, which puts the faulty line at 3.
        WriteSource("texts/english/b.tsv", fmt::format("# Comments count as lines.\n\n{}\n", line));
        // ElementsAre with one matcher also demands that nothing else is reported, neither a
        // second fault of the line nor one of a.tsv.
        EXPECT_THAT(Pack(), ElementsAre(AllOf(HasSubstr("b.tsv:3: error"), HasSubstr(message)))) << line;
    }
}

TEST_F(EnglishSourcesTest, EntriesKeepTheirSpacesEscapesAndPlaceholders) {
    // In the file the escapes are a backslash and a letter, and they become a real line break or a
    // single backslash. Doubled braces stay doubled, placeholders may change their order, a
    // leading space is kept, and the carriage return before a line's end is dropped.
    WriteSource("texts/english/a.tsv",
                "# A comment.\n"
                "#name#さんの牧場\t#name#'s farm\n"
                " 到達しました\t reached\r\n"
                "{1}の{0}\t{0} of {1}\n"
                "通信\\nエラー\tNo\\nconnection \\\\ {{0}}\n");
    ASSERT_THAT(Pack(), IsEmpty());
    const auto bundle = Bundle::FromFile(folder + "/out/" + ContentLayout::BuiltInFile);
    const auto texts = FromJson<EnglishTexts>(bundle->Load<TextAsset>(EnglishTexts::AssetName)->text);
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& entry : texts->Entries) entries.emplace_back(entry.literal, entry.english);
    // The entries must come in the order of their lines.
    EXPECT_THAT(entries,
                ElementsAre(std::pair{"#name#さんの牧場", "#name#'s farm"}, std::pair{" 到達しました", " reached"},
                            std::pair{"{1}の{0}", "{0} of {1}"}, std::pair{"通信\nエラー", "No\nconnection \\ {{0}}"}));
}

}  // namespace

}  // namespace Testing
