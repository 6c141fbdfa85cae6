/*
 * Tests the sample game's master tables by running small simulations on them and by following
 * their ids from one table to the next. A Growing value carries an item id and its counters, and
 * the fixture's helpers look up the operations and changes listed for that id and apply them to
 * it. Days are played in a loop of watering and overnight change, and a graph of what items turn
 * into shows which of them a player can reach. The later tests open asset bundles for pictures and
 * tutorial steps, and compare events with their quests.
 */
#include <set>

#include "common/MrlEvaluate.h"
#include "data/ThumbnailName.h"
#include "data/master/AllTables.h"
#include "data/master/MasterTutorials.h"
#include "objects/drawing/PackObject.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/Strings.h"
#include "platform/scene/Template.h"
#include "support/GameDataTest.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Parts;
using Common::MrlEvaluate;

// As much of the farm's rules as the sample items use.
struct Growing {
    int id;
    // Formulas call these CT0 to CT7. They start at nought and stay with the value when its id
    // changes.
    std::array<int, 8> counters{};

    // Names are swapped for numbers as plain text before evaluation: with counters[2] at 3,
    // "CT2>=3" becomes "3>=3".
    std::string WithCounters(std::string formula) const {
        for (int i = 0; i < CountOf(counters); ++i)
            formula = Strings::Replace(formula, fmt::format("CT{}", i), std::to_string(counters[i]));
        return formula;
    }

    // An empty expression counts as true without being evaluated, so a change with no condition
    // applies on any day.
    bool Holds(const ItemCondition& condition) const {
        return condition.Expr.isEmpty || MrlEvaluate::Evaluate<bool>(WithCounters(condition.Expr.body));
    }

    // The formula runs first and the id changes after it, so counters reached under the old id go
    // along to the new one. A deleting product skips the formula.
    void Become(const ChangeItem& product) {
        if (!product.Expr.isEmpty && !product.Expr.isDelete) {
            // For "CT0=CT0+1" the third character of the left side, '0', picks counter 0; with
            // that counter at 2 the right side is evaluated as "2+1" and stores 3. A left side
            // that is too short or names CT9 throws from at().
            const auto sides = Strings::Split(product.Expr.body, '=');
            counters.at(sides.at(0).at(2) - '0') = MrlEvaluate::Evaluate<int>(WithCounters(sides.at(1)));
        }
        // A negative id means that the item stays what it is. Nought is taken over, as it goes
        // with a deletion.
        if (product.farmItemId >= 0) id = product.farmItemId;
    }
};

// The helpers read through Item(id) without testing it, so an id handed to them must exist in the
// item table.
class SampleGameTest : public Testing::GameDataTest {
public:
    Ref<GameMasterData> data = GameManager::MasterData;

    const std::vector<Ref<FarmItem>>& Items() const { return data->FarmItems->Items; }
    Ref<FarmItem> Item(int id) const { return data->FarmItems->GetItem(id); }

    // An item without a set of operations gives an empty list, so callers can loop without a null
    // test.
    std::vector<Ref<FarmItemOperation::Operation>> OperationsOf(int id) const {
        const auto set = data->FarmItemOperations->GetItem(Item(id)->Info.farmItemOperationId);
        return set ? set->Operations : decltype(set->Operations){};
    }

    // The first operation of the type wins. Null means that the item does not offer it, which the
    // tests use as an answer in itself.
    Ref<FarmItemOperation::Operation> OperationOf(int id, OperationType type) const {
        for (const auto& operation : OperationsOf(id)) {
            if (operation->opType == type) return operation;
        }
        return nullptr;
    }

    // The order of the table is kept, because PassDay lets it decide between changes.
    std::vector<Ref<FarmItemChange::ChangeData>> ChangesOf(int id) const {
        const auto set = data->FarmItemChanges->GetItem(Item(id)->Info.farmItemChangeId);
        return set ? set->Changes : decltype(set->Changes){};
    }

    // At most one change happens in a day: the first in table order whose condition holds. If none
    // holds, the item stays as it is, counters included.
    void PassDay(Growing& item) const {
        for (const auto& change : ChangesOf(item.id)) {
            if (item.Holds(change->Con)) return item.Become(change->ResItem);
        }
    }

