/*
 * Runs the explore scene's on-screen menu: the command sets, auto-play and auto-battle buttons,
 * sliding messages, progress gauge, treasure icons and cheer countdown. CreateMenu stores the
 * event manager and adds the menu's scene; OnStart then finds the scene objects, wires the buttons
 * and marks the menu ready. A press goes through a shared refusal test, is passed to the event
 * manager and closes the open set. SetBtnAnim is the one place that records which set is open, and
 * the handlers rely on that record. After MenuUpdateEnd most entry points return early until
 * MenuRestart.
 */
#include "explore/scene/ExploreMenu.h"

#include "common/Localize.h"
#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "core/scenes/SceneModal.h"
#include "core/sound/MrlSound.h"
#include "data/master/Explore.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/UserExplore.h"
#include "explore/dialogs/EpModalExploreEnd.h"
#include "explore/raid/ExploreRaidMenu.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreGetItems.h"
#include "explore/scene/ExploreManager.h"
#include "explore/view/MenuAnimButton.h"
#include "explore/view/PartsBattleAvatar.h"
#include "explore/view/PartsBattleEnemy.h"
#include "explore/view/PartsBattlePartner.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "texts/Explore.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(ExploreMenu);

namespace {

// The index is the set number used throughout this menu: 1 go, 2 approach or avoid, 3 battle, 4
// battle with capture, 5 cancel item use. Entry 0 is empty so that numbers need no shifting, and 0
// can mean that no set is open.
constexpr std::array<const char*, 6> btnBaseName{
    "", "command_set_00", "command_set_01", "command_set_02", "command_set_03", "command_cansel"};
// Indexed by set number as well: sets 3 and 4 list battle items, the others explore items.
constexpr std::array<GetWarehouseItemListType, 6> GetItemListType{
    GetWarehouseItemListType::Explore, GetWarehouseItemListType::Explore, GetWarehouseItemListType::Explore,
    GetWarehouseItemListType::Battle,  GetWarehouseItemListType::Battle,  GetWarehouseItemListType::Explore};
// ClearInvisibleBtn compares a command's pushNo with the index here, so this order has to agree
// with the values of CommandBtnNo. Adding or moving a name means changing both.
constexpr std::array<const char*, 12> SelectBtn{"set_00_go",      "set_00_item",    "set_01_avoid",   "set_01_approach",
                                                "set_01_item",    "set_02_support", "set_02_attack",  "set_02_item",
                                                "set_03_support", "set_03_attack",  "set_03_capture", "set_03_item"};
constexpr std::array<const char*, 3> PartsNameOtakara{"otakara01", "otakara02", "otakara03"};
constexpr auto PartsBattleComamnd = "battle_command";
constexpr auto PartsSelectBtnTop = "command_select";
constexpr auto AssetBundle_IconImg = "downloads/explore/images/ui.ab";

// Off screen to the right, where a message waits to slide in.
constexpr float MessageOutRight = 1500;
constexpr float MessageOutLeft = -1500;
// Distance moved per frame at time scale 1, so the slide from 1500 to 0 takes 15 steps.
constexpr float MessageStep = 100;
// The gauge's marker starts at x -220 and travels up to 220 to the right, ending at or just before
// 0.
constexpr float GaugeStart = -220;
constexpr float GaugeWidth = 220;
// A pressed command stays marked this long.
constexpr float PressMarkSeconds = 1;
constexpr float ReenableMilliseconds = 500;

// Accepts a null object, which lets the callers pass on lookups that found nothing.
void SetActive(const Handle<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Moves an object sideways. Its y is kept, but z is always set to 1, whatever it was before.
void SetLocalX(const Handle<SceneObject>& object, float x) {
    if (!object) return;
    const Vec3 position = object->LocalPosition();
    object->SetLocalPosition(Vec3(x, position.y, 1));
}

}  // namespace

// The objects found once when the menu starts.
struct ExploreMenu::ExpMenuObject : Object {
    Handle<SceneObject> obj_msg;
    Handle<Text> text_msg;
    Handle<Text> text_area_num;
    Handle<Slider> slider_p_gauge;
    Handle<SceneObject> obj_piyol;
    // This list and the two after it run in parallel, one entry per treasure icon, and are rebuilt
    // together by SetOtakaraIcon. A true flag means the treasure was already secured, so
    // UpdateOtakaraIcon leaves that icon alone.
    std::vector<bool> isTreasureFlgs;
    std::vector<Handle<SceneObject>> obj_OpenTreasure;
    std::vector<Handle<SceneObject>> obj_CloseTreasure;
    // Indexed by set number, with an entry that has no object at 0.
    std::vector<Ref<MenuAnimButton>> btn_menu;
    Ref<FunctionAnimButton> funBtn_non = Make<FunctionAnimButton>();
    Ref<FunctionAnimButton> funBtn_Auto = Make<FunctionAnimButton>();
    Ref<FunctionOmakaseAnimButton> funBtn_Omakase = Make<FunctionOmakaseAnimButton>();
    Handle<SceneObject> pushBtnTop;
    // Marks for pressed commands, in the order of SelectBtn; an object that was not found stays in
    // as null to keep the indices right.
    std::vector<Handle<SceneObject>> pushBtn;
    Handle<SceneObject> obj_otakaraTop;
    Handle<SceneObject> obj_battleTurn;
    Handle<Text> obj_turnText;
    Handle<SceneObject> obj_OenTurnTop;
    Handle<SceneObject> obj_OenTurnMark;
    Handle<SceneObject> obj_OenTurnBg;
    Handle<Text> text_OenTurn;
    // Whether the cheer countdown is wanted at all. DisPlayOenTurn shows it only when this and its
    // own argument are both true.
    bool IsOenTurnDsp = false;
    Handle<SceneObject> obj_useItemTop;
    Handle<RawImage> img_useItemThum;
    Handle<Text> text_useItemNum;
};

// ---- Life

Routine ExploreMenu::CreateMenu(Handle<ExploreEventManager> manager) {
    // Stored before the scene is added, because OnStart takes the manager from here and gives up
    // when there is none.
    _expEvMgr = manager;
    _isReady = false;
    co_await GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, {}, false, false);
}

Handle<ExploreMenu> ExploreMenu::GetExploreMenu() {
    // Gives null while the scene is not loaded, or when its root or the component is missing, so
    // callers have to test the result.
    const auto scene = GameManager::GetScene(SceneName);
    const auto root = scene ? scene->FindRoot(MenuName) : nullptr;
    return root ? root->GetComponent<ExploreMenu>() : nullptr;
}

const Ref<ExploreMenu::ExploreMenuSystem>& ExploreMenu::MenuSystem() const {
    // The state objects are made on first use, so these const accessors never return null and work
    // even before OnStart has run.
    if (!_expMenuSystem) _expMenuSystem = Make<ExploreMenuSystem>();
    return _expMenuSystem;
}
const Ref<ExploreMenu::ExploreAreaData>& ExploreMenu::MenuAreaData() const {
    if (!_expMenuAreaData) _expMenuAreaData = Make<ExploreAreaData>();
    return _expMenuAreaData;
}
const Ref<ExploreMenu::ExploreMessageWindow>& ExploreMenu::MenuMessage() const {
    if (!_expMenuMessage) _expMenuMessage = Make<ExploreMessageWindow>();
    return _expMenuMessage;
}
ExploreMenu::ExpMenuObject& ExploreMenu::ExpMenuInfo() const {
    if (!_expMenuObj) _expMenuObj = Make<ExpMenuObject>();
    // The cast holds because the object is made as an ExpMenuObject just above.
    return static_cast<ExpMenuObject&>(*_expMenuObj);
}

