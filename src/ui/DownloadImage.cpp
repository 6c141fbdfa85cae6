#include "ui/DownloadImage.h"

#include "common/Localize.h"
#include "common/loader/LoadConfig.h"
#include "core/GameManager.h"
#include "data/GameResource.h"
#include "platform/base/Screen.h"
#include "platform/net/Http.h"
#include "platform/ui/RawImage.h"

namespace MrlApp::Parts {

using Common::Loader::LoadConfig;

namespace {

constexpr HttpLimits PictureLimits{.deadlineSeconds = 30, .maxBytes = 16 << 20};

// The screen pixels that the image covers at its own size, whatever scale a dialog's opening gives it now;
// zero while it has no size.
IVec2 ShownSize(const RawImage& rawImage) {
    const Vec2 ratio = Screen::Size() / Vec2(Screen::DefaultWidth, Screen::DefaultHeight);
    const float zoom = std::max(1.f, std::min(ratio.x, ratio.y));
    return IVec2(glm::ceil(glm::abs(rawImage.Owner()->LocalRect().Size()) * zoom));
}

// A picture in a smaller box is kept at the box's size, under a name of its own, so that a larger one elsewhere
// still gets its detail.
std::string CacheNameOf(const std::string& url, IVec2 shown) { return fmt::format("{}#{}x{}", url, shown.x, shown.y); }

// Just large enough to fill the box, as the image stretches it; never larger than it came.
Bitmap Reduced(Bitmap picture, IVec2 shown) {
    if (shown.x < 1 || shown.y < 1) return picture;
    const float scale =
        std::max(static_cast<float>(shown.x) / picture.Width(), static_cast<float>(shown.y) / picture.Height());
    if (scale >= 1) return picture;
    const IVec2 size = glm::max(IVec2(glm::round(Vec2(picture.Size()) * scale)), IVec2(1));
    return picture.Resized(size.x, size.y);
}

}  // namespace

Ref<Job> DownloadImage::LoadImage(const Handle<RawImage>& rawImage, const std::string& downloadPath,
                                  const TextureCallback& textureLoadedCallback) {
    const std::string url = LoadConfig::IsImageURLDiff()
                                ? Strings::Replace(downloadPath, LoadConfig::DownloadURL, LoadConfig::ImageURL)
                                : downloadPath;
    rawImage->Owner()->SetActive(false);
    for (const std::string& name : {url, CacheNameOf(url, ShownSize(*rawImage))}) {
        if (const auto cached = GameManager::GameResource->GetResouce<Texture>(name)) {
            _SetTexture(*rawImage, url, name, cached, textureLoadedCallback);
            return nullptr;
        }
    }
    return StartRoutine(rawImage, _loadImage(rawImage, url, textureLoadedCallback));
}

bool DownloadImage::IsGif(std::string_view url) { return Strings::ToLower(url).ends_with(".gif"); }

Routine DownloadImage::_loadImage(Handle<RawImage> rawImage, std::string url, TextureCallback callback) {
    // A request takes only http and https addresses, redirects included.
    const Ref<HttpRequest> request = HttpRequest::Get(url, PictureLimits);
    co_await request;
    if (!request->IsOk()) co_return Log::Info(request->Error());

    Log::Info(Localize("DownloadImagePath:") + url);
    Ref<Texture> texture;
    const IVec2 shown = ShownSize(*rawImage);
    bool isReduced = false;
    try {
        // The bytes tell the format, whatever the address and the headers claim.
        Bitmap picture = Bitmap::Decode(request->Body(), Bitmap::MaxDownloadedPixels);
        const IVec2 size = picture.Size();
        picture = Reduced(std::move(picture), shown);
        isReduced = picture.Size() != size;
        texture = Make<Texture>(std::move(picture));
    } catch (const DataError& error) {
        Log::Warning(fmt::format("DownloadTexture Error Exception: {}\n{}", url, error.what()));
    }
    if (texture) _SetTexture(*rawImage, url, isReduced ? CacheNameOf(url, shown) : url, texture, callback);
}

void DownloadImage::_SetTexture(RawImage& rawImage, const std::string& url, const std::string& cacheName,
                                const Ref<Texture>& texture, const TextureCallback& callback) {
    texture->name = url;
    rawImage.texture = texture;
    rawImage.uvRect = {0, IsGif(url) ? 0.f : 1.f, 1, 1};
    rawImage.Owner()->SetActive(true);
    callback.CallIfSet(texture);
    // Never given back, so that a picture is fetched once in a run.
    GameManager::GameResource->Add(cacheName, texture);
}

}  // namespace MrlApp::Parts
