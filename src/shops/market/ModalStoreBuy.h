#pragma once

#include <optional>

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/IItemDataData.h"
#include "data/master/MasterFwd.h"
#include "data/user/UserMarket.h"

namespace Platform {
class Button;
class Dropdown;
}  // namespace Platform

namespace MrlApp::Parts::UI {
struct WordSight;
}  // namespace MrlApp::Parts::UI

namespace MrlApp::Parts {
class ActionMarketBuy;
class ClickEvents;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Store {

// Sells one offer of the market or, with the other scene, of the shop.
class ModalStoreBuy : public SceneModal {
public:
    // Buy is also reported when the server refused.
    enum class ResultType { Close, Put, Buy };

    struct SceneArgument : Scenes::SceneArgument {
        static constexpr auto StoreAssetBundleName = "downloads/store/scenes/modal_store_ui_00.ab";
        static constexpr auto ShopAssetBundleName = "downloads/store/scenes/modal_shop_ui_00.ab";

        SceneArgument(Ref<IItemDataData> data, Ref<ThumbnailManager> thumbMgr, Handler actionEnd);

        void LoadScene(bool isStore);
        // Null unless the entry is an offer.
        Ref<UserMarketItem> GetUserMarketItem() const;

        Ref<IItemDataData> Data;
        Ref<ThumbnailManager> ThumbMgr;
        ResultType Result = ResultType::Close;
        // The offers after a purchase that went through.
        Ref<UserMarket> ResultUserMarket;
    };

    // The bound on the quantity where nothing else sets one.
    static constexpr int SelectMax = 100;
    static constexpr int DenyDisplayMax = 99'999'999;
    static constexpr int JewelDisplayMax = 99'999;

    static void CreateStore(const Ref<IItemDataData>& data, const Ref<ThumbnailManager>& thumbMgr,
                            const SceneArgument::Handler& actionEnd);
    // `actionEnd` runs a second time, with a ModalUseItem's argument, when that dialog follows.
    static void CreateShop(const Ref<IItemDataData>& data, const Ref<ThumbnailManager>& thumbMgr,
                           const SceneArgument::Handler& actionEnd);

    // The most units on offer: a limited stock, or else what the money and the free room allow.
    static int CalcStockNum(const UserMarketItem& offer, const FarmItem& item, int money, int freeRoom);

    FIELDS(_canvasObj, _isStore);

private:
    Routine OnStart(Ref<Scenes::SceneArgument> args) override;
    void _SetText(std::string_view path, std::string text) const;
    void _ShowOffer();
    void _SetupStock();
    // True while a restock is being waited for.
    bool _UpdateStockTime();
    Routine _CountDown();
    void _SetupButtons();
    bool _CanBePut() const;
    void _UpdateDropdown();
    void _Select(int index);
    void _UpdateBeforeAfter();

    int _HeldMoney() const;
    bool _IsMoneyLack() const { return _money < _offer->price; }
    std::string _GreyReason() const;
    std::optional<Parts::UI::WordSight> _WordSight() const;
    int _TotalPrice() const { return _offer->price * std::max(_selectNum, 1); }
    // The items the chosen units hold, which the card's "x4" counts: the thanks name these.
    int _ItemsBought() const { return _selectNum * std::max(_offer->quantity, 1); }

    Routine _OnClose();
    Routine _OnPut();
    Routine _OnSCTA();
    Routine _OnBuy();
    Routine _ConnectMarketBuy();
    Routine _ConnectShopBuy();
    Routine _Connect(Ref<ActionMarketBuy> action);
    std::string _Receipt() const;
    void _SceneDelete(ResultType result);

    Handle<SceneObject> _canvasObj;
    bool _isStore = false;

    Ref<SceneArgument> _sceneArg;
    Ref<UserMarketItem> _offer;
    Ref<FarmItem> _item;
    Ref<ClickEvents> _clickEvents;
    Handle<Button> _btnBuy;
    Handle<Button> _btnPut;
    Handle<Dropdown> _dropdown;
    // The dropdown's numbers.
    std::vector<int> _choices;
    // Held when the dialog opened.
    int _money = 0;
    int _selectNum = 0;
    int _stockNum = 0;
};

}  // namespace MrlApp::Scenes::Store
