/*
 * Runs the sea chart, where the player picks a sea, looks for islands with charts and spyglasses,
 * and sails to one that is found. CreateIslandUI stores the fetched seas and adds the scene;
 * OnStart then sorts the seas into a normal and an event list, restores the remembered choice,
 * wires the buttons and lifts the mask. Handlers change the selection in _oceanInfo or the view
 * state in _objInfo and then redraw, a change of sea through InitIslandMap and smaller changes
 * through the panel methods. The volatile keys carry the chosen sea and island across screens. The
 * chart is left either for CheckPointUI or through ActionHome, and CallIsland opens it straight on
 * a raid sea.
 */
#include "explore/ocean/IslandUI.h"

#include "common/Localize.h"
#include "common/effects/ImageEffects.h"
#include "common/loader/LoadUnit.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/scenes/SceneModal.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/VolatilityKey.h"
#include "data/master/Event.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "explore/ocean/CheckPointUI.h"
#include "explore/ocean/IslandReward.h"
#include "explore/ocean/OceanAreaFetch.h"
#include "explore/ocean/OceanRules.h"
#include "explore/ocean/SearchDetail.h"
#include "explore/ocean/SearchIslandResult.h"
#include "farm/Farm.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Toggle.h"
#include "texts/Island.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(IslandUI);

namespace {

using Scenes::Explore::Below;

using Response::UserIsland;
using Response::UserOcean;

constexpr float MaskFadeSpeed = 0.05f;
constexpr float FlickTime = 0.8f;
// Rates are in percent: this is both the cap of the discovery chance and the develop rate at which
// an island counts as fully developed.
constexpr int FullRate = 100;
constexpr auto OceanPanel = "Info_set01";
constexpr auto IslandPanel = "Info_set02";

// The index counts from 0 and the object names from 1 with two digits, so slot 0 is
// "cv_select_area01" and slot 11 is "cv_select_area12".
std::string SlotName(int index) { return fmt::format("cv_select_area{:02}", index + 1); }

// An unset key reads as 0, so 0 stands for "nothing remembered" wherever an id is read this way.
int Remembered(std::string_view key) { return GameManager::GetVolatilityData<int>(key, 0); }

}  // namespace

// ---- Rules

int IslandUI::GetIslandState(const Ref<UserIsland>& island) {
    // The result doubles as the index into flagList, so the numbers must keep matching the order
    // of the flags there. 0 means not found, and a null entry counts as that.
    if (!island || !island->is_discovered) return 0;
    // Finished treasures win over the develop rate: an island at 100 with all treasures is 4,
    // without them 3. What is left splits into 0, giving 2, and anything in between, giving 1.
    if (island->is_treasure_complete) return 4;
    if (island->develop_rate >= FullRate) return 3;
    if (island->develop_rate == 0) return 2;
    return 1;
}

// Works out what the chosen glasses add by using up the stacks in the order the warehouse lists
// them. With a stack of 2 worth 5 each, then one of 3 worth 10 each, and 4 chosen, it takes 2 and
// 2 and returns 10 + 20 = 30. Glasses asked for beyond those held add nothing.
int IslandUI::GetPlusDiscoverRate(int oceanId, int glassUse) {
    int rate = 0;
    for (const auto& glass : ActionGetOceanArea::GetUserGlassItemsInWarehouse(oceanId)) {
        if (glassUse <= 0) break;
        const int taken = std::min<int>(glassUse, glass->quantity);
        // A glass without use data adds 0 but is still taken off the number chosen.
        const auto use = Utility::GetUseData(Utility::GetItemData(glass->farmItemId));
        rate += (use ? use->value : 0) * taken;
        glassUse -= taken;
    }
    return rate;
}

// Adds up the same stacks that GetPlusDiscoverRate walks, so glassUse kept at or below this number
// can be met in full.
int IslandUI::GetGlassesMax(int oceanId) {
    int count = 0;
    for (const auto& glass : ActionGetOceanArea::GetUserGlassItemsInWarehouse(oceanId)) count += glass->quantity;
    return count;
}

// Each island already found lowers the chance by subRate. With a base of 50, glasses 20, guild 5
// and 3 found at 15 each it gives 75 - 45 = 30; with 80, 30, 5 and one found at 10 the sum is 105
// and is cut to 100.
int IslandUI::DiscoverRate(int baseRate, int itemRate, int guildRate, int found, int subRate) {
    return std::min(FullRate, baseRate + itemRate + guildRate - found * subRate);
}

// Empties both lists before it tests the result, so a false return leaves no seas of an earlier
// call behind. OnStart relies on the return value to decide whether to fetch, and then whether to
// give up.
bool IslandUI::OceanInfoData::SetOceanList(const Ref<ActionGetOceanArea::ActionResult>& result) {
    userOcean_Normal.clear();
    userOCean_Event.clear();
    if (!result || !result->UserOceanArea || !result->MasterOcean) return false;
    for (const auto& ocean : result->UserOceanArea->oceans) {
        // A sea of the player's that the master table does not know is left out, since it would
        // have neither name nor islands to draw.
        const auto master = ocean ? result->MasterOcean->GetOcean(ocean->ocean_id) : nullptr;
        if (!master) continue;
        (master->type == OceanType::Normal ? userOcean_Normal : userOCean_Event).push_back(ocean);
    }
    if (userOcean_Normal.empty() && userOCean_Event.empty()) return false;
    // Ordering by id fixes the positions that selOceanNo, the dropdown and the arrows all count
    // by.
    const auto byId = [](const Ref<UserOcean>& ocean) { return ocean->ocean_id; };
    std::ranges::stable_sort(userOcean_Normal, std::less(), byId);
    std::ranges::stable_sort(userOCean_Event, std::less(), byId);
    return true;
}

