/*
 * Carries out one change of an accessory slot: putting on, swapping or taking off. The old item
 * may first go to the farm through PutOnFarm, after which the caller reports success with
 * FarmPutDone; Carry then sends whatever is left to the server. IsDone tells whether that went
 * through, and refusals go to the screen's refuse callback. PutOnFarm and the timed question share
 * the _isAnswered flag, so they must not wait at the same time.
 */
#include "myhome/equip/AccessoryChange.h"

#include "core/dialogs/ModalCommonYesNo.h"
#include "data/GameText.h"
#include "data/master/FarmItem.h"
#include "data/master/ItemFunction.h"
#include "data/rules/AccessoryOverlap.h"
#include "data/user/UserAccessory.h"
#include "data/user/UserFarmItem.h"
#include "farm/Farm.h"
#include "texts/Common.h"
#include "texts/Myhome.h"

namespace MrlApp::Scenes::MyHome {

using Parts::ActionMyHome;
using Parts::UI::ModalCommonYesNo;

namespace {

// Gives 0 when there is no accessory or it has no farm item.
int AssetOf(const Ref<UserAccessory>& accessory) {
    return accessory && accessory->userFarmItem ? accessory->userFarmItem->assetId : 0;
}

bool IsCostume(const Ref<UserAccessory>& accessory) {
    return accessory && accessory->mstAccessory && accessory->mstAccessory->costumeType != 0;
}

std::string CommonText(int id) { return GameManager::GameText->GetText(TextLabel::FILE_COMMON, id); }

}  // namespace

int AccessoryChange::EquipErrorText(ResponseCode code) {
    switch (code) {
        case ResponseCode::NgWarehouseFull: return TextLabel::MYHOME_ACCESSORY_EQUIP_ERROR_WAREHOUSE_OVER;
        case ResponseCode::Ng_equip_overlimit: return TextLabel::MYHOME_ACCESSORY_EQUIP_ERROR_SAME_PARAM;
        case ResponseCode::NgEquipOverLimitId: return TextLabel::MYHOME_ACCESSORY_EQUIP_ERROR_SAME_ID;
        case ResponseCode::NgEquipOverLimitCostume: return TextLabel::MYHOME_ACCESSORY_EQUIP_ERROR_SAME_AVATAR_POS;
        default: return TextLabel::MYHOME_ACCESSORY_EQUIP_ERROR_ALL;
    }
}

// With the sub farm on show, OwnOrSub accepts the put and any other value refuses it; the player's
// own farm accepts either way.
bool AccessoryChange::TakesPut(PutFarms farms, bool isMyFarm, bool isSubFarm) {
    return isMyFarm || (farms == PutFarms::OwnOrSub && isSubFarm);
}

// Two accessories with the same asset id, say 40 and 40, leave Equip null, which later sends Carry
// to _TakeOff.
AccessoryChange::AccessoryChange(Screen screen, Handle<Farm::FarmManager> farm, Ref<UserAccessory> remove,
                                 Ref<UserAccessory> equip)
    : Remove(std::move(remove)), Equip(std::move(equip)), _screen(std::move(screen)), _farm(std::move(farm)) {
    // Choosing the worn accessory takes it off.
    if (Remove && Equip && AssetOf(Remove) == AssetOf(Equip)) Equip = nullptr;
    // Settled here, while Remove is still set; FarmPutDone clears it later.
    _needsFarmPut = Remove && Remove->mstFarmItem && !Remove->mstFarmItem->Attribute.isStoreHouse;
    // Without a farm manager the farm is not asked, and the number is Main.
    FarmNumber = _farm && Farm::IsSubFarmShown() ? Types::FarmNo::Sub : Types::FarmNo::Main;
}

bool AccessoryChange::FarmTakesPut(PutFarms farms) const {
    return _farm && TakesPut(farms, Farm::IsMyFarmShown(), Farm::IsSubFarmShown());
}

Routine AccessoryChange::PutOnFarm(Farm::AccessoryPutFromType from, Farm::ModeReturnAction answer) {
    // Set first, so that a put that cannot start reads as cancelled and not as an earlier result.
    FarmResult = Farm::CommonModeReturnType::ModeCancel;
    if (!_farm || !Farm::IsFarmInterruptible()) {
        if (answer) answer(FarmResult);
        co_return;
    }
    // Cleared before the mode starts, so that an answer given during the call itself is not lost.
    _isAnswered = false;
    Farm::StartAccessoryPutMode(_screen.slotType, Remove->userFarmItem,
                                Bind(this,
                                     [this, answer](Farm::CommonModeReturnType result) {
                                         // Runs before FarmResult is updated, so the callback must
                                         // go by its argument. The wait below ends only after it
                                         // has returned.
                                         if (answer) answer(result);
                                         FarmResult = result;
                                         _isAnswered = true;
                                     }),
                                from);
    co_await Until([this] { return _isAnswered; });
}

void AccessoryChange::FarmPutDone() {
    // Has to look at Remove before the next line clears it.
    if (IsCostume(Remove)) IsAvatarModify = true;
    Remove = nullptr;
    IsFarmPutDone = true;
}

Routine AccessoryChange::Carry() {
    // Set to true again only where a change succeeds, so a refusal or a "no" leaves it false.
    IsDone = false;
    co_await (Equip ? _PutOn() : _TakeOff());
}

Routine AccessoryChange::_PutOn() {
    const auto& master = Equip->mstAccessory;
    // A limit of 0 skips the overlap check. A failed check refuses before the question is asked or
    // anything is sent.
    if (master && master->overlapLimit > 0) {
        const ResponseCode code = AccessoryOverlap::Check(Remove, Equip, _screen.equips);
        if (code != ResponseCode::Ok) co_return co_await _screen.refuse(Equip, code);
    }
    // Asks only about an item with effect time left whose equip is still 0. A "no" ends the change
    // without calling refuse.
    if (Equip->userFarmItem && Equip->userFarmItem->equip == 0 && master && master->effectTimeleft > 0) {
        co_await _AskTimed();
        if (!_isYes) co_return;
    }
    const auto action = _screen.action;
    action->SetAttachAccessory(FarmNumber, _screen.slotType, _screen.slotNo, *Equip->userFarmItem);
    const auto operation = action->ASyncExecute();
    co_await operation;
    const auto result = ActionMyHome::GetSetAccessoryResult(operation);
    // On failure neither the farm nor IsAvatarModify is touched.
    if (!result->IsOk()) co_return co_await _screen.refuse(Equip, result->ServerResponseCode());
    _Took(result);
    // Either side counts: swapping a costume accessory for a plain one changes the look too.
    if (IsCostume(Equip) || IsCostume(Remove)) IsAvatarModify = true;
    IsDone = true;
}

// Without a remove left, the farm put has already taken the item out of the slot.
Routine AccessoryChange::_TakeOff() {
    if (!Remove) {
        IsDone = true;
        co_return;
    }
    const auto action = _screen.action;
    action->SetDetachToWarehouseAccessory(FarmNumber, _screen.slotType, AssetOf(Remove));
    const auto operation = action->ASyncExecute();
    co_await operation;
    const auto result = ActionMyHome::GetSetAccessoryResult(operation);
    if (!result->IsOk()) co_return co_await _screen.refuse(Remove, result->ServerResponseCode());
    _Took(result);
    if (IsCostume(Remove)) IsAvatarModify = true;
    IsDone = true;
}

// The question has no close button: an answer always comes.
Routine AccessoryChange::_AskTimed() {
    // A true left over from PutOnFarm would end the wait below at once.
    _isAnswered = _isYes = false;
    const auto answer = [this](bool isYes, Callback<> tell) {
        return Bind(this, [this, isYes, tell] {
            if (tell) tell();
            // Set before _isAnswered, which releases the wait, so that _PutOn reads the new
            // answer.
            _isYes = isYes;
            _isAnswered = true;
        });
    };
    ModalCommonYesNo::Create(_screen.timedQuestion, CommonText(TextLabel::COMMON_YES), answer(true, _screen.yes),
                             CommonText(TextLabel::COMMON_NO), answer(false, _screen.no), false, _screen.questionOrder);
    co_await Until([this] { return _isAnswered; });
}

// An item that came from the farm or went to it changes the farm on screen.
void AccessoryChange::_Took(const Ref<ActionMyHome::SetAccessoryResult>& result) {
    // FarmNumber dates from the constructor, so the update goes to the farm that the request
    // named.
    if (_farm && (result->IsFromFarm || result->IsToFarm))
        Farm::UpdateFarmItems(result->UpdateFarmItems, FarmNumber == Types::FarmNo::Sub);
}

}  // namespace MrlApp::Scenes::MyHome