// Stops the running routines, then sets the flag that CheckMenuUpdateEnd reports. From then on
// sets no longer open, commands are refused and messages are dropped.
void ExploreMenu::MenuUpdateEnd() {
    ExploreMenuStop();
    MenuSystem()->IsUpdateEnd = true;
}

void ExploreMenu::MenuRestart() {
    // The flag has to fall first: the area text, treasure icons, count and gauge set up below all
    // pass through _IsShowing, which is false while it is set, and would be skipped.
    MenuSystem()->IsUpdateEnd = false;
    InitPartyInfo();
    ClearEventGauge();
    InitCheckPointInfo();
}

void ExploreMenu::ExploreMenuStop() {
    const auto& message = MenuMessage();
    // Goes through pointers to the fields, so that each one is cleared as well as its job stopped.
    // A handle left behind would look like a routine still running.
    for (Ref<Job>* job : {&message->DisposeId, &message->EventGaugeId, &message->EventMsgId}) {
        if (*job) (*job)->Stop();
        *job = nullptr;
    }
}

void ExploreMenu::Dispose() {
    ExploreMenuStop();
    _expEvMgr = nullptr;
    _isReady = false;
}

void ExploreMenu::OnFrame() {
    // Until OnStart has finished, the objects the update needs may not have been looked up.
    if (_isReady) UpdatePartyInfo();
}

// ---- Start

Routine ExploreMenu::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    const auto manager = _expEvMgr;
    // Without a manager the menu stays unready and has no buttons wired; nothing later in this
    // routine would work.
    if (!manager) co_return;
    MenuSystem()->IsUpdateEnd = false;
    SetSceneName(SceneName, CanvasName);
    // Has to come before the wiring below, because SetPushCommandBtn finds its buttons through the
    // btn_menu list filled here.
    InitExploreObject();
    // Coming from the raid list, the menu needs no commands, messages or check point data, so all
    // of that is skipped and the area name is hidden further down.
    const bool isFromRaidList = manager->IsFromRaidList();
    if (!isFromRaidList) {
        InitEventMessage();
        SetPushButon("BTN_option", Bind(this, &ExploreMenu::BtnFuncOption));
        if (const auto icon = GetGameObject("icon", "Get_item", Below(CanvasName)))
            AddImgTouch(icon, 0, Bind(this, &ExploreMenu::BtnFuncGetItem), Bind(this, &ExploreMenu::BtnFuncGetItem));
        // Set 1 is wired for raids too; the approach, battle and auto buttons belong to the other
        // branch alone.
        SetPushCommandBtn(1, "BTN_go", ToInt(CommandBtnNo::B00_go), [this](int) { BtnFuncGO(); });
        SetPushCommandBtn(1, "BTN_item", ToInt(CommandBtnNo::B00_item), [this](int set) { BtnFuncItem(set); });
        if (const auto cancel = _SetBtnObject(5))
            SetPushButon("BTN_cansel", Bind(this, &ExploreMenu::BtnFuncItemCansel), Below(cancel));
        if (manager->IsRaid()) {
            InitOmakaseBtn();
            InitBtnMenu();
        } else {
            const Below command(PartsBattleComamnd);
            SetPushButon("BTN_omakase_in", Bind(this, &ExploreMenu::BtnFuncOmakaseGO), command);
            SetPushButon("BTN_omakase_out", Bind(this, &ExploreMenu::BtnFuncOmakaseOff), command);
            SetPushButon("BTN_auto_in", Bind(this, &ExploreMenu::BtnFuncAutoGO), command);
            SetPushButon("BTN_auto_out", Bind(this, &ExploreMenu::BtnFuncAutoOff), command);
            InitOmakaseBtn();
            SetPushCommandBtn(2, "BTN_approach", ToInt(CommandBtnNo::B01_approach), [this](int) { BtnFuncAproach(); });
            SetPushCommandBtn(2, "BTN_avoid", ToInt(CommandBtnNo::B01_avoid), [this](int) { BtnFuncDodge(); });
            SetPushCommandBtn(2, "BTN_item", ToInt(CommandBtnNo::B01_item), [this](int set) { BtnFuncItem(set); });
            SetPushCommandBtn(3, "BTN_support", ToInt(CommandBtnNo::B02_support), [this](int) { BtnFuncYell(); });
            SetPushCommandBtn(3, "BTN_attack", ToInt(CommandBtnNo::B02_attack), [this](int) { BtnFuncAttack(); });
            // Sets 3 and 4 both pass 3 to the item handler. When the list closes and set 3 is
            // asked for again, CheckCommand_Hokaku turns it into 4 if capture is still possible,
            // so the choice is made afresh.
            SetPushCommandBtn(3, "BTN_item", ToInt(CommandBtnNo::B02_item), [this](int) { BtnFuncItem(3); });
            SetPushCommandBtn(4, "BTN_support", ToInt(CommandBtnNo::B03_support), [this](int) { BtnFuncYell(); });
            SetPushCommandBtn(4, "BTN_attack", ToInt(CommandBtnNo::B03_attack), [this](int) { BtnFuncAttack(); });
            SetPushCommandBtn(4, "BTN_capture", ToInt(CommandBtnNo::B03_capture), [this](int) { BtnFuncCapture(); });
            SetPushCommandBtn(4, "BTN_item", ToInt(CommandBtnNo::B03_item), [this](int) { BtnFuncItem(3); });
            InitBtnMenu();
            manager->SetOmakaseBtnActive(true);
        }
        InitCheckPointInfo();
        // A word said in battle, as a herb that would heal nothing, stood at the screen's middle across her, the pup
        // and the foes.
        Parts::UI::UICommonMessage::KeepInSight(
            this, [menu = Handle<ExploreMenu>(this)] { return menu ? menu->_WordSight() : std::nullopt; });
    }
    // A manager that disappears also ends the wait, as the routine would otherwise never finish.
    co_await Until([manager] { return !manager || manager->Items_CheckReady(); });
    if (isFromRaidList) {
        SetActiveObject("area_name", false, Below(CanvasName));
    } else {
        // The island icon is loaded before the canvas is switched on, so the canvas does not come
        // up with the old picture.
        co_await ChangeIslandIcon();
        SetActiveObject(CanvasName, true);
    }
    // Every party and enemy icon starts hidden. Only after that does _isReady let OnFrame begin
    // its updates.
    CharIconOff();
    _isReady = true;
}

namespace {

// How far a word moved off the figures stands from them, in screen pixels.
constexpr float BattleWordGap = 4;

}  // namespace

std::optional<Parts::UI::WordSight> ExploreMenu::_WordSight() const {
    const auto manager = _expEvMgr;
    // No value means that this menu has no say in where the word goes: either the manager is gone
    // or a modal is open.
    if (!manager || !Scenes::SceneModal::Modals().empty()) return std::nullopt;
    Parts::UI::WordSight sight;
    // Each figure by what its pictures draw, their blank margins left out: the boxes round their meshes reached far
    // below her feet. A rig moves a picture it does not show far off the screen, which counts for nothing.
    const Rect screen = Rect::Between({0, 0}, Screen::Size());
    // A null unit, a unit without a figure and an inactive figure are all passed over, so the
    // loops below can ask for every slot without checking whether it is filled.
    const auto keep = [&](const Handle<PartsBattleItem>& unit) {
        const auto figure = unit ? unit->CharObject() : nullptr;
        if (!figure || !figure->IsActive()) return;
        for (const auto& part : figure->GetComponentsInChildren<SkeletonAnimation>()) {
            if (!part->Owner()->IsActive()) continue;
            // Applied right to left: the part's own space to world space, then world to screen.
            // The pictures' rectangles are in the part's space, so the order cannot be swapped.
            const Affine toScreen = UiQuery::WorldToScreen(*part->Owner()) * part->Owner()->WorldTransform();
            for (const Rect& picture : part->ShownPictures()) {
                if (const Rect shown = toScreen.Bounds(picture); shown.Overlaps(screen)) sight.kept.push_back(shown);
            }
        }
    };
    keep(manager->MyAvatar());
    for (int no = 0; no < manager->GetOtomoMax(); ++no) keep(manager->GetChar(no, true));
    for (int no = 0; no < manager->GetEnemyMax(); ++no) keep(manager->GetChar(no, false));
    // With no figure in view there is nothing to keep clear, so the default gap and position stay
    // and the panels are not added.
    if (sight.kept.empty()) return sight;
    // The beach leaves a narrow band between their feet and the battle's ribbon.
    sight.gap = BattleWordGap;
    sight.isCentredBelow = true;
    const Below canvas(CanvasName);
    for (const char* part :
         {"area_name", "gauge_base", "treasure_panel", "BTN_option", "battle_message", "command_cansel", "stock_item"})
        sight.Avoid(GetGameObject(part, canvas).Get());
    // The party's and the foes' cards, on their own canvas.
    const Below icons("CV_unit_icons");
    for (const char* part : {"icons_L", "icons_R"}) sight.Avoid(GetGameObject(part, icons).Get());
    return sight;
}