    // The days of good care until the item can be harvested.
    int Raise(Growing& item) const {
        // Ends the loop for an item that never becomes harvestable; such an item comes back as 30
        // days.
        constexpr int Patience = 30;
        int days = 0;
        // The flag is tested before a day is spent, so an item that is ripe already takes 0 days.
        // The caller's item is changed in place and ends as the ripe form.
        for (; days < Patience && !Item(item.id)->Attribute.isHarvestFlg; ++days) {
            // Watering comes before the night, since the conditions of the change may look at what
            // it did to the counters. Items that take no water just wait.
            if (const auto watering = OperationOf(item.id, OperationType::Watering)) item.Become(watering->ItemChange);
            PassDay(item);
        }
        return days;
    }

    // What the item turns into or gives.
    std::vector<int> OutcomesOf(int id) const {
        // This reference outlives the Ref that Item returns, so it relies on the table keeping the
        // item alive.
        const auto& info = Item(id)->Info;
        std::vector<int> ids{info.lackFoodFarmItemId, info.fullFoodFarmItemId};
        for (const auto& change : ChangesOf(id)) ids.push_back(change->ResItem.farmItemId);
        // An operation can both change the item on the spot and put another into the warehouse, so
        // both ids count.
        for (const auto& operation : OperationsOf(id))
            ids.insert(ids.end(), {operation->ItemChange.farmItemId, operation->ItemGetWarehouse.farmItemId});
        if (const auto set = data->FarmitemAttaches->GetItem(info.farmItemAttachId)) {
            for (const auto& attach : set->Attaches) ids.push_back(attach->ItemChanged.farmItemId);
        }
        // An awakening may turn a companion's body into another.
        if (const auto otomo = info.exploreItemId > 0 ? data->Otomos->GetItem(info.exploreItemId) : nullptr) {
            // The path runs from the item to its companion, from there to the companion's group,
            // and from the group to the awakening steps. A missing link on the way simply adds
            // nothing.
            if (const auto arousal = data->OtomoArousals->GetItem(otomo->exploreGroupId)) {
                for (const auto& step : arousal->Arousals) ids.push_back(step->changeFarmItemId);
            }
        }
        // Nought and negative ids name no other item: {-1, 0, 2001} leaves {2001}. Duplicates may
        // remain.
        std::erase_if(ids, [](int outcome) { return outcome <= 0; });
        return ids;
    }
};

// The second to fourth characters of the name choose the bundle, so "a12345" is looked for in
// 123.ab. An empty name makes substr throw instead of giving false.
bool HasIcon(const std::string& name) {
    const auto bundle =
        Resources::OpenPacked(fmt::format("downloads/common/images/thumbnail/{}.ab", name.substr(1, 3)));
    return bundle->Load<Texture>(name) != nullptr;
}

// A look with a negative pack number has a template of its own: resNo 42 gives "m00042", found in
// folder 00. Any other look is part of a shared sheet, where its id must occur exactly once, as
// none would leave it undrawn and two would leave the choice open.
bool HasDrawing(const FarmItemResource& look, Bundle& packs) {
    if (look.Param.packNo < 0) {
        const std::string name = fmt::format("m{:05}", look.resNo);
        return Resources::OpenPacked(fmt::format("downloads/common/spines/{}/{}.ab", name.substr(1, 2), name))
                   ->Load<Template>(name) != nullptr;
    }
    const auto sheet = packs.Load<Template>(PackObject::SheetName(look.Param.packNo));
    return sheet && std::ranges::count(sheet->Prototype()->GetComponent<PackObjectsComponent>()->packs, look.resNo,
                                       &MrlApp::Parts::Pack::id) == 1;
}

TEST_F(SampleGameTest, EverySeedRipensWhenItsTextSaysAndPaysForItself) {
    int crops = 0;
    for (const auto& offer : data->Markets->Items) {
        if (!Item(offer->farmItemId)->Attribute.isSeed) continue;
        SCOPED_TRACE(offer->farmItemId);
        ++crops;
        Growing crop{offer->farmItemId};
        // Raise moves the crop on to its ripe form here, and the harvest below is looked up under
        // that new id.
        EXPECT_THAT(Item(offer->farmItemId)->Info.Desc.desc, testing::HasSubstr(fmt::format("{} days", Raise(crop))));
        const ChangeItem& harvest = OperationOf(crop.id, OperationType::Harvest)->ItemGetWarehouse;
        // The comparison is strict: 3 pieces that sell at 40 bring 120, which pays for a seed at
        // 100 but not for one at 120.
        EXPECT_GT(Item(harvest.farmItemId)->Market.addDeny * harvest.Num.num, offer->priceDeny);

        Growing neglected{offer->farmItemId};
        // Watered once and then left alone, the crop must last through three nights and be
        // withered after the fourth.
        neglected.Become(OperationOf(neglected.id, OperationType::Watering)->ItemChange);
        for (int day = 0; day < 4; ++day) {
            // Looked at before each night, so a crop that withers a night early fails here.
            EXPECT_FALSE(Item(neglected.id)->Attribute.isWithered);
            PassDay(neglected);
        }
        EXPECT_TRUE(Item(neglected.id)->Attribute.isWithered);
    }
    // Without a lower bound, a market with no seeds would pass with nothing checked.
    EXPECT_GE(crops, 6);
}

