/*
 * Runs the party screen, for normal and raid parties alike: five-toggle paging over the decks,
 * places to fill or change, and automatic filling. Create sets the kind of deck and the scene
 * names, and OnStart reads the decks, builds the cards of each page once and opens the wanted
 * page. A change is sent to the server first, then the decks are read again and the existing cards
 * are refilled from the answer, so the screen shows the server's state and not a guess. _deckNo
 * holds the shown page from 0, and _ShownDeckNo turns it into the server's deck number. Changes
 * set _isDeckUpdate, which makes closing send EndDeck before the screen goes away.
 */
#include "companions/deck/OtModalHensei.h"

#include "common/Localize.h"
#include "companions/list/OtModalSelectOtomo.h"
#include "companions/menu/OtModalOtomoDetail.h"
#include "core/Screens.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/Otomo.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomos.h"
#include "platform/base/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "texts/OtomoMenu.h"
#include "ui/thumbnails/ItemThumbnailCom.h"
#include "ui/thumbnails/OtomoStar.h"

namespace MrlApp::Scenes::Otomo {

using namespace TextLabel;
using Parts::ActionOtomo;
using Deck = ActionOtomo::DeckResult::Deck;

REGISTER_COMPONENT(OtModalHensei);
REGISTER_COMPONENT(OtModalHenseiRaid);

namespace {

// The names of a place's empty and filled objects; the slot number is added at the end, as in
// otomo_hensei_info2. One of the two is shown at a time.
constexpr auto BlankSlot = "otomo_hensei_info_blank";
constexpr auto FilledSlot = "otomo_hensei_info";
constexpr auto RaidGauge = "HP_gauge_";

// An object of a numbered row: the prefix and the number.
std::string Numbered(const char* prefix, int no) { return prefix + std::to_string(no); }

// Used for the raid attack, compared with the companion's plain attack.
constexpr Color Lowered{0.8f, 0, 0, 1}, Raised{0, 0.8f, 0, 1}, Default{107 / 255.f, 44 / 255.f, 26 / 255.f, 1};
// By slot, from 1.
constexpr Color SlotColors[] = {{1, 252 / 255.f, 63 / 255.f, 1},
                                {122 / 255.f, 198 / 255.f, 1, 1},
                                {1, 130 / 255.f, 86 / 255.f, 1},
                                {166 / 255.f, 1, 74 / 255.f, 1},
                                {1, 180 / 255.f, 198 / 255.f, 1}};
// The order must match the conditions array in _SetMember, since the two are paired by index.
constexpr const char* ConditionIcons[] = {"IMG_condition_Icon1_1", "IMG_condition_Icon1_2", "IMG_condition_Icon2_1",
                                          "IMG_condition_Icon2_2", "IMG_condition_Icon2_3", "IMG_condition_Icon2_4"};

// The first page has no number and the later ones carry their index from 0, so page 0 is
// otomo_hensei_raid and page 2 is otomo_hensei_raid2.
std::string PageName(bool isRaid, int page) {
    std::string name = isRaid ? "otomo_hensei_raid" : "otomo_hensei_3body";
    return page == 0 ? name : name + std::to_string(page);
}

void SetSlider(const Handle<SceneObject>& object, float max, float value) {
    const auto slider = object ? object->GetComponent<Slider>() : nullptr;
    if (!slider) return;
    // The maximum goes in before the value, so that the value is set against its new range: for
    // 120 of 200 after a gauge of 50, the 200 must come first.
    slider->SetMaxValue(max);
    slider->SetValueWithoutNotify(value);
}

}  // namespace

void OtModalHensei::Create(const Callback<void(bool, int)>& actionHome, bool isRaid, int startDeckNo, int sortOrder,
                           bool isReturnFarm, const Callback<>& actionMenu) {
    const auto argument = Make<Explore::ItemListArgument>(actionHome, sortOrder);
    // The screen never opens below the order for dialogs over the main menu. Its own dialogs open
    // two above it: at 110 they get 112.
    argument->ThisModalOrder = std::max(argument->ThisModalOrder, UISortOrder::MainMenuOnModal);
    argument->OnModalOrder = argument->ThisModalOrder + 2;
    argument->SetMenuEnd(actionMenu);
    // The names and the deck type must be in place before the scene is added, because OnStart
    // reads them to know which kind of screen it is.
    AssetBundleName = isRaid ? AssetBundleName_Raid : AssetBundleName_Normal;
    SceneName = isRaid ? SceneName_Raid : SceneName_Normal;
    _deckType = isRaid ? OtomoDeckType::Raid : OtomoDeckType::Normal;
    _starDeckNo = startDeckNo;
    _isReturnFarm = isReturnFarm;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument);
}

