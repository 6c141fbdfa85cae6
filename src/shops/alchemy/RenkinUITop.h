#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "shops/alchemy/ActionAlchemy.h"
#include "shops/alchemy/AlchemyRecords.h"
#include "ui/bases/ToExploreUI.h"

namespace Platform {
class RawImage;
class Text;
class Toggle;
}  // namespace Platform

namespace MrlApp::Parts {
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Renkin {

class RenkinDetail;

// One shop's tab on the top screen.
class RenkinBanner : public Component {
public:
    using ShopChange = Callback<void(Ref<Parts::Alchemy::Shop>)>;

    void Initialize();
    void SetShopData(const Ref<Parts::Alchemy::Shop>& shop, const ShopChange& action);
    void LoadBannerImage(const std::string& path);
    void OnChange(bool isOn);
    void SetSelectActive(bool isSelect);

    Handle<SceneObject> SelectFrame;
    Ref<Parts::Alchemy::Shop> ShopData;
    ShopChange ChangeCallback;
    bool IsSelect = false;

private:
    Handle<RawImage> _RIMG_banner;
    Handle<Toggle> _Tgl;
    bool _isInitialized = false;
};

// One draw button: the icon of what it costs, the count and the price.
class RenkinButton : public Component {
public:
    using ClickCallback = Callback<void(Ref<Parts::Alchemy::Shop>, Ref<Parts::Alchemy::Price>)>;

    void Initialize(const ClickCallback& callback, const Ref<ThumbnailManager>& thumbMgr);
    void ResetBtn();
    void SetType(Parts::Alchemy::PayType type);
    void SetText(int num, int price);
    void SetData(const Ref<Parts::Alchemy::Shop>& shop, const Ref<Parts::Alchemy::Price>& price, int itemId);
    void SetLimitImage();
    void SetHalfPriceImage();
    void SetEnable(bool isEnable);

private:
    void _OnClick();
    void _OnShort();

    Handle<SceneObject> IconGem, IconTicket, IconPiyo, IconRP, LimitedImage, HalfPriceImage;
    Handle<RawImage> IconItem;
    Handle<Text> NumText, PriceText;
    Ref<ThumbnailManager> _thumbMgr;
    Ref<Parts::Alchemy::Shop> _Shop;
    Ref<Parts::Alchemy::Price> _Price;
    int _itemId = 0;
    ClickCallback _Callback;
};

struct SceneRenkinArgument;

// The alchemy screen: a tab per shop, the shop's panel, and up to two draw buttons for its prices.
class RenkinUITop : public Explore::ToExploreUI {
public:
    static constexpr auto AssetBundleName = "downloads/renkin/scenes/renkin_ui_top.ab";
    static constexpr auto SceneName = "renkin_ui_top";
    static constexpr auto CanvasName = "CV_renkin_ui_top";
    static constexpr int BannerTemplateCount = 6;
    static constexpr int ButtonCount = 2;

    // The counter that is selected first.
    NAMED_MEMBER_ENUM(StartRenkinType, int, Default, RP, Piyometal, Item);

    static void Create(const Callback<>& actionEnd, int sortOrder, StartRenkinType startType, int defaultRenkinId);
    // Whether the player holds that much of a currency other than jewels.
    static bool CheckPrice(Parts::Alchemy::PayType type, int price, int itemId);
    // The shop that opens first: the last with the id, else the last of the start's type, else the first.
    static int ChooseFirstShop(const std::vector<Ref<Parts::Alchemy::Shop>>& shops, StartRenkinType startType,
                               int startId);
    static void SortShops(std::vector<Ref<Parts::Alchemy::Shop>>& shops);

    // The way back from the result screen; without shops the list stays.
    void RefreshShops(std::optional<std::vector<Ref<Parts::Alchemy::Shop>>> shops);

    std::vector<Handle<RenkinBanner>> BannerList;
    std::vector<Handle<RenkinButton>> RenkinBtnList;
    std::vector<Ref<Parts::Alchemy::Shop>> ShopList;
    Ref<Parts::Alchemy::Shop> CurrentShop;

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;

    void SetShop();
    void _OnShopChange(Ref<Parts::Alchemy::Shop> shop);
    void UpdateButton(Ref<Parts::Alchemy::Shop> shop);
    void SetPossessionNum(Parts::Alchemy::PayType type, int itemId);
    void _OnExecuteRenkin(Ref<Parts::Alchemy::Shop> shop, Ref<Parts::Alchemy::Price> price);
    Routine ExecuteAction(Ref<Parts::Alchemy::Price> price);
    void OnResultLoadComplete();
    void OnGotoFarm();
    void OnOpenHelp();
    void _OnOpenDetail();
    // The way out when nothing could be shown: the message, if any, then home.
    void _LeaveEmpty(const std::string& message);
    void _SceneDelete();

    Ref<SceneRenkinArgument> _sceneArg;
    Ref<ThumbnailManager> _thumbMgr;
    Callback<> EndCallback;
    Handle<Text> _TX_Num;
    Handle<SceneObject> _IMG_overflow_plusObj;
    OrderedMap<Parts::Alchemy::PayType, Handle<SceneObject>> _icons;
    Handle<RawImage> _itemIcon;
    Handle<RenkinDetail> renkinDetail;
    Ref<Parts::ActionAlchemy> _MrlAlchemyAction;
    int currentShopIndex = 0;
    bool _isClosed = false;
};

struct SceneRenkinArgument : SceneArgument {
    Callback<> CallbackEnd;
    int SortOrder = 0;
    RenkinUITop::StartRenkinType StartType = RenkinUITop::StartRenkinType::Default;
    int StartId = 0;
};

}  // namespace MrlApp::Scenes::Renkin
