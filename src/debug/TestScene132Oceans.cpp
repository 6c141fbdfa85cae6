/*
 * Loads the player's ocean areas once, lays out a button for each ocean that the master tables
 * know, and lets the choice narrow from ocean to island to check point. The slots made in the
 * constructor carry that choice: a press fills them with master and user records, and the watches
 * set up in _Start turn their isBtn flags into usable buttons. The chosen check point is held
 * apart in _rpSelectCP and decides whether the start button can be pressed. Two coroutines run
 * actions: the search writes its answer back into the loaded records, and the start asks for a
 * scene change.
 */
#include "debug/TestScene132Oceans.h"

#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/VolatilityKey.h"
#include "data/enums/OtomoEnums.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "explore/actions/ActionExplore.h"
#include "explore/ocean/OceanAreaFetch.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(TestScene132Oceans);

TestScene132Oceans::TestScene132Oceans() {
    // Slot numbers begin at 1 because they serve twice: they are matched against the `no` of the
    // master records, and they are built into the button names, BTN_Island1 to BTN_Island12.
    for (int no = 1; no <= IslandSlots; ++no) _selectIslands.push_back(Make<SelectIsland>(no));
    for (int no = 1; no <= CheckPointSlots; ++no) _selectCPs.push_back(Make<SelectCheckPoint>(no));
}

void TestScene132Oceans::OnBegin() { StartRoutine(this, _Start()); }

Routine TestScene132Oceans::_Start() {
    co_await GameManager::Ready();
    const auto fetch = Make<Parts::UI::OceanAreaFetch>();
    co_await fetch->Run();
    // A failed fetch, or a result without UserOceanArea, ends the setup here: no ocean button is
    // made and no handler is bound.
    if (!fetch->IsOk()) co_return;
    _oceanResult = fetch->Result;
    if (!_oceanResult || !_oceanResult->UserOceanArea) co_return;
    _guildSearchRate = _oceanResult->UserOceanArea->guild_search_rate;

    const auto oceanPanel = Owner()->Require<SceneObject>("Panel_Btn");
    int i = 0;
    for (const auto& ocean : _oceanResult->UserOceanArea->oceans) {
        const auto master = _oceanResult->MasterOcean->GetOcean(ocean->ocean_id);
        // An ocean that the tables lack has nothing to show.
        if (master) _CreateButton(oceanPanel, {16, -8 - 75.f * i, 0}, master, ocean);
        // The counter also moves past a skipped ocean, so a row keeps its place in the list and a
        // gap remains. With the second of three oceans unknown, the buttons stand at y = -8 and y
        // = -158.
        ++i;
    }

    const auto islandPanel = Owner()->Require<SceneObject>("Panel_Island");
    for (const auto& slot : _selectIslands) {
        const auto button = islandPanel->Require<Button>(fmt::format("BTN_Island{}", slot->no));
        // The handlers below just set isBtn; this watch carries the flag over to the button. The
        // lambda holds the slot by Ref, so it reads the same object that the handlers refill.
        Watch(button, [slot] { return slot->isBtn; }, [button](bool isOn) { button->SetInteractable(isOn); });
        button->onClick.Add(button, Bind(this, [this, slot] { _OnIslandButtonAction(slot); }));
    }
    const auto pointPanel = Owner()->Require<SceneObject>("Panel_CheckPoint");
    for (const auto& slot : _selectCPs) {
        const auto button = pointPanel->Require<Button>(fmt::format("BTN_CP{}", slot->no));
        Watch(button, [slot] { return slot->isBtn; }, [button](bool isOn) { button->SetInteractable(isOn); });
        button->onClick.Add(button, Bind(this, [this, slot] { _OnCheckPointButtonAction(slot); }));
    }
    _goStart = pointPanel->Require<Button>("BTN_GoStart");
    // Set by hand, since _SetSelectCP returns early while the choice is still null and would leave
    // the button as the scene has it.
    _goStart->SetInteractable(false);
    _goStart->onClick.Add(Owner(), Bind(this, [this] {
                              // Darkened before the coroutine starts, so a second press cannot
                              // start another departure while the first one waits. It lights up
                              // again when _SetSelectCP receives a different check point.
                              _goStart->SetInteractable(false);
                              StartRoutine(this, _ExploreStartCoroutine(_rpSelectCP));
                          }));
}

void TestScene132Oceans::_SetSelectCP(Ref<SelectCheckPoint> selectCP) {
    // The start button follows each change of the choice, and only a change.
    if (selectCP == _rpSelectCP) return;
    _rpSelectCP = std::move(selectCP);
    // The guard covers a call made before _Start has looked up the button.
    if (_goStart) _goStart->SetInteractable(_rpSelectCP != nullptr);
}