TEST_F(SampleGameTest, EveryOtherProducerBearsAgainAndAgainAndTheHungryRecover) {
    for (const auto& item : Items()) {
        SCOPED_TRACE(item->farmItemId);
        // Going hungry and being fed must undo each other: if item A names B as its hungry form, B
        // has to name A as its fed one.
        if (const int hungry = item->Info.lackFoodFarmItemId)
            EXPECT_EQ(Item(hungry)->Info.fullFoodFarmItemId, item->farmItemId);

        const auto harvest = OperationOf(item->farmItemId, OperationType::Harvest);
        // A harvest that deletes the item happens once, so there is no second round to compare.
        if (!harvest || harvest->ItemChange.Expr.isDelete) continue;
        Growing producer{item->farmItemId};
        // The first round starts from the state just after a harvest, not from a young item, so
        // both rounds cover the same stretch.
        producer.Become(harvest->ItemChange);
        const int days = Raise(producer);
        // Raise may have stopped somewhere else or run out of days; the second round means
        // something only if the first came back to the same item.
        ASSERT_EQ(producer.id, item->farmItemId);
        producer.Become(harvest->ItemChange);
        // Counters carry over between rounds. If the harvest left one at 3 instead of resetting
        // it, the second round would take a different number of days.
        EXPECT_EQ(Raise(producer), days);
    }
}

TEST_F(SampleGameTest, StatesHaveTheirOperationsAndChangesKeepTheFootprint) {
    std::set<int> callFunctions;
    for (const auto& item : Items()) {
        const int id = item->farmItemId;
        SCOPED_TRACE(id);
        const auto& is = item->Attribute;
        for (const auto& [flag, type] : {std::pair{is.isWaterFlg, OperationType::Watering},
                                         {is.isHarvestFlg, OperationType::Harvest},
                                         {is.isWitheredFlg, OperationType::Remove},
                                         {is.isHunger, OperationType::RecoverHunger},
                                         {is.isFoodHutFlg, OperationType::Product},
                                         {is.isPiyoFlg, OperationType::Piyo}}) {
            // The equality works both ways: a flag without its operation fails, and so does an
            // operation without its flag.
            EXPECT_EQ(flag, OperationOf(id, type) != nullptr) << ToInt(type);
        }

        // A product that names no item deletes its own, which is easily written by mistake.
        const auto check = [&](const ItemCondition& condition, const ChangeItem& product) {
            EXPECT_EQ(product.farmItemId == 0, product.Expr.isDelete);
            // Each formula gets a fresh Growing with counters at nought, so that one product
            // cannot influence the check of the next.
            EXPECT_NO_THROW(Growing{id}.Holds(condition));
            EXPECT_NO_THROW(Growing{id}.Become(product));
        };
        for (const auto& change : ChangesOf(id)) check(change->Con, change->ResItem);
        for (const auto& operation : OperationsOf(id)) check(operation->Con, operation->ItemChange);

        for (const int outcome : OutcomesOf(id)) {
            const auto& spot = Item(outcome)->Spot;
            // An item that changes on the map keeps its place there, so the whole spot must match,
            // compared as JSON text. Outcomes that cannot be placed, such as a crop for the
            // warehouse, have no footprint to keep.
            if (item->Spot.isPut && spot.isPut) EXPECT_EQ(ToJson(spot), ToJson(item->Spot)) << outcome;
        }
        for (const auto& call : item->Info.CallFunctions) callFunctions.insert(call.no);
    }
    // The set counts different numbers, however many items share one. Adding or dropping a call
    // function in the sample tables means changing this count.
    EXPECT_EQ(callFunctions.size(), 13u);
}

