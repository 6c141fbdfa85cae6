/*
 * Lists the premium items by duration, lets the player use one from the warehouse or go to the
 * shop, and reports which of these happened. Create returns the argument it hands to the scene,
 * and _Leave writes the outcome into that same object before the scene goes. OnStart builds the
 * categories and fills one slot for each that has a place. A tap on a held item leads through a
 * question to the server action, while a slot with nothing held only explains itself.
 */
#include "items/dialogs/ModalUsePremium.h"

#include "actions/farm/ServerFarmActions.h"
#include "common/Localize.h"
#include "core/ClickEvents.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "core/sound/MrlSound.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "farm/Farm.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Farm {

using namespace UI;

REGISTER_COMPONENT(ModalUsePremium);

namespace {

constexpr int ClickLayerNo = 0;

// Gives the first matching stack in warehouse order, or null when none is held.
Ref<UserFarmItem> FirstInWarehouse(int farmItemId) {
    for (const auto& item : GameManager::UserData->Farm->GetWarehouseItems())
        if (item->farmItemId == farmItemId) return item;
    return nullptr;
}

}  // namespace

Ref<ModalUsePremiumArgument> ModalUsePremium::Create(UserFarmItemPremium::Type type,
                                                     const SceneArgument::Handler& actionEnd, int sortOrder) {
    const auto argument = Make<ModalUsePremiumArgument>();
    argument->Type = type;
    argument->AssetBundleName = AssetBundleName;
    argument->SceneName = SceneName;
    argument->SortOrder = sortOrder;
    argument->CallbackEnd = actionEnd;
    GameManager::SceneAddFromAssetBundle(argument->AssetBundleName, argument->SceneName, argument);
    // The caller shares this object with the scene, so its flags still hold their defaults until
    // the dialog has been left.
    return argument;
}

int ModalUsePremium::HaveCount(const UserFarmItemPremium::Category& category) {
    int count = 0;
    // A stack whose quantity is below 1 still counts as one item: quantities 3 and 0 give 4.
    for (const auto& item : category.Items) count += std::max<int>(item->UserFarmItem->quantity, 1);
    return count;
}

Routine ModalUsePremium::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _argument = args.As<ModalUsePremiumArgument>();
    if (!_argument) co_return DeleteScene();
    SetUICanvas(canvasTop, _argument->SortOrder);

    _premium = UserFarmItemPremium::Create(_argument->Type);
    _clickEvents = Make<ClickEvents>();
    _thumbMgr = FarmThumbnails();
    // FarmThumbnails may give nothing; the dialog then makes its own manager and has to dispose of
    // it in OnDestroy.
    _ownsThumbMgr = !_thumbMgr;
    if (_ownsThumbMgr) _thumbMgr = Make<ThumbnailManager>();

    _SetContents();
    _clickEvents->AddClick(ClickLayerNo, Find<Button>("BTN_Close"), Bind(this, &ModalUsePremium::_OnClose), {}, {},
                           ClickEvents::CloseSound);
    canvasTop->Owner()->SetActive(true);
}

void ModalUsePremium::OnDestroy() {
    // The flag is false until OnStart has chosen a manager, so a dialog destroyed earlier, for
    // example for want of an argument, never touches the null reference.
    if (_ownsThumbMgr) _thumbMgr->Dispose();
}

void ModalUsePremium::_SetContents() {
    if (_argument->Type == UserFarmItemPremium::Type::OmaTan)
        Require<Text>("TX_Message01")->SetText(Utility::GetCommonText(TextLabel::COMMON_PREMIUM_OMATAN));
    // All slots are hidden first and _SetSlot shows the ones it fills, so a slot without a
    // category stays hidden.
    for (const auto& slot : premiumItemButtons)
        if (slot) slot->SetActive(false);
    for (const auto& category : _premium->Categories) {
        // Idx picks the slot, so it is checked against the number of slots: with three slots, a
        // category with Idx 3 is left out. A slot that is not assigned is passed over too.
        if (category->Idx < CountOf(premiumItemButtons) && premiumItemButtons[category->Idx])
            _SetSlot(*premiumItemButtons[category->Idx], *category);
    }
    _clickEvents->AddClick(ClickLayerNo, Find<Button>("BTN_shop"), Bind(this, &ModalUsePremium::_OnShop));
}

