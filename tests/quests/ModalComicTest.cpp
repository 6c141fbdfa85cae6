#include "quests/ModalComic.h"

#include "data/master/GameMasterData.h"
#include "data/master/Quest.h"
#include "platform/ui/Text.h"
#include "support/GlobalSceneTest.h"
#include "support/Touches.h"

namespace {

using namespace MrlApp;
using Scenes::Quest::ModalComic;

class ModalComicTest : public Testing::GlobalSceneTest {
public:
    ModalComicTest() {
        LoadMastersAndTexts();
        GameManager::MasterData->Load(GameMasterData::LoadType::Comic);
        while (!GameManager::MasterData->IsLoaded(GameMasterData::LoadType::Comic)) Step();
    }

    static std::string Shown(const char* name) {
        const auto object = Scene::FindActive(name);
        return object ? object->GetComponent<Text>()->GetText() : "hidden";
    }
};

// The pictures come from the comic script: places that the stage lacks, and a picture nobody drew, are left out
// and the page plays with what it has. Its "#s se0014" is read without the space after the marker.
TEST_F(ModalComicTest, PicturesAtPositionsTheStageLacksAreLeftOut) {
    const auto pages = GameManager::MasterData->Comics->GetItems(2);
    ASSERT_EQ(pages.size(), 1u);
    pages[0]->imgFiles = {"pip@1", "nobody@9", "nobody@0", "nobody@-3", "nobody@7@7001"};
    int closed = 0;
    ModalComic::Create(2, "First harvest", [&](Ref<SceneArgument>) { ++closed; }, 500, false);
    Step(90);
    EXPECT_EQ(Shown("TX_Name"), "Pip");
    EXPECT_NE(Shown("TX_Text"), "hidden");
    ASSERT_TRUE(Scene::FindActive("RIMG_chara_pos01"));
    for (int taps = 0; taps < 10 && !closed; ++taps) {
        Testing::Touches::Tap("modal_quest_ui_01/Window");
        Step(60);
    }
    EXPECT_EQ(closed, 1);
}

}  // namespace
