#pragma once

#include "common/Prelude.h"
#include "data/user/PRBanner.h"

namespace Platform {
class RawImage;
class TapGesture;
class Texture;
class TransformGesture;
}  // namespace Platform

namespace MrlApp::Scenes::Farm {

// Shows the server's promotions in turn. A flick turns to another, and a tap opens its page.
class UIPRBanner : public Component {
public:
    static constexpr auto BannerId = "PRBannerCache";

    // The rotation, which keeps its place from one visit of the farm to the next.
    class Banner : public Object {
    public:
        void SetBanners(std::vector<Ref<PRBanner>> banners);
        bool IsValid() const { return !_banners.empty(); }
        bool IsType(BannerType type) const;
        // All null without banners. Next and Prev move on.
        Ref<PRBanner> Current() const;
        Ref<PRBanner> Next();
        Ref<PRBanner> Prev();

        int curId = -1;

    private:
        std::optional<int> _CurrentIndex() const;
        Ref<PRBanner> _MoveTo(int index);

        std::vector<Ref<PRBanner>> _banners;
    };

    // Null before the first update.
    static Ref<Banner> GetPRBanner();
    static void UpdatePRBanner(std::vector<Ref<PRBanner>> banners);

    const Handle<TapGesture>& GetGesture() const { return _gestureTap; }
    Routine OnTapped();

private:
    void OnCreate() override;
    void OnFrame() override;
    void _Show(const PRBanner& banner);
    void _AddCallbackTexture(const Ref<Texture>& tex);
    void _TransformStartedHandler() { _deltaPosX = 0; }
    void _TransformHandler();
    void _TransformCompleatedHandler();

    // Seconds since the last switch, and until the next.
    float _nowTime = 0;
    float _nextTime = 1;
    bool _isNext = true;
    float _deltaPosX = 0;
    OrderedMap<std::string, Ref<Texture>> _chacheImages;
    Ref<Job> _download;
    Handle<RawImage> _rawImage;
    Handle<TransformGesture> _gesture;
    Handle<TapGesture> _gestureTap;
};

}  // namespace MrlApp::Scenes::Farm