// Repairs the selection as well as reading it: a position outside the current list is set back to
// 0 and stays so. Null means that the current list is empty.
Ref<UserOcean> IslandUI::OceanInfoData::GetSelOcean() {
    auto& list = CurrentList();
    if (list.empty()) return nullptr;
    if (selOceanNo < 0 || selOceanNo >= CountOf(list)) selOceanNo = 0;
    return list.at(selOceanNo);
}

// Wraps round at both ends: with three seas, next from 2 goes to 0 and back from 0 goes to 2. The
// caller redraws with InitIslandMap.
void IslandUI::OceanInfoData::SetNextOceanNo(bool next) {
    const int count = CountOf(CurrentList());
    if (count <= 1) return;
    selOceanNo = next ? (selOceanNo + 1 >= count ? 0 : selOceanNo + 1) : (selOceanNo <= 0 ? count - 1 : selOceanNo - 1);
}

// ---- Opening

void IslandUI::CreateIslandUI(const Callback<>& actionHome, const Ref<ActionGetOceanArea::ActionResult>& result) {
    const auto argument = Make<IslandUIArgument>();
    argument->ActionHome = actionHome;
    // The result is shared by the class and not part of the argument, so it has to be in place
    // before the scene starts; OnStart reads it from there.
    _oceanResult = result;
    _isOpen = true;
    AddScene<IslandUI>(argument);
}

Routine IslandUI::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    // The chart is built only once the farm has faded out, and its texts are loaded before
    // anything below asks for one.
    co_await Until([] { return Scenes::Farm::IsFarmFadeOutEnd(); });
    co_await GetTextUnitData(TextLabel::FILE_ISLAND);

    _argument = args.As<IslandUIArgument>();
    if (!_argument) co_return _EndScene();
    SetSceneName(SceneName, CanvasName);
    SetSortOrderModalDlg(CanvasName, ThisModalOrder);
    // _SetFlags and _StopShine return at once while this is false, so it has to be set before the
    // first InitIslandMap.
    _isInit = true;

    // The seas handed over are tried first. If they give none, one fetch follows and the lists are
    // built again from what it brought.
    if (!_oceanInfo.SetOceanList(_oceanResult)) {
        co_await _FetchOceans();
        // Nothing to show: the message, and the way home.
        if (!_oceanInfo.SetOceanList(_oceanResult)) {
            ModalCommon::Create(GetGameText(TextLabel::ISTEXT_ERR_OCEAN_NOT_FOUND),
                                Bind(this, &IslandUI::EndFunc_ReturnFarm), false, OceanRules::CommonMessageOrder);
            co_return;
        }
    }

    const auto& master = _oceanResult->MasterOcean;
    // Without a master row for the start sea, the first normal sea of the table stands in, and
    // only for its type: the id passed on below stays the one from the player's data.
    Ref<Ocean> start = master->GetOcean(_oceanResult->UserOceanArea->start_ocean_id);
    if (!start) {
        const auto normal =
            std::ranges::find(master->Oceans, OceanType::Normal, [](const auto& row) { return row->type; });
        if (normal != master->Oceans.end()) start = *normal;
    }
    const int startType = start && start->type != OceanType::Normal ? 1 : 0;
    // The selection has to stand before InitIslandMap draws it, and before the category toggles
    // get their handler.
    initOceanSelectData(_oceanResult->UserOceanArea->start_ocean_id, startType);

    SetPushButon("BTN_back", Bind(this, &IslandUI::btnFuncBack));
    SetPushButon("BTN_Home", Bind(this, &IslandUI::btnFuncBack));
    SetPushButon("BTN_Help", Bind(this, &IslandUI::BtnFuncHelp), HelpId::Explore_TravelToTheIsland,
                 Bind(this, [this] { SetPushEnable(true); }));
    SetPushButon("BTN_move", Bind(this, &IslandUI::btnFuncMove));
    SetPushButon("BTN_search", Bind(this, &IslandUI::btnFuncSearch));
    SetPushButon("BTN_Binoculars", Bind(this, &IslandUI::SetUseGlassesParsent));
    // The "_off" buttons are grey twins that _SetOceanPanel shows while the real button has no
    // use. Their handlers change nothing and just tell the player why.
    SetPushButon("BTN_Binoculars_off", Bind(this, &IslandUI::_TellWhyNoMoreGlass));
    SetPushButon("BTN_reset", Bind(this, &IslandUI::ResetUseGlassesParsent));
    SetPushButon("BTN_reset_off", Bind(this, &IslandUI::_TellNoGlassChosen));
    SetPushButon("BTN_search_off", Bind(this, &IslandUI::_TellWhyNoSearch));
    SetPushButon("BTN_detail", Bind(this, &IslandUI::btnFuncDetail));
    SetPushButon("otakaraComp", Bind(this, &IslandUI::btnFuncReward));
    // The chart's compass is a part of the sea: a tap on it is one on the water round the flags.
    SetPushButon("BTN_compass", Bind(this, &IslandUI::TouchNoFlags));
    SetPushButon("IMG_boat", Bind(this, &IslandUI::_TellWhereTheBoatSails));
    SetPushButon("BTN_Guide_R", Bind(this, &IslandUI::PushGuideBtn), true);
    SetPushButon("BTN_Guide_L", Bind(this, &IslandUI::PushGuideBtn), false);
    SetSceneDeleteCallback(SceneName);
    // The number that _SetFlags ties to a flag is the island's position in the master list, and
    // TouchFlags takes it as that.
    SetTouchAction_Push(Bind(this, &IslandUI::TouchFlags));
    SetTouchAction_CanselTouch(Bind(this, &IslandUI::TouchNoFlags));
    SetTouchAction_Flic(Bind(this, &IslandUI::FlickFunc));
    SetTouchImg(std::vector<std::string>(flagList.begin(), flagList.end()));
    SetTouchImg(SeaName);

    const bool isRaidEvent = OceanRules::IsRaidEventOpen();
    // Both panels hold gauges of the same names, so each is made under its own panel. The BP gauge
    // is made just while a raid event is open and is hidden otherwise.
    for (const auto* panel : {OceanPanel, IslandPanel}) {
        CreateEpGauge("EP_Gauge", panel, "TXM_Time", "");
        SetActiveObject("BP_Gauge", isRaidEvent, panel);
        if (isRaidEvent) CreateBPGauge("BP_Gauge", panel, "TXM_Time", "");
    }

    InitIslandMap();
    // The callback may be asked after the chart is gone, so it holds a handle and answers with
    // nothing once that is empty.
    UICommonMessage::KeepInSight(
        this, [chart = Handle<IslandUI>(this)] { return chart ? chart->_WordSight() : std::nullopt; });

    SetDropDownButon(GetDropDownComponent("DD_seaName"), Bind(this, &IslandUI::GetDropDownData));
    // The category can be switched only when both lists have a sea; otherwise the switch would
    // lead to an empty list.
    const bool hasBoth = !_oceanInfo.userOcean_Normal.empty() && !_oceanInfo.userOCean_Event.empty();
    for (const auto& [name, check] : {std::pair{"TG_Category01", 0}, std::pair{"TG_Category02", 1}}) {
        if (const auto toggle = GetToggleComponent(name, "Category")) toggle->SetInteractable(hasBoth);
        if (hasBoth) SetToggleButon(name, Bind(this, &IslandUI::ToggleValueChanged), check, "Category");
    }
    SetActiveObject("IMG_category02_disabled", _oceanInfo.userOCean_Event.empty());

    // The canvas appears once it is fully filled in, still under the mask. Touches and buttons are
    // let in only after the mask is gone, so that nothing can be pressed unseen.
    _modalcanvas->Owner()->SetActive(true);
    if (const auto mask = GetGameObject("CV_LoadMask")) {
        const auto fade = GetPart<::Common::UI::PartsFadeImage>("BG_mask", Below(mask));
        if (fade) {
            fade->FadeStart(MaskFadeSpeed);
            // The wait also ends if the fading part is destroyed meanwhile.
            co_await Until([fade] { return !fade || fade->IsDone(); });
        }
        mask->SetActive(false);
    }
    SetTouchActive(true);
    SetPushEnable(true);
    Scenes::Farm::FarmFadeIn();
    co_await NextFrame();
}