TEST_F(SampleGameTest, NoOfferSellsBackAtAProfitAndAllThatIsPlacedCanBeHad) {
    // The farmhouse and the chicks' house come with the farm.
    std::vector<int> open{4001, 4002};
    for (const auto& offer : data->Markets->Items) {
        SCOPED_TRACE(offer->marketBuyId);
        // Exactly one of the two prices is set; an offer with both fails, and so does one with
        // neither.
        EXPECT_NE(offer->priceDeny > 0, offer->priceJewel > 0);
        // Level 0 stands for an offer that is open from the start.
        EXPECT_TRUE(offer->OpenCond.farmLevel == 0 || data->FarmLevels->IsExist(offer->OpenCond.farmLevel));
        // The whole bundle counts: 5 pieces that sell at 10 bring back 50, so the offer must cost
        // more than 50.
        if (offer->priceDeny > 0)
            EXPECT_LT(Item(offer->farmItemId)->Market.addDeny * offer->quantity, offer->priceDeny);
        open.push_back(offer->farmItemId);
    }
    // Levels are walked from 1 up to the first one missing, so gifts beyond a gap would not be
    // counted as obtainable.
    for (int level = 1; data->FarmLevels->IsExist(level); ++level) {
        for (const auto& gift : data->FarmLevels->GetItem(level)->GetFarmItems) open.push_back(gift->value);
    }
    for (const auto& enemy : data->Enemies->Items) {
        if (enemy->isCapture) open.push_back(enemy->eneFarmItemId);
    }

    std::set<int> reached;
    // Items lead back to each other, as a harvested bush does to the ripe one. Only the first
    // visit to an id adds its outcomes, which lets the walk end despite such circles and repeated
    // ids.
    while (!open.empty()) {
        const int id = open.back();
        open.pop_back();
        if (reached.insert(id).second) std::ranges::copy(OutcomesOf(id), std::back_inserter(open));
    }
    for (const auto& item : Items())
        EXPECT_TRUE(!item->Spot.isPut || reached.contains(item->farmItemId)) << item->farmItemId;
}

// A caught animal comes home as the farm item that its enemy names: one that can be placed, and is no plant or tool.
TEST_F(SampleGameTest, EveryAnimalThatCanBeCaughtBringsAFarmAnimal) {
    int capturable = 0;
    for (const auto& enemy : data->Enemies->Items) {
        if (!enemy->isCapture) continue;
        SCOPED_TRACE(enemy->exploreItemName);
        ++capturable;
        const auto item = Item(enemy->eneFarmItemId);
        // Stops the test here, because the next lines read through the item.
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->Spot.isPut);
        // A companion may bear a name of its own; any other animal must be called the same on the
        // farm as in the field.
        EXPECT_TRUE(item->IsOtomo() || item->Info.CommonName() == enemy->exploreItemName);
    }
    EXPECT_GT(capturable, 0);
}

TEST_F(SampleGameTest, EveryItemHasItsIconAndItsDrawings) {
    const auto packs = Resources::OpenPacked(PackObject::AssetBundleName);
    for (const auto& item : Items()) {
        // Seasons often share a look, and the set keeps each id once. Nought is dropped as a
        // season without a look, before the item's own id goes in, so that id is checked whatever
        // it is.
        std::set<int> looks{item->Resource.seasons.begin(), item->Resource.seasons.end()};
        looks.erase(0);
        looks.insert(item->Resource.id);
        for (const int id : looks) {
            const auto look = data->FarmResources->GetItem(id);
            EXPECT_TRUE(HasIcon(look->thumbnail)) << id;
            // Only what can be placed needs a drawing and at least one frame for standing still;
            // the icon is asked of everything.
            if (item->Spot.isPut) EXPECT_TRUE(HasDrawing(*look, *packs) && look->Frame.stopNum > 0) << id;
        }
    }
    using Name = Types::ThumbnailName;
    // The code names these thumbnails itself, so the loop over the items would not notice a
    // missing one.
    for (const char* name : {Name::Dummy, Name::Deny, Name::Exp, Name::Jewel, Name::FriendShip, Name::Stone, Name::Evp,
                             Name::Rp, Name::Cp, Name::Ticket, Name::Point}) {
        EXPECT_TRUE(HasIcon(name)) << name;
    }
}