void ExploreMenu::InitExploreObject() {
    auto& menu = ExpMenuInfo();
    const Below canvas(CanvasName);
    menu.obj_msg = GetGameObject("battle_message", canvas);
    menu.text_msg = GetTextComponent("TX_battleMessage", "battle_message", canvas);
    menu.text_area_num = GetTextComponent("TX_areaNum", canvas);
    menu.slider_p_gauge = GetSliderComponent("p_gauge", canvas);
    menu.obj_piyol = GetGameObject("IMG_piyol", "p_gauge", canvas);
    menu.btn_menu.clear();
    // A button is made even for the empty name at 0, so that the list's index remains the set
    // number.
    for (const char* name : btnBaseName) {
        const auto button = Make<MenuAnimButton>();
        if (*name) {
            const auto top = GetGameObject(name, canvas);
            button->SetItem(top, top ? top->GetComponent<Animator>() : nullptr);
            // Sets 3 and 4 are wired with a cheer button; a set without one skips this block and
            // gets no countdown text.
            if (const auto yell = top ? top->Find("BTN_support") : nullptr) {
                const auto text = yell->Find<Text>("TXM_turn");
                button->InitYellText(yell->GetComponent<Button>(), text);
                // A greyed button does not run its normal handler, so the refused click is what
                // brings the tap to _SayYellWait.
                if (const auto greyYell = yell->GetComponent<Button>())
                    greyYell->onRefusedClick.Add(this, [this] { _SayYellWait(); });
                if (text) {
                    text->Owner()->SetActive(true);
                    text->SetText("");
                }
            }
        }
        button->InitBtn();
        menu.btn_menu.push_back(button);
    }
    const bool isRaid = _expEvMgr && _expEvMgr->IsRaid();
    const Below command(PartsBattleComamnd);
    menu.funBtn_Omakase->Setup(GetGameObject("command_omakase", command), isRaid);
    menu.funBtn_Omakase->SetOnObj(GetGameObject("BTN_omakase_in", "command_omakase", command));
    menu.funBtn_Omakase->SetOffObj(GetGameObject("BTN_omakase_out", "command_omakase", command));
    if (_expEvMgr)
        menu.funBtn_Omakase->SetPremiumButtons(GetGameObject("command_omakase_set_00", command),
                                               _expEvMgr->BtlInfo()->Omakase);
    menu.funBtn_Auto->Setup(GetGameObject("command_auto", command), false);
    menu.funBtn_Auto->SetOnObj(GetGameObject("BTN_auto_in", "command_auto", command));
    menu.funBtn_Auto->SetOffObj(GetGameObject("BTN_auto_out", "command_auto", command));
    menu.funBtn_non->Setup(GetGameObject("command_non", command), false);
    menu.pushBtnTop = GetGameObject(PartsSelectBtnTop, command);
    menu.pushBtn.clear();
    for (const char* name : SelectBtn) menu.pushBtn.push_back(GetGameObject(name, PartsSelectBtnTop, command));
    menu.obj_otakaraTop = GetGameObject("otakaraa", canvas);
    menu.obj_battleTurn = GetGameObject("turn", canvas);
    menu.obj_turnText = GetTextComponent("TXM_turn_num", "turn", canvas);
    menu.obj_OenTurnTop = GetGameObject("oen_turn", command);
    menu.obj_OenTurnMark = GetGameObject("oen_mark", "oen_turn", command);
    menu.obj_OenTurnBg = GetGameObject("bg", "oen_turn", command);
    menu.text_OenTurn = GetTextComponent("TX_turn", "oen_turn", command);
    menu.obj_useItemTop = GetGameObject("stock_item", command);
    menu.img_useItemThum = GetRawImageComponent("RIMG_item", "stock_item", command);
    menu.text_useItemNum = GetTextComponent("TXM_num", "stock_item", command);
}

// Gives null for a number outside the list as well as for a set whose object was not found;
// callers treat both the same way.
Handle<SceneObject> ExploreMenu::_SetBtnObject(int menuNo) const {
    const auto& buttons = ExpMenuInfo().btn_menu;
    return menuNo >= 0 && menuNo < CountOf(buttons) ? buttons[menuNo]->TopObj() : nullptr;
}

void ExploreMenu::SetPushCommandBtn(int menuNo, std::string_view btnName, int pushNo, Callback<void(int)> handler) {
    const auto top = _SetBtnObject(menuNo);
    const auto button = top ? top->Find(btnName) : nullptr;
    // A button missing from the scene is left unwired without any error.
    if (!button) return;
    const Handle<SceneObject> pressed = button;
    SetPushButon(
        btnName,
        [this, handler, menuNo, pressed, pushNo] {
            // The command runs first with its set number, and the press mark is started afterwards
            // as a separate routine, so the handler does not wait for the mark's second to pass.
            handler(menuNo);
            StartRoutine(this, ClearInvisibleBtn(pressed, pushNo));
        },
        Below(top));
}

Routine ExploreMenu::ClearInvisibleBtn(Handle<SceneObject> obj, int pushNo) {
    auto& menu = ExpMenuInfo();
    // Shows the one mark that belongs to the press: a pushNo of 6 turns on set_02_attack and turns
    // off the other eleven. The real button is hidden meanwhile and returns when the mark goes.
    // The wait is in unscaled time, so high speed does not shorten it.
    for (int i = 0; i < CountOf(menu.pushBtn); ++i) SetActive(menu.pushBtn[i], i == pushNo);
    SetActive(obj, false);
    SetActive(menu.pushBtnTop, true);
    co_await UnscaledSeconds(PressMarkSeconds);
    SetActive(obj, true);
    SetActive(menu.pushBtnTop, false);
}

// ---- Command sets

void ExploreMenu::InitBtnMenu() {
    auto& menu = ExpMenuInfo();
    // Starts at 1 because entry 0 of the list has no object.
    for (int set = 1; set <= 5; ++set) SetActive(_SetBtnObject(set), false);
    SetActive(menu.funBtn_non->TopObj(), false);
    SetActive(menu.funBtn_Auto->TopObj(), false);
    SetActive(menu.funBtn_Omakase->TopObj(), false);
    if (_expEvMgr && _expEvMgr->IsRaid()) SetOmakaseBtn(false);
}

void ExploreMenu::InitOmakaseBtn() {
    auto& menu = ExpMenuInfo();
    SetActive(menu.funBtn_Omakase->TopObj(), false);
    SetActive(menu.funBtn_Auto->TopObj(), false);
}

