/*
 * Fills the registry with what other code asks of the item screens, so that callers can work by
 * key without these headers. Openers pass their arguments on and fix the options that the callers
 * have no say in, as null, false or empty. Readers such as WarehouseChoice turn the argument of a
 * closed screen back into its own type and take the outcome from it, so they belong inside the end
 * handler given to the opener. RegisterItemScreens has to run before one of these keys is used.
 */
#include "core/Screens.h"
#include "items/album/SceneAlbum.h"
#include "items/dialogs/ModalBuyConfirmWithSCTA.h"
#include "items/dialogs/ModalItemDetail.h"
#include "items/dialogs/ModalItemRecovery.h"
#include "items/dialogs/ModalSaleCheck.h"
#include "items/dialogs/ModalUsePremium.h"
#include "items/piyo/ModalPiyoHouse.h"
#include "items/point/PtModalMenu.h"
#include "items/post/ScenePost.h"
#include "items/warehouse/ModalWarehouseExtend.h"
#include "items/warehouse/SceneWarehouse.h"

namespace MrlApp {

void RegisterItemScreens() {
    Registry::Fill(Keys::OpenRecovery,
                   [](UserFarmItemRecovery::Type type, Ref<ThumbnailManager> thumbMgr, Ref<ClickEvents> clickEvents,
                      int sortOrder, SceneArgument::Handler actionEnd) {
                       return UI::ModalItemRecovery::Create(type, thumbMgr, clickEvents, sortOrder, actionEnd);
                   });
    Registry::Fill(Keys::ShowItemDetail,
                   [](int index, std::vector<Ref<IItemDataData>> list, Ref<ThumbnailManager> thumbMgr, int sortOrder) {
                       // The empty handler means that the caller is not told of the closing;
                       // OpenItemDetailOfList makes the same call with a handler.
                       UI::ModalItemDetail::CreateCommon(index, list, thumbMgr, {}, false, sortOrder);
                   });
    Registry::Fill(Keys::ShowItemFunctionDetail, [](Ref<IItemDataData> data, Ref<ThumbnailManager> thumbMgr,
                                                    int sortOrder) {
        UI::ModalItemDetail::Create(UI::ModalItemDetail::DispType::ItemFunction, data, thumbMgr, {}, false, sortOrder);
    });

    // What the farm opens of the items.
    using Scenes::Warehouse::SceneWarehouse;
    Registry::Fill(Keys::OpenWarehouse,
                   [](Ref<TextList> textList, Callback<void(bool)> actionHome, SceneArgument::Handler actionEnd,
                      Ref<IReturnListData> data) { SceneWarehouse::Create(textList, actionHome, actionEnd, data); });
    Registry::Fill(Keys::OpenWarehouseToAttach, [](Ref<TextList> textList, Callback<void(bool)> actionHome,
                                                   SceneArgument::Handler actionEnd, bool isSubFarm) {
        SceneWarehouse::CreateSelectAttach(textList, actionHome, actionEnd, isSubFarm);
    });
    Registry::Fill(Keys::WarehouseChoice, [](Ref<SceneArgument> closed) {
        // closed must be the argument of a warehouse: the result of the cast is read without a
        // test, so null or another screen's argument must not come here.
        const auto argument = closed.As<Scenes::Warehouse::SceneWarehouseArgument>();
        return WarehouseChosen{argument->Result, argument->ResultList};
    });
    Registry::Fill(Keys::OfferWarehouseExtension, [](Ref<TextList> textList) {
        Scenes::Warehouse::ModalWarehouseExtend::Create(false, textList, {});
    });
    Registry::Fill(Keys::OpenItemDetail, [](UI::ItemDetailDispType dispType, Ref<IItemDataData> data,
                                            SceneArgument::Handler actionEnd, int sortOrder) {
        // No thumbnail manager comes from this caller, so null is passed.
        UI::ModalItemDetail::Create(dispType, data, nullptr, actionEnd, false, sortOrder);
    });
    // The same rule holds here, for the argument of an item detail.
    Registry::Fill(Keys::ItemDetailChoice,
                   [](Ref<SceneArgument> closed) { return closed.As<UI::ModalItemDetailArgment>()->Result; });
    Registry::Fill(Keys::OpenItemDetailOfList,
                   [](int index, std::vector<Ref<IItemDataData>> list, Ref<ThumbnailManager> thumbMgr,
                      SceneArgument::Handler actionEnd, int sortOrder) {
                       UI::ModalItemDetail::CreateCommon(index, list, thumbMgr, actionEnd, false, sortOrder);
                   });
    Registry::Fill(Keys::AskSale, [](std::vector<Ref<IItemDataData>> items, Callback<void(bool)> actionSelect,
                                     int sortOrder, std::vector<Handle<SceneObject>> barParts) {
        // Asked only over the farm's Sell, whose picks stay in sight under the dimming.
        UI::ModalSaleCheck::Create(items, nullptr, actionSelect, sortOrder, {}, 0, {}, true, std::move(barParts));
    });
    Registry::Fill(
        Keys::OfferPremium, [](UserFarmItemPremium::Type type, SceneArgument::Handler actionEnd, int sortOrder) {
            // Create returns before the player has answered, and the answer is read from the
            // object it gave back. The returned callback copies that handle and reads both fields
            // when it is called, so it must be called after actionEnd has fired; earlier, the
            // fields do not yet hold the answer.
            const auto answer = Scenes::Farm::ModalUsePremium::Create(type, actionEnd, sortOrder);
            return Callback<PremiumOffered()>([answer] { return PremiumOffered{answer->IsUsed, answer->IsMoveShop}; });
        });
    Registry::Fill(Keys::AskJewelPurchase, [](std::string message, std::string itemName, int quantity, int price,
                                              int sortOrder, Callback<void(int)> actionAnswer) {
        return UI::ModalBuyConfirmWithSCTA::Create(message, itemName, quantity, price, {}, {}, sortOrder, actionAnswer);
    });
    Registry::Fill(Keys::PiyoHouseOffer, [](Ref<IReturnListData> data) {
        return data.As<Scenes::PiyoHouse::PiyoHouseArgument>()->ResultData;
    });
    // Writes into the argument that PiyoHouseOffer reads from, so the house's own result then says
    // Put; data must be a PiyoHouseArgument in both.
    Registry::Fill(Keys::NotePiyoHousePut, [](Ref<IReturnListData> data) {
        data.As<Scenes::PiyoHouse::PiyoHouseArgument>()->Result = Scenes::PiyoHouse::ModalPiyoHouse::ResultType::Put;
    });
    Registry::Fill(Keys::OpenPiyoHouse,
                   [](Callback<void(bool)> actionHome) { Scenes::PiyoHouse::ModalPiyoHouse::Create(actionHome); });
    Registry::Fill(Keys::OpenPointExchange,
                   [](Callback<> actionHome) { Scenes::Point::PtModalMenu::Create(actionHome); });
    Registry::Fill(Keys::OpenAlbum, [](Callback<> actionEnd, int sortOrder) {
        Scenes::Album::SceneAlbum::Create(actionEnd, sortOrder);
    });
    Registry::Fill(Keys::OpenPost, [](Callback<void(bool)> actionHome, Callback<void(bool)> actionEnd) {
        Scenes::Post::ScenePost::Create(actionHome, [actionEnd](Ref<SceneArgument> arg) {
            // Boils the post's argument down to one bool. A missing argument gives false instead
            // of a read through null, and actionEnd is called in either case: with true if the
            // post asks for the warehouse, otherwise with false.
            const auto post = arg.As<Scenes::Post::ScenePostArgument>();
            actionEnd(post && post->IsWarehouse);
        });
    });
}

}  // namespace MrlApp
