#include "ui/DownloadImage.h"

#include "core/GameManager.h"
#include "core/loader/LoadConfig.h"
#include "data/GameResource.h"
#include "platform/net/Http.h"
#include "platform/ui/RawImage.h"

namespace MrlApp::Parts {

using Common::Loader::LoadConfig;

namespace {

constexpr HttpLimits PictureLimits{.maxBytes = 16 << 20};

}  // namespace

Ref<Job> DownloadImage::LoadImage(const Handle<RawImage>& rawImage, const std::string& downloadPath,
                                  const TextureCallback& textureLoadedCallback) {
    const std::string url = LoadConfig::IsImageURLDiff()
                                ? Strings::Replace(downloadPath, LoadConfig::DownloadURL, LoadConfig::ImageURL)
                                : downloadPath;
    rawImage->Owner()->SetActive(false);
    if (const auto cached = GameManager::GameResource->GetResouce<Texture>(url)) {
        _SetTexture(*rawImage, url, cached, textureLoadedCallback);
        return nullptr;
    }
    return StartRoutine(rawImage, _loadImage(rawImage, url, textureLoadedCallback));
}

bool DownloadImage::IsGif(std::string_view url) { return Strings::ToLower(url).ends_with(".gif"); }

Routine DownloadImage::_loadImage(Handle<RawImage> rawImage, std::string url, TextureCallback callback) {
    // A request takes only http and https addresses, redirects included.
    const Ref<HttpRequest> request = HttpRequest::Get(url, PictureLimits);
    co_await request;
    if (!request->IsOk()) co_return Log::Info(request->Error());

    Log::Info("DownloadImagePath:" + url);
    Ref<Texture> texture;
    try {
        // The bytes tell the format, whatever the address and the headers claim.
        texture = Make<Texture>(Bitmap::Decode(request->Body()));
    } catch (const DataError& error) {
        Log::Warning(fmt::format("DownloadTexture Error Exception: {}\n{}", url, error.what()));
    }
    if (texture) _SetTexture(*rawImage, url, texture, callback);
}

void DownloadImage::_SetTexture(RawImage& rawImage, const std::string& url, const Ref<Texture>& texture,
                                const TextureCallback& callback) {
    texture->name = url;
    rawImage.texture = texture;
    rawImage.uvRect = {0, IsGif(url) ? 0.f : 1.f, 1, 1};
    rawImage.Owner()->SetActive(true);
    callback.CallIfSet(texture);
    // Never given back, so that a picture is fetched once in a run.
    GameManager::GameResource->Add(url, texture);
}

}  // namespace MrlApp::Parts
