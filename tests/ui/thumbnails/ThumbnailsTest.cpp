/*
 * Checks the item card of the thumbnails and how a picture's name leads to its bundle. The fixture
 * puts one card, holding item key 7, on a canvas, and its callbacks write what they hear into a
 * list of notes. The tests then tap parts of the card by name, or set its state, and compare the
 * notes or the objects beneath the card. The test of the push guard replaces that card with its
 * own, whose taps ask a screen first.
 */
#include "data/StoreBuyData.h"
#include "data/user/UserMarket.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GlobalSceneTest.h"
#include "support/Touches.h"
#include "ui/bases/ToExploreUI.h"
#include "ui/thumbnails/ItemThumbnail00.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace Testing {
namespace {

using namespace MrlApp;
using ::testing::ElementsAre;

TEST(ThumbnailNamesTest, ANameTellsTheBundleOfItsGroup) {
    // In the names that have a bundle, the digits after the letter choose it: m70014 and m70025
    // share 700, while a1_23x keeps its letter and drops the underscore. A path in place of
    // digits, or too few of them as in m70, gives no bundle.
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
        // An empty bundle expects an empty result, not the bare folder.
        const std::string expected = *bundle ? std::string("downloads/common/images/thumbnail/") + bundle : "";
        EXPECT_EQ(ThumbnailManager::BundleOf(name), expected) << name;
    }
}

class ItemCardTest : public GlobalSceneTest {
public:
    ItemCardTest() {
        canvas->AddComponent<Canvas>();
        Ref<Template> prefab;
        // The callback fills the local prefab, so the load has to be finished before the next line
        // instantiates it.
        Finish(ItemThumbnail00::LoadPrefab([&](Ref<Template> loaded) { prefab = loaded; }));
        const Handle<SceneObject> copy = prefab->Instantiate(canvas);
        // Each callback keeps its own copy of the word and adds the key that it is given, so a tap
        // on this card is noted as "tap 7".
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
    // With the select frame on, the plate is tapped after 30 steps. The exact list below also
    // proves that the second tap on ItemBg left no note.
    card->SetSelectFrame(true, 1, 0);
    Step(30);
    Touches::Tap("plate");
    EXPECT_THAT(notes, ElementsAre("tap 7", "press 7"));
}

// A card's tap meets the push guard of the screen that holds it as a bound button's does: one that the guard turned
// away runs once it opens, unless the card shows another item by then or has been greyed.
TEST_F(ItemCardTest, ACardTappedWhileItsScreenIsBusyRunsOnceItIsFreeUnlessItChanged) {
    struct Case {
        std::string name;
        // Done between the refused tap and the opening of the guard; empty where the card stays as
        // it was.
        Callback<void(ItemThumbnail00&)> meanwhile;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"held", {}, {"work", "tap 7"}},
        {"another item", [](ItemThumbnail00& shown) { shown.SetItemKey(8); }, {"work"}},
        {"greyed", [](ItemThumbnail00& shown) { shown.SetActive(false); }, {"work"}},
    };
    // The fixture's card has an ItemBg too, and touches find their target by name, so it goes
    // before the cases make theirs.
    card->GO->Destroy();
    const auto screen = canvas->AddComponent<Scenes::Explore::ToExploreUI>();
    screen->SetSceneName("Screen");
    const auto work = SceneObject::Create("Work", canvas);
    work->SetSize({100, 100});
    work->SetAnchoredPosition({-300, 0});
    work->AddComponent<Image>();
    work->AddComponent<Button>();
    screen->SetPushButon("Work", [this, screen] {
        if (screen->CheckPushEnable()) notes.push_back("work");
    });
    Ref<Template> prefab;
    Finish(ItemThumbnail00::LoadPrefab([&](Ref<Template> loaded) { prefab = loaded; }));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        notes.clear();
        const auto shown = Make<ItemThumbnail00>(
            prefab->Instantiate(canvas), Make<ThumbnailManager>(),
            [this, screen](int key) {
                if (screen->CheckPushEnable()) notes.push_back(fmt::format("tap {}", key));
            },
            nullptr);
        shown->SetItemKey(7);
        // Each case starts with the guard open, since the one before may have left it taken.
        screen->SetPushEnable(true);
        // Work takes the guard, so the tap on the card right after it is turned away and has to
        // wait.
        Touches::Tap("Work");
        Touches::Tap("ItemBg");
        test.meanwhile.CallIfSet(*shown);
        // Opening the guard lets the waiting tap run within the next two steps. In the first case
        // the notes become "work", "tap 7"; in the others the tap is dropped and "work" stays
        // alone.
        screen->SetPushEnable(true);
        Step(2);
        EXPECT_EQ(notes, test.expected);
        shown->GO->Destroy();
        Step();
    }
}

TEST_F(ItemCardTest, APriceOfNothingIsHiddenAndTheMarkTellsTheCurrency) {
    const auto shown = [this](std::string_view path) { return card->GO->Find(path)->IsActive(); };
    // The price needs both the first flag and an amount: 0 hides it although the flag is set, and
    // 50 stays hidden once the flag is not.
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
    // The first pair is spelled out because the braced ones after it give the compiler no type to
    // deduce. With a limit of 5, 3 bought leave 2 and 5 leave 0; 7 would leave -2, which is shown
    // as 0.
    for (const auto& [bought, left] : {std::pair(3, "2"), {5, "0"}, {7, "0"}}) {
        offer->num = bought;
        card->SetStoreData(Make<Scenes::Store::StoreBuyData>(offer), true);
        EXPECT_EQ(card->GO->Find<Text>("TX_Num_Stock")->GetText(), left) << bought;
    }
}

}  // namespace
}  // namespace Testing