// Made on first use and kept, so all requests of this screen go through one action object.
const Ref<ActionOtomo>& OtModalHensei::MrlAction() {
    if (!_MrlAction) _MrlAction = Make<ActionOtomo>(GameManager::UserData->Profile);
    return _MrlAction;
}

Routine OtModalHensei::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    co_await GetTextUnitData(FILE_OTOMOMENU);
    int title = OTOMOMENU_HENSEI_TITLE;
    // Raid parties differ in size, title and canvas. This has to come before the canvas is named
    // and the pages are built, as both depend on it.
    if (_deckType == OtomoDeckType::Raid) {
        teamMemberMax = TeamMenberMax_Raid;
        _isRaid = true;
        title = OTOMOMENU_HENSEI_TITLE_RAID;
        CanvasName = CanvasName_Raid;
    }
    _sceneArg = args.As<Explore::ItemListArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg ? _sceneArg->ThisModalOrder : 0);
    initComBuf(ToInt(Parts::ItemThumbnailCom::ThumnailType::hensei));
    co_await LoadDropDownText("hensei");
    // The decks must be there before _BuildPages, which ends by filling the cards from them.
    co_await _ReadDecks();

    for (int i = 1; i <= PageCount; ++i) {
        const auto toggle = GetToggleComponent("TG_0" + std::to_string(i), "toggle");
        // Switched off before the listener is added, so this setup cannot trigger a page change.
        toggle->SetIsOnWithoutNotify(false);
        _toggleOnList.push_back(toggle);
        toggle->onValueChanged.Add(this, Bind(this, [this, i](bool isOn) {
                                       // Only switching on counts. The toggle that goes off in the
                                       // same change must not select its own page.
                                       if (isOn) BtnFuncDeck(i - 1);
                                   }));
    }
    SetPushButon("BTN_Help", Bind(this, [this] {
                     BtnFuncHelp(_isRaid ? HelpId::Otomo_Hensei_Raid : HelpId::Otomo_Hensei,
                                 Bind(this, [this] { SetPushEnable(true); }));
                 }));
    SetPushButon("BTN_Home", Bind(this, [this] { BtnFuncClose(true); }));
    SetPushButon("BTN_back", Bind(this, [this] { BtnFuncClose(false); }));
    SetPushButon("BTN_omakase", Bind(this, &OtModalHensei::BtnFuncOmakase), "button");
    SetActiveObject("BTN_Home", _isReturnFarm);
    // The way out through the hub menu is taken over only when the screen was opened to return to
    // the farm, the same case in which the home button shows.
    if (_isReturnFarm) Registry::Get(Keys::SetHubSelectCallback)(Bind(this, &OtModalHensei::BtnFuncCloseMenu));
    SetTextMesh("TXM_ScreenTitle", GetGameText(title), "ScreenTitle");
    _BuildPages();
    InitPagerBtn();
    co_await _SetupScrollView(Bind(this, &OtModalHensei::_ScrollPageUpdate), PageCount);
    // Each page's panel stands in the paged content, a page's width apart.
    const auto area = GetGameObject(_isRaid ? "hensei" : "hensei1");
    for (int page = 0; page < PageCount; ++page) {
        // With a page width of 700 and a padding of 10, page 0 stands at 10 and page 2 at 1410.
        MrlScrollRect::Place(GetGameObject(PageName(_isRaid, page), area),
                             _layout.width * static_cast<float>(page) + static_cast<float>(_layout.padding.x),
                             static_cast<float>(_layout.padding.y));
    }
    // The five toggles above the pages say which page is shown: the view's strip of page numbers would repeat them.
    if (const auto strip = GetGameObject("cv_pager_04", area)) strip->SetActive(false);
    SetDropDownFunc();

    // Looks for the position of the wanted deck number among the decks. A number that is not there
    // opens the first page.
    int start = 0;
    for (int i = 0; i < CountOf(_deckInfo->Decks); ++i) {
        if (ToInt(_deckInfo->Decks[i]->deckNo) == _starDeckNo) start = i;
    }
    // With -1 even page 0 counts as a change, and BtnFuncDeck stays silent for this first
    // selection. Pushes must be enabled just before it, since it does nothing while they are off.
    _deckNo = -1;
    SetPushEnable(true);
    BtnFuncDeck(start);
    SetActiveObject(CanvasName, true);
    SetPushEnable(true);
}