void ExploreMenu::OpenBtnMenu(int menuNo, bool display, bool noWait) {
    if (menuNo < 1 || menuNo > 5 || CheckMenuUpdateEnd()) return;
    // The open set goes first. Closing it resets the set number to 0 and disables the commands,
    // and showing the new one then sets both again; in the other order the new set would be left
    // disabled.
    if (display) CloseNowBtnMenu();
    SetBtnAnim(menuNo, display, noWait);
}

void ExploreMenu::CloseNowBtnMenu() {
    const int now = MenuSystem()->NowMenuBtnNo;
    if (now >= 1 && now <= 5) SetBtnAnim(now, false);
}

void ExploreMenu::SetBtnAnim(int menuNo, bool display, bool) {
    if (menuNo == 0) return;
    // The battle's commands coming back end a message that waited for them.
    if (menuNo == 3 && display) MenuMessage()->WaitFlg = false;
    // A choice made on what was met ends the word that named it.
    if (menuNo == 2 && !display) MenuMessage()->WaitFlg = false;
    // The swap from 3 to 4 happens only on showing. NowMenuBtnNo then holds 4, so CloseNowBtnMenu
    // later passes 4 and closes the set that is really open.
    const int set = CheckCommand_Hokaku(menuNo, display);
    CheckCommand_Yell(set, display);
    // Commands are accepted only while a set is shown. Closing one makes CheckBtnActive false
    // until the next opens.
    MenuSystem()->IsMenuBtnEnable = display;
    ExpMenuInfo().btn_menu.at(set)->SetTrigger(display);
    // Set 5 is the cancel button during item use and turns the auto buttons off. The other sets
    // bring back whichever auto button applies.
    if (set == 5) {
        SetBtnBaseAll(5, display);
    } else {
        SetBtnBase_non(set, display);
        StartOmakaseBtn(display, _expEvMgr && _expEvMgr->IsRaid());
        StartAutoBtn(set, display);
    }
    MenuSystem()->NowMenuBtnNo = display ? set : 0;
}

int ExploreMenu::CheckCommand_Hokaku(int menuNo, bool display) {
    if (menuNo != 3 || !display || !_expEvMgr) return menuNo;
    // Asked each time set 3 is to be shown, so the capture set appears as soon as the action
    // allows it, along with the message that announces it.
    if (!_expEvMgr->GetActionExplore()->IsBattleCapture()) return menuNo;
    SetCaptureMessage();
    return 4;
}

void ExploreMenu::CheckCommand_Yell(int set, bool display) {
    auto& buttons = ExpMenuInfo().btn_menu;
    // On closing, both battle sets lose their countdown text, whichever one was open.
    if (!display) {
        buttons.at(3)->ClearYellText();
        buttons.at(4)->ClearYellText();
        return;
    }
    if (set != 3 && set != 4) return;
    _SetYellButtons();
}

void ExploreMenu::_SetYellButtons() {
    auto& buttons = ExpMenuInfo().btn_menu;
    const auto action = _expEvMgr->GetActionExplore();
    // Sets 3 and 4 are always given the same state, so switching between them cannot show a stale
    // cheer button.
    if (action->IsUseableBattleYell()) {
        buttons.at(3)->SetYellBtnOn();
        buttons.at(4)->SetYellBtnOn();
        return;
    }
    const int wait = action->yellNecessariesTurn();
    // A wait below 1 leaves the grey button without text; a wait of 6 puts 6 in place of #num#.
    const std::string text = wait < 1 ? std::string() : ReplaceTextNum(Localize("あと\n#num# ターン"), wait);
    buttons.at(3)->SetYellBtnOff(text);
    buttons.at(4)->SetYellBtnOff(text);
}

void ExploreMenu::SetBtnBaseAll(int menuNo, bool display) {
    if (menuNo != 5) return;
    if (display) {
        // The flag makes this happen once per item use. If ItemUseOn has already set it, showing
        // set 5 leaves the auto buttons as they are.
        if (!isItemUse) {
            EndOmakaseBtn();
            AutoBtnOff();
            isItemUse = true;
        }
    } else {
        isItemUse = false;
    }
}

void ExploreMenu::SetBtnBase_non(int set, bool isDisp) {
    if (set == 3 || set == 4 || !_expEvMgr) return;
    // Used by sets 1 and 2 when full auto-play cannot be used. Set 5 never gets here, as
    // SetBtnAnim sends it to SetBtnBaseAll.
    if (!_expEvMgr->BtlInfo()->Omakase->IsUseOK()) ExpMenuInfo().funBtn_non->SetTrigger(isDisp);
}

bool ExploreMenu::CheckBattleCommandInputNow() const {
    const int now = MenuSystem()->NowMenuBtnNo;
    return now == 3 || now == 4;
}

bool ExploreMenu::CheckBtnActive() const {
    // Testing the manager first matters: a true result also tells the caller that _expEvMgr is not
    // null.
    return _expEvMgr && !_expEvMgr->CheckModalOpen() && MenuSystem()->IsMenuBtnEnable;
}

Handle<SceneObject> ExploreMenu::GoButton() const {
    const auto top = _SetBtnObject(1);
    return top ? top->Find("BTN_go") : nullptr;
}

// A false result guarantees a manager, since CheckBtnActive requires one. The handlers use
// _expEvMgr without a further test on the strength of this, so each has to call it first.
bool ExploreMenu::_IsCommandRefused() const { return CheckMenuUpdateEnd() || !CheckBtnActive(); }

// ---- Handlers

void ExploreMenu::BtnFuncGO() {
    if (_IsCommandRefused()) return;
    GameManager::PlaySE_OK();
    // Cleared at once, before the request goes out, so that a second tap is refused even if the
    // set is still closing. The other command handlers do the same.
    MenuSystem()->IsMenuBtnEnable = false;
    // Started on the manager and not on the menu, as it is the manager's routine.
    StartRoutine(_expEvMgr, _expEvMgr->LoadNextEventData());
    CloseNowBtnMenu();
}

void ExploreMenu::BtnFuncAproach() {
    if (_IsCommandRefused()) return;
    GameManager::PlaySE_OK();
    MenuSystem()->IsMenuBtnEnable = false;
    _expEvMgr->CallBattleAproch();
    CloseNowBtnMenu();
}

void ExploreMenu::BtnFuncDodge() {
    if (_IsCommandRefused()) return;
    GameManager::PlaySE_OK();
    MenuSystem()->IsMenuBtnEnable = false;
    _expEvMgr->CallBattleAvoid();
    CloseNowBtnMenu();
}

void ExploreMenu::BtnFuncAttack() {
    if (_IsCommandRefused()) return;
    GameManager::PlaySE_OK();
    MenuSystem()->IsMenuBtnEnable = false;
    CloseNowBtnMenu();
    _expEvMgr->SetExploreQueue_BattleAttack();
}

// The grey Cheer says when it comes back, where its "Wait 6 turns" took the tap in silence.
void ExploreMenu::_SayYellWait() {
    // Speaks only while set 3 or 4 is open; at other times the countdown has no meaning for the
    // player.
    if (_IsCommandRefused() || !CheckBattleCommandInputNow()) return;
    const int wait = _expEvMgr->GetActionExplore()->yellNecessariesTurn();
    // Nothing to announce when no turns are left to wait.
    if (wait < 1) return;
    GameManager::PlaySE(MrlSE::se0003);
    _expEvMgr->SetMenuEventMessage(ReplaceTextNum(_expEvMgr->GetGameText(TextLabel::EPTEXT_YELL_WAIT), wait), 3);
}

