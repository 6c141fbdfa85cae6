#pragma once

#include "common/Prelude.h"

namespace Platform {
class RawImage;
class Texture;
}  // namespace Platform

namespace MrlApp::Parts {

// Shows a picture from the web: PNG, JPEG, or the first frame of a GIF. One of too many pixels is refused, and a
// larger one than the image shows is kept at the size it is shown.
class DownloadImage {
public:
    using TextureCallback = Callback<void(Ref<Texture>)>;

    // Hides the image's object until the picture is in it, so a failed fetch leaves it hidden. Gives the fetch,
    // which ends with the image; null when the picture came from the cache.
    static Ref<Job> LoadImage(const Handle<RawImage>& rawImage, const std::string& downloadPath,
                              const TextureCallback& textureLoadedCallback = {});
    static bool IsGif(std::string_view url);

private:
    static Routine _loadImage(Handle<RawImage> rawImage, std::string url, TextureCallback callback);
    static void _SetTexture(RawImage& rawImage, const std::string& url, const std::string& cacheName,
                            const Ref<Texture>& texture, const TextureCallback& callback);
};

}  // namespace MrlApp::Parts