void TestScene132Oceans::_CreateButton(const Handle<SceneObject>& parentObj, Vec3 btnPos,
                                       const Ref<Master::Ocean>& mOcean, const Ref<Response::UserOcean>& uOcean) {
    const auto button = _prefabButton->Instantiate(parentObj);
    button->name = fmt::format("BTN_Ocean{}", mOcean->oceanId);
    button->SetAnchoredPosition({btnPos.x, btnPos.y});
    button->Require<Text>("Text")->SetText(mOcean->name);
    // The handler keeps both Refs, so a later press works on the same user record that
    // _SearchIslandCoroutine updates and shows the new counts.
    button->GetComponent<Button>()->onClick.Add(
        Owner(), Bind(this, [this, mOcean, uOcean] { _OnOceanButtonAction(mOcean, uOcean); }));
}

// Drops the current check point, writes the ocean's figures, binds the search button to this ocean
// and refills the island slots. Nothing is fetched here; the figures come from loaded data, so a
// press after a search also serves as the refresh.
void TestScene132Oceans::_OnOceanButtonAction(const Ref<Master::Ocean>& mOcean,
                                              const Ref<Response::UserOcean>& uOcean) {
    const auto pointPanel = Owner()->Require<SceneObject>("Panel_CheckPoint");
    pointPanel->Require<Text>("TX_IslandName")->SetText("");
    pointPanel->Require<Text>("TX_CPName")->SetText("");
    _SetSelectCP(nullptr);

    // Glasses can lie in several warehouse entries, so their quantities are summed: entries of 3
    // and 2 give 5.
    int glassNum = 0;
    for (const auto& glass : ActionGetOceanArea::GetUserGlassItemsInWarehouse(mOcean->oceanId))
        glassNum += glass->quantity;
    const int chartNum = ActionGetOceanArea::GetUserChartNum(mOcean);
    const int islandNum = CountOf(mOcean->Islands);
    const int discovered = static_cast<int>(
        std::ranges::count_if(uOcean->islands, [](const auto& island) { return island->is_discovered; }));

    const auto islandPanel = Owner()->Require<SceneObject>("Panel_Island");
    islandPanel->Require<Text>("TX_Info")->SetText(Format::Fill(Localize(_oceanInfoStr), mOcean->name, discovered,
                                                                islandNum, uOcean->base_discover_rate, _guildSearchRate,
                                                                chartNum, glassNum));

    const auto search = islandPanel->Require<Button>("BTN_Search");
    // A search needs a chart and an island still to be found. With 2 charts and 4 of 6 islands
    // discovered it is open; with 6 of 6, or with no chart, it is closed. The number of glasses is
    // shown but has no part in this.
    const bool canSearch = chartNum > 0 && discovered < islandNum;
    search->SetInteractable(canSearch);
    // The listener of the ocean chosen before must go first. Otherwise one press would search in
    // both oceans.
    StopAndClear(_searchButtonDisposable);
    if (canSearch) {
        _searchButtonDisposable = search->onClick.Add(search, Bind(this, [this, mOcean, uOcean, search] {
                                                          StartRoutine(this, _SearchIslandCoroutine(mOcean, uOcean));
                                                          // The button stays dark after a press until an ocean
                                                          // button is pressed and canSearch is worked out
                                                          // anew.
                                                          search->SetInteractable(false);
                                                      }));
    }

    // All slots are switched off first, because the loop below touches just those that this ocean
    // fills. An ocean with islands 1 to 5 leaves 6 to 12 dark.
    for (const auto& slot : _selectIslands) slot->isBtn = false;
    for (const auto& island : mOcean->Islands) {
        const auto slot =
            std::ranges::find_if(_selectIslands, [&](const auto& each) { return each->no == island->no; });
        // The first island whose number has no slot ends the loop, so islands listed after it are
        // not placed either. The order of the master list therefore matters once a number goes
        // beyond IslandSlots.
        if (slot == _selectIslands.end()) break;
        const auto user = std::ranges::find_if(uOcean->islands,
                                               [&](const auto& each) { return each->island_id == island->islandId; });
        (*slot)->uIsland = user == uOcean->islands.end() ? nullptr : *user;
        (*slot)->isBtn = (*slot)->uIsland && (*slot)->uIsland->is_discovered;
        (*slot)->mIsland = island;
    }
}