void ExploreMenu::BtnFuncYell() {
    if (_IsCommandRefused()) return;
    // A cheer that is not ready leaves the set open and the commands enabled, so another one can
    // be chosen straight away.
    if (!_expEvMgr->GetActionExplore()->IsUseableBattleYell()) {
        SetPushEnable(true);
        return;
    }
    GameManager::PlaySE_OK();
    MenuSystem()->IsMenuBtnEnable = false;
    CloseNowBtnMenu();
    _expEvMgr->SetExploreQueue_BattleYell();
}

void ExploreMenu::BtnFuncItem(int menuNo) {
    if (_IsCommandRefused()) return;
    GameManager::PlaySE_OK();
    // The callback holds the manager's handle and not the menu, and tests it when called, because
    // the list can be closed long after this method has returned.
    const Handle<ExploreEventManager> manager = _expEvMgr;
    // The list reports the set to show again; 0 once an item was chosen, whose use shows its own set.
    _expEvMgr->OpenExploreItemUseModal(
        [manager](int menuType) {
            if (manager) manager->CloseExploreItemUseModal(menuType);
        },
        ToInt(GetItemListType.at(menuNo)), menuNo, 0);
    CloseNowBtnMenu();
}

void ExploreMenu::BtnFuncCapture() {
    if (_IsCommandRefused()) return;
    GameManager::PlaySE_OK();
    // The close button reports 4, which brings the capture set back; a chosen net reports 0, and its throw
    // shows what follows.
    _expEvMgr->OpenExploreItemUseModal(
        [self = Handle<ExploreMenu>(this)](int rtnFlg) {
            if (self) self->EnfFunc_HokakuItemListClose(rtnFlg);
        },
        ToInt(GetWarehouseItemListType::Capture), 3, 4);
    CloseNowBtnMenu();
}

// A result of 4 means closed without a choice, and asks for set 4 again. Any other result only
// closes the modal and leaves the next set to the throw.
void ExploreMenu::EnfFunc_HokakuItemListClose(int rtnFlg) {
    if (!_expEvMgr) return;
    if (rtnFlg == 4)
        _expEvMgr->CloseExploreItemUseModal(4);
    else
        _expEvMgr->CloseModal();
}

void ExploreMenu::BtnFuncItemCansel() {
    GameManager::PlaySE_Cansel();
    StartRoutine(this, ConnectFunc_ItemUseCansel());
}

Routine ExploreMenu::ConnectFunc_ItemUseCansel() {
    const Handle<ExploreEventManager> manager = _expEvMgr;
    if (!manager) co_return;
    // The handle is tested again after this wait, since the manager may have been destroyed
    // meanwhile.
    co_await manager->CallUseItemEnd();
    if (manager) manager->ClearItemUseMode(true);
}

void ExploreMenu::BtnFuncOption() {
    if (CheckMenuUpdateEnd()) return;
    // In a raid the commands are the raid menu's, so its state is what lets the options open.
    const auto raidMenu = _expEvMgr && _expEvMgr->IsRaid() ? ExploreRaidMenu::GetRaidMenu() : nullptr;
    // This test also covers a missing manager: CheckBtnActive is then false and raidMenu null, so
    // the call below is never reached without one.
    if (!CheckBtnActive() && !(raidMenu && raidMenu->CheckBtnActive())) return;
    GameManager::PlaySE_OK();
    _expEvMgr->OpenExploreOption();
}

void ExploreMenu::BtnFuncGetItem(int) {
    // The treasure dialog stays shut once clear mode is on, during auto-play and while another
    // modal is open.
    if (CheckMenuUpdateEnd() || ChecklearMode() || !_expEvMgr) return;
    if (_expEvMgr->BtlInfo()->IsOmakaseModeOn() || _expEvMgr->CheckModalOpen()) return;
    EpModalExploreEnd::Create(_expEvMgr, 0, false);
}

// ---- Auto-play and auto-battle

bool ExploreMenu::CheckAutoModeNG(bool isOmakase) const {
    // True means refused. Full auto-play and auto-battle exclude each other through IsUseOK: when
    // it is true only the Omakase side passes, when false only the auto-battle side. Callers say
    // which side they are with isOmakase. Passing also guarantees a manager.
    if (!_expEvMgr || _expEvMgr->IsFromRaidList() || _expEvMgr->IsRaid()) return true;
    if (isOmakase != _expEvMgr->BtlInfo()->Omakase->IsUseOK()) return true;
    return CheckMenuUpdateEnd();
}

void ExploreMenu::SetOmakaseBtn(bool isActive) {
    if (CheckAutoModeNG(true)) return;
    const auto& omakase = _expEvMgr->BtlInfo()->Omakase;
    auto& button = *ExpMenuInfo().funBtn_Omakase;
    // With isActive false the button's visibility is untouched and only its on or off look is
    // brought in line with IsRunning.
    if (isActive) {
        omakase->SetBtnActive(true);
        SetActive(button.TopObj(), true);
    }
    button.IsBtnOn(omakase->IsRunning());
}

void ExploreMenu::StartOmakaseBtn(bool isDisp, bool isRaid) {
    if (isRaid || !_expEvMgr || !_expEvMgr->BtlInfo()->Omakase->IsUseOK() || !isDisp) return;
    // Turned on before SetOmakaseBtn, which then picks the look that matches the current mode.
    ExpMenuInfo().funBtn_Omakase->SetFunctionOn();
    SetOmakaseBtn(true);
}

void ExploreMenu::EndOmakaseBtn() {
    if (_expEvMgr && _expEvMgr->BtlInfo()->Omakase->IsUseOK()) ExpMenuInfo().funBtn_Omakase->SetFunctionOff();
}

bool ExploreMenu::CheckAutoOmakaseOn() {
    if (CheckAutoModeNG(true)) return false;
    const auto& omakase = _expEvMgr->BtlInfo()->Omakase;
    // Once the check is spent this answers false, so auto-play is not started a second time by
    // asking again. AutoCheckOff is called whether or not a start follows.
    if (!omakase->IsAutoCheck()) return false;
    omakase->AutoCheckOff();
    return omakase->IsAutoStart();
}

void ExploreMenu::_StartOmakase() {
    const auto& omakase = _expEvMgr->BtlInfo()->Omakase;
    omakase->On();
    // Follows On, because the button's look is read from IsRunning.
    SetOmakaseBtn(false);
    // The lambda keeps its own reference to the mode object and does not touch the menu, so it can
    // still run after the menu has gone. The half second keeps a double tap from turning the mode
    // straight off again.
    SetTimeAction([omakase] { omakase->SetBtnActive(true); }, ReenableMilliseconds);
}

void ExploreMenu::SetExporeStartOmakase() {
    // The battle variant only switches the mode on. This one also loads the next event, as there
    // is no battle under way to carry on.
    SetExporeStartOmakase_Battle();
    StartRoutine(_expEvMgr, _expEvMgr->LoadNextEventData());
}

void ExploreMenu::SetExporeStartOmakase_Battle() {
    StartOmakaseBtn(true, false);
    _StartOmakase();
    DisPlayOenTurn(true);
}

void ExploreMenu::BtnFuncOmakaseGO() {
    if (CheckAutoModeNG(true)) return;
    const auto& omakase = _expEvMgr->BtlInfo()->Omakase;
    if (!omakase->IsBtnActive()) return;
    // Starting auto-play also presses the main command of the open set: go, approach or attack.
    // This has to happen before the mode starts and the set closes, because closing disables the
    // commands and the handlers would refuse.
    if (!omakase->IsRunning()) {
        switch (MenuSystem()->NowMenuBtnNo) {
            case 1: BtnFuncGO(); break;
            case 2: BtnFuncAproach(); break;
            case 3:
            case 4: BtnFuncAttack(); break;
            case 5: {
                // Read before ClearItemUseMode, which ends the mode the number belongs to. It
                // tells which set the item use came from, so that auto-play resumes there: 3
                // attacks, 2 approaches, 1 goes on.
                const int from = _expEvMgr->GetItemUseModeNo();
                _expEvMgr->ClearItemUseMode(false);
                if (from == 3)
                    BtnFuncAttack();
                else if (from == 2)
                    BtnFuncAproach();
                else if (from == 1)
                    BtnFuncGO();
                break;
            }
            default: GameManager::PlaySE_OK(); break;
        }
        _StartOmakase();
        CloseNowBtnMenu();
        DisPlayOenTurn(true);
    }
    // Stands outside the block above, so it runs also when auto-play was already on.
    omakase->PremiumForceStopClear();
}

