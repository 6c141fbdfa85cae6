/*
 * Shows the worn accessories in slots and carries a tap on one through to a finished change. The
 * first successful opening reads the equipment and builds two pages, which fill the same scene
 * objects, so one page has to go off before the other comes on. A tap opens the picker; its answer
 * becomes an AccessoryChange, which may send the player to the farm before it makes the request. A
 * finished change, or a timed accessory running out, leads to UpdateEquip, which reads again and
 * redraws the current page.
 */
#include "myhome/equip/MyHomeContentEquip.h"

#include "common/Localize.h"
#include "core/ClickEvents.h"
#include "core/dialogs/ModalCommon.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmLevel.h"
#include "data/master/GameMasterData.h"
#include "data/master/ItemFunction.h"
#include "data/rules/AccessoryOverlap.h"
#include "data/rules/Utility.h"
#include "data/user/UserAccessory.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserProfile.h"
#include "farm/Farm.h"
#include "myhome/Conf.h"
#include "myhome/ModalAccessories.h"
#include "myhome/ModalAccessoryInfo.h"
#include "myhome/equip/AccessoryChange.h"
#include "platform/input/Gestures.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"
#include "texts/Myhome.h"

namespace MrlApp::Scenes::MyHome {

using Parts::ActionMyHome;
using Parts::MyHome::AccessorySlotType;
using Parts::UI::ModalCommon;

REGISTER_COMPONENT(MyHomeContentEquip);

namespace {

constexpr int DialogOrder = UISortOrder::MainMenuOnModal;

std::string CommonText(int id) { return GameManager::GameText->GetText(TextLabel::FILE_COMMON, id); }

}  // namespace

// ---- A slot

MyHomeEquipItemSlot::MyHomeEquipItemSlot(MyHomeEquipCategoryPage& page, int slotNo, Handle<SceneObject> item,
                                         Handle<SceneObject> empty, Handle<SceneObject> lock)
    : SlotNo(slotNo), ItemGO(std::move(item)), EmptyGO(std::move(empty)), LockGO(std::move(lock)), ParentPage(page) {
    for (const auto& go : {ItemGO, EmptyGO, LockGO}) {
        if (go) go->SetActive(false);
    }
}

std::string MyHomeEquipItemSlot::LockText(int lv) {
    return Strings::Replace(Localize("牧場Lv.#num#\nで解放"), "#num#", std::to_string(lv));
}

void MyHomeEquipItemSlot::SetEquip(const Ref<UserAccessory>& accessory) {
    // Has to come first: it clears _userAccessory and ends the jobs that belong to the accessory
    // shown before.
    Reset();
    _userAccessory = accessory;
    Type = SlotType::Equip;
    auto& scene = ParentPage.ParentContent.Scene();
    const bool isExpiring = ModalAccessoryInfo::DrawAccessoryInfo(ItemGO, accessory, scene.Thumbnail());
    if (isExpiring) {
        _textLimitTimer = ItemGO->Find<Text>("Erase_limit/TX_time");
        _timerJob =
            ParentPage.ParentContent.RegistEveryTimer(ItemGO, Bind(this, &MyHomeEquipItemSlot::_UpdateLimitTimer));
        _UpdateLimitTimer();
    }
    _gestureLongPress = ItemGO->GetOrAddComponent<LongPressGesture>();
    // The accessory is captured by value, not read through the slot, so the dialog shows what was
    // worn when this handler was added.
    _longPressJob = _gestureLongPress->onLongPressed.Add(ItemGO, [accessory, thumbnails = scene.Thumbnail()] {
        ModalAccessoryInfo::Create(accessory, thumbnails, {}, DialogOrder);
    });
    RegistClick(ItemGO);
    UpdateSlotVisible();
}

void MyHomeEquipItemSlot::SetEmpy() {
    Reset();
    Type = SlotType::Empty;
    const bool isOtomo = ParentPage.CategoryType == MyHomeEquipCategoryPage::Type::Otomo;
    if (const auto message = EmptyGO->Find<Text>("TX_message")) {
        message->SetText(ParentPage.ParentContent.Scene().GetText(
            isOtomo ? TextLabel::MYHOME_ACCESSORY_EX_CHOOSE_MESSAGE : TextLabel::MYHOME_ACCESSORY_CHOOSE_MESSAGE));
    }
    RegistClick(EmptyGO);
    UpdateSlotVisible();
}

// Adds no click, and Reset has removed the earlier ones, so a tap on a locked slot opens nothing.
void MyHomeEquipItemSlot::SetLock(int lv) {
    Reset();
    Type = SlotType::Lock;
    if (const auto message = LockGO->Find<Text>("TX_message")) message->SetText(LockText(lv));
    UpdateSlotVisible();
}

void MyHomeEquipItemSlot::SetNone() {
    Reset();
    Type = SlotType::None;
    UpdateSlotVisible();
}

// Leaves _isEndModal and the picker's results alone: a redraw can come while
// _OnOpenAccessoriesModal is still waiting, and clearing them would lose the player's answer. Type
// and the visible face stay too, so the setters finish with UpdateSlotVisible.
void MyHomeEquipItemSlot::Reset() {
    StopAndClear(_timerJob);
    StopAndClear(_longPressJob);
    RemoveClick(ItemGO);
    RemoveClick(EmptyGO);
    _userAccessory = nullptr;
    _textLimitTimer = nullptr;
    _timeUpFlag = false;
}

void MyHomeEquipItemSlot::UpdateSlotVisible() {
    if (ItemGO) ItemGO->SetActive(Type == SlotType::Equip);
    if (EmptyGO) EmptyGO->SetActive(Type == SlotType::Empty);
    if (LockGO) LockGO->SetActive(Type == SlotType::Lock);
}

void MyHomeEquipItemSlot::RegistClick(const Handle<SceneObject>& go) {
    RemoveClick(go);
    const auto background = go ? go->Find<Image>("ItemBg") : nullptr;
    if (!background) return;
    ParentPage.ParentContent.Scene().ClickEvents()->AddClick(Conf::BtnLayer1, background,
                                                             Bind(this, &MyHomeEquipItemSlot::_OnOpenAccessoriesModal),
                                                             {}, {}, Parts::ClickEvents::DecideSound);
}

void MyHomeEquipItemSlot::RemoveClick(const Handle<SceneObject>& go) {
    const auto background = go ? go->Find<Image>("ItemBg") : nullptr;
    if (background) ParentPage.ParentContent.Scene().ClickEvents()->RemoveClick(Conf::BtnLayer1, background);
}

// Once expired, the equipment is read again: once for this slot, however long the reply takes.
void MyHomeEquipItemSlot::_UpdateLimitTimer() {
    if (_timeUpFlag || !_userAccessory || !_userAccessory->userFarmItem) return;
    const int remaining = Utility::CalcRemainingTime(_userAccessory->userFarmItem->expireTime);
    if (_textLimitTimer) {
        _textLimitTimer->SetText(Strings::Replace(CommonText(TextLabel::COMMON_LIMIT), "#time#",
                                                  Utility::GetRemainingTime(std::max(remaining, 0), true, 2, true)));
    }
    // At 0 the slot still counts as worn; the reread starts only below 0, while the clamp above
    // keeps the label from going negative.
    if (remaining >= 0) return;
    _timeUpFlag = true;
    ParentPage.ParentContent.UpdateEquip();
}

// Polls the flag that the dialogs' callbacks raise. Whoever opens a dialog has to lower it first:
// left up by the previous dialog, it would end this wait at once.
Routine MyHomeEquipItemSlot::_UntilModalEnds() {
    co_await Until([this] { return _isEndModal; });
}

Routine MyHomeEquipItemSlot::_dispErrorModal(Ref<UserAccessory> accessory, ResponseCode code) {
    if (code == ResponseCode::Ok) co_return;
    const std::string text = ParentPage.ParentContent.Scene().GetText(AccessoryChange::EquipErrorText(code));
    _isEndModal = false;
    ModalCommon::Create(Strings::Replace(text, "#name#", accessory ? accessory->Name() : std::string()),
                        Bind(this, [this] { _isEndModal = true; }), false, UISortOrder::Top);
    co_await _UntilModalEnds();
}

// Runs a whole change in order: picker, check of the farm, put on the farm if needed, request. The
// picker's callback only stores the pair and raises the flag; the work goes on here.
Routine MyHomeEquipItemSlot::_OnOpenAccessoriesModal() {
    _isEndModal = false;
    const bool isOtomo = ParentPage.CategoryType == MyHomeEquipCategoryPage::Type::Otomo;
    ModalAccessories::Create(nullptr, isOtomo ? ModalAccessories::SlotOtomo : ModalAccessories::SlotAccessory,
                             _userAccessory, ParentPage.Stocks(),
                             Bind(this,
                                  [this](Ref<UserAccessory> remove, Ref<UserAccessory> equip) {
                                      _removeAccessory = remove;
                                      _equipAccessory = equip;
                                      _isEndModal = true;
                                  }),
                             DialogOrder);
    co_await _UntilModalEnds();
    // The page may be rebuilt while this runs: the slot keeps what it needs.
    const Ref<MyHomeEquipItemSlot> keep(this);
    // The members are emptied as they are read, so the slot keeps no hold on the accessories of a
    // change that is over.
    const auto change = _MakeChange(std::exchange(_removeAccessory, nullptr), std::exchange(_equipAccessory, nullptr));
    if (change->IsEmpty()) co_return;
    // Tested before the screen is hidden for the put mode. Nothing has changed yet, so this way
    // out needs no reread.
    if (change->NeedsFarmPut() && !change->FarmTakesPut(PutFarms)) {
        _isEndModal = false;
        ModalCommon::Create(CommonText(TextLabel::COMMON_MODAL_CANT_RUN_MY_FARM),
                            Bind(this, [this] { _isEndModal = true; }), false, UISortOrder::Top);
        co_await _UntilModalEnds();
        co_return;
    }
    auto& content = ParentPage.ParentContent;
    const auto argument = content.Scene().SceneArgument();
    // Whatever follows a put on the farm, the slot no longer holds that item: every way out reads again.
    const ScopeExit reread([change, &content, argument] {
        if (change->IsAvatarModify) argument->IsAvatarModify = true;
        if (change->IsFarmPutDone || change->IsDone) content.UpdateEquip();
    });
    // Take a swap of A for B where A cannot be stored: A is placed on the farm, and only the
    // answer ModeEnter lets Carry go on to B. If B is then refused, IsFarmPutDone still brings the
    // reread, because A has gone. After a cancel the slot stays as drawn.
    if (change->NeedsFarmPut()) {
        co_await _PutOnFarm(change);
        if (_farmResultType != Farm::CommonModeReturnType::ModeEnter) co_return;
    }
    _endModalResult = ModalYesNoResult::None;
    co_await change->Carry();
}

Ref<AccessoryChange> MyHomeEquipItemSlot::_MakeChange(Ref<UserAccessory> remove, Ref<UserAccessory> equip) {
    auto& scene = ParentPage.ParentContent.Scene();
    const auto tell = [this](ModalYesNoResult result) {
        return Bind(this, [this, result] {
            _endModalResult = result;
            _isEndModal = true;
        });
    };
    // The worn list is copied into the struct, so a reread while dialogs are open does not touch
    // what the overlap rule compares against. SlotNo is taken as it stands now, which for the
    // companion is 0, set in OnPage.
    AccessoryChange::Screen screen{
        .action = ParentPage.ParentContent.ActionMyHome(),
        .slotType = ParentPage.CategoryType == MyHomeEquipCategoryPage::Type::Otomo ? AccessorySlotType::Otomo
                                                                                    : AccessorySlotType::Normal,
        .slotNo = SlotNo,
        .equips = ParentPage.Equips(),
        .timedQuestion = scene.GetText(TextLabel::MYHOME_ACCESSORY_CONFIRM_EQUIP_TIMECOUNT),
        .questionOrder = UISortOrder::Top,
        .refuse = Bind(this, &MyHomeEquipItemSlot::_dispErrorModal),
        .yes = tell(ModalYesNoResult::Yes),
        .no = tell(ModalYesNoResult::No),
    };
    return Make<AccessoryChange>(std::move(screen), GameManager::FarmMgr(), std::move(remove), std::move(equip));
}

// My home steps aside while the player places the item; leaving the farm's mode by the home button closes it.
Routine MyHomeEquipItemSlot::_PutOnFarm(Ref<AccessoryChange> change) {
    auto& scene = ParentPage.ParentContent.Scene();
    const auto root = scene.GO();
    root->SetActive(false);
    _isEndModal = false;
    co_await change->PutOnFarm(Farm::AccessoryPutFromType::MyHome,
                               Bind(this, [this](Farm::CommonModeReturnType result) {
                                   _farmResultType = result;
                                   _isEndModal = true;
                               }));
    // On ModeExit the root stays hidden and FarmPutDone is not called: OnHome takes over, and the
    // caller stops as well.
    if (_farmResultType == Farm::CommonModeReturnType::ModeExit) co_return co_await scene.OnHome();
    // The fade-in has to wait for the end of the farm's fade-out. FarmPutDone is kept for
    // ModeEnter, since after a cancel the item is still in its slot.
    co_await Until([] { return Farm::IsFarmFadeOutEnd(); });
    Farm::FarmFadeIn();
    root->SetActive(true);
    if (_farmResultType == Farm::CommonModeReturnType::ModeEnter) change->FarmPutDone();
}

// ---- A page

MyHomeEquipCategoryPage::MyHomeEquipCategoryPage(const Handle<MyHomeContentEquip>& parentContent, Type type)
    : MyHomeCategoryPage(parentContent, ToInt(type) + 1), CategoryType(type), ParentContent(*parentContent) {}

// The reference points into the result of the last read, which _GetMyAccessory replaces as a
// whole. Use it before the next wait, or copy the list.
const std::vector<Ref<UserAccessory>>& MyHomeEquipCategoryPage::Equips() const {
    const auto& data = *ParentContent.MyAccessoryData();
    return CategoryType == Type::Otomo ? data.otomoEquips : data.accessoryEquips;
}

const std::vector<Ref<UserAccessory>>& MyHomeEquipCategoryPage::Stocks() const {
    const auto& data = *ParentContent.MyAccessoryData();
    return CategoryType == Type::Otomo ? data.otomoStocks : data.accessoryStocks;
}

ResponseCode MyHomeEquipCategoryPage::CheckOverlapEquip(const Ref<UserAccessory>& remove,
                                                        const Ref<UserAccessory>& equip) const {
    return AccessoryOverlap::Check(remove, equip, Equips());
}

// Old slots are reset before they go, because their clicks and jobs hang on scene objects that the
// new slots take up again. Slot 0 uses item1, item_blank1 and item_lock1.
void MyHomeEquipCategoryPage::ItemSlotInit() {
    for (const auto& slot : Slots) slot->Reset();
    Slots.clear();
    const auto top = ParentContent.Owner();
    for (int i = 0; i < SlotCount; ++i) {
        Slots.push_back(Make<MyHomeEquipItemSlot>(*this, i, top->Find(fmt::format("item{}", i + 1)),
                                                  top->Find(fmt::format("item_blank{}", i + 1)),
                                                  top->Find(fmt::format("item_lock{}", i + 1))));
    }
}

Routine MyHomeEquipCategoryPage::OnPage() {
    if (!_isInitialize) ItemSlotInit();
    const auto& equips = Equips();
    if (CategoryType == Type::Accessory) {
        const int level = GameManager::UserData->Profile->level;
        const auto& levels = GameManager::MasterData->FarmLevels;
        // Without a row for the level, no slot is open.
        const auto row = levels ? levels->GetItem(level) : nullptr;
        const int open = row ? row->maxEquipSlot : 0;
        // With maxEquipSlot 1, slot 0 is open and two are locked. Slot 1 asks for the next level
        // from the player's row, and slot 2 asks from the level found for slot 1. Without a table
        // both show 0.
        int lv = row ? row->lv : level;
        for (int i = 0; i < SlotCount; ++i) {
            const auto& slot = Slots.at(i);
            if (i < open) {
                // Matched by the accessory's own number, since its place in the list says nothing
                // about the slot and entries may be null.
                const auto worn = std::ranges::find_if(equips, [i](const auto& each) { return each && each->no == i; });
                worn != equips.end() ? slot->SetEquip(*worn) : slot->SetEmpy();
            } else {
                lv = levels ? levels->GetNextAccessoryNum(lv) : 0;
                slot->SetLock(lv);
            }
        }
    } else {
        const auto worn = std::ranges::find_if(equips, [](const auto& each) { return each && each->no >= 0; });
        const auto& middle = Slots.at(1);
        worn != equips.end() ? middle->SetEquip(*worn) : middle->SetEmpy();
        // The middle slot was built with number 1, but the companion's accessory goes by number 0,
        // and _MakeChange passes SlotNo on to the request.
        middle->SetSlotNo(0);
        Slots.at(0)->SetNone();
        Slots.at(2)->SetNone();
    }
    _isInitialize = true;
    co_await NextFrame();
}

// The slots are kept but emptied, which takes their clicks and timers off the objects the other
// page uses.
void MyHomeEquipCategoryPage::OffPage() {
    for (const auto& slot : Slots) slot->SetNone();
}

// ---- The tab

Ref<ActionMyHome> MyHomeContentEquip::ActionMyHome() {
    if (!_myHomeAction) _myHomeAction = Make<Parts::ActionMyHome>(GameManager::UserData->Profile);
    return _myHomeAction;
}

Routine MyHomeContentEquip::_GetMyAccessory() {
    const auto action = ActionMyHome();
    action->GetAccessory();
    const auto operation = action->ASyncExecute();
    co_await operation;
    _myAccessoryData = ActionMyHome::GetGetAccessoryResult(operation);
}

// If the first read fails, the tab's object is not switched on and _isInitialize stays false, so
// the next opening reads again. Once it has succeeded, later openings draw from the result held.
Routine MyHomeContentEquip::OnContentEnable() {
    if (!_isInitialize) {
        _currentPage = 0;
        co_await _GetMyAccessory();
        if (!_myAccessoryData->IsOk()) co_return;
        _categoryPages.clear();
        // A page's place in _categoryPages has to equal the number of its type, because the tab
        // click hands that number to _SwitchPage as an index.
        for (const auto type : {MyHomeEquipCategoryPage::Type::Accessory, MyHomeEquipCategoryPage::Type::Otomo}) {
            const auto page = _categoryPages.emplace_back(Make<MyHomeEquipCategoryPage>(this, type));
            const int index = ToInt(type);
            page->RegistTabClick(Bind(this, [this, index]() -> Routine { return _SwitchPage(index); }));
        }
    }
    co_await _categoryPages.at(_currentPage)->On();
    _isInitialize = true;
    Owner()->SetActive(true);
}

Routine MyHomeContentEquip::OnContentDisable() {
    ClearEveryTimer();
    for (const auto& page : _categoryPages) {
        if (page->IsActive) page->Off();
    }
    Owner()->SetActive(false);
    co_await NextFrame();
}

// Switching the old page off after the new one came on would hide the new slots and remove their
// clicks.
Routine MyHomeContentEquip::_SwitchPage(int index) {
    for (const auto& page : _categoryPages) {
        if (page->IsActive) page->Off();
    }
    _currentPage = index;
    co_await _categoryPages.at(index)->On();
}

// Every page is marked, even when a read is already running, so the page not on view also builds
// new slots when next opened.
void MyHomeContentEquip::UpdateEquip() {
    for (const auto& page : _categoryPages) page->SetResetPage();
    // One read at a time: a second expiry while one runs is answered by that read.
    if (_isUpdating) return;
    StartRoutine(this, _UpdateEquip());
}

Routine MyHomeContentEquip::_UpdateEquip() {
    _isUpdating = true;
    // Lowers the flag on the early return too; left up, it would stop all later rereads.
    const ScopeExit done([this] { _isUpdating = false; });
    const BusyBlock block(this);
    co_await _GetMyAccessory();
    if (_categoryPages.empty()) co_return;
    co_await _categoryPages.at(_currentPage)->On();
}

}  // namespace MrlApp::Scenes::MyHome