Routine IslandUI::_FetchOceans() {
    const auto fetch = Make<OceanAreaFetch>();
    co_await fetch->Run();
    // A failed fetch keeps what there was.
    if (fetch->Result) _oceanResult = fetch->Result;
}

void IslandUI::initOceanSelectData(int startId, int startType) {
    const int normal = Remembered(VolatilityKey::ExpOceanPageNml);
    const int event = Remembered(VolatilityKey::ExpOceanPageEv);
    const int type = Remembered(VolatilityKey::ExpOceanType);
    // The ids decide this and not the category, because a remembered category of 0 could not be
    // told from an unset one.
    const bool isRemembered = normal != 0 || event != 0;
    const int normalTarget = !isRemembered && startType == 0 ? startId : normal;
    const int eventTarget = !isRemembered && startType != 0 ? startId : event;

    // A target missing from its list gives the first sea of that list, and an empty list gives 0.
    const auto choose = [](const std::vector<Ref<UserOcean>>& list, int target) {
        const auto found = Lookup::First(list, &UserOcean::ocean_id, static_cast<std::int16_t>(target));
        return found ? found->ocean_id : list.empty() ? 0 : list.front()->ocean_id;
    };
    _oceanInfo.selId_Normal = choose(_oceanInfo.userOcean_Normal, normalTarget);
    _oceanInfo.selId_Event = choose(_oceanInfo.userOCean_Event, eventTarget);

    ChangeOcean(isRemembered ? type : startType);
    // The category asked for may be the event one while no event sea is listed, for example after
    // an event's sea has gone. The chart then falls back to the normal seas.
    if (_oceanInfo.selOceanType == FlgOcanTypeEvent && _oceanInfo.userOCean_Event.empty())
        ChangeOcean(FlgOcanTypeNormal);
    _SetToggles();
    GameManager::SetVolatilityData<int>(VolatilityKey::ExpOceanPageNml, _oceanInfo.selId_Normal);
    GameManager::SetVolatilityData<int>(VolatilityKey::ExpOceanPageEv, _oceanInfo.selId_Event);
    GameManager::SetVolatilityData<int>(VolatilityKey::ExpOceanType, _oceanInfo.selOceanType);
}

// Switches the category and finds the position of the sea remembered for it. With seas 3, 5 and 8
// listed and 5 remembered, selOceanNo becomes 1; an id that is unset or no longer listed gives 0.
// It draws nothing: InitIslandMap does that.
void IslandUI::ChangeOcean(int type) {
    _oceanInfo.selOceanType = type < FlgOcanTypeEvent ? FlgOcanTypeNormal : FlgOcanTypeEvent;
    GameManager::SetVolatilityData<int>(VolatilityKey::ExpOceanType, _oceanInfo.selOceanType);
    const auto key =
        _oceanInfo.selOceanType == FlgOcanTypeNormal ? VolatilityKey::ExpOceanPageNml : VolatilityKey::ExpOceanPageEv;
    const int id = Remembered(key);
    const auto& list = _oceanInfo.CurrentList();
    const auto at = std::ranges::find_if(list, [id](const auto& ocean) { return ocean->ocean_id == id; });
    _oceanInfo.selOceanNo = id > 0 && at != list.end() ? static_cast<int>(at - list.begin()) : 0;
    if (id > 0 && at != list.end()) GameManager::SetVolatilityData<int>(key, id);
}

// Set without notice, or bringing the toggles in line with the selection would itself run
// ToggleValueChanged.
void IslandUI::_SetToggles() {
    const bool isNormal = _oceanInfo.selOceanType == FlgOcanTypeNormal;
    if (const auto toggle = GetToggleComponent("TG_Category01", "Category")) toggle->SetIsOnWithoutNotify(isNormal);
    if (const auto toggle = GetToggleComponent("TG_Category02", "Category")) toggle->SetIsOnWithoutNotify(!isNormal);
}