// Replaces _deckInfo as a whole. A deck pointer taken from _ShownDeck before this must not be used
// afterwards; ask for it again, as _Omakase does.
Routine OtModalHensei::_ReadDecks() {
    MrlAction()->GetDeck(_deckType);
    const auto operation = MrlAction()->ASyncExecute();
    co_await operation;
    _deckInfo = ActionOtomo::GetDeckResult(operation);
}

// Looks up the objects of each page and place once and keeps them, so later updates only fill
// them. The position in otomoObjList is the slot number less one, which the other methods rely on.
void OtModalHensei::_BuildPages() {
    const auto area = GetGameObject(_isRaid ? "hensei" : "hensei1");
    for (int page = 0; page < PageCount; ++page) {
        const auto panel = GetGameObject(PageName(_isRaid, page), area);
        PageInfoObj info;
        for (int slotNo = 1; slotNo <= teamMemberMax; ++slotNo) {
            OtomoInfoObj slot;
            slot.obj_base = GetGameObject(Numbered(FilledSlot, slotNo), panel);
            slot.obj_blank = GetGameObject(Numbered(BlankSlot, slotNo), panel);
            const auto& base = slot.obj_base;
            slot.text_name = GetGameObject("TX_otomo_name", base);
            slot.thumnail = GetGameObject("RIMG_item", base);
            slot.otomoStar = GetPart<Parts::OtomoStar>("otomo_star", base);
            slot.text_pm_lv = GetGameObject("TX_lv", base);
            slot.obj_lvMax = GetGameObject("IMG_maxlv_Icon", base);
            for (const char* icon : ConditionIcons) slot.obj_condition.push_back(GetGameObject(icon, base));
            // The two scenes name their number fields differently, and only the normal card has
            // races, a gauge, a mark for full HP and speed.
            if (_isRaid) {
                slot.text_atk = GetGameObject("TX_Num_attack", base);
                slot.text_def = GetGameObject("TX_Num_defense", base);
                slot.text_hp = GetGameObject("TX_Num_HP", base);
            } else {
                for (const char* race : {"race1", "race2"}) {
                    const auto raceObj = GetGameObject(race, base);
                    slot.race.push_back({raceObj, GetGameObject("TX_race", raceObj)});
                }
                slot.gauge_hp = GetGameObject("HP_gauge", base);
                slot.text_hp = GetGameObject("TX_hp_Num", base);
                slot.obj_hpMax = GetGameObject("hp_max", base);
                slot.text_atk = GetGameObject("TX_attack_Num", base);
                slot.text_def = GetGameObject("TX_defense_Num", base);
                slot.text_spd = GetGameObject("TX_speed_Num", base);
            }
            slot.itemData = Make<Parts::ItemThumbnailHensei>(GetGameObject("cv_item_icon", base), ThumbMgr(),
                                                             Bind(this, &OtModalHensei::ActionTapThumbnail),
                                                             Bind(this, &OtModalHensei::ActionPressThumbnail));
            // The slot number is bound to the button, so an empty place can be filled without
            // having a companion to identify it.
            SetPushButon("BTN_blank", Bind(this, &OtModalHensei::BtnFuncAddChar), slotNo, slot.obj_blank);
            // Places start out empty; SetOtomoPage then fills the ones that have a member.
            SetActiveObject(slot.obj_base, false);
            SetActiveObject(slot.obj_blank, true);
            info.otomoObjList.push_back(std::move(slot));
        }
        if (_isRaid) {
            const auto box = GetGameObject("raid_info", panel);
            SetTextMesh("TX_hp", GetGameText(OTOMOMENU_HENSEI_HP), "HP_gauge", box);
            SetTextMesh("TX_midashi", GetGameText(OTOMOMENU_HENSEI_ATK), "attack", box);
            SetTextMesh("TX_midashi", GetGameText(OTOMOMENU_HENSEI_DEF), "defense", box);
            info.text_hp = GetGameObject("TX_hp_Num", "HP_gauge", box);
            info.text_atk = GetGameObject("TX_Num", "attack", box);
            info.text_def = GetGameObject("TX_Num", "defense", box);
            // Collected from 5 down to 1, so the first entry that _SetRaidBox places uses
            // HP_gauge_5 and the next HP_gauge_4.
            for (int gauge = 5; gauge >= 1; --gauge) {
                const auto slider = GetGameObject(Numbered(RaidGauge, gauge), box);
                info.slider_hp.push_back(slider);
                info.img_hp.push_back(GetGameObject("hp_bar", slider));
            }
        }
        _pageInfo.push_back(std::move(info));
    }
    SetOtomoPage();
}

