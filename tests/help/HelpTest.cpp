#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "help/HelpModaDetail.h"
#include "help/HelpModalList.h"

namespace {

using Common::Make;
using Common::Ref;

using MrlApp::Scenes::Global::HelpModaDetail;
using MrlApp::Scenes::Global::HelpModalList;
using Entry = HelpModalList::HelpMainData;

Ref<Entry> EntryOf(int id, const std::string& name) {
    const auto entry = Make<Entry>();
    entry->help_id = id;
    entry->help_name = name;
    return entry;
}

const std::vector<Ref<Entry>> Glossary{EntryOf(123, "Points"), EntryOf(124, "Finds (from the sea)"),
                                       EntryOf(125, "Album（book）")};

struct LinkCase {
    const char* text;
    const char* shown;
    std::vector<std::pair<std::string, int>> links;
};

TEST(HelpLinks, MarkWordsAndFindTheirEntries) {
    const LinkCase cases[] = {
        {"Get [Points].", "Get <color=#0000eeee>Points</color>.", {{"Points", 123}}},
        // A bracketed addition does not count, in either form of bracket.
        {"[Finds] and [Album]",
         "<color=#0000eeee>Finds</color> and <color=#0000eeee>Album</color>",
         {{"Finds", 124}, {"Album", 125}}},
        // With a "#" every link names its target, whatever the word says.
        {"See [#0123coins] here.", "See <color=#0000eeee>coins</color> here.", {{"coins", 123}}},
        // A word that is no entry stays highlighted without a link.
        {"[Nothing]", "<color=#0000eeee>Nothing</color>", {}},
        {"No links at all", "No links at all", {}},
        // A "[" without its "]" ends the scan.
        {"Odd [one", "Odd <color=#0000eeee>one", {}},
    };
    for (const auto& [text, shown, links] : cases) {
        const auto marked = HelpModaDetail::CheckLinkWord(text, Glossary);
        EXPECT_EQ(marked.text, shown) << text;
        std::vector<std::pair<std::string, int>> found;
        for (const auto& link : marked.links) found.emplace_back(link.word, link.helpId);
        EXPECT_EQ(found, links) << text;
    }
    // The link knows where its word begins, counting the marks.
    EXPECT_EQ(HelpModaDetail::CheckLinkWord("Get [Points].", Glossary).links.at(0).index, 4 + 17);
}

TEST(HelpHistory, KeepsTheNewestTen) {
    HelpModalList::History history;
    for (int id = 1; id <= 11; ++id) HelpModalList::AddHistory(history, EntryOf(id, "x"));
    ASSERT_EQ(history.size(), 10u);
    EXPECT_EQ(history.front()->help_id, 2);
    EXPECT_EQ(history.back()->help_id, 11);
}

}  // namespace