// ---- The map

Ref<Ocean> IslandUI::_MasterOcean() {
    // The player's sea holds what was found and the master's holds names, rates and positions; the
    // id joins the two. Callers must expect null, which comes back when no sea is selected.
    const auto ocean = _oceanInfo.GetSelOcean();
    return ocean && _oceanResult ? _oceanResult->MasterOcean->GetOcean(ocean->ocean_id) : nullptr;
}

// Takes a position in the master's island list, not an island id, and looks up the player's entry
// by the id found there. Null stands for no sea, a position out of range or no entry, and
// GetIslandState reads it as not found.
Ref<UserIsland> IslandUI::_UserIsland(int islandNo) {
    const auto master = _MasterOcean();
    const auto ocean = _oceanInfo.GetSelOcean();
    if (!master || !ocean || islandNo < 0 || islandNo >= CountOf(master->Islands)) return nullptr;
    const auto id = static_cast<std::int16_t>(master->Islands.at(islandNo)->islandId);
    return Lookup::First(ocean->islands, &UserIsland::island_id, id);
}

// Redraws the whole chart for the selected sea, after a change of sea as well as after a search.
// It goes back to the sea panel and drops the chosen glasses, since they were picked for the state
// shown before.
void IslandUI::InitIslandMap() {
    _StopShine();
    _oceanInfo.selIslandNo = 0;
    _objInfo.IsIslandInfo = false;
    _objInfo.glassUse = 0;

    // Entry i is the slot on the chart of the master's island i. _SetFlags reads the list by that
    // index, so it must be refilled before the flags are set.
    _objInfo.islandDataList.clear();
    const auto master = _MasterOcean();
    if (master) {
        for (const auto& island : master->Islands)
            _objInfo.islandDataList.push_back(SlotIndexOf(island->Pos.x, island->Pos.y));
        // Remembers the sea now shown under its own category, so that ChangeOcean comes back to it
        // after a visit to the other one.
        const bool isNormal = _oceanInfo.selOceanType == FlgOcanTypeNormal;
        (isNormal ? _oceanInfo.selId_Normal : _oceanInfo.selId_Event) = master->oceanId;
        GameManager::SetVolatilityData<int>(isNormal ? VolatilityKey::ExpOceanPageNml : VolatilityKey::ExpOceanPageEv,
                                            master->oceanId);
    }
    _SetFlags();

    if (const auto dropdown = GetDropDownComponent("DD_seaName")) {
        dropdown->ClearOptions();
        std::vector<std::string> names;
        for (const auto& ocean : _oceanInfo.CurrentList()) {
            const auto known = _oceanResult->MasterOcean->GetOcean(ocean->ocean_id);
            // A sea without a master row still gets an option, though an empty one, so that option
            // numbers keep matching positions in the list.
            names.push_back(known ? known->name : std::string());
        }
        dropdown->AddOptions(names);
        // Set without notice, so that filling the dropdown does not count as the player's choice.
        dropdown->SetValueWithoutNotify(_oceanInfo.selOceanNo);
    }
    SetIslandMenu();
    _SetToggles();
    const bool isPaged = CountOf(_oceanInfo.CurrentList()) > 1;
    SetActiveObject("BTN_Guide_R", isPaged);
    SetActiveObject("BTN_Guide_L", isPaged);
}

// Works in two passes: first each slot is reset to flag 0 with no island behind it, then the
// islands found put their own flag and number on their slots. Without the first pass, flags of the
// sea shown before would remain.
void IslandUI::_SetFlags() {
    if (!_isInit) return;
    _StopShine();
    _objInfo.ShineList.clear();
    _objInfo.Island_Find = 0;
    const auto slots = GetGameObject("cv_select_area", CanvasName);
    SetTouchDataNo(SeaName, NoPoint, Below(slots));
    // A complete sea has searched all its water: its empty slots must not look as if they still hid an island.
    const auto shown = _oceanInfo.GetSelOcean();
    const bool isCharted = shown && shown->is_complete;
    for (int slot = 0; slot < SlotMax; ++slot) {
        const auto object = GetGameObject(SlotName(slot), Below(slots));
        if (!object) continue;
        SetTouchDataNo(flagList[0], NoPoint, Below(object));
        for (int flag = 0; flag < CountOf(flagList); ++flag) SetActiveObject(flagList[flag], flag == 0, Below(object));
        SetActiveObject("IMG_fog", !isCharted, Below(object));
        SetActiveObject("IMG_charted", isCharted, Below(object));
    }
    const auto master = _MasterOcean();
    for (int i = 0; master && i < CountOf(master->Islands); ++i) {
        const int slot = _objInfo.islandDataList.at(i);
        const auto object = GetGameObject(SlotName(slot), Below(slots));
        // For an island developed to 40 the state is 1, so flagList[1] is shown and touching it
        // yields i. Counting such islands here gives Island_Find, which lowers the discovery
        // chance.
        const int state = GetIslandState(_UserIsland(i));
        if (object && state >= 1) {
            SetActiveObject(flagList[state], true, Below(object));
            SetTouchDataNo(flagList[state], i, Below(object));
            _objInfo.ShineList.push_back(slot);
            ++_objInfo.Island_Find;
        } else {
            // Keeps ShineList at one entry per island, so that it can be read by island number;
            // _StartShine takes -1 as nothing to light.
            _objInfo.ShineList.push_back(-1);
        }
        if (object) SetActiveObject(flagList[0], false, Below(object));
    }
}

// Shows one of the two panels and hides the other. Without a sea there is no island to describe,
// so the flag is dropped and the sea panel is chosen.
void IslandUI::SetIslandMenu() {
    if (!_oceanInfo.GetSelOcean() || !_MasterOcean()) _objInfo.IsIslandInfo = false;
    SetActiveObject(IslandPanel, _objInfo.IsIslandInfo);
    SetActiveObject(OceanPanel, !_objInfo.IsIslandInfo);
    if (_objInfo.IsIslandInfo) {
        _SetIslandPanel();
    } else {
        _SetOceanPanel();
    }
}

