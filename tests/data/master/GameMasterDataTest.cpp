/*
 * Checks how groups of master tables, list boxes, tutorials and text files are loaded, cancelled
 * and removed. Loading goes on over several frames, so the fixture's Load starts a group and steps
 * until it reports itself loaded, while the text tests let everything settle. The masters and
 * texts are the game manager's own objects, not copies made for the test.
 */
#include "common/loader/LoaderMain.h"
#include "data/GameText.h"
#include "data/ListboxData.h"
#include "data/master/GameMasterData.h"
#include "data/master/LoadUnitMasterData.h"
#include "data/master/MasterTutorials.h"
#include "support/GlobalSceneTest.h"
#include "texts/Common.h"
#include "texts/Title.h"

namespace {

using namespace MrlApp;
using testing::IsEmpty;

using Group = GameMasterData::LoadType;

struct GameMasterDataTest : Testing::GlobalSceneTest {
    void Load(Group group) const {
        masters->Load(group);
        EXPECT_TRUE(StepUntil([&] { return masters->IsLoaded(group); })) << EnumName(group);
    }

    const Ref<GameMasterData> masters = GameManager::MasterData;
    const Ref<GameText> texts = GameManager::GameText;
};

TEST_F(GameMasterDataTest, EveryTableArrivesAndOnlyTheHelpOutlastsRemoval) {
    for (const Group group : EnumValues<Group>()) Load(group);
    EXPECT_EQ(GameMasterData::Tables().size(), 40u);
    // Writes each table back from the loaded data; a failure names the asset it belongs to.
    for (const auto& table : GameMasterData::Tables()) EXPECT_NO_THROW(table.write(*masters)) << table.assetName;

    masters->Remove(Group::Global);
    EXPECT_FALSE(masters->IsLoaded(Group::Global) || masters->FarmItems);
    // The help stays although its group was removed, and Explores stays because it belongs to
    // another group.
    EXPECT_TRUE(masters->HelpContents && masters->Explores);
}

TEST_F(GameMasterDataTest, ACancelledGroupCanBeLoadedAgainAtOnce) {
    masters->Load(Group::Explore);
    // One frame puts the load under way, so that the removal and the cancel hit it in the middle.
    Step();
    masters->Remove(Group::Explore);
    GameManager::Loader()->LoadAllCancel();
    EXPECT_FALSE(masters->IsLoaded(Group::Explore) || masters->Explores);
    // Asked for again with no frame in between: nothing left by the cancelled load may block it.
    Load(Group::Explore);
    EXPECT_TRUE(masters->Explores);
}

TEST_F(GameMasterDataTest, AGroupAdvancesAStepForItsBundleAndEachAsset) {
    // Built by hand rather than through Load, so that its progress can be read after each frame.
    const auto unit = Make<LoadUnitMasterData>(GameMasterData::BundleName(Group::Global));
    int handed = 0;
    for (const auto& table : GameMasterData::Tables()) {
        if (table.type == Group::Global)
            unit->Add(table.assetName, [&](std::string_view text) { handed += !text.empty(); });
    }
    GameManager::Loader()->AddLoadUnit(unit);
    std::vector<float> seen{unit->Progress()};
    EXPECT_TRUE(StepUntil([&] {
        seen.push_back(unit->Progress());
        return unit->IsDone();
    }));
    // The global group has 28 tables. With one step for the bundle that makes 29, the divisor used
    // below, so a table added to this group changes both numbers.
    EXPECT_EQ(handed, 28);
    EXPECT_EQ(seen.back(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    // Progress moves in whole steps, so 29 times any value seen must be close to an integer.
    for (const float progress : seen) EXPECT_NEAR(progress * 29, std::round(progress * 29), 1e-3) << progress;
}

TEST_F(GameMasterDataTest, ListBoxesAndTutorialsAreHandedOver) {
    Ref<ListboxData> box;
    Ref<MasterTutorials> tutorials;
    Finish(GameMasterData::LoadListboxData("post", [&](Ref<ListboxData> loaded) { box = loaded; }));
    Finish(GameMasterData::LoadTutorial([&](Ref<MasterTutorials> loaded) { tutorials = loaded; }));
    EXPECT_EQ(box->OutputName, "post");
    EXPECT_FALSE(box->Items.empty());
    EXPECT_TRUE(tutorials);
}

TEST_F(GameMasterDataTest, TextFilesLoadOnceAndTheTitleNeedsNoDownload) {
    texts->Load(TextLabel::FILE_TITLE);
    Settle();
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
    EXPECT_NE(texts->GetText(TextLabel::FILE_TITLE, TextLabel::TITLE_ID), "");

    texts->Load(TextLabel::FILE_COMMON);
    // The second call comes while the first is still loading. Once the file is there, Load returns
    // false.
    texts->Load(TextLabel::FILE_COMMON);
    Settle();
    EXPECT_FALSE(texts->Load(TextLabel::FILE_COMMON));
    // The list names the files to keep, not those to remove: the common text survives, and the
    // title's now reads as an empty string.
    texts->AllRemoves({TextLabel::FILE_COMMON});
    EXPECT_EQ(texts->GetText(TextLabel::FILE_COMMON, TextLabel::COMMON_YES), "Yes");
    EXPECT_EQ(texts->GetText(TextLabel::FILE_TITLE, TextLabel::TITLE_ID), "");

    // Two entries with the same hash reject the whole file, so nothing stays registered under its
    // name.
    EXPECT_THROW(texts->AddJson("twice", R"({"Items": [{"hash": 1}, {"hash": 1}]})"), DataError);
    EXPECT_FALSE(texts->IsLoaded("twice"));
}

}  // namespace