// Empties the places not listed in kept. The pairs hold the page from 0 and the slot from 1, so
// {0, 2} is the second place on the first page.
void OtModalHensei::CloseOtomoDetail(const std::set<std::pair<int, int>>& kept) {
    for (int page = 0; page < CountOf(_pageInfo); ++page) {
        for (int slotNo = 1; slotNo <= CountOf(_pageInfo[page].otomoObjList); ++slotNo) {
            if (kept.contains({page, slotNo})) continue;
            const OtomoInfoObj& slot = _pageInfo[page].otomoObjList[slotNo - 1];
            SetActiveObject(slot.obj_base, false);
            SetActiveObject(slot.obj_blank, true);
        }
    }
}

void OtModalHensei::SetOtomoPage() {
    // A place that stays filled is not closed first: its card, switched off and on, would lose a finger that is on it.
    std::set<std::pair<int, int>> filled;
    // First gathers the places that will have a member, leaving out decks without a page and slots
    // without a card.
    for (const auto& deck : _deckInfo->Decks) {
        const int page = deck->No() - 1;
        if (page < 0 || page >= CountOf(_pageInfo)) continue;
        for (const auto& [slotNo, otomo] : deck->otomos) {
            if (slotNo >= 1 && slotNo <= CountOf(_pageInfo[page].otomoObjList)) filled.emplace(page, slotNo);
        }
    }
    CloseOtomoDetail(filled);
    for (const auto& deck : _deckInfo->Decks) {
        const int page = deck->No() - 1;
        if (page < 0 || page >= CountOf(_pageInfo)) continue;
        for (const auto& [slotNo, otomo] : deck->otomos) {
            // The set doubles as the range check here: a slot number with no card was never added
            // to it, so the index is valid.
            if (filled.contains({page, slotNo})) _SetMember(_pageInfo[page].otomoObjList[slotNo - 1], slotNo, otomo);
        }
        if (_isRaid) _SetRaidBox(*deck);
    }
}