void IslandUI::_SetIslandPanel() {
    const auto master = _MasterOcean();
    const int no = _oceanInfo.selIslandNo;
    if (!master || no < 0 || no >= CountOf(master->Islands)) return;
    const auto& island = master->Islands.at(no);
    const auto user = _UserIsland(no);
    SetTextMesh("TX_islandName", island->name, IslandPanel);
    // An island without an entry of the player's shows 0.
    SetTextMesh("TX_rateNum", user ? int{user->develop_rate} : 0, IslandPanel);
    // The order matters: entry i belongs to both the picture "IMG_otakara0" with i + 1 and the
    // master's treasure i.
    const std::array found{user && user->is_treasure_item1, user && user->is_treasure_item2,
                           user && user->is_treasure_item3};
    for (int i = 0; i < 3; ++i) {
        const auto slot = fmt::format("IMG_otakara0{}", i + 1);
        SetActiveObject(slot, found[i], IslandPanel);
        // Its own picture, so that the player knows it among the finds.
        if (!found[i] || i >= CountOf(island->TreasureItems)) continue;
        const auto& treasure = *island->TreasureItems.at(i);
        if (const auto item = Utility::GetUtilityItemData(treasure.type, treasure.value))
            SetThumnailImage(GetRawImageComponent(slot, IslandPanel), item->Thumbnail, false);
    }
    SetActiveObject("RIMG_otakaraComp", true, IslandPanel);
    const auto& prize = *island->RewardItem;
    const auto named = Utility::GetUtilityItemData(prize.type, prize.value, prize.quantity, true);
    SetTextMesh("TX_rewardName", named ? named->Name : std::string(), IslandPanel);
    // The lookup above includes the quantity and serves the name; this one serves the picture.
    const auto reward = Utility::GetUtilityItemData(island->RewardItem->type, island->RewardItem->value);
    if (reward) {
        SetThumnailImage(GetRawImageComponent("RIMG_otakaraComp", IslandPanel), reward->Thumbnail,
                         Parts::UI::IsRewardShadowed(prize.type, found[0] && found[1] && found[2]));
    }
}

// Refreshes numbers, words and buttons together, so it has to run after each change of glassUse,
// or the rate and the grey twins would no longer fit the number chosen.
void IslandUI::_SetOceanPanel() {
    const auto master = _MasterOcean();
    const auto ocean = _oceanInfo.GetSelOcean();
    if (!master || !ocean) return;
    const int charts = ActionGetOceanArea::GetUserChartNum(master);
    SetTextMesh("TX_useNum", _objInfo.glassUse, OceanPanel);
    SetTextMesh("TX_haveNum", GetGlassesMax(master->oceanId), OceanPanel);
    SetTextMesh("TXM_mapNum", std::to_string(charts), "BTN_search", OceanPanel);
    SetActiveObject("BTN_search_off", charts <= 0 || ocean->is_complete, OceanPanel);
    // A chart held for another sea is no chart for this one, and a sea with nothing left wants none. Without a chart
    // it still reads as the search, so that the player sees how islands are found and what it waits for.
    const char* offMain = ocean->is_complete ? "全ての島を発見しました" : "探す";
    // The raid sea's one island is found from the start: what is left there is to sail for its boss, not nothing.
    const char* offSub = ocean->is_complete && master->type == OceanType::Raid ? "島をタップしてボスを探しに行こう"
                         : ocean->is_complete                                  ? "もう探す島はありません"
                         : _HoldsOtherChart()                                  ? "この海には別の海図が必要です"
                                              : "海図が必要です（マーケットで買えます）";
    SetTextMesh("TX_offMain", Localize(offMain), OceanPanel);
    SetTextMesh("TX_offSub", Localize(offSub), OceanPanel);
    for (const auto* name : {"BTN_Binoculars", "BTN_reset", "BTN_detail"})
        SetActiveObject(name, !ocean->is_complete, OceanPanel);
    // For a complete sea this is 100, which makes canAdd false below. The grey twin therefore
    // tests is_complete as well, or it would appear where the real button is hidden.
    const int rate = GetDiscoverRate();
    SetTextMesh("TX_rateNum", ocean->is_complete ? std::string("---") : std::to_string(rate), OceanPanel);
    // A glass that none is left for, or that the full rate has no room for, must not look as if it would count.
    const bool canAdd = rate <= 99 && _objInfo.glassUse < GetGlassesMax(master->oceanId);
    if (const auto more = GetPart<Button>("BTN_Binoculars", OceanPanel)) more->SetInteractable(canAdd);
    SetActiveObject("BTN_Binoculars_off", !ocean->is_complete && !canAdd, OceanPanel);
    if (const auto none = GetPart<Button>("BTN_reset", OceanPanel)) none->SetInteractable(_objInfo.glassUse > 0);
    SetActiveObject("BTN_reset_off", !ocean->is_complete && _objInfo.glassUse == 0, OceanPanel);
    // A complete sea has no rate left to find: its dashes stand alone.
    SetActiveObject("TX_ratePercent", !ocean->is_complete, OceanPanel);
}

// Gathers the inputs for DiscoverRate from the selected sea, the glasses chosen and the islands
// that _SetFlags counted, so it is right only after the flags are set. No sea gives 0, a complete
// one 100.
int IslandUI::GetDiscoverRate() {
    const auto ocean = _oceanInfo.GetSelOcean();
    const auto master = _MasterOcean();
    if (!ocean || !master) return 0;
    if (ocean->is_complete) return FullRate;
    return DiscoverRate(master->discoverBaseRate, GetPlusDiscoverRate(master->oceanId, _objInfo.glassUse),
                        _oceanResult->UserOceanArea->guild_search_rate, _objInfo.Island_Find, master->discoverSubRate);
}

