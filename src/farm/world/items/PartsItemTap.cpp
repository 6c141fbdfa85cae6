/*
 * Turns a tap on a placed item into what the farm's mode and the item's state call for. OnTapped
 * sends a busy item through _TapBusy and any other through _TapIdle, which offers it as the target
 * of the mode or, in Normal mode, goes on to _TapNormal. There the tap ends in a message, in the
 * work queue through _QueueForState, or in a use or call through _UseOrCall. _CheckOperation may
 * rewrite _farmState on the way, so the owner check and the queueing must follow it. The bool
 * passed back decides whether the pending _OnTutoTapAction runs.
 */
#include "actions/farm/ActionHistory.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "data/master/CallFunctionType.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserProfile.h"
#include "farm/operations/FarmFunction.h"
#include "farm/world/FarmManager.h"
#include "farm/world/OperationRules.h"
#include "farm/world/items/ItemStatus.h"
#include "farm/world/items/PartsItem.h"
#include "platform/render/TextLayout.h"

namespace MrlApp::Scenes::Farm {

namespace {

using State = PartsItem::FarmStateType;
using Master::FarmItemType;

// The operation that answers a state.
OperationType OperationFor(State state) {
    // In the combined states one need goes first: a hungry item with a crop is harvested, a hungry
    // damaged one is fed. Weak, Trauma, Damage and OpeDamage give Unknown, since they are answered
    // by a recovery action and not by an operation.
    switch (state) {
        case State::Crop:
        case State::CropAndStarvation: return OperationType::Harvest;
        case State::Starvation:
        case State::DamageAndStarvation: return OperationType::RecoverHunger;
        case State::Witered: return OperationType::Remove;
        case State::Water: return OperationType::Watering;
        case State::Mascot: return OperationType::Mascot;
        case State::FoodFut: return OperationType::Product;
        case State::Piyo: return OperationType::Piyo;
        default: return OperationType::Unknown;
    }
}

// Nothing with a time limit goes into the chicks' house or the companions' pen.
bool MayBeKept(const FarmItem& master, const UserFarmItem& item, std::uint8_t storehouse) {
    // The storehouse code has to match exactly, so an item fits one of the two places at most. An
    // expireTime of 0 means no limit, and a valid manage period rules the item out just as an
    // expiry does.
    return master.Attribute.exterior == storehouse && master.Spot.isPut && item.expireTime == 0 &&
           !Utility::IsValidIdManagePeriodId(item.ManagePeriodId());
}

// The functions that do something of their own on a tap; the others wait for an operation or a clock.
bool AnswersTap(int no) {
    // Must list the same numbers that _CallFunction handles. One missing here would make
    // _UseOrCall describe the item instead of calling its function; one missing there would leave
    // the tap without any answer.
    switch (no) {
        case CallFunctionType::FI_FUNC_ID_OTHER:
        case CallFunctionType::FI_FUNC_ID_PIER:
        case CallFunctionType::FI_FUNC_ID_PLAY_BGM:
        case CallFunctionType::FI_FUNC_ID_MY_HOME:
        case CallFunctionType::FI_FUNC_ID_EXTERIOR:
        case CallFunctionType::FI_FUNC_ID_PLAY_FRAME: return true;
        default: return false;
    }
}

}  // namespace

void PartsItem::OnTapped(int gridX, int gridY) {
    if (!IsValid()) return;
    const bool isHandled = IsBusy() ? _TapBusy() : _TapIdle(gridX, gridY);
    // The member is emptied before the call, so the action runs once even if it leads to another
    // tap or sets a successor. A tap that was not handled leaves it waiting.
    if (isHandled) std::exchange(_OnTutoTapAction, nullptr).CallIfSet();
}

bool PartsItem::_TapBusy() {
    const auto controller = _farmMgr->FarmFunction;
    switch (_farmMgr->FarmMode()) {
        case FarmModeType::Attach: controller->SelectTargetAttachMode(this); return true;
        case FarmModeType::Sell: controller->SelectTargetSellMode(this); return true;
        case FarmModeType::Normal: controller->SetModifyTarget(this); return true;
        // Grayed out: it may not go into the warehouse.
        case FarmModeType::Receive:
            // Says why the item is refused, but the tap still counts as unhandled, so the pending
            // action is kept. An item that is busy for another reason gets no reply.
            if (_actionState == ActionStateType::GrayOut) controller->RefuseTargetReceiveMode(this);
            return false;
        // Grayed out: it may not go into the chicks' house.
        case FarmModeType::ExtReceive:
            if (_actionState == ActionStateType::GrayOut) controller->RefuseTargetExteriorReceiveMode(this);
            return false;
        default: return false;
    }
}

bool PartsItem::_TapIdle(int gridX, int gridY) {
    const auto controller = _farmMgr->FarmFunction;
    const auto master = GetFarmItem();
    switch (_farmMgr->FarmMode()) {
        // The one mode here that can report an unhandled tap; the others reach the return at the
        // end.
        case FarmModeType::Normal: return _TapNormal(gridX, gridY);
        case FarmModeType::Move:
            // An item that cannot be moved is passed over in silence, yet the tap counts as
            // handled. The same goes for Receive, Sell and OtomoReceive.
            if (master->Attribute.isShift) controller->SelectTargetMoveMode(this);
            break;
        case FarmModeType::Receive:
            if (master->Attribute.isStoreHouse) controller->SelectTargetReceiveMode(this);
            break;
        case FarmModeType::Sell:
            if (master->Market.IsNowSell()) controller->SelectTargetSellMode(this);
            break;
        case FarmModeType::Attach: controller->SelectTargetAttachMode(this); break;
        case FarmModeType::Use:
        case FarmModeType::WhUse: controller->SelectTargetUseToMode(this); break;
        case FarmModeType::ExtReceive:
            // Stricter than OtomoReceive below: the item must also be allowed in the warehouse,
            // and one that fails is refused aloud.
            if (master->Attribute.isStoreHouse && MayBeKept(*master, *_userItem, FarmItemType::AttrStorehouseExterior))
                controller->SelectTargetExteriorReceiveMode(this);
            else
                controller->RefuseTargetExteriorReceiveMode(this);
            break;
        case FarmModeType::OtomoReceive:
            if (MayBeKept(*master, *_userItem, FarmItemType::AttrStorehouseOtomo))
                controller->SelectTargetOtomoReceiveMode(this);
            break;
        default: break;
    }
    return true;
}

bool PartsItem::_TapNormal(int gridX, int gridY) {
    // Comes before _CheckOperation, so that a tap which only brings up this message leaves
    // _farmState as it was.
    if (_WantsMatesHelp()) {
        UI::UICommonMessage::Create(Localize("この牧場をお手伝いできるのは、ギルドのなかまだけです"), {},
                                    UISortOrder::ItemDetail);
        return true;
    }
    // These four have no operation whose condition could be tested. Sending them through
    // _CheckOperation would test Unknown and could wipe out a state that leads to recovery or use.
    const bool needsNoOperation = _farmState == State::None || _farmState == State::Weak ||
                                  _farmState == State::Trauma || _farmState == State::Damage;
    if (!needsNoOperation) _CheckOperation(OperationFor(_farmState));
    // Judged on the state that _CheckOperation has left: if the condition no longer holds the
    // state is None, and the tap goes on to _UseOrCall without this message.
    if (_IsOwnersOnly()) {
        UI::UICommonMessage::Create(
            Strings::Replace(Localize("#name#の世話ができるのは、この牧場の持ち主だけです。"), "#name#",
                             Platform::TextLayout::Literal(GetFarmItem()->Info.CommonName())),
            {}, UISortOrder::ItemDetail);
        return true;
    }
    return _QueueForState(gridX, gridY);
}

// Tests the condition again at the moment of the tap, as _farmState dates from the last update and
// may be out of date.
void PartsItem::_CheckOperation(OperationType type) {
    if (!FarmTools::IsItemOperation(_dataOpe, type, _userItem)) {
        // The two assignments work together: None leads _QueueForState to _UseOrCall, and the flag
        // makes _IsUsable false there, so the item runs its functions or describes itself instead
        // of being used.
        _farmState = State::None;
        _isFarmStateReset = true;
    }
    const auto otomo = _Otomo();
    // A hurt companion is healed first when the operation's gain would be lost. With 40 of 100
    // vitality and an operation that adds ap while ap is full, the tap queues an HP recovery
    // instead.
    if (otomo && otomo->vitCur < otomo->vitMax && _WouldOverfillGauge(type)) _farmState = State::OpeDamage;
}

// On a farm outside the player's guild nothing takes help: a crop that a guild mate could tend says why.
bool PartsItem::_WantsMatesHelp() const {
    // Own farms and those of guild mates have their needs worked out as usual, so the question
    // arises only elsewhere.
    if (_farmMgr->IsMyFarm() || _farmMgr->IsSubFarm() || _farmMgr->IsMember()) return false;
    const auto master = GetFarmItem();
    if (master->Attribute.isNoHelp) return false;
    const auto owner = GameManager::UserData->OwnerProf;
    // On such a farm _farmState was worked out with isHelpable false, so it cannot tell what a
    // mate would see. The status is worked out again with help allowed and use left out, and
    // _farmState is not touched.
    const ItemStatus asMate = ItemStatus::Of(*master, *_userItem, _Otomo(),
                                             {.isHelpable = true,
                                              .isOperable = _isOpeChecked,
                                              .isClicked = _isClicked,
                                              .isUsable = false,
                                              .isPiyoCared = owner && owner->isPiyoCared});
    return asMate.state != State::None;
}

// On another player's farm the queue drops, without a word, all but a companion's recovery on what only its owner
// sees to (her stall's coins): the tap says so instead.
bool PartsItem::_IsOwnersOnly() const {
    if (_farmMgr->IsMyFarm() || _farmMgr->IsSubFarm() || !GetFarmItem()->Attribute.isNoHelp) return false;
    // OpeDamage is left out along with the other recovery states, so a companion whose operation
    // was turned into a recovery still reaches the queue.
    switch (_farmState) {
        case State::Crop:
        case State::CropAndStarvation:
        case State::Starvation:
        case State::DamageAndStarvation:
        case State::Witered:
        case State::Water:
        case State::Mascot:
        case State::FoodFut:
        case State::Piyo: return true;
        default: return false;
    }
}

bool PartsItem::_WouldOverfillGauge(OperationType type) const {
    // Only a gauge that is already full counts. With an operation adding 10 ap, 50 of 50 gives
    // true, while 49 of 50 gives false even though part of the gain is cut off. A gauge the
    // operation adds nothing to is ignored, and without data on the gain the answer is false.
    const auto add = FarmTools::TryGetOperationAddPoint(_dataOpe, type);
    const auto profile = GameManager::UserData->Profile;
    return add && ((add->ap > 0 && profile->ap >= profile->ApMax()) || (add->ep > 0 && profile->ep >= profile->epMax) ||
                   (add->bp > 0 && profile->bp >= profile->bpMax));
}

bool PartsItem::_QueueForState(int gridX, int gridY) {
    // Unknown for the recovery states; there the action type alone says what is to be done.
    const OperationType operation = OperationFor(_farmState);
    const auto queue = [&](ActionFarmType action, bool isUseItemFunc = false) {
        _farmMgr->FarmFunction->AddModifyList(this, action, operation, isUseItemFunc);
    };
    switch (_farmState) {
        case State::None: _UseOrCall(gridX, gridY); break;
        case State::Crop:
        // Harvesting can use the item in the same go. The second test is needed because _IsUsable
        // also accepts items that pass only through IsUseTo, and those have to be given a target.
        case State::CropAndStarvation: queue(ActionFarmType::FarmOperate, _IsUsable() && _userItem->IsUsable()); break;
        case State::Starvation:
        case State::DamageAndStarvation:
        case State::Witered:
        case State::Water: queue(ActionFarmType::FarmOperate); break;
        case State::Weak:
        case State::Damage:
        case State::OpeDamage: queue(ActionFarmType::FarmRecoverHP); break;
        case State::Trauma: queue(ActionFarmType::FarmRecoverCondition); break;
        // On the player's own farm nothing is queued and the tap is reported as unhandled, so a
        // pending tap action goes on waiting.
        case State::Mascot:
        case State::FoodFut:
        case State::Piyo:
            // These are for guests.
            if (_farmMgr->IsMyFarm()) return false;
            queue(ActionFarmType::FarmOperate);
            break;
        default: break;
    }
    return true;
}

void PartsItem::_UseOrCall(int gridX, int gridY) {
    const auto controller = _farmMgr->FarmFunction;
    const auto master = GetFarmItem();
    // Also false after _CheckOperation has reset the state, which brings an item whose operation
    // is not due to this branch.
    if (!_IsUsable()) {
        // Nothing for the tap to do here (a neighbour's pig or stall, a resting one of her own): it says what it
        // is, where the tap went unanswered.
        const bool answers =
            std::ranges::any_of(master->Info.CallFunctions, [](const auto& call) { return AnswersTap(call.no); });
        // Tested before the description, so a young animal gets the message about its age even if
        // it has a description too. An item with a function that answers taps gets neither.
        if (!answers && master->Attribute.olden == FarmItemType::AttrOldenBaby) return _SayTooYoung();
        if (!answers) return _SayWhatItIs();
        // Each function runs in the order of the data. The text is cut at its commas, so "a,b"
        // arrives as the two options "a" and "b"; numbers that answer no tap fall through without
        // effect.
        for (const auto& call : master->Info.CallFunctions)
            _CallFunction(call.no, Strings::Split(call.function, ','), gridX, gridY);
    } else if (!_userItem->IsUsable()) {
        // _IsUsable has passed although the item is not usable by itself, so IsUseTo must hold:
        // the player now has to choose what to use it on.
        controller->StartUseToMode(this);
    } else if (master->Info.IsCallFunctionNo(CallFunctionType::FI_FUNC_ID_APPROACH_TO_USE)) {
        // Walking up to use it is for the player's own main farm: elsewhere its balloon took the tap in silence.
        if (!_farmMgr->IsMyMainFarm()) return _SayUsedAtHome();
        controller->StartApproachToUseItem(this);
    } else {
        // What remains is usable by itself and needs no walk, so it is used on the spot, on any
        // farm.
        controller->StartUseItem(this);
    }
}

// A well on a neighbour's farm, or on the second farm, shows its balloon as it does at home.
void PartsItem::_SayUsedAtHome() const {
    const std::string name = Platform::TextLayout::Literal(GetFarmItem()->Info.CommonName());
    const auto owner = GameManager::UserData->OwnerProf;
    // The first wording serves the player's own other farm, and also the case where the owner is
    // not known, as the second cannot be filled in without a nickname.
    const std::string words =
        _farmMgr->IsMyFarm() || !owner
            ? Strings::Replace(Localize("#name#は、メインの牧場で使えます。"), "#name#", name)
            : Strings::Replace(
                  Strings::Replace(Localize("この#name#は#owner#さんのものです。自分の牧場のものを使ってください。"),
                                   "#owner#", Platform::TextLayout::Literal(owner->nickname)),
                  "#name#", name);
    UI::UICommonMessage::Create(words, {}, UISortOrder::ItemDetail);
}

// A young animal has nothing to be done for it yet, and its age mark looks like something to tap.
void PartsItem::_SayTooYoung() const {
    const std::string name = Platform::TextLayout::Literal(GetFarmItem()->Info.CommonName());
    UI::UICommonMessage::Create(
        Strings::Replace(Localize("#name#はまだ小さいので、お世話はいりません。日がたつと大きくなります。"), "#name#",
                         name),
        {}, UISortOrder::ItemDetail);
}

// A decoration with nothing to do left a tap unanswered: it says what it is, as its detail does.
void PartsItem::_SayWhatItIs() const {
    const auto master = GetFarmItem();
    // Without a description there is nothing to say, and the tap stays without a message.
    if (master->Info.Desc.desc.empty()) return;
    using Platform::TextLayout;
    const std::string words =
        Strings::Replace(Localize("#name#：#desc#"), "#name#", TextLayout::Literal(master->Info.CommonName()));
    UI::UICommonMessage::Create(Strings::Replace(words, "#desc#", TextLayout::Literal(master->Info.Desc.desc)), {},
                                UISortOrder::ItemDetail);
}

// The cell of the tap matters to the pier alone; the others work from the options, the item or
// nothing at all.
void PartsItem::_CallFunction(int no, const std::vector<std::string>& options, int gridX, int gridY) {
    const auto controller = _farmMgr->FarmFunction;
    switch (no) {
        case CallFunctionType::FI_FUNC_ID_OTHER: return controller->CallFunctionByName(options);
        case CallFunctionType::FI_FUNC_ID_PIER: return controller->CallFunctionPair(gridX, gridY);
        case CallFunctionType::FI_FUNC_ID_PLAY_BGM:
            // The music is the second option, so "x,12" passes "12". With fewer than two entries
            // options[1] would read past the end, so the call is logged and dropped.
            if (options.size() < 2) return Log::Warning(fmt::format("item {} names no music", GetFarmItemId()));
            return controller->CallFunctionPlayBgm(this, options[1]);
        case CallFunctionType::FI_FUNC_ID_MY_HOME: return controller->CallFunctionMyHome();
        case CallFunctionType::FI_FUNC_ID_EXTERIOR: return controller->CallFunctionExteriro();
        case CallFunctionType::FI_FUNC_ID_PLAY_FRAME: return controller->CallFunctionPlayFrame(this, options, false);
        // The others do not answer a tap.
        default: return;
    }
}

}  // namespace MrlApp::Scenes::Farm
