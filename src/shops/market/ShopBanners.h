#pragma once

#include "common/Prelude.h"
#include "data/user/PRBanner.h"

namespace MrlApp::Parts {
class MrlScrollRect;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Shop {

// The shop's strip of promotion banners with its caption. It turns by itself when there are several.
class ShopBanners : public Component {
public:
    static constexpr auto BannerAssetBundleName = "downloads/store/prefabs.ab";
    static constexpr auto BannerName = "RIMG_banner";

    Routine Setup(std::vector<Ref<PRBanner>> banners);

private:
    Routine _BannerScrollPageUpdate(int hIndex, int);
    Routine _Turn();

    std::vector<Ref<PRBanner>> _bannerList;
    Handle<MrlScrollRect> _mrlBanner;
};

}  // namespace MrlApp::Scenes::Shop