// Can be called at any time: without a shine it does nothing, and clearing shineNo at the end
// makes a second call harmless.
void IslandUI::_StopShine() {
    if (!_isInit || _objInfo.shineNo == NoShine) return;
    const auto slot = GetGameObject(SlotName(_objInfo.shineNo), CanvasName);
    if (const auto shine = GetPart<::Common::UI::PartsShine>("IMG_Shine", Below(slot))) shine->ShineStop();
    SetActiveObject("IMG_Shine", false, Below(slot));
    _objInfo.shineNo = NoShine;
}

// Lights one island at a time by stopping the last shine first. The island number is turned into a
// slot through ShineList.
void IslandUI::_StartShine(int islandNo) {
    _StopShine();
    if (islandNo < 0 || islandNo >= CountOf(_objInfo.ShineList)) return;
    const int slot = _objInfo.ShineList.at(islandNo);
    if (slot < 0) return;
    // Holds the slot and not the island number, because _StopShine finds the object by it.
    _objInfo.shineNo = slot;
    const auto object = GetGameObject(SlotName(slot), CanvasName);
    SetActiveObject("IMG_Shine", true, Below(object));
    if (const auto shine = GetPart<::Common::UI::PartsShine>("IMG_Shine", Below(object)))
        shine->ShineStart(0, -0.1f, 0.5f, 0.01f);
}

// ---- Buttons and touches

void IslandUI::SetUseGlassesParsent() {
    const auto master = _MasterOcean();
    // The same limits as in _SetOceanPanel: at 99 one more glass may be chosen, at 100 none.
    // Choosing spends nothing here; the number is handed over when the search starts.
    if (!master || GetDiscoverRate() > 99 || _objInfo.glassUse >= GetGlassesMax(master->oceanId)) return;
    ++_objInfo.glassUse;
    _SetOceanPanel();
    GameManager::PlaySE(MrlSE::se0000);
}

void IslandUI::ResetUseGlassesParsent() {
    if (_objInfo.glassUse == 0) return;
    _objInfo.glassUse = 0;
    _SetOceanPanel();
    GameManager::PlaySE(MrlSE::se0001);
}

// Serves both arrows and the flick. Once CheckPushEnable has let it through, the buttons are given
// back at the end even if there was no other sea to turn to.
void IslandUI::PushGuideBtn(bool next) {
    if (!CheckPushEnable()) return;
    if (CountOf(_oceanInfo.CurrentList()) > 1) {
        _oceanInfo.SetNextOceanNo(next);
        GameManager::PlaySE(MrlSE::se0000);
        InitIslandMap();
    }
    SetPushEnable(true);
}

void IslandUI::FlickFunc(bool next) {
    if (CheckTouchTime(FlickTime)) PushGuideBtn(next);
}

void IslandUI::GetDropDownData() {
    const auto dropdown = GetDropDownComponent("DD_seaName");
    // A value equal to the shown sea needs no redraw.
    if (!dropdown || dropdown->Value() == _oceanInfo.selOceanNo) return;
    if (dropdown->Value() < CountOf(_oceanInfo.CurrentList())) {
        _oceanInfo.selOceanNo = dropdown->Value();
        GameManager::PlaySE(MrlSE::se0000);
        SetPushEnable(false);
        InitIslandMap();
        SetPushEnable(true);
    } else {
        // A value past the list has no sea behind it, so the dropdown is put back to the one
        // shown.
        dropdown->SetValueWithoutNotify(_oceanInfo.selOceanNo);
    }
}

void IslandUI::ToggleValueChanged(int check) {
    const bool isNormal = _oceanInfo.selOceanType == FlgOcanTypeNormal;
    // check is 0 for the normal toggle and 1 for the event one. While a normal sea is shown, 1
    // goes on and 0 returns here, as that category is already up.
    if (!(check == 1 && isNormal) && !(check == 0 && !isNormal)) return;
    if (CheckPushEnable()) {
        GameManager::PlaySE(MrlSE::se0000);
        // ChangeOcean sets the position in the new list that InitIslandMap then draws, so it has
        // to come first.
        ChangeOcean(isNormal ? FlgOcanTypeEvent : FlgOcanTypeNormal);
        InitIslandMap();
    }
    SetPushEnable(true);
}

// The first tap on a flag opens the island's panel; a second on the same flag sails there, like
// the move button. A tap on another flag just moves the selection.
void IslandUI::TouchFlags(int islandNo) {
    if (_objInfo.IsIslandInfo && islandNo == _oceanInfo.selIslandNo) return btnFuncMove();
    _oceanInfo.selIslandNo = islandNo;
    _objInfo.IsIslandInfo = true;
    GameManager::PlaySE(MrlSE::se0000);
    SetIslandMenu();
    _StartShine(islandNo);
}

void IslandUI::TouchNoFlags() {
    // The closing sound belongs to an open island panel; on open water there is nothing to close,
    // and just the hint follows.
    if (_objInfo.IsIslandInfo) {
        _objInfo.IsIslandInfo = false;
        GameManager::PlaySE(MrlSE::se0001);
    }
    _StopShine();
    SetIslandMenu();
    _TellHowToSearch();
}

// The fog hides the islands still to find: a tap on it is the player asking how they are found, and a tap on the
// open water of a sea whose islands are all found is answered too.
void IslandUI::_TellHowToSearch() {
    const auto master = _MasterOcean();
    const auto ocean = _oceanInfo.GetSelOcean();
    if (!master || !ocean) return;
    // The first case that fits wins. This sea's own chart has to be tested before
    // _HoldsOtherChart, which would count that chart too.
    const char* words = ocean->is_complete                                ? "この海の島はすべて見つかりました"
                        : ActionGetOceanArea::GetUserChartNum(master) > 0 ? "霧の向こうの島は「探す」で見つけられます"
                        : _HoldsOtherChart()                              ? "この海の島は、この海の海図で探せます"
                                             : "霧の向こうの島は、海図で探せます\n海図はマーケットで買えます";
    UICommonMessage::Create(Localize(words), {}, OceanRules::CommonMessageOrder);
}