// Fills a card that may already show someone else, so each mark is set to on or off and not just
// switched on.
void OtModalHensei::_SetMember(OtomoInfoObj& slot, int slotNo, const Ref<UserOtomo>& otomo) {
    SetActiveObject(slot.obj_blank, false);
    SetActiveObject(slot.obj_base, true);
    SetTextMesh(slot.text_name, Platform::TextLayout::Literal(otomo->Name()));
    if (const auto picture = slot.thumnail ? slot.thumnail->GetComponent<RawImage>() : nullptr)
        SetThumnailImage(picture, otomo);
    // The key is the slot number and not the companion's id, since the tap and press handlers work
    // on places.
    slot.itemData->SetKey(slotNo);
    if (slot.otomoStar) {
        slot.otomoStar->setStar(otomo->MItem ? otomo->MItem->baseRank : 0, otomo->rank);
        slot.otomoStar->Owner()->SetActive(true);
    }

    // Without farm data there is no farm item to ask, and the two hunger marks stay off. The other
    // four come from the companion itself.
    const auto body = GameManager::UserData->Farm ? otomo->UserFarmItem() : nullptr;
    const bool conditions[] = {body && body->IsHungry(),
                               body && body->IsHunger(),
                               otomo->condition == OtomoCondition::Weak,
                               otomo->condition == OtomoCondition::Anorexia,
                               otomo->condition == OtomoCondition::Trauma,
                               otomo->condition == OtomoCondition::Forget};
    for (int i = 0; i < CountOf(slot.obj_condition); ++i) SetActiveObject(slot.obj_condition[i], conditions[i]);
    // The level text is a pattern from the text data into which the number is put.
    SetTextMesh(slot.text_pm_lv, ReplaceTextNum(GetGameText(OTOMOMENU_HENSEI_LV), otomo->lv));
    SetActiveObject(slot.obj_lvMax, otomo->lv >= otomo->LvMax());

    if (_isRaid) {
        const int raidAttack = otomo->CorrectionRaidAtk();
        SetTextMesh(slot.text_atk, std::to_string(raidAttack));
        // The corrected raid attack is coloured against the plain one: 120 against 100 is green,
        // 80 is red, and an equal value keeps the default.
        if (const auto text = slot.text_atk ? slot.text_atk->GetComponent<Text>() : nullptr)
            text->color = raidAttack > otomo->atkCur ? Raised : raidAttack < otomo->atkCur ? Lowered : Default;
        SetTextMesh(slot.text_def, std::to_string(otomo->defCur));
        // Raid cards show the maximum HP and not the current value, and the raid totals are summed
        // in the same way.
        SetTextMesh(slot.text_hp, std::to_string(otomo->vitMax));
        return;
    }
    // As one branch is a temporary, the expression yields a vector of its own, which this
    // reference keeps alive to the end of the method.
    const auto& kinds = otomo->MItem ? otomo->MItem->kinds : std::vector<std::uint8_t>{};
    for (int i = 0; i < CountOf(slot.race); ++i) {
        // A companion with one kind shows race1 and hides race2; without master data both are
        // hidden.
        const bool has = i < CountOf(kinds);
        if (has) {
            const auto kind = GameManager::MasterData->OtomoKinds->GetItem(kinds[i]);
            SetTextMesh(slot.race[i].text_race, kind ? kind->name : std::string());
        }
        SetActiveObject(slot.race[i].obj_base, has);
    }
    SetTextMesh(slot.text_hp, ReplaceTextMinMax(GetGameText(OTOMOMENU_HENSEI_HP_TEXT), otomo->vitCur, otomo->vitMax));
    SetSlider(slot.gauge_hp, static_cast<float>(otomo->vitMax), static_cast<float>(otomo->vitCur));
    SetActiveObject(slot.obj_hpMax, otomo->vitCur >= otomo->vitMax);
    SetTextMesh(slot.text_atk, std::to_string(otomo->atkCur));
    SetTextMesh(slot.text_def, std::to_string(otomo->defCur));
    SetTextMesh(slot.text_spd, std::to_string(otomo->spdCur));
}

// Sums up the party and splits its HP into one gauge per member. It reads the deck itself, so it
// has to run again whenever the members change.
void OtModalHensei::_SetRaidBox(const Deck& deck) {
    std::vector<RaidPram> entries(TeamMenberMax_Raid);
    RaidPram total;
    for (int slot = 1; slot <= TeamMenberMax_Raid; ++slot) {
        const auto otomo = deck.otomos.Get(slot);
        if (!otomo) continue;
        // The slot is kept from 0, because the sort below moves the entries and the colour must
        // still follow the member's place.
        entries[slot - 1] = {slot - 1, otomo->vitMax, otomo->CorrectionRaidAtk(), otomo->defCur, otomo->spdCur};
        total.hp += otomo->vitMax;
        total.atk += otomo->CorrectionRaidAtk();
        total.def += otomo->defCur;
        total.spd += otomo->spdCur;
    }
    // Raid deck numbers start at Raid1, so Raid1 is page 0. A number outside the pages is left
    // alone.
    const int page = ToInt(deck.deckNo) - ToInt(OtomoDeckNoType::Raid1);
    if (page < 0 || page >= CountOf(_pageInfo)) return;
    PageInfoObj& info = _pageInfo[page];
    SetTextMesh(info.text_hp, std::to_string(total.hp));
    SetTextMesh(info.text_atk, std::to_string(total.atk));
    SetTextMesh(info.text_def, std::to_string(total.def));
    // The highest defence comes first, and speed decides between equals. Members that match in
    // both keep their slot order, because the sort is stable.
    std::ranges::stable_sort(
        entries, [](const RaidPram& a, const RaidPram& b) { return a.def != b.def ? a.def > b.def : a.spd > b.spd; });
    int running = 0;
    for (int i = 0; i < CountOf(entries) && i < CountOf(info.slider_hp); ++i) {
        const RaidPram& entry = entries[i];
        // Entries without HP, which includes empty places, clear their gauge, so nothing remains
        // from a former member.
        if (entry.hp < 1) {
            SetSlider(info.slider_hp[i], 0, 0);
            continue;
        }
        // Each gauge holds the running sum against the total. With 300, 200 and 100 HP the gauges
        // stand at 300, 500 and 600 of 600, so each member's share is the step from the gauge
        // before.
        running += entry.hp;
        SetSlider(info.slider_hp[i], static_cast<float>(total.hp), static_cast<float>(running));
        // This index needs a colour for every raid slot, so a larger raid party would need a
        // longer SlotColors.
        if (const auto bar = info.img_hp[i] ? info.img_hp[i]->GetComponent<Image>() : nullptr)
            bar->color = SlotColors[entry.slot];
    }
}

