// A change of accessories from the departure, without going home.

#include "common/CanvasFadeCtrl.h"
#include "core/dialogs/ModalCommon.h"
#include "core/scenes/SceneModal.h"
#include "data/GameText.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/ItemFunction.h"
#include "data/rules/AccessoryOverlap.h"
#include "data/rules/Utility.h"
#include "data/user/UserCostumes.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "explore/ocean/partsExplorePrepare.h"
#include "farm/Farm.h"
#include "myhome/ModalAccessories.h"
#include "myhome/equip/AccessoryChange.h"
#include "objects/HObjectAvatarCsl.h"
#include "objects/HObjectAvatarLoadConfig.h"
#include "texts/Common.h"
#include "texts/Myhome.h"

namespace MrlApp::Scenes::Explore {

namespace {

using Parts::MyHome::AccessorySlotType;
using Parts::UI::ModalCommon;

}  // namespace

// The answer depends on CategoryType, so the category has to be set before this is called. Without
// a reply it gives a static empty list, which keeps the returned reference valid.
const std::vector<Ref<UserAccessory>>& partsExplorePrepare::EquipInfoData::Equips() const {
    static const std::vector<Ref<UserAccessory>> none;
    if (!AcceResult) return none;
    return CategoryType == CategoryOtomo ? AcceResult->otomoEquips : AcceResult->accessoryEquips;
}

const std::vector<Ref<UserAccessory>>& partsExplorePrepare::EquipInfoData::Stocks() const {
    static const std::vector<Ref<UserAccessory>> none;
    if (!AcceResult) return none;
    return CategoryType == CategoryOtomo ? AcceResult->otomoStocks : AcceResult->accessoryStocks;
}

// Compares with the equips of the current category only, as Equips picks them.
ResponseCode partsExplorePrepare::CheckOverlapEquip(const Ref<UserAccessory>& remove,
                                                    const Ref<UserAccessory>& equip) const {
    return AccessoryOverlap::Check(remove, equip, _equipInfo.Equips());
}

void partsExplorePrepare::Tap_accessory(int key) {
    if (!CheckPushEnable()) return;
    // Set before the routine starts, because the lists, the modal's category and the slot type of
    // the change all follow from it.
    _equipInfo.CategoryType = CategoryAccessory;
    StartRoutine(this, CallModalAccessories(key));
}

void partsExplorePrepare::Tap_brace(int key) {
    if (!CheckPushEnable()) return;
    _equipInfo.CategoryType = CategoryOtomo;
    StartRoutine(this, CallModalAccessories(key));
}

void partsExplorePrepare::LongPress_accessory(int key) {
    const auto set = _startExpInfo.GetSelectAccessory();
    // The push check comes last, so a press that has no set or a negative key never reaches it.
    if (key < 0 || !set || !CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    const auto slot = set->FindSlot(key);
    // No detail opens for a slot that is not found, so pushes are enabled again here.
    if (!slot) return SetPushEnable(true);
    _OpenItemDetail(slot->fid);
}

void partsExplorePrepare::LongPress_brace(int key) {
    // An empty brace names no item.
    if (key < 0 || _startExpInfo.GetBraceSelectId() == 0 || !CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    _OpenItemDetail(_startExpInfo.GetBraceSelectId());
}

Routine partsExplorePrepare::CallModalAccessories(int key) {
    SetPushEnable(false);
    // The accessories are fetched anew on every tap, so the modal opens with the lists of this
    // reply and not with those of an earlier change.
    co_await ConnectFunc_GetMyAccessory();
    co_await OnOpenAccessoriesModal(key);
    SetPushEnable(true);
}

Routine partsExplorePrepare::ConnectFunc_GetMyAccessory() {
    const auto action = Make<Parts::ActionMyHome>(GameManager::UserData->Profile);
    action->GetAccessory();
    const auto operation = action->ASyncExecute();
    co_await operation;
    _equipInfo.AcceResult = Parts::ActionMyHome::GetGetAccessoryResult(operation);
}

void partsExplorePrepare::EquipModal_ReturnFunction(const Ref<UserAccessory>& removeAccessory,
                                                    const Ref<UserAccessory>& equipAccessory) {
    // The chosen pair is stored before the flag is raised, since the flag ends the wait in
    // OnOpenAccessoriesModal and the pair is read right after it.
    _equipInfo.RemoveAccessory = removeAccessory;
    _equipInfo.EquipAccessory = equipAccessory;
    _equipInfo.IsEndModal = true;
}

void partsExplorePrepare::_returnFarmPutAction(Farm::CommonModeReturnType type) {
    // Undoes the SetExplorePrepare(false) of _PutOnFarm, whether the item was placed or the
    // placement was cancelled.
    SetExplorePrepare(true);
    _equipInfo.IsEndModal = true;
    _equipInfo.FarmResultType = type;
}

// Runs one change from choice to redraw: the modal picks the pair, a farm placement follows if the
// change needs one, and then Carry completes it. The canvas is hidden from the start, so each way
// out has to show it again, directly or through CheckFadeIn.
Routine partsExplorePrepare::OnOpenAccessoriesModal(int key) {
    auto& equip = _equipInfo;
    // A flag left true by an earlier change would end the wait below before the player has chosen.
    equip.IsEndModal = equip.IsAvatarModify = false;
    equip.SlotNo = key;
    // Slots are matched by their number, not by their place in the list. Null entries count as -1:
    // with key 2 and entries numbered 0, null and 2, the third is found.
    const auto current = std::ranges::find(equip.Equips(), key,
                                           [](const Ref<UserAccessory>& each) { return each ? int{each->no} : -1; });
    const Ref<UserAccessory> inSlot = current == equip.Equips().end() ? nullptr : *current;
    const auto category = equip.CategoryType == CategoryOtomo ? MyHome::ModalAccessories::SlotOtomo
                                                              : MyHome::ModalAccessories::SlotAccessory;
    _ShowCanvas(false);
    MyHome::ModalAccessories::Create(nullptr, category, inSlot, equip.Stocks(),
                                     Bind(this, &partsExplorePrepare::EquipModal_ReturnFunction), GetNextSortOrder());
    co_await Until([this] { return _equipInfo.IsEndModal; });

    // Has to follow the wait, because the change is built from the pair that the modal has just
    // stored.
    const auto change = _MakeChange(key);
    if (change->IsEmpty()) co_return _ShowCanvas(true);
    if (change->NeedsFarmPut()) {
        if (!change->FarmTakesPut(PutFarms)) {
            ModalCommon::Create(GetGameText(TextLabel::COMMON_MODAL_CANT_RUN_MY_FARM), {}, false, GetNextSortOrder());
            co_return _ShowCanvas(true);
        }
        co_await _PutOnFarm(change);
        // A cancelled placement stops before Carry, and CheckFadeIn brings back the parent object
        // and canvas that _PutOnFarm hid.
        if (equip.FarmResultType == Farm::CommonModeReturnType::ModeCancel) co_return co_await CheckFadeIn();
    }
    // Cleared before Carry, so that a yes or no from an earlier question does not linger.
    equip.EndModalResult = ResultNone;
    co_await change->Carry();
    // Only raised here, never lowered; AvatorModify clears it once the avatars are redrawn.
    if (change->IsAvatarModify) equip.IsAvatarModify = true;
    co_await (change->IsDone ? _RefreshEquipment() : _LeaveEquipment(change->IsFarmPutDone));
}

Ref<MyHome::AccessoryChange> partsExplorePrepare::_MakeChange(int key) {
    // Builds the callback for one answer to the change's question: it records that result and
    // raises the end flag.
    const auto tell = [this](int result) {
        return Bind(this, [this, result] {
            _equipInfo.EndModalResult = result;
            _equipInfo.IsEndModal = true;
        });
    };
    MyHome::AccessoryChange::Screen screen{
        .action = Make<Parts::ActionMyHome>(GameManager::UserData->Profile),
        .slotType = _equipInfo.CategoryType == CategoryOtomo ? AccessorySlotType::Otomo : AccessorySlotType::Normal,
        .slotNo = key,
        .equips = _equipInfo.Equips(),
        .timedQuestion = GetGameText(TextLabel::MYHOME_ACCESSORY_CONFIRM_EQUIP_TIMECOUNT),
        .questionOrder = SceneModal::GetTopSortingOrder(),
        .refuse = Bind(this, &partsExplorePrepare::_dispErrorModal),
        .yes = tell(ResultYes),
        .no = tell(ResultNo),
    };
    return Make<MyHome::AccessoryChange>(std::move(screen), GameManager::FarmMgr(), _equipInfo.RemoveAccessory,
                                         _equipInfo.EquipAccessory);
}

// The dialogs leave the modal stack and hide while the player places the item on the farm.
Routine partsExplorePrepare::_PutOnFarm(Ref<MyHome::AccessoryChange> change) {
    SetExplorePrepare(false);
    SetActiveObject(_sceneArg->ParentObj, false);
    _ShowCanvas(false);
    // Lowered again because the modal's answer left it true; _returnFarmPutAction raises it when
    // the farm is done.
    _equipInfo.IsEndModal = false;
    co_await change->PutOnFarm(_accessoryPutFromType, Bind(this, &partsExplorePrepare::_returnFarmPutAction));
    if (_equipInfo.FarmResultType != Farm::CommonModeReturnType::ModeCancel) change->FarmPutDone();
}

// Brings the screen in line after a change: the used pair is dropped and the accessory manager
// updated before the slots are drawn. CheckFadeIn comes last, so the canvas shows again only with
// the new state.
Routine partsExplorePrepare::_RefreshEquipment() {
    _equipInfo.RemoveAccessory = _equipInfo.EquipAccessory = nullptr;
    _startExpInfo.UpdateAccessoryManager();
    SetAccessoryDsplay();
    SetEquipDsplay();
    AvatorModify();
    co_await UpdateFuncPlus();
    co_await CheckFadeIn();
}

// Once the farm put ran, the item has left its slot whatever follows: every way out draws the slots again and
// shows the calling screen.
Routine partsExplorePrepare::_LeaveEquipment(bool isFarmPutDone) {
    if (isFarmPutDone) co_return co_await _RefreshEquipment();
    _ShowCanvas(true);
}

// Tells why an item cannot be equipped and holds the change until the message is closed. It
// borrows IsEndModal for this wait, so the flag is lowered before the message opens and raised by
// its callback. Ok returns at once, and a missing item leaves the name empty.
Routine partsExplorePrepare::_dispErrorModal(Ref<UserAccessory> equip, ResponseCode responseCode) {
    if (responseCode == ResponseCode::Ok) co_return;
    std::string message = GetGameText(MyHome::AccessoryChange::EquipErrorText(responseCode));
    message = ReplaceTextName(message, equip ? equip->Name() : std::string());
    _equipInfo.IsEndModal = false;
    ModalCommon::Create(message, Bind(this, [this] { _equipInfo.IsEndModal = true; }), false,
                        SceneModal::GetTopSortingOrder());
    co_await Until([this] { return _equipInfo.IsEndModal; });
}

void partsExplorePrepare::AvatorModify() {
    if (!_equipInfo.IsAvatarModify) return;
    // One config from the current costume serves both avatars, the one on the farm and the
    // caller's, each only if it is there.
    const auto config = HObjectAvatar::LoadConfig(GameManager::UserData->Costume, false);
    if (const auto avatar = Farm::GetMyAvatar()) avatar->ChangeAvatar(config);
    if (_sceneArg && _sceneArg->AvatarCls) _sceneArg->AvatarCls->ChangeAvatar(config);
    _equipInfo.IsAvatarModify = false;
}

// Shows the calling screen after a change. The parent object and canvas come back only once the
// fade is over, 1.4 seconds in all: 1 second of waiting and 0.4 of fading.
Routine partsExplorePrepare::CheckFadeIn() {
    co_await Seconds(1);
    GameManager::ScreenFadeIn(0.4f);
    co_await Seconds(0.4f);
    if (_sceneArg) SetActiveObject(_sceneArg->ParentObj, true);
    _ShowCanvas(true);
    SetPushEnable(true);
}

// Takes this dialog and its parents off the modal stack, or puts them back. Checking for each one
// first makes repeated calls harmless: none is added twice or erased when absent. This dialog is
// handled last, so when all were taken off it returns above its parents.
void partsExplorePrepare::SetExplorePrepare(bool isOn) {
    auto& modals = SceneModal::Modals();
    std::vector<Handle<SceneModal>> moving = _parentModals;
    moving.push_back(Handle<SceneModal>(this));
    for (const auto& modal : moving) {
        // A parent may have gone in the meantime; its empty handle is skipped.
        if (!modal) continue;
        const auto at = std::ranges::find(modals, modal);
        if (isOn && at == modals.end()) modals.push_back(modal);
        if (!isOn && at != modals.end()) modals.erase(at);
    }
    // Runs after the whole loop, so the orders are worked out from the finished stack.
    SceneModal::UpdateOrders();
}

}  // namespace MrlApp::Scenes::Explore