void ExploreMenu::BtnFuncOmakaseOff() {
    if (CheckAutoModeNG(true)) return;
    const auto& omakase = _expEvMgr->BtlInfo()->Omakase;
    // Both tests are needed: the first ignores taps in the half second after a switch, the second
    // a stop when nothing is running.
    if (!omakase->IsBtnActive() || !omakase->IsRunning()) return;
    GameManager::PlaySE_OK();
    omakase->Off();
    SetOmakaseBtn(false);
    SetTimeAction([omakase] { omakase->SetBtnActive(true); }, ReenableMilliseconds);
    DisPlayOenTurn(false);
}

void ExploreMenu::BtnFuncOmakaseEnd() {
    if (!_expEvMgr) return;
    _expEvMgr->SetOmakaseBtnActive(false);
    // Sets the mode up anew for a raid or a normal voyage, and the button is then triggered off.
    _expEvMgr->BtlInfo()->Omakase->Init(_expEvMgr->IsRaid());
    _expEvMgr->SetOmakaseBtnActive(false);
    SetDisplayOmakaseBtn(false);
}

void ExploreMenu::SetDisplayOmakaseBtn(bool isOn) { ExpMenuInfo().funBtn_Omakase->SetTrigger(isOn); }

void ExploreMenu::StartAutoBtn(int menuNo, bool isDisp) {
    // Auto-battle is offered with the two battle sets only, and only when full auto-play cannot be
    // used.
    if ((menuNo != 3 && menuNo != 4) || !isDisp || !_expEvMgr || _expEvMgr->BtlInfo()->Omakase->IsUseOK()) return;
    const auto& autoBattle = _expEvMgr->BtlInfo()->AutoBattle;
    ExpMenuInfo().funBtn_Auto->SetFunctionOn();
    autoBattle->SetBtnActive(true);
    // A mode that is already running is left alone, so each new turn's command set does not
    // restart it.
    if (!autoBattle->IsRun()) {
        autoBattle->StartMode();
        SetAutoBtn();
    }
}

void ExploreMenu::SetAutoBtn() {
    if (CheckAutoModeNG(false)) return;
    ExpMenuInfo().funBtn_Auto->IsBtnOn(_expEvMgr->BtlInfo()->AutoBattle->IsRun());
}

void ExploreMenu::AutoBtnOff() {
    // Does not go through CheckAutoModeNG, so the button can still be taken away after the menu's
    // updates have ended or in a raid.
    if (_expEvMgr && !_expEvMgr->BtlInfo()->Omakase->IsUseOK()) ExpMenuInfo().funBtn_Auto->SetFunctionOff();
}

void ExploreMenu::EndAutoBtn() {
    if (CheckAutoModeNG(false)) return;
    // Leaves the mode first and then hides its button; both are skipped when full auto-play is the
    // one in use.
    _expEvMgr->BtlInfo()->AutoBattle->ClearMode();
    AutoBtnOff();
}

void ExploreMenu::BtnFuncAutoGO() {
    if (CheckAutoModeNG(false)) return;
    const auto& autoBattle = _expEvMgr->BtlInfo()->AutoBattle;
    if (!autoBattle->IsBtnActive() || autoBattle->IsRun()) return;
    // With set 3 open the press also attacks at once. In every other state, set 4 included, it
    // only sounds and turns the mode on. The attack comes before CloseNowBtnMenu, which would make
    // it refused.
    if (MenuSystem()->NowMenuBtnNo == 3)
        BtnFuncAttack();
    else
        GameManager::PlaySE_OK();
    autoBattle->PushBtn(true);
    SetAutoBtn();
    SetTimeAction([autoBattle] { autoBattle->SetBtnActive(true); }, ReenableMilliseconds);
    CloseNowBtnMenu();
    DisPlayOenTurn(true);
}

void ExploreMenu::BtnFuncAutoOff() {
    if (CheckAutoModeNG(false)) return;
    const auto& autoBattle = _expEvMgr->BtlInfo()->AutoBattle;
    if (!autoBattle->IsBtnActive() || !autoBattle->IsRun()) return;
    GameManager::PlaySE_OK();
    // The mode is changed before SetAutoBtn, which reads IsRun to choose the button's look.
    autoBattle->PushBtn(false);
    SetAutoBtn();
    SetTimeAction([autoBattle] { autoBattle->SetBtnActive(true); }, ReenableMilliseconds);
    DisPlayOenTurn(false);
}

// ---- Messages

void ExploreMenu::SetEventMessage(const std::string& msg, bool waitflg, float time) {
    if (!_expEvMgr || _expEvMgr->IsFromRaidList() || CheckMenuUpdateEnd()) return;
    const auto& message = MenuMessage();
    // Two slides running together would pull the same panel to different places, so the older one
    // is stopped and the panel goes back to the right edge.
    if (message->EventMsgId) message->EventMsgId->Stop();
    message->WaitFlg = waitflg;
    auto& menu = ExpMenuInfo();
    SetLocalX(menu.obj_msg, MessageOutRight);
    if (menu.text_msg) menu.text_msg->SetText(msg);
    // The job is kept so that a later message, EndEventMessage or ExploreMenuStop can cut this one
    // short.
    message->EventMsgId = StartRoutine(this, ActionEventMessage(time));
}

Routine ExploreMenu::ActionEventMessage(float time) {
    const auto& message = MenuMessage();
    const auto& panel = ExpMenuInfo().obj_msg;
    // Read anew each frame, so a change of speed acts in mid-slide. A missing manager or a scale
    // of 0 counts as 1; with a step of 0 the panel would never arrive and the loop would not end.
    const auto scale = [] {
        const auto manager = ExploreManager::Instance;
        return manager && manager->TimeScale > 0 ? manager->TimeScale : 1.f;
    };
    // Slides in from 1500 to 0: 15 steps at scale 1, and 8 at scale 2, where the last step is cut
    // to stop exactly at 0. IsSkip jumps straight there. The end is tested after placing the
    // panel, so 0 is always drawn.
    for (float x = MessageOutRight;;) {
        if (message->IsSkip) x = 0;
        SetLocalX(panel, x);
        if (x <= 0) break;
        x = std::max(0.f, x - MessageStep * scale());
        co_await NextFrame();
    }
    // A waiting message ignores time and stays until someone clears WaitFlg, as SetBtnAnim does
    // when battle commands appear. Otherwise it stands for the given seconds, or half of them when
    // skipping: 3 becomes 1.5.
    if (message->WaitFlg)
        co_await Until([message] { return !message->WaitFlg; });
    else
        co_await UnscaledSeconds(message->IsSkip ? time / 2 : time);
    // Slides out to the left. With IsSkip the panel is put at -1500 and the loop ends after one
    // frame.
    for (float x = 0; x >= MessageOutLeft;) {
        if (message->IsSkip) x = MessageOutLeft;
        SetLocalX(panel, x);
        x -= MessageStep * scale();
        co_await NextFrame();
    }
    // Cleared at the end so that nobody later stops a job that has already finished.
    message->EventMsgId = nullptr;
}