// The required tutorial must be one that the farm wakes and resumes, and that only its login bonus ends: after it
// come at most words on the farm, which ask for nothing but a tap.
TEST_F(SampleGameTest, TheTutorialEndsWithTheLoginBonusAndResumesOnTheFarm) {
    using namespace Parts::Tutorial;
    using Step = MasterTutorials::Pack;
    const auto bundle = Resources::OpenPacked(GameMasterData::TutorialBundle);
    const auto master = FromJson<MasterTutorials>(bundle->Load<TextAsset>(GameMasterData::TutorialAsset)->text);
    const auto isLoginBonus = [](const Step& step) {
        return step.targetType == TargetType::FunctionStart && step.targetName == "CallLoginBonus";
    };
    int required = 0;
    for (const auto& tutorial : master->tutorials) {
        SCOPED_TRACE(tutorial->packId);
        if (!tutorial->isRequire) continue;
        ++required;
        EXPECT_EQ(tutorial->wakeupType, WakeupType::Scene);
        EXPECT_EQ(tutorial->wakeupValue, ToInt(SceneNo::Farm_Home));
        const auto& steps = tutorial->packs;
        ASSERT_FALSE(steps.empty());
        const auto bonus = std::ranges::find_if(steps, [&](const Ref<Step>& step) { return isLoginBonus(*step); });
        ASSERT_NE(bonus, steps.end());
        // Begins one past the bonus; if the bonus is the last step, there is nothing to look at.
        for (auto after = std::next(bonus); after != steps.end(); ++after) {
            EXPECT_EQ((*after)->sceneNo, SceneNo::Farm_Home);
            EXPECT_EQ((*after)->targetType, TargetType::None);
        }
        EXPECT_EQ(steps.back()->advanceId, tutorial->advanceLastId);
        EXPECT_EQ(std::ranges::count_if(steps, [&](const Ref<Step>& step) { return isLoginBonus(*step); }), 1);

        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& step = *steps[i];
            SCOPED_TRACE(step.advanceId);
            // Strictly rising ids are what lets the search below take the first match as the
            // nearest step.
            if (i > 0) EXPECT_GT(step.advanceId, steps[i - 1]->advanceId);
            // The farm finds its interface by a category, and nothing by a bare name.
            if (step.sceneNo == SceneNo::Farm_Home && step.targetType == TargetType::UIObject) {
                // The category is the part before the first '#', so "Menu#Shop" belongs to "Menu".
                const auto category = Strings::Split(step.targetName, '#').at(0);
                EXPECT_TRUE(category == "Menu" || category == "Frame" || category == "Mode") << step.targetName;
            }
            if (step.guideType != GuideType::Unkown && step.targetType != TargetType::FunctionStart)
                EXPECT_FALSE(step.text.empty());
            // Text positions must lie within a screen of 1334 by 750, edges included.
            EXPECT_TRUE(step.textPos.x >= 0 && step.textPos.x <= 1334 && step.textPos.y >= 0 && step.textPos.y <= 750);

            // A game starts on the farm, so progress that rests here must lead on to a step there.
            if (i + 1 == steps.size() || steps[i + 1]->sceneNo == SceneNo::Farm_Home) continue;
            ASSERT_GE(step.skipAdvanceId, 1);
            // Progress resumes at the first step whose id is not below skipAdvanceId: with steps
            // 10, 20 and 30, a value of 15 leads to 20.
            const auto resumed =
                std::ranges::find_if(steps, [&](const Ref<Step>& one) { return one->advanceId >= step.skipAdvanceId; });
            ASSERT_NE(resumed, steps.end());
            EXPECT_EQ((*resumed)->sceneNo, SceneNo::Farm_Home);
        }
    }
    EXPECT_GE(required, 1);
}

// An event without quests of its own keeps no standing: its screens show no points, prizes or places, so its
// table promises none and its quests earn no event points.
TEST_F(SampleGameTest, AnEventWithoutAStandingPromisesNoPointsOrPrizes) {
    int checked = 0;
    for (const auto& event : data->Events->Items) {
        if (event->eventType != Master::Event::EventType::NoQuest) continue;
        ++checked;
        EXPECT_TRUE(event->Rewards.empty()) << event->title;
        for (const auto& quest : data->Quests->Items) {
            // Quests name their event by id, and a single quest with points is enough to break the
            // promise.
            if (quest->eventId == event->eventId) EXPECT_EQ(quest->Reward.evp, 0) << quest->title;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
