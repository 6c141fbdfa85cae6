/*
 * Shows the shop's banners as pages of a scroll view and turns them in an endless round. Setup
 * stores the list first, because the page callback and the turning routine both look banners up in
 * it by page number. Turning starts only after the pages are laid out.
 */
#include "shops/market/ShopBanners.h"

#include "common/loader/LoadConfig.h"
#include "data/rules/Utility.h"
#include "platform/scene/Template.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "ui/DownloadImage.h"
#include "ui/LoadTemplate.h"
#include "ui/paging/MrlScrollRect.h"

namespace MrlApp::Scenes::Shop {

REGISTER_COMPONENT(ShopBanners);

namespace {

constexpr float PageWidth = 348;

}  // namespace

Routine ShopBanners::Setup(std::vector<Ref<PRBanner>> banners) {
    _bannerList = std::move(banners);
    _mrlBanner = Require<MrlScrollRect>("SV_banner");
    _mrlBanner->Owner()->SetActive(!_bannerList.empty());
    // The placeholder, before the banners of the same name are there.
    Require(BannerName)->SetActive(_bannerList.empty());
    if (_bannerList.empty()) co_return;

    Ref<Template> prefab;
    co_await LoadTemplate(BannerAssetBundleName, BannerName, [&](auto loaded) { prefab = loaded; });
    _mrlBanner->Initialize(PageWidth, 0, Bind(this, &ShopBanners::_BannerScrollPageUpdate), {});
    for (int page = 0; page < CountOf(_bannerList); ++page) {
        const Handle<SceneObject> banner = prefab->Instantiate(_mrlBanner->content);
        // Centres the banner on its page: page 0 at 174, page 1 at 522, page 2 at 870.
        MrlScrollRect::Place(banner, PageWidth * page + PageWidth / 2, _mrlBanner->Owner()->Size().y / 2);
        DownloadImage::LoadImage(banner->GetComponent<RawImage>(),
                                 Common::Loader::LoadConfig::DownloadURL + _bannerList[page]->imageUrl);
    }
    _mrlBanner->SetPageNum(CountOf(_bannerList), 0);
    // A single banner has nowhere to turn. An empty list has already left above, so the remainder
    // in _Turn is never taken by zero.
    if (_bannerList.size() > 1) StartRoutine(this, _Turn());
}

Routine ShopBanners::_BannerScrollPageUpdate(int hIndex, int) {
    Require<Text>("TX_PRText")->SetText(Utility::ReplaceText(_bannerList.at(hIndex)->description));
    co_return;
}

// A swipe does not restart the wait; the next turn goes on from the banner on show.
Routine ShopBanners::_Turn() {
    for (int page = 0;;) {
        // Gives up a frame on each round, so that a banner with a time of 0 cannot keep the loop
        // spinning.
        co_await NextFrame();
        co_await Seconds(_bannerList.at(page)->time);
        // With three banners, index 2 leads to (2 + 1) % 3 = 0, the first one again.
        page = (_mrlBanner->HIndex() + 1) % CountOf(_bannerList);
        _mrlBanner->SetPage(page, -1);
    }
}

}  // namespace MrlApp::Scenes::Shop