Routine ExploreMenu::WaitEndEventMessage() {
    // Only lets a waiting message go and finishes at once. The slide out is done by the message's
    // own routine, so awaiting this does not wait for the panel to leave.
    MenuMessage()->WaitFlg = false;
    co_return;
}

void ExploreMenu::InitEventMessage() {
    if (_expEvMgr && _expEvMgr->IsFromRaidList()) return;
    SetLocalX(ExpMenuInfo().obj_msg, MessageOutRight);
}

void ExploreMenu::EndEventMessage() {
    const auto& message = MenuMessage();
    // Stopping the routine would leave the panel where it stood, so it is moved off to the left by
    // hand. WaitFlg is cleared too, or the message would still count as held.
    if (message->EventMsgId) message->EventMsgId->Stop();
    message->EventMsgId = nullptr;
    message->WaitFlg = false;
    SetLocalX(ExpMenuInfo().obj_msg, MessageOutLeft);
}

void ExploreMenu::SetCaptureMessage() {
    if (_expEvMgr) _expEvMgr->SetMenuEventMessage(_expEvMgr->GetGameText(TextLabel::EPTEXT_BATTLE_CAPTURE_OK), 1.6f);
}

// ---- Event gauge

bool ExploreMenu::_IsShowing() const { return _expEvMgr && !_expEvMgr->IsFromRaidList() && !CheckMenuUpdateEnd(); }

void ExploreMenu::InitEventGauge(int StartEvNo) {
    if (!_IsShowing()) return;
    const auto& area = MenuAreaData();
    area->EventNow = StartEvNo;
    // One more than the number of events, which leaves a last stretch after the final event and
    // keeps the division below from being by 0 when there are no events.
    area->EventMax = _expEvMgr->GetActionExplore()->GetEventNum() + 1;
    auto& menu = ExpMenuInfo();
    SetGauge(menu.slider_p_gauge, static_cast<float>(area->EventNow), static_cast<float>(area->EventMax));
    // Whole pixels, rounded down. With 4 events EventMax is 5 and the step 44, so event 2 puts the
    // marker at 88 - 220 = -132. With 6 events the step is 31, and the marker ends at -3, not 0.
    const int step = static_cast<int>(GaugeWidth / static_cast<float>(area->EventMax));
    SetLocalX(menu.obj_piyol,
              area->EventNow == 0 ? GaugeStart : static_cast<float>(step * area->EventNow) + GaugeStart);
}

void ExploreMenu::EventGaugePuls() {
    if (!_IsShowing()) return;
    const auto& area = MenuAreaData();
    // Capped, so extra calls at the end cannot push the marker past the gauge.
    area->EventNow = std::min(area->EventNow + 1, area->EventMax);
    SetEventGauge();
}

void ExploreMenu::SetEventGauge() {
    if (!_IsShowing()) return;
    const auto& area = MenuAreaData();
    auto& menu = ExpMenuInfo();
    SetGauge(menu.slider_p_gauge, static_cast<float>(area->EventNow), static_cast<float>(area->EventMax));
    // At 0 there is no earlier position to walk from, so the marker is simply placed. Otherwise
    // the slider jumps to its value while the marker walks after it.
    if (area->EventNow == 0) {
        SetLocalX(menu.obj_piyol, GaugeStart);
        return;
    }
    MenuMessage()->EventGaugeId = StartRoutine(this, ActionEventGauge());
}

Routine ExploreMenu::ActionEventGauge() {
    const auto& area = MenuAreaData();
    const int step = area->EventMax > 0 ? static_cast<int>(GaugeWidth / static_cast<float>(area->EventMax)) : 0;
    // Walks one pixel per frame from the previous event's position to the current one. With a step
    // of 44 and EventNow 2 it goes from -176 to -132. EventNow has to be at least 1, which
    // SetEventGauge makes sure of.
    for (int count = 0; count <= step; ++count) {
        SetLocalX(ExpMenuInfo().obj_piyol, static_cast<float>(count + step * (area->EventNow - 1)) + GaugeStart);
        co_await NextFrame();
    }
    MenuMessage()->EventGaugeId = nullptr;
}

void ExploreMenu::ClearEventGauge() {
    // Resets the count and the marker but not the slider, which InitEventGauge redraws.
    MenuAreaData()->EventNow = 0;
    SetLocalX(ExpMenuInfo().obj_piyol, GaugeStart);
}

// ---- Check point, area and island

void ExploreMenu::InitCheckPointInfo() {
    if (!_expEvMgr || _expEvMgr->IsFromRaidList()) return;
    const auto progress = _expEvMgr->GetUserExplore();
    const auto& area = MenuAreaData();
    Ref<Master::CheckPoint> checkPoint;
    // Narrows down from ocean to island to check point. Ids are looked up within the level above,
    // and a miss at any level leaves checkPoint null.
    if (const auto ocean = GameManager::MasterData->Explores->GetOcean(progress->oceanId))
        if (const auto island = Master::Lookup::First(ocean->Islands, &Master::Island::islandId, progress->islandId))
            checkPoint =
                Master::Lookup::First(island->CheckPoints, &Master::CheckPoint::checkpointId, progress->checkPointId);
    // An empty record stands in for one that was not found, so the code below can read its name
    // and areas without null tests.
    area->CheckPointData = checkPoint ? checkPoint : Make<Master::CheckPoint>();
    // Has to be set before SetTextAreaInfo, which prints it as the total.
    area->AreaMax = CountOf(area->CheckPointData->Areas);
    SetTextMesh("TX_areaName", area->CheckPointData->name);
    SetTextAreaInfo();
    SetOtakaraIcon();
    SetOtakaraCount(0);
    InitEventGauge(0);
}

void ExploreMenu::SetTextAreaInfo() {
    if (!_IsShowing()) return;
    const auto& area = MenuAreaData();
    area->AreaNow = _expEvMgr->GetEnteringAreaOrder();
    // The director holds the explore's texts.
    SetTextMesh("TX_area", _expEvMgr->GetGameText(TextLabel::EPTEXT_MENU_AREA_CAPTION));
    if (const auto& text = ExpMenuInfo().text_area_num) {
        // Two replacements fill one text: with AreaNow 2 and AreaMax 5, #now# becomes 2 and #max#
        // becomes 5.
        const std::string now = ReplaceText(_expEvMgr->GetGameText(TextLabel::EPTEXT_MENU_AREA_NUM),
                                            std::to_string(area->AreaNow), "#now#");
        text->SetText(ReplaceText(now, std::to_string(area->AreaMax), "#max#"));
    }
    // Each area counts its events from the start, so a change of area puts the gauge back to 0.
    InitEventGauge(0);
}

Routine ExploreMenu::ChangeIslandIcon() {
    const auto loader = GameManager::Loader();
    const auto operation = loader->LoadResource(AssetBundle_IconImg, true);
    co_await operation;
    // The manager is tested again because it may have gone during the load.
    if (operation && _expEvMgr) {
        const auto& info = _expEvMgr->BtlInfo();
        const auto progress = _expEvMgr->GetUserExplore();
        if (const auto sprite =
                GetCheckPointBgSprite(operation, progress->oceanId, progress->islandId, info->CheckPointId, true))
            if (const auto image = GetPart<Image>("IMG_symbol", "area_name", Below(CanvasName))) image->sprite = sprite;
    }
    // Reached whether or not the sprite was found, so every load above is matched by an unload.
    loader->UnloadResource(AssetBundle_IconImg);
}

// ---- Treasures

