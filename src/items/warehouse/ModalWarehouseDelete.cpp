/*
 * Lets the player throw away some of one stored item through the server, and reports the outcome
 * to the opener. Create packs what the opener gives into the argument, and OnStart fills the
 * dialog from it. The yes button runs _ActionItemDelete and the no button closes at once. Both end
 * in _Close, which hands over _haveNum, so that count has to be right before it is called.
 */
#include "items/warehouse/ModalWarehouseDelete.h"

#include "actions/farm/ItemActions.h"
#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "items/warehouse/TakeRecords.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Dropdown.h"
#include "ui/lists/SlotData.h"
#include "ui/thumbnails/ItemThumbnail00.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Warehouse {

REGISTER_COMPONENT(ModalWarehouseDelete);

void ModalWarehouseDelete::Create(bool isFarm, const Ref<IItemDataData>& data, const Ref<ThumbnailManager>& thumbMgr,
                                  const Callback<void(bool, int)>& actionSelect, int sortOrder,
                                  const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<ModalWarehouseDeleteArgment>();
    argument->IsFarm = isFarm;
    argument->Data = data;
    argument->ThumbMgr = thumbMgr;
    argument->ActionSelect = actionSelect;
    argument->SortOrder = sortOrder;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalWarehouseDelete>(argument);
}

Routine ModalWarehouseDelete::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalWarehouseDeleteArgment>();
    _haveNum = _sceneArg->Data->GetQuantitiy();
    const auto canvas = SetUICanvas(CanvasName, _sceneArg->SortOrder);
    // A borrowed thumbnail manager stays the opener's to dispose of. One made here is tied to the
    // dialog's owner and goes with it.
    const auto thumbMgr = _sceneArg->ThumbMgr ? _sceneArg->ThumbMgr : Make<ThumbnailManager>();
    if (!_sceneArg->ThumbMgr) WhenDestroyed(Owner(), Bind(thumbMgr, &ThumbnailManager::Dispose));
    _AddButton("BTN_hai", Bind(this, &ModalWarehouseDelete::_ActionItemDelete), ClickEvents::NoSound);
    _AddAction("BTN_iie", Bind(this, [this] { _Close(false); }), ClickEvents::CloseSound);

    const Ref<UserFarmItem> item = _sceneArg->Data->GetUserFarmItem();
    Make<ItemThumbnail00>(Require("CV_ItemThumbnail_00"), thumbMgr, nullptr, nullptr)->SetDeleteData(item, _haveNum);
    Require<Text>("TX_itemName")->SetPlainText(item->Name());
    const auto dropdown = Require<Dropdown>("DD_num");
    dropdown->ClearOptions();
    dropdown->AddOptions(Utility::CreateNumStringListAll(_haveNum));
    canvas->SetActive(true);
}

Routine ModalWarehouseDelete::_ActionItemDelete() {
    const auto dropdown = Require<Dropdown>("DD_num");
    // The number comes from the chosen option's text, not from its position, so the order of the
    // options doesn't matter. Each option must read as a number, or stoi throws.
    const int count = std::stoi(dropdown->Options().at(dropdown->Value()));
    const auto slot = _sceneArg->Data.As<SlotData>();
    const auto param = Make<ActionFarmParam>();
    // When the data is a slot, all its items are offered for the count to be taken from; otherwise
    // the list holds just the one item.
    AddTakeRecords<ActionHistoryDelete>(*param, slot ? slot->Items() : std::vector{_sceneArg->Data->GetUserFarmItem()},
                                        count);

    TouchBlock block;
    const auto action = Make<ActionFarmDelete>(GameManager::UserData->Profile, param);
    co_await action->ASyncExecute();
    // Released by hand, as the routine goes on to open a message that the player has to be able to
    // touch.
    block.Release();

    const auto result = action->GetResult();
    if (result->IsOk()) {
        GameManager::PlaySE_OK();
        // The cell just shrinks or goes: the word says what went.
        const std::string name = Platform::TextLayout::Literal(_sceneArg->Data->GetUserFarmItem()->Name());
        UI::UICommonMessage::Create(
            Strings::Replace(Strings::Replace(Localize("#name#を#num#個捨てました。"), "#name#", name), "#num#",
                             std::to_string(count)),
            {}, UISortOrder::MessageOnModal);
    } else {
        UI::ModalCommon::Create(result->Message);
    }
    // Whether the delete took effect is asked apart from whether the result is OK, so the count
    // follows the former. With 10 held and 3 thrown away, the opener hears true and 7 if it was
    // applied, and false and 10 if not.
    if (result->IsApplied()) _haveNum -= count;
    _Close(result->IsApplied());
}

void ModalWarehouseDelete::_Close(bool isOk) {
    // The scene is told to go before the opener hears, so whatever the opener does next comes
    // after this dialog's removal was asked for.
    DeleteScene();
    _sceneArg->ActionSelect.CallIfSet(isOk, _haveNum);
}

}  // namespace MrlApp::Scenes::Warehouse