void ModalUsePremium::_SetSlot(SceneObject& slot, const UserFarmItemPremium::Category& category) {
    const bool isHeld = !category.Items.empty();
    // A held item stands for its category, the first one if there are several. With none held,
    // TopId still gives the slot a picture.
    const int shownId = isHeld ? category.Items.front()->UserFarmItem->farmItemId : category.TopId;
    // Only the id is captured, not the item, so _OnUse looks the stack up afresh at the time of
    // the tap.
    const auto use = [this, shownId] { return _OnUse(shownId); };
    // The card's base and its Use button get the same action, so a tap on either one starts the
    // use.
    for (const char* name : {"base", "BTN_use"}) {
        const auto button = slot.Require<Button>(name);
        if (isHeld) {
            _clickEvents->AddClick(ClickLayerNo, button, Bind(this, use));
        } else {
            button->SetInteractable(false);
            // The grey Use says why, where a tap with none owned went unanswered.
            if (std::string_view(name) == "BTN_use")
                button->onRefusedClick.Add(this, [this] {
                    UICommonMessage::Create(Localize("まだ持っていません。ショップで手に入れてください。"), {},
                                            _argument->SortOrder + 2);
                });
        }
    }
    slot.Require("IMG_disabled")->SetActive(!isHeld);

    const auto master = Utility::GetItemData(shownId);
    if (const auto resource = master ? Utility::GetItemResourceData(master) : nullptr)
        _thumbMgr->LoadImage(slot.Require<RawImage>("RIMG_item"), resource->thumbnail);
    // The number covers the whole category, while a tap uses an item of the shown id only.
    slot.Require<Text>("TX_have_num")->SetText(std::to_string(HaveCount(category)));
    slot.SetActive(true);
}

Routine ModalUsePremium::_OnUse(int farmItemId) {
    const auto master = Utility::GetItemData(farmItemId);
    const auto item = FirstInWarehouse(farmItemId);
    // The stack may have gone since the slot was filled; the tap then does nothing and the dialog
    // stays open.
    if (!master || !item) co_return;

    // Two waits are needed: yes is done only when the question is accepted, closed when its modal
    // ends in either way. Waiting for closed and then asking yes keeps a refusal from leaving this
    // routine waiting forever.
    const auto yes = UIUtility::CreateWaitProcedure();
    const auto closed = UIUtility::CreateWaitProcedure();
    const std::string question =
        Strings::Replace(Utility::GetCommonText(TextLabel::COMMON_PREMIUM_USE_YN), "#name#", master->Info.farmItemName);
    ModalCommonYesNo::Create(question, yes->EndAction(), {}, false, _argument->SortOrder + 2, closed->EndModal());
    co_await closed;
    // A refusal returns to the open dialog, with the argument's flags unchanged.
    if (!yes->IsDone()) co_return;

    {
        // The inner scope limits the block to the server call and its error message, so it has
        // ended before _Leave runs.
        TouchBlock block;
        // The action names the stack by its assetId, not by the item id, as several stacks can
        // share one farmItemId.
        const auto action = Make<Parts::ActionFarmUseItem>(
            GameManager::UserData->Profile, Make<ActionFarmParam>(Make<ActionHistoryUseItem>(item->assetId)));
        co_await action->ASyncExecute();
        if (const auto result = action->GetResult(); !result->IsOk())
            ModalCommon::Create(result->Message, {}, true, _argument->SortOrder + 2);
    }
    _Leave(true, false);
}

Routine ModalUsePremium::_OnShop() {
    // Without a running farm the tap is ignored and the dialog stays open.
    if (!IsFarmUp()) co_return;
    co_await StartOpenShop();
    _Leave(false, true);
}

Routine ModalUsePremium::_OnClose() {
    _Leave(false, false);
    co_await NextFrame();
}

// The flags have to be set before DeleteScene, because the opener reads them from the argument
// once its end callback runs.
void ModalUsePremium::_Leave(bool isUsed, bool isMoveShop) {
    _argument->IsUsed = isUsed;
    _argument->IsMoveShop = isMoveShop;
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Farm