// The boat on the chart sails to the islands found; before there is one, the way to one is the search.
void IslandUI::_TellWhereTheBoatSails() {
    if (_objInfo.Island_Find <= 0) return _TellHowToSearch();
    UICommonMessage::Create(Localize("見つけた島へは船で行けます\n島の旗をタップすると上陸できます"), {},
                            OceanRules::CommonMessageOrder);
}

// The grey "+1 spyglass" says why no more can be chosen: none held, every one held chosen, or the chance full.
void IslandUI::_TellWhyNoMoreGlass() {
    const auto master = _MasterOcean();
    const int held = master ? GetGlassesMax(master->oceanId) : 0;
    // None held has to be tested first: with 0 held and 0 chosen the next test would also be true
    // and claim that all are chosen.
    const char* words = held <= 0 ? "望遠鏡があると、島を見つけやすくなります\n望遠鏡はマーケットで買えます"
                        : _objInfo.glassUse >= held ? "持っている望遠鏡はすべて選ばれています"
                                                    : "島を見つける確率はもう最大です";
    GameManager::PlaySE(MrlSE::se0003);
    UICommonMessage::Create(Localize(words), {}, OceanRules::CommonMessageOrder);
}

// None has nothing to take back while no spyglass is chosen; with none held, +1 spyglass could not choose one.
void IslandUI::_TellNoGlassChosen() {
    const auto master = _MasterOcean();
    const bool holdsNone = !master || GetGlassesMax(master->oceanId) <= 0;
    GameManager::PlaySE(MrlSE::se0003);
    UICommonMessage::Create(Localize(holdsNone ? "望遠鏡を持っていないので、選ばれている望遠鏡はありません"
                                               : "次の探索に使う望遠鏡はまだ選ばれていません"),
                            {}, OceanRules::CommonMessageOrder);
}

// The grey Search says why, as its own words do, and what to do about it, where a tap on it went unanswered. On the
// raid sea it says what is left, sailing for the boss: in the water's own words, a tap on it while the water's word
// stood was taken as that word asked again and went unanswered once it had gone.
void IslandUI::_TellWhyNoSearch() {
    const auto ocean = _oceanInfo.GetSelOcean();
    const auto master = _MasterOcean();
    if (!ocean || !master) return;
    GameManager::PlaySE(MrlSE::se0003);
    const char* words = ocean->is_complete && master->type == OceanType::Raid
                            ? "この海の島はすべて見つかりました\n島をタップしてボスを探しに行こう"
                        : ocean->is_complete ? "この海の島はすべて見つかりました"
                        : _HoldsOtherChart() ? "この海の島は、この海の海図で探せます"
                                             : "霧の向こうの島は、海図で探せます\n海図はマーケットで買えます";
    UICommonMessage::Create(Localize(words), {}, OceanRules::CommonMessageOrder);
}

// The chart's words, about the fog, the boat or the search, stand on the open sea, clear of the islands found, the
// boat, and the panel whose grey Search they speak of, where at the screen's middle they lay across that Search.
std::optional<WordSight> IslandUI::_WordSight() const {
    // While a modal is open the chart gives no places to keep clear.
    if (!Scenes::SceneModal::Modals().empty()) return std::nullopt;
    WordSight sight;
    sight.Keep(GetGameObject("IMG_boat").Get());
    const auto slots = GetGameObject("cv_select_area", CanvasName);
    for (int slot = 0; slots && slot < SlotMax; ++slot) {
        const auto object = GetGameObject(SlotName(slot), Below(slots));
        if (!object) continue;
        // Starts at 1 because flag 0 marks a slot without a found island, which the words may
        // cover.
        for (int flag = 1; flag < CountOf(flagList); ++flag)
            sight.Keep(GetGameObject(std::string(flagList[flag]), Below(object)).Get());
    }
    for (const char* name :
         {OceanPanel, IslandPanel, "BTN_back", "BTN_Home", "BTN_compass", "BTN_Help", "Category", "DD_seaName"})
        sight.Avoid(GetGameObject(name).Get());
    return sight;
}

// Looks through all seas of the table, this one included. The answer means another sea's chart
// only where this sea is already known to have none.
bool IslandUI::_HoldsOtherChart() const {
    return std::ranges::any_of(_oceanResult->MasterOcean->Oceans,
                               [](const auto& other) { return ActionGetOceanArea::GetUserChartNum(other) > 0; });
}

void IslandUI::btnFuncMove() {
    if (!CheckPushEnable()) return;
    const auto master = _MasterOcean();
    const int no = _oceanInfo.selIslandNo;
    if (!master || no < 0 || no >= CountOf(master->Islands)) return SetPushEnable(true);
    // CheckPointUI's argument names neither sea nor island, so the choice is left under these keys
    // before the fade begins.
    GameManager::SetVolatilityData<int>(VolatilityKey::ExpOceanId, master->oceanId);
    GameManager::SetVolatilityData<int>(VolatilityKey::ExpIslandId, master->Islands.at(no)->islandId);
    GameManager::PlaySE(MrlSE::se0000);
    // The callback runs once the fade is done, so it takes copies of what it needs and does not
    // touch the chart object. ActionHome is passed on uncalled, because the voyage goes on; the
    // final true has the next screen fade the farm in.
    Scenes::Farm::FarmFadeOut([home = _argument->ActionHome, result = _oceanResult] {
        CheckPointUI::Create(home, result, true);
        _isOpen = false;
        GameManager::SceneDelete(SceneName);
    });
}