void ExploreMenu::SetOtakaraIcon() {
    if (!_IsShowing()) return;
    auto& menu = ExpMenuInfo();
    menu.isTreasureFlgs.clear();
    menu.obj_OpenTreasure.clear();
    menu.obj_CloseTreasure.clear();
    const auto& flags = _expEvMgr->GetUserExplore()->isTreasureFlgs;
    for (int i = 0; i < CountOf(PartsNameOtakara); ++i) {
        const auto icon = GetGameObjectAndActive(PartsNameOtakara[i]);
        // A flag list shorter than the three icons counts the rest as not secured.
        const bool isSecured = i < CountOf(flags) && flags[i];
        const auto open = icon ? icon->Find("IMG_otakara_open") : nullptr;
        const auto close = icon ? icon->Find("IMG_otakara_close") : nullptr;
        SetActive(open, isSecured);
        // The closed chest stands for a treasure carried on this voyage, so every icon starts
        // without it. UpdateOtakaraIcon turns it on later.
        SetActive(close, false);
        menu.isTreasureFlgs.push_back(isSecured);
        menu.obj_OpenTreasure.push_back(open);
        menu.obj_CloseTreasure.push_back(close);
    }
}

void ExploreMenu::UpdateOtakaraIcon() {
    if (!_IsShowing()) return;
    const auto& info = _expEvMgr->BtlInfo();
    const auto ocean = GameManager::MasterData->Explores->GetOcean(info->OceanId);
    const auto island =
        ocean ? Master::Lookup::First(ocean->Islands, &Master::Island::islandId, info->IslandId) : nullptr;
    // Unknown ids leave the icons as they are.
    if (!island) return;
    auto& menu = ExpMenuInfo();
    const auto& found = _expEvMgr->GetItemManager()->GetItemList();
    // Stops at the shorter list, so an island with fewer treasures than icons is no problem.
    // Treasures are matched by value against the gathered items. Icons are only ever switched on
    // here; SetOtakaraIcon is what resets them.
    for (int i = 0; i < CountOf(menu.isTreasureFlgs) && i < CountOf(island->TreasureItems); ++i) {
        if (menu.isTreasureFlgs[i]) continue;
        const int wanted = island->TreasureItems[i]->value;
        if (std::ranges::any_of(found, [wanted](const auto& item) { return item->value == wanted; })) {
            SetActive(menu.obj_OpenTreasure[i], false);
            SetActive(menu.obj_CloseTreasure[i], true);
        }
    }
}

void ExploreMenu::SetOtakaraCount(int count) {
    if (!_IsShowing()) return;
    SetTextMesh("TXM_getNum", std::to_string(count));
}

// ---- Party and battle

void ExploreMenu::InitPartyInfo() {
    // In a raid the party icons are hidden here.
    if (_expEvMgr && _expEvMgr->IsRaid()) OtomoIconOff();
}

void ExploreMenu::UpdatePartyInfo() {
    if (!_IsShowing() || _expEvMgr->IsRaid()) return;
    // The units refresh their own icons once they are drawn.
}

void ExploreMenu::OtomoIconOff() {
    for (const char* name : ExploreEventManager::PartsOtmoIcon) SetActiveObject(name, false, Below(Owner()));
}

void ExploreMenu::EnemyInconOff() {
    for (const char* name : ExploreEventManager::PartsEnemyIcon) SetActiveObject(name, false, Below(Owner()));
}

void ExploreMenu::CharIconOff() {
    OtomoIconOff();
    EnemyInconOff();
}

void ExploreMenu::SetBattleTurn(int turn) {
    auto& menu = ExpMenuInfo();
    // A turn below 1 means no battle: the treasure panel returns and the counter goes. Otherwise
    // the two swap, and the number shown stops at 99, so turn 120 reads 99.
    if (turn < 1) {
        SetActive(menu.obj_otakaraTop, true);
        SetActive(menu.obj_battleTurn, false);
        if (menu.obj_turnText) menu.obj_turnText->SetText("");
    } else {
        SetActive(menu.obj_otakaraTop, false);
        SetActive(menu.obj_battleTurn, true);
        if (menu.obj_turnText) menu.obj_turnText->SetText(std::to_string(std::min(turn, 99)));
    }
    SetOenTurnText();
}

void ExploreMenu::SetOenTurnText() {
    if (!_expEvMgr) return;
    auto& menu = ExpMenuInfo();
    const auto action = _expEvMgr->GetActionExplore();
    // A cheer that is ready clears the countdown in both battle sets and on the separate display.
    // Otherwise all of them are filled from the same wait, so they cannot disagree.
    if (action->IsUseableBattleYell()) {
        menu.btn_menu.at(3)->ClearYellText();
        menu.btn_menu.at(4)->ClearYellText();
        if (menu.text_OenTurn) menu.text_OenTurn->SetText("");
        SetActive(menu.obj_OenTurnMark, false);
        SetActive(menu.obj_OenTurnBg, false);
        return;
    }
    _SetYellButtons();
    const int wait = action->yellNecessariesTurn();
    if (menu.text_OenTurn) menu.text_OenTurn->SetText(ReplaceTextNum(Localize("あと#num# ターン"), wait));
    SetActive(menu.obj_OenTurnMark, true);
    SetActive(menu.obj_OenTurnBg, true);
}

void ExploreMenu::OenTurnDsp(bool isOn) {
    auto& menu = ExpMenuInfo();
    // Stored even when nothing is shown now, because starting auto-play or auto-battle later calls
    // DisPlayOenTurn, which reads it.
    menu.IsOenTurnDsp = isOn;
    const auto& info = _expEvMgr->BtlInfo();
    // Switching off always takes effect at once. Switching on shows the countdown only in an
    // automatic mode; in manual play the cheer button carries it.
    if (!isOn || info->IsOmakaseModeOn() || info->IsBattleAuto()) DisPlayOenTurn(isOn);
}

void ExploreMenu::DisPlayOenTurn(bool isOn) {
    auto& menu = ExpMenuInfo();
    SetActive(menu.obj_OenTurnTop, isOn && menu.IsOenTurnDsp);
    // The text is refreshed on hiding too, which keeps the command sets' buttons up to date.
    SetOenTurnText();
}

bool ExploreMenu::CheckBattleNow() const {
    const auto& turn = ExpMenuInfo().obj_battleTurn;
    // The turn counter's own active switch serves as the battle flag, so this is right only as
    // long as SetBattleTurn is the one that changes it.
    return turn && turn->IsActiveSelf();
}

// ---- Item use

void ExploreMenu::UpdateUseItemThumnail(const Ref<UserFarmItem>& itemData, int useCnt) {
    auto& menu = ExpMenuInfo();
    // Checked before anything is shown, so the panel never appears with only part of its content.
    if (!menu.obj_useItemTop || !menu.img_useItemThum || !menu.text_useItemNum || !itemData) return;
    SetActive(menu.obj_useItemTop, true);
    SetThumnailImage(menu.img_useItemThum, itemData->farmItemId);
    // Shows what will be left: 5 held with 2 in use reads x3.
    menu.text_useItemNum->SetText(ReplaceTextNum(Localize("x#num#"), itemData->quantity - useCnt));
}

void ExploreMenu::UseItemThumnailOFF() { SetActive(ExpMenuInfo().obj_useItemTop, false); }

// Both return true only if the call changed the state, so a second ItemUseOn in a row gives false.
// Callers can use this to act once.
bool ExploreMenu::ItemUseOn() { return !std::exchange(isItemUse, true); }
bool ExploreMenu::ItemUseOff() { return std::exchange(isItemUse, false); }

// ---- Clear mode

void ExploreMenu::ClearModeOn() {
    // Set before the dialog is destroyed; from here on BtnFuncGetItem refuses to open it again.
    MenuSystem()->IsClearMode = true;
    EpModalExploreEnd::DestroyModal();
}

}  // namespace MrlApp::Scenes::Explore
