/*
 * Runs the operations on a single placed item as coroutines: open a dialog, wait for its signal,
 * then act on the answer, often through a server action. The flows that open a dialog bracket
 * their work with StartFunction and EndFunction. An item can leave the farm during a wait, so the
 * flows ask IsOnFarm again before they touch it afterwards.
 */
#include "farm/operations/ItemFlows.h"

#include "actions/farm/ItemActions.h"
#include "actions/farm/ServerFarmActions.h"
#include "common/Localize.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "core/sound/MrlSound.h"
#include "data/enums/ItemEnums.h"
#include "data/rules/GaugeGain.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserProfile.h"
#include "farm/operations/SelectItem.h"
#include "farm/ui/dialogs/ModalExtendArea.h"
#include "farm/world/items/PartsAvatar.h"
#include "farm/world/items/PartsFarmObj.h"
#include "platform/render/TextLayout.h"
#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

Routine ItemFlows::ShowDetail(Handle<PartsItem> item) {
    // Leaves before StartFunction, so no EndFunction is owed.
    if (_RemoveIfExpired(item)) co_return;
    using DispType = UI::ItemDetailDispType;
    // Asked before StartFunction, so that it tells what the farm was doing before this dialog.
    const auto dispType = Function().IsInterruptible() ? DispType::Farm : DispType::FarmMode;
    Function().StartFunction(false);
    const Signal closed = NewSignal();
    Registry::Get(Keys::OpenItemDetail)(dispType, Make<SelectItem>(item), closed->EndModal(), UISortOrder::ItemDetail);
    co_await closed;

    using ResultType = UI::ItemDetailResultType;
    // If the item went while the dialog was open, the choice is not read and counts as Close.
    switch (IsOnFarm(item) ? Registry::Get(Keys::ItemDetailChoice)(closed->Argument()) : ResultType::Close) {
        case ResultType::Move: Function().StartMoveMode(item); break;
        case ResultType::Receive: co_await _SelectRecieveTarget(item); break;
        case ResultType::Attach: Function().StartAttachMode(item, {}); break;
        case ResultType::Sell: Function().StartSellMode(item); break;
        case ResultType::Delete: Items().RemoveItem(item); break;
        default: break;
    }
    // The choices all break to this point, Close included, so the StartFunction above is matched.
    Function().EndFunction();
}

Routine ItemFlows::_SelectRecieveTarget(Handle<PartsItem> item) {
    // Lives until the routine ends, so it also covers the wait for the server.
    const FarmTouchBlock block;
    // Copied now, because the item may be gone from the farm by the time the message is shown.
    const std::string name = item->GetUserFarmItem()->Name();
    const auto param = Make<ActionFarmParam>();
    // The item's move data goes into the same request, ahead of the entry that stores it.
    Function().AddActionMoveData(*param, item->GetAssetId());
    param->Add(Make<ActionHistoryStore>(item->GetAssetId()));
    const auto action = Make<ActionFarmStore>(Profile(), param);
    co_await action->ASyncExecute();

    const auto result = action->GetResult();
    if (result->IsOk()) {
        _ShowChanges(result->updateFarmItems);
        GameManager::PlaySE(MrlSE::se0016);
        _ToastStored({name});
    } else if (result->ResultCode == MirrelActionResultCode::NgWarehouseFull) {
        // A full warehouse gets an offer to extend it instead of the general failure handling.
        _OfferWarehouseExtension();
    } else {
        _ActionExecFailed(*result, item);
    }
}

// The avatar is read only before the wait, so it may go while its name is on show.
Routine ItemFlows::ShowName(Handle<PartsAvatar> avatar) {
    Function().StartFunction(false);
    const Signal closed = NewSignal();
    UI::ModalCommon::Create(Platform::TextLayout::Literal(avatar->GetMemberName()), {}, true, UISortOrder::ItemDetail,
                            closed->EndModal());
    co_await closed;
    Function().EndFunction();
}

Routine ItemFlows::AskAndUse(Handle<PartsItem> item) {
    if (_RemoveIfExpired(item)) co_return;
    Function().StartFunction(false);
    // Locked while the question is open. After a yes, Use unlocks the item; after a no it is
    // unlocked here, if it is still on the farm.
    item->Lock(false, false);
    const auto answer = _Ask(_Text(TextLabel::FARM_USE_YN, item->GetUserFarmItem()->Name()));
    co_await answer;
    if (answer->isYes) {
        co_await Use(item);
    } else if (IsOnFarm(item)) {
        item->Unlock();
    }
    Function().EndFunction();
}

Routine ItemFlows::Use(Handle<PartsItem> item) {
    if (!IsOnFarm(item)) co_return;
    const FarmTouchBlock block;
    const std::string name = item->GetUserFarmItem()->Name();
    // Built before the action runs and asked for its words afterwards with the profile as it is
    // then, so the order of these steps matters.
    const GaugeGain gain(*Profile());
    const auto action =
        Make<ActionFarmUseItem>(Profile(), Make<ActionFarmParam>(Make<ActionHistoryUseItem>(item->GetAssetId())));
    co_await action->ASyncExecute();

    if (const auto result = action->GetResult(); result->IsOk()) {
        _ShowChanges(result->updateFarmItems);
        std::string words = _Text(TextLabel::FARM_USE_RESULT, name);
        // When no gauge words come back, the message stays a single line.
        if (const std::string gained = gain.Words(*Profile()); !gained.empty()) words += "\n" + gained;
        _Toast(words);
    } else {
        _ActionExecFailed(*result, item);
    }
    // Reached after success and failure alike. A use can take the item off the farm, and then
    // there is nothing to unlock.
    if (IsOnFarm(item)) item->Unlock();
}

Routine ItemFlows::ExtendArea(Handle<PartsFarmObj> farmObjItem) {
    // Checked before StartFunction, so leaving here needs no EndFunction.
    if (!farmObjItem || farmObjItem->IsDelete()) co_return;
    Function().StartFunction(false);
    farmObjItem->OnTutoTap();
    const Signal closed = NewSignal();
    ModalExtendArea::Create(_farmMgr, farmObjItem->GetFarmItemId(), UISortOrder::ItemDetail, closed->EndModal());
    co_await closed;
    if (closed->Argument<ModalExtendArea::SceneArgument>()->Result == ModalExtendArea::SceneArgument::Extended) {
        // The message waits until the land has been cleared and its maps are set up.
        co_await _ClearLand(farmObjItem);
        // The coins drop and the sign goes in a puff: the word says the land was bought, as the warehouse's does.
        _Toast(Localize("農場が広がりました。新しい土地はあなたのものです。"));
    }
    Function().EndFunction();
}

Routine ItemFlows::_ClearLand(Handle<PartsFarmObj> farmObjItem) {
    TouchBlock block;
    co_await farmObjItem->PlayExtendEffect();
    // Removed only after the effect, which is played by this very object.
    Items().RemoveFarmObj(farmObjItem);
    co_await NextFrame();
    // Released by hand, so the block ends before the maps are loaded and not with the routine.
    block.Release();

    Map().InitAreaMaps();
    // The boundary must have loaded before the area objects and the view are updated.
    co_await Map().LoadBoundry();
    Items().UpdateFarmExtendAreaObjs(true);
    Items().OnUpdateViewPoint();
}

}  // namespace MrlApp::Scenes::Farm
