/*
 * Offers the player more warehouse room for jewels. Create decides what opens: a plain message
 * when no extensions remain, the offer itself from the warehouse, or a question first from the
 * farm. OnStart loads the dialog's own texts before _ShowOffer, which needs them to word the
 * offer. Price, sizes and jewels come from the user's profile, and the yes button has the server
 * extend the warehouse.
 */
#include "items/warehouse/ModalWarehouseExtend.h"

#include "actions/farm/ServerFarmActions.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "data/UISortOrder.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "items/dialogs/ModalSCTransactionAct.h"
#include "items/warehouse/WarehouseTexts.h"
#include "platform/ui/Text.h"
#include "texts/Farm.h"
#include "texts/Warehouse.h"

namespace MrlApp::Scenes::Warehouse {

using namespace UI;
using namespace TextLabel;

REGISTER_COMPONENT(ModalWarehouseExtend);

void ModalWarehouseExtend::Create(bool isWarehouse, const Ref<TextList>& textList,
                                  const SceneArgument::Handler& actionEnd) {
    // With no extension left the offer is skipped, but actionEnd goes to the message instead.
    if (GameManager::UserData->Profile->warehouseExtendRemainTimes < 1) {
        const int label = isWarehouse ? FARM_WH_EXTEND_LIMIT_YN_WH : FARM_WH_EXTEND_LIMIT_YN_FARM;
        return ModalCommon::Create(textList->Get(label), {}, false, UISortOrder::ItemDetail, actionEnd);
    }
    // The values are captured by copy because the question may call this long after Create has
    // returned.
    const auto open = [actionEnd, isWarehouse] {
        const auto argument = Make<Argument>();
        argument->CallbackEnd = actionEnd;
        argument->IsOverTheFarm = !isWarehouse;
        AddScene<ModalWarehouseExtend>(argument);
    };
    if (isWarehouse) return open();
    ModalCommonYesNo::Create(textList->Get(FARM_WH_EXTEND_YN), open, {}, true, UISortOrder::ItemDetail);
}

Routine ModalWarehouseExtend::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto argument = args.As<Argument>();
    _textList = Make<TextList>();
    co_await LoadWarehouseTexts(_textList);
    const auto canvas = SetUICanvas(CanvasName, UISortOrder::ItemDetail);
    // A missing argument counts as opened from the warehouse, so the backdrop is shown.
    canvas->Require("Backdrop")->SetActive(!argument || !argument->IsOverTheFarm);
    _ShowOffer();
    for (const char* name : {"BTN_yameru", "BTN_Close"})
        _AddAction(name, Bind(this, &ModalWarehouseExtend::DeleteScene), MrlSE::se0002);
    _AddButton("BTN_hai", Bind(this, &ModalWarehouseExtend::_ConnectExtendWarehouse), MrlSE::se0000);
    _AddAction("BTN_Law", Bind(this, &ModalWarehouseExtend::_ActionSCTA), MrlSE::se0000);
    canvas->SetActive(true);
}

// Shows the offer from the profile as it stands now. With room for 100, a next size of 110, a
// price of 50 and 30 jewels, it adds 10, shows 0 jewels afterwards rather than -20, turns the
// warning on and hides the yes button. With exactly 50 jewels the button stays and the warning is
// off.
void ModalWarehouseExtend::_ShowOffer() {
    const UserProfile& profile = *GameManager::UserData->Profile;
    const int price = profile.warehouseExtendJewel;
    const auto fill = [](const std::string& text, const char* key, int value) {
        return Strings::Replace(text, key, std::to_string(value));
    };
    Require<Text>("TX_before_Num")->SetText(std::to_string(profile.warehouseMax));
    Require<Text>("TX_after_Num")->SetText(std::to_string(profile.warehouseExtendNext));
    // The inner call fills in the price and the outer one the added room, which is the next size
    // less the present one.
    Require<Text>("TXM_Message")
        ->SetText(fill(fill(_textList->Get(WH_EXTEND_MSG_01), "{PRICE}", price), "{ADD}",
                       profile.warehouseExtendNext - profile.warehouseMax));
    Require<Text>("TX_Message02")
        ->SetText(fill(_textList->Get(WH_EXTEND_MSG_02), "{NUM}", profile.warehouseExtendRemainTimes));
    UIUtility::SetBeforeAfterParams(Require("stone_before_after"), DataType::Jewel, profile.jewel,
                                    std::max(profile.jewel - price, 0));
    Require("warning_message")->SetActive(profile.jewel < price);
    Require("BTN_hai")->SetActive(profile.jewel >= price);
}

Routine ModalWarehouseExtend::_ConnectExtendWarehouse() {
    // Held to the end of the routine, so that the yes button can't send a second request while the
    // first is under way.
    const TouchBlock block;
    const auto action = Make<ActionFarmUseItemExtendWarehouse>();
    co_await action->ASyncExecute();
    if (action->Result->IsOk()) {
        UICommonMessage::Create(_textList->Get(WH_EXTEND_COMPLETE), {}, UISortOrder::ItemDetail);
    } else {
        ModalCommon::Create(action->Result->Message);
    }
    // The dialog closes after a failure too, so another try starts again from Create, with the
    // remaining extensions checked afresh.
    DeleteScene();
}

void ModalWarehouseExtend::_ActionSCTA() {
    // One extension counts as a quantity of 1 at the full price. The window is ordered as one
    // lying on top of this dialog.
    ModalSCTransactionAct::Create(_textList->Get(WH_EXTEND_JEWEL_ITEM_NAME), 1,
                                  GameManager::UserData->Profile->warehouseExtendJewel, {}, {},
                                  UISortOrder::ItemDetailOnModal);
}

}  // namespace MrlApp::Scenes::Warehouse