void IslandUI::btnFuncSearch() {
    const auto master = _MasterOcean();
    const auto ocean = _oceanInfo.GetSelOcean();
    // The refusals come before CheckPushEnable, so that leaving here does not have to give the
    // buttons back.
    if (!master || !ocean || ocean->is_complete || ActionGetOceanArea::GetUserChartNum(master) <= 0) return;
    if (!CheckPushEnable()) return;
    GameManager::PlaySE(MrlSE::se0000);
    // The first callback ends the search and learns whether it failed; the second lets the search
    // redraw the chart.
    SearchIslandResult::Create(Bind(this, &IslandUI::EndFunc_SearchIsland), Bind(this, &IslandUI::InitIslandMap),
                               master, ocean, _objInfo.glassUse);
}

void IslandUI::btnFuncDetail() {
    const auto master = _MasterOcean();
    if (!master || !CheckPushEnable()) return;
    GameManager::PlaySE(MrlSE::se0000);
    // The parts of the rate go over separately: base 60 with 2 found at 10 each is passed as 40,
    // next to the number of glasses and the guild's share.
    SearchDetail::Create(Bind(this, &IslandUI::EndFunc_OnModal), master,
                         master->discoverBaseRate - _objInfo.Island_Find * master->discoverSubRate, _objInfo.glassUse,
                         _oceanResult->UserOceanArea->guild_search_rate);
}

void IslandUI::btnFuncReward() {
    const auto master = _MasterOcean();
    const int no = _oceanInfo.selIslandNo;
    if (!master || no < 0 || no >= CountOf(master->Islands) || !CheckPushEnable()) return;
    const auto user = _UserIsland(no);
    // Each flag counts as 0 or 1, so the first and third treasure give 2. Without an entry of the
    // player's the count is 0.
    const int found = user ? int{user->is_treasure_item1} + user->is_treasure_item2 + user->is_treasure_item3 : 0;
    GameManager::PlaySE(MrlSE::se0000);
    // The buttons stay off while the words are shown and come back through the closing callback.
    ModalCommon::Create(IslandRewardText(*master->Islands.at(no), found, [this](int id) { return GetGameText(id); }),
                        {}, true, OceanRules::CommonMessageOrder,
                        Bind(this, [this](const Ref<Scenes::SceneArgument>&) { SetPushEnable(true); }));
}

// A failed search leaves the chart for the farm. Otherwise the redraw picks up the new island,
// clears the chosen glasses and works out the lowered rate.
void IslandUI::EndFunc_SearchIsland(bool isErr) {
    if (isErr) return EndFunc_ReturnFarm();
    GameManager::FadeInBGM(1.5f, 1);
    InitIslandMap();
    SetPushEnable(true);
}

// Unlike the other handlers it does not give the buttons back, since _Leave ends the scene.
void IslandUI::btnFuncBack() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE(MrlSE::se0001);
    StartRoutine(this, _Leave());
}

Routine IslandUI::_Leave() {
    // Waited for before the scene ends, so that what is shown on leaving is finished first.
    co_await OceanRules::ShowEventOnLeaving();
    EndFunc_ReturnFarm();
}

// The one way home, shared by the back buttons, a failed search and the message that no sea was
// found. Sailing to an island does not pass here, so the voyage is not forgotten then.
void IslandUI::EndFunc_ReturnFarm() {
    if (_argument) _argument->ActionHome.CallIfSet();
    RemoveGameText(TextLabel::FILE_ISLAND);
    OceanRules::ForgetVoyage();
    _EndScene();
}

// Clears the open flag together with the scene, so that the chart does not count as open after it
// is gone.
void IslandUI::_EndScene() {
    _isOpen = false;
    GameManager::SceneDelete(SceneName);
}

// ---- From the raid list

Routine CallIsland::CallIsLandUI_Raid() {
    // Set to true only where the chart is really opened, so it tells afterwards whether that
    // happened.
    IsCallCreateIsland = false;
    TouchBlock block;
    co_await GameManager::Ready();
    const auto fetch = Make<OceanAreaFetch>();
    co_await fetch->Run();
    // Released before any message, or the player could not close it.
    block.Release();
    if (!fetch->IsOk()) co_return co_await fetch->ShowRefusal();
    const auto& result = fetch->Result;
    // A missing result is read as an empty list and ends in the message below.
    for (const auto& ocean : result ? result->UserOceanArea->oceans : std::vector<Ref<UserOcean>>{}) {
        const auto master = ocean ? GameManager::MasterData->Explores->GetOcean(ocean->ocean_id) : nullptr;
        if (!master || master->type != OceanType::Raid) continue;
        // An event id other than 0 makes initOceanSelectData take the remembered choice over the
        // start sea, and ChangeOcean then finds this sea in the event list. Both keys must be set
        // before the chart is created.
        GameManager::SetVolatilityData<int>(VolatilityKey::ExpOceanPageEv, ocean->ocean_id);
        GameManager::SetVolatilityData<int>(VolatilityKey::ExpOceanType, IslandUI::FlgOcanTypeEvent);
        const auto endScene = Scenes::Farm::StartFarmScene(Scenes::Farm::FarmScreen::Explore);
        // Going home from here has to end the farm scene started above and fade the farm in, as
        // the chart was not opened from the explore screen.
        IslandUI::CreateIslandUI(
            [endScene] {
                endScene.CallIfSet();
                Scenes::Farm::FarmFadeIn();
            },
            result);
        IsCallCreateIsland = true;
        co_return;
    }
    // No chart is open on this path, so the island texts are loaded for this one message and
    // removed after it. If nothing comes back from the load, the wait ends at once.
    const auto texts = GameManager::GameText->Load(TextLabel::FILE_ISLAND);
    co_await Until([&] { return !texts || texts->IsDone(); });
    ModalCommon::Create(
        GameManager::GameText->GetText(TextLabel::FILE_ISLAND, TextLabel::ISTEXT_NOT_FOUND_RAID_SEAAREA), {}, true,
        OceanRules::CommonMessageOrder);
    GameManager::GameText->Remove(TextLabel::FILE_ISLAND);
}

}  // namespace MrlApp::Parts::UI