// Page 0 is deck 1 in a normal party and Raid1 in a raid, and page 2 is deck 3 or Raid1 plus 2.
int OtModalHensei::_ShownDeckNo() const { return _deckNo + (_isRaid ? ToInt(OtomoDeckNoType::Raid1) : 1); }

// Searches by number and not by position, as the server need not send a deck for each page; null
// means that there is none. The pointer belongs to _deckInfo.
const Deck* OtModalHensei::_ShownDeck() const {
    for (const auto& deck : _deckInfo->Decks) {
        if (ToInt(deck->deckNo) == _ShownDeckNo()) return &*deck;
    }
    return nullptr;
}

void OtModalHensei::BtnFuncDeck(int next) {
    if (!GetPushEnable()) return;
    if (next != _deckNo) {
        if (_deckNo >= 0) GameManager::PlaySE_OK();
        // The toggles are set without notifying, or this would call itself through their
        // listeners.
        for (int i = 0; i < CountOf(_toggleOnList); ++i) _toggleOnList[i]->SetIsOnWithoutNotify(i == next);
        _deckNo = next;
        SetSelectPage(next);
    }
}

// Follows a page that is already showing, so it only updates the toggles and _deckNo and does not
// select the page again.
void OtModalHensei::UpDatePage(int nowpage) {
    if (nowpage < 0 || nowpage >= CountOf(_toggleOnList)) return;
    for (int i = 0; i < CountOf(_toggleOnList); ++i) _toggleOnList[i]->SetIsOnWithoutNotify(i == nowpage);
    _deckNo = nowpage;
}

void OtModalHensei::BtnFuncAddChar(int slotNo) {
    if (!CheckPushEnable()) return;
    _OpenSelect(slotNo);
}

void OtModalHensei::ActionTapThumbnail(int slotNo) {
    if (!CheckPushEnable()) return;
    _OpenSelect(slotNo);
}

void OtModalHensei::_OpenSelect(int slotNo) {
    GameManager::PlaySE_OK();
    // Remembered until the choice comes back, because the selection reports a companion and not a
    // place.
    _changeSlotNo = slotNo;
    _isChosen = false;
    const Deck* deck = _ShownDeck();
    // The members of the shown deck go along with the request; where no deck is found, an empty
    // map takes their place.
    OtModalSelectOtomo::Create(_isRaid, ActionOtomo::ListType::All,
                               _isRaid ? UserOption::SortType::HenseiRaidList : UserOption::SortType::HenseiList,
                               Bind(this, &OtModalHensei::OnModal_ListClose), Bind(this, &OtModalHensei::SetChangeId),
                               deck ? deck->otomos : OrderedMap<int, Ref<UserOtomo>>{}, _sceneArg->OnModalOrder);
}

// Only stores the id. It has to arrive before the report of a choice, as _UpdateSlot reads it from
// here.
void OtModalHensei::SetChangeId(int id) { _updateId = id; }

