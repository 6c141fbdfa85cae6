#include "data/user/UserMarket.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shops/market/StoreBuyData.h"
#include "support/GlobalSceneTest.h"
#include "support/Touches.h"
#include "ui/thumbnails/ItemThumbnail00.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace Testing {
namespace {

using namespace MrlApp;
using ::testing::ElementsAre;

TEST(ThumbnailNamesTest, ANameTellsTheBundleOfItsGroup) {
    const std::pair<const char*, const char*> names[] = {
        {"m70014.png", "700.ab"},
        {"m70025.png", "700.ab"},
        {"m71127.png", "711.ab"},
        {"a1_23x.png", "a123.ab"},
        {"x12345.png", ""},
        {"m../../x", ""},
        {"m70", ""},
    };
    for (const auto& [name, bundle] : names) {
        const std::string expected = *bundle ? std::string("downloads/common/images/thumbnail/") + bundle : "";
        EXPECT_EQ(ThumbnailManager::BundleOf(name), expected) << name;
    }
}

class ItemCardTest : public GlobalSceneTest {
public:
    ItemCardTest() {
        canvas->AddComponent<Canvas>();
        Ref<Template> prefab;
        Finish(ItemThumbnail00::LoadPrefab([&](Ref<Template> loaded) { prefab = loaded; }));
        const Handle<SceneObject> copy = prefab->Instantiate(canvas);
        const auto note = [this](std::string what) {
            return [this, what](int key) { notes.push_back(fmt::format("{} {}", what, key)); };
        };
        card = Make<ItemThumbnail00>(copy, Make<ThumbnailManager>(), note("tap"), note("press"), note("tag"));
        card->SetItemKey(7);
    }

    Handle<SceneObject> canvas = SceneObject::Create("Screen");
    Ref<ItemThumbnail00> card;
    std::vector<std::string> notes;
};

TEST_F(ItemCardTest, AGreyedCardIgnoresItsPressesButItsPlateStillAnswers) {
    Touches::Tap("ItemBg");
    card->SetActive(false);
    Touches::Tap("ItemBg");
    card->SetSelectFrame(true, 1, 0);
    Step(30);
    Touches::Tap("plate");
    EXPECT_THAT(notes, ElementsAre("tap 7", "press 7"));
}

TEST_F(ItemCardTest, APriceOfNothingIsHiddenAndTheMarkTellsTheCurrency) {
    const auto shown = [this](std::string_view path) { return card->GO->Find(path)->IsActive(); };
    card->SetPrice(true, true, 0);
    EXPECT_FALSE(shown("Price"));
    card->SetPrice(true, false, 50);
    EXPECT_TRUE(shown("Price"));
    EXPECT_FALSE(shown("Price/DennyIcon"));
    EXPECT_TRUE(shown("Price/Shop_RavedaravoIcon"));
    card->SetPrice(false, true, 50);
    EXPECT_FALSE(shown("Price"));
}

TEST_F(ItemCardTest, AnOfferSoldPastItsLimitShowsNoStockLeft) {
    LoadMastersAndTexts();
    const auto offer = Make<UserMarketItem>();
    offer->farmItemId = 2009;
    offer->limitNum = 5;
    for (const auto& [bought, left] : {std::pair(3, "2"), {5, "0"}, {7, "0"}}) {
        offer->num = bought;
        card->SetStoreData(Make<Scenes::Store::StoreBuyData>(offer), true);
        EXPECT_EQ(card->GO->Find<Text>("TX_Num_Stock")->GetText(), left) << bought;
    }
}

}  // namespace
}  // namespace Testing