void TestScene132Oceans::_OnIslandButtonAction(const Ref<SelectIsland>& selectIsland) {
    // A slot that no ocean has filled yet has no master record to show.
    if (!selectIsland->mIsland) return;
    const auto pointPanel = Owner()->Require<SceneObject>("Panel_CheckPoint");
    pointPanel->Require<Text>("TX_IslandName")->SetText(selectIsland->mIsland->name);
    pointPanel->Require<Text>("TX_CPName")->SetText("");
    _SetSelectCP(nullptr);

    for (const auto& slot : _selectCPs) slot->isBtn = false;
    for (const auto& point : selectIsland->mIsland->CheckPoints) {
        const auto slot = std::ranges::find_if(_selectCPs, [&](const auto& each) { return each->no == point->no; });
        if (slot == _selectCPs.end()) break;
        // Stays null when the player has no record of the island or of this point, and the button
        // then stays dark. A point opens when its user record exists and is_enter is set.
        Ref<Response::UserCheckPoint> user;
        if (selectIsland->uIsland) {
            const auto& points = selectIsland->uIsland->check_points;
            const auto found = std::ranges::find_if(
                points, [&](const auto& each) { return each->checkpoint_id == point->checkpointId; });
            if (found != points.end()) user = *found;
        }
        (*slot)->isBtn = user && user->is_enter;
        (*slot)->selectIsland = selectIsland;
        (*slot)->uCP = user;
        (*slot)->mCP = point;
    }
}

// Shows the name and EP cost of the point and makes it the current choice, which in turn enables
// the start button. The departure itself waits for that button.
void TestScene132Oceans::_OnCheckPointButtonAction(const Ref<SelectCheckPoint>& selectCP) {
    if (!selectCP->mCP) return;
    const int ep = _oceanResult->GetCheckPointEPFromCPId(selectCP->mCP->checkpointId);
    Owner()
        ->Require<SceneObject>("Panel_CheckPoint")
        ->Require<Text>("TX_CPName")
        ->SetText(Format::Fill(Localize("{0} : useEP({1})"), selectCP->mCP->name, ep));
    _SetSelectCP(selectCP);
}

// The Refs are taken by value so that the coroutine owns them across its waits; references to a
// caller's variables could dangle by the time it resumes.
Routine TestScene132Oceans::_SearchIslandCoroutine(Ref<Master::Ocean> mOcean, Ref<Response::UserOcean> uOcean) {
    const auto action = Make<ActionSearchIsland>(GameManager::UserData->Profile);
    action->SetOcean(mOcean->oceanId, 0);
    const auto operation = action->ASyncExecute();
    co_await operation;
    if (!operation->Result->IsOk()) co_return;
    const auto result = action->GetASyncResult(operation);
    if (!result || !result->SearchIsland) co_return;
    const auto& search = *result->SearchIsland;
    // The rate is taken over even when the search finds no island, so this line stands before the
    // test for new_island.
    uOcean->base_discover_rate = search.new_base_discover_rate;
    if (!search.new_island) co_return;
    // The found island is copied field by field into the existing record instead of replacing it.
    // An island slot may already hold a Ref to that record and sees the new values this way.
    for (const auto& island : uOcean->islands) {
        if (island->island_id != search.new_island->island_id) continue;
        island->is_discovered = search.new_island->is_discovered;
        island->develop_rate = search.new_island->develop_rate;
        island->is_treasure_complete = search.new_island->is_treasure_complete;
        island->is_treasure_item1 = search.new_island->is_treasure_item1;
        island->is_treasure_item2 = search.new_island->is_treasure_item2;
        island->is_treasure_item3 = search.new_island->is_treasure_item3;
        island->check_points = search.new_island->check_points;
        break;
    }
}

Routine TestScene132Oceans::_ExploreStartCoroutine(Ref<SelectCheckPoint> selectCP) {
    if (!selectCP || !selectCP->mCP) co_return;
    const auto action = Make<ActionExplore>(GameManager::UserData->Profile);
    action->Initialize();
    // Without a deck number the start would be read as a resume: the party last chosen sails, else the first.
    const int chosen = GameManager::GetVolatilityData<std::int16_t>(VolatilityKey::ExpDeckNo, 0);
    // The stored number is checked against the range Normal1 to Normal5, and anything outside it
    // becomes Normal1. This relies on the five enumerators being consecutive.
    const int deckNo = chosen >= ToInt(OtomoDeckNoType::Normal1) && chosen <= ToInt(OtomoDeckNoType::Normal5)
                           ? chosen
                           : ToInt(OtomoDeckNoType::Normal1);
    const int checkPointId = selectCP->mCP->checkpointId;
    action->StartExplore(checkPointId, deckNo, 0);
    const auto operation = action->ASyncExecute();
    co_await operation;
    // A refused start leaves before ContinueExplore is written, so no departure is recorded that
    // did not take place.
    if (!operation->Result->IsOk()) co_return;
    // What the explore test scene resumes, as after the departure.
    GameManager::SetVolatilityData<std::int16_t>(VolatilityKey::ContinueExplore,
                                                 static_cast<std::int16_t>(checkPointId));
    // The changer refuses the explore test scene's name, so this stays where it is.
    GameManager::SceneChange(SceneId::TestScene132Explore);
}

}  // namespace MrlApp::Tests
