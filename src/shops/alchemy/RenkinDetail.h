#pragma once

#include "common/Prelude.h"
#include "shops/alchemy/AlchemyRecords.h"

namespace Platform {
class Button;
class RawImage;
class Text;
class Toggle;
}  // namespace Platform

namespace MrlApp::Parts {
class MrlScrollRectPage;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Renkin {

// One cell of the pickup carousel.
class RenkinPrize : public Component {
public:
    void Initialize(const Ref<ThumbnailManager>& thumbMgr, const Callback<>& action);
    void SetData(const std::string& path, const std::string& name, const std::string& txt, bool isNew, bool isOtomo);

private:
    Ref<ThumbnailManager> _thumbMgr;
    Handle<RawImage> _RIMG_item;
    Handle<Text> _TX_text, _TX_name;
    Handle<SceneObject> _IMG_new, _DetailBtn;
};

// The selected shop on the top screen: logo, banners, description, period, the jewel-or-ticket switch and the
// pickup prizes, which turn by themselves every five seconds.
class RenkinDetail : public Component {
public:
    static constexpr float PageWidth = 908;
    static constexpr float IntervalTime = 5;
    static constexpr int CellCount = 3;

    Routine Initialize(Ref<ThumbnailManager> thumbMgr);
    void SetShopData(const Ref<Parts::Alchemy::Shop>& shop);
    void SetPriceChangeCallback(const Callback<void(Ref<Parts::Alchemy::Shop>)>& action) { SwitchCallback = action; }
    bool IsSwitch() const { return isSwitch; }
    bool IsPayTypeFillter(Parts::Alchemy::PayType type) const { return !isSwitch || type == viewPayType; }

    // The server's markup as ours: font tags become size and colour tags, and "+2" or "-1" a size of 22 or 19.
    static std::string TabToUGUIText(std::string src);
    // "yyyy/MM/dd ～ yyyy/MM/dd HH:mm まで", in local time.
    static std::string PeriodText(int startTime, int endTime);
    // The pickup prizes: those whose flag is 2 or 3.
    static std::vector<Ref<Parts::Alchemy::Prize>> Pickups(const Parts::Alchemy::Shop& shop);

    std::vector<Ref<Parts::Alchemy::Prize>> PrizeDataList;
    Ref<Parts::Alchemy::Shop> ShopData;
    Callback<void(Ref<Parts::Alchemy::Shop>)> SwitchCallback;

protected:
    void OnFrame() override;

private:
    Routine _OnPageUpdate(int h, int v);
    void _OnPageEnd();
    void _ScrollTo(int page);
    void _OnL();
    void _OnR();
    void _OnSwitch(bool isStone);
    void OnPrizeClick();

    Ref<ThumbnailManager> _thumbMgr;
    Handle<SceneObject> _period, _Pickup, _Toggle;
    Handle<Text> _TX_period, _TX_caption;
    Handle<SceneObject> _BTN_Guide_L, _BTN_Guide_R;
    Handle<RawImage> _RIMG_renkin_title;
    std::vector<Handle<RawImage>> campaign_bannerList;
    Handle<MrlScrollRectPage> PrizeScroll;
    std::vector<Handle<Toggle>> PageDotList;
    std::vector<Handle<RenkinPrize>> PrizeList;
    Handle<Toggle> _TG_Category01, _TG_Category02;
    Parts::Alchemy::PayType viewPayType = Parts::Alchemy::PayType::Jewel;
    bool isSwitch = false;
    int currentPage = 0;
    float changeTime = 0;
    int _curPage = 0;
    bool _isReady = false;
};

}  // namespace MrlApp::Scenes::Renkin