// The selection reports (true, 0) after a choice and then (false, 0) as it closes.
void OtModalHensei::OnModal_ListClose(bool isChosen, int) {
    if (isChosen) {
        _isChosen = true;
        // Set before the server has answered, so closing sends EndDeck even if this particular
        // change is refused.
        _isDeckUpdate = true;
        StartRoutine(this, _UpdateSlot());
        return;
    }
    // After a choice, _UpdateSlot decides when taps are accepted again. Enabling them here would
    // allow a second change while the first is still under way.
    if (_isChosen) return;
    SetActiveObject(CanvasName, true);
    SetPushEnable(true);
}

Routine OtModalHensei::_UpdateSlot() {
    SetActiveObject(CanvasName, true);
    // An id below 1 gets a different sound but is sent to the server in the same way.
    GameManager::PlaySE(_updateId < 1 ? MrlSE::se0002 : MrlSE::se0010);
    MrlAction()->SetDeck(static_cast<OtomoDeckNoType>(_ShownDeckNo()), _changeSlotNo, _updateId);
    const auto operation = MrlAction()->ASyncExecute();
    co_await operation;
    const auto result = ActionOtomo::GetCopySetResult(operation);
    // Read again even after a refusal and before the result is looked at, so the cards match the
    // server in both cases.
    co_await _ReadDecks();
    SetOtomoPage();
    // The selection offers every companion; one that may not stand in a party is refused here, and says why.
    if (!result->IsOk()) co_return _ShowRefusal(result->Message);
    SetPushEnable(true);
}

void OtModalHensei::_ShowRefusal(const std::string& message) {
    const auto otomo = GameManager::UserData->Otomo->GetOtomo(_updateId);
    const auto item = otomo ? otomo->UserFarmItem() : nullptr;
    // A companion resting in the depot gets a message with its name and the way to bring it back;
    // other refusals show the server's message. The flag implies that the companion was found, so
    // its name can be read.
    const bool isResting = item && item->locate == UserFarmItemLocate::Deposit;
    const std::string text =
        isResting ? Strings::Replace(Localize("#name#は預かり所で休んでいます\n預かり所から出すと編成できます"),
                                     "#name#", Platform::TextLayout::Literal(otomo->Name()))
                  : Localize(message);
    GameManager::PlaySE(MrlSE::se0003);
    Parts::UI::UICommonMessage::Create(text, {}, _sceneArg->OnModalOrder);
    SetPushEnable(true);
}

void OtModalHensei::BtnFuncOmakase() {
    if (!CheckPushEnable()) return;
    StartRoutine(this, _Omakase());
}

// Lets the server fill the shown deck by the rule chosen in the dropdown.
Routine OtModalHensei::_Omakase() {
    GameManager::PlaySE(MrlSE::se0010);
    SetActiveObject(CanvasName, true);
    // Keeps the index inside the list of rules: -1 becomes the first rule, and an index past the
    // end becomes the last.
    const int index = std::clamp(GetDDIndex(), 0, CountOf(_autoTypeList) - 1);
    MrlAction()->AutoDeck(static_cast<OtomoDeckNoType>(_ShownDeckNo()), _autoTypeList[index]);
    const auto operation = MrlAction()->ASyncExecute();
    co_await operation;
    const bool isOk = ActionOtomo::GetAutoSetResult(operation)->IsOk();
    // Unlike a manual choice, this marks the deck as changed only after the server has accepted
    // it.
    if (isOk) _isDeckUpdate = true;
    co_await _ReadDecks();
    SetOtomoPage();
    const Deck* deck = _ShownDeck();
    // A rule that found nobody, or too few, leaves places free: alone that looks as if the button did nothing, or
    // left the party short for no reason, so it says who could not come.
    const bool isEmpty = !deck || deck->otomos.empty();
    // Both ends count as places: slots 1 to 3 make three, so two members leave room and three do
    // not.
    const bool hasRoom = deck && CountOf(deck->otomos) < deck->maxNo - deck->minNo + 1;
    if (isOk && (isEmpty || hasRoom)) co_return _ShowNobodyToFill(isEmpty);
    SetPushEnable(true);
}

void OtModalHensei::_ShowNobodyToFill(bool isEmpty) {
    std::vector<Ref<UserOtomo>> resting;
    bool isHungry = false, isFallen = false;
    // Each companion is counted for its first matching reason only. One that is resting and also
    // hungry is listed as resting, since it has to leave the depot first.
    for (const auto& otomo : GameManager::UserData->Otomo->Otomos()) {
        const auto item = otomo ? otomo->UserFarmItem() : nullptr;
        if (!item) continue;
        if (item->locate == UserFarmItemLocate::Deposit)
            resting.push_back(otomo);
        else if (item->IsHungry() || item->IsHunger() || item->IsWithered())
            isHungry = true;
        else if (otomo->condition == OtomoCondition::Weak)
            isFallen = true;
    }
    std::vector<std::string> lines{
        Localize(isEmpty ? "おまかせで編成できるおともがいません" : "ほかに編成できるおともがいません")};
    // A single resting companion is named; several share one general line.
    if (CountOf(resting) == 1)
        lines.push_back(Strings::Replace(Localize("#name#は預かり所で休んでいます\n預かり所から出すと編成できます"),
                                         "#name#", Platform::TextLayout::Literal(resting.front()->Name())));
    else if (!resting.empty())
        lines.push_back(Localize("預かり所で休んでいるおともは、出すと編成できます"));
    if (isHungry) lines.push_back(Localize("おなかをすかせたおともは、ごはんをあげると編成できます"));
    if (isFallen) lines.push_back(Localize("倒れたおともは、牧場で倉庫の回復草を使うと編成できます"));
    GameManager::PlaySE(MrlSE::se0003);
    Parts::UI::UICommonMessage::Create(Strings::Join(lines, "\n"), {}, _sceneArg->OnModalOrder);
    SetPushEnable(true);
}

void OtModalHensei::ActionPressThumbnail(int slotNo) {
    const Deck* deck = _ShownDeck();
    const auto otomo = deck ? deck->otomos.Get(slotNo) : nullptr;
    // An empty place is ruled out before the push check, so pressing it leaves the push state
    // untouched.
    if (!otomo || !CheckPushEnable()) return;
    OtModalOtomoDetail::Create(otomo->UserFarmItem(), Bind(this, &OtModalHensei::OtomoDetail_Close), true,
                               _sceneArg->OnModalOrder);
}

void OtModalHensei::OtomoDetail_Close(int, std::string) {
    SetPushEnable(true);
    SetActiveObject(CanvasName, true);
}

void OtModalHensei::BtnFuncClose(bool isHome) {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    // Without changes there is nothing to send and the screen closes at once.
    if (!_isDeckUpdate) return _Close(isHome, false);
    StartRoutine(this, _Save(isHome, false));
}

// The hub menu's way out saves like the buttons do, but ends in the menu action and not in the end
// action.
void OtModalHensei::BtnFuncCloseMenu() {
    if (!CheckPushEnable()) return;
    if (!_isDeckUpdate) return _Close(true, true);
    StartRoutine(this, _Save(true, true));
}

// The flag stays set until the server has accepted the save, so that a refused one is sent again on the next close.
Routine OtModalHensei::_Save(bool isHome, bool isMenu) {
    // The screen stays open until the answer is in. On a refusal it shows the message and accepts
    // taps again, so the player can retry.
    MrlAction()->EndDeck();
    const auto operation = MrlAction()->ASyncExecute();
    co_await operation;
    const auto result = ActionOtomo::GetEndDeckResult(operation);
    if (result->IsOk()) {
        _isDeckUpdate = false;
        co_return _Close(isHome, isMenu);
    }
    Parts::UI::UICommonMessage::Create(Localize(result->Message), {}, _sceneArg->OnModalOrder);
    SetPushEnable(true);
}

// The deck is looked up first, so the opener can be told which one was last shown; 0 means none.
// The action is called before the buffers are cleared and the scene is deleted.
void OtModalHensei::_Close(bool isHome, bool isMenu) {
    const Deck* deck = _ShownDeck();
    if (isMenu)
        _sceneArg->ActionMenu.CallIfSet();
    else
        _sceneArg->ActionEnd.CallIfSet(isHome, deck ? ToInt(deck->deckNo) : 0);
    ClearBuf();
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Otomo
