/*
 * Puts pictures into images and sprite renderers by name, from the shared cache or from bundles
 * loaded on demand. A new request first stops the older one for the same target; what is not
 * cached is fetched by a routine that waits for the bundle. Each picture found is noted as a cache
 * reference, and each bundle is remembered by name. Dispose stops the routines before it gives
 * back bundles and references, and later requests return at once.
 */
#include "ui/thumbnails/ThumbnailManager.h"

#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "data/GameResource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RawImage.h"

namespace MrlApp::Parts {

namespace {

constexpr auto ThumbnailFolder = "downloads/common/images/thumbnail/";
// The art is padded on its right and bottom.
constexpr Rect ShownPart{0, 0.0625f, 0.9375f, 0.9375f};
constexpr Color SilhouetteColor{0, 0, 0, 0.25f};
// A full fade takes about 0.17 seconds, and one to the silhouette's alpha of 0.25 about 0.04.
constexpr float AlphaPerSecond = 6;

// A missing bundle and a DataError both end as a null picture, so that the routine goes on and the
// target stays blank. Only the error is logged.
template <class T>
Ref<T> LoadPicture(const Ref<LoadOperation>& bundle, const std::string& name) {
    try {
        return bundle ? bundle->Load<T>(name) : nullptr;
    } catch (const DataError& error) {
        Log::Warning(error.what());
        return nullptr;
    }
}

}  // namespace

std::string ThumbnailManager::BundleOf(std::string_view thumbnailPath) {
    const std::string name(thumbnailPath);
    // The cut for an "a" name reads up to the fifth character, so shorter names are turned away
    // first.
    if (name.size() < 5 || (name[0] != 'm' && name[0] != 'a')) return {};
    // "m0123" gives "012". "ab123" gives "ab23", as the third character is skipped.
    const std::string group = name[0] == 'm' ? name.substr(1, 3) : name.substr(0, 2) + name.substr(3, 2);
    // A group with a slash or a dot gives no path. The parameter is unsigned because isalnum is
    // undefined for negative values.
    const bool isPlain = std::ranges::all_of(group, [](unsigned char c) { return std::isalnum(c); });
    return isPlain ? ThumbnailFolder + group + ".ab" : "";
}

void ThumbnailManager::LoadImage(const Handle<RawImage>& rawImage, const std::string& thumbnailPath,
                                 bool isSilhouette) {
    if (_isDisposed) return;
    // This has to come before the colour is set: a routine stopped during its fade puts its own
    // shade on the image as it ends.
    _StopRequestFor(rawImage);
    const Color shade = isSilhouette ? SilhouetteColor : Color::White();
    rawImage->uvRect = ShownPart;
    // On a miss this is null, which takes the former picture away while the new one loads.
    rawImage->texture = GameManager::GameResource->GetResouce<Texture>(thumbnailPath);
    rawImage->color = shade;
    if (rawImage->texture) return _Hold(thumbnailPath, rawImage->texture);
    _requests.push_back({rawImage, StartRoutine(rawImage, _loadImage(rawImage, thumbnailPath, shade))});
}

Routine ThumbnailManager::_loadImage(Handle<RawImage> rawImage, std::string thumbnailPath, Color shade) {
    const Ref<LoadOperation> bundle = _LoadBundleOf(thumbnailPath);
    co_await bundle;
    rawImage->texture = LoadPicture<Texture>(bundle, thumbnailPath);
    if (!rawImage->texture) co_return;
    _Hold(thumbnailPath, rawImage->texture);

    // A stop in the middle of the fade must not leave the picture faint.
    const ScopeExit finish([&] {
        if (rawImage) rawImage->color = shade;
    });
    // The loop ends without drawing the target alpha itself; finish then sets the exact shade.
    for (float alpha = 0; alpha < shade.a; alpha += Time::Delta() * AlphaPerSecond) {
        rawImage->color = shade.WithAlpha(alpha);
        co_await NextFrame();
    }
}

void ThumbnailManager::LoadSprite(const Handle<SpriteRenderer>& spr, const std::string& thumbnailPath) {
    if (_isDisposed) return;
    _StopRequestFor(spr);
    _requests.push_back({spr, StartRoutine(spr, _loadSprite(spr, thumbnailPath))});
}

Routine ThumbnailManager::_loadSprite(Handle<SpriteRenderer> spr, std::string thumbnailPath) {
    // The plain name is the texture's.
    const std::string cacheName = "sprite:" + thumbnailPath;
    Ref<Sprite> sprite = GameManager::GameResource->GetResouce<Sprite>(cacheName);
    if (!sprite) {
        const Ref<LoadOperation> bundle = _LoadBundleOf(thumbnailPath);
        co_await bundle;
        sprite = LoadPicture<Sprite>(bundle, thumbnailPath);
    }
    if (sprite) _Hold(cacheName, sprite);
    // Assigned even when null, so an unknown name clears the former sprite, which stays visible
    // until this point.
    spr->sprite = sprite;
}

bool ThumbnailManager::IsLoading(const Handle<Component>& target) const {
    return std::ranges::any_of(
        _requests, [&](const Request& request) { return request.target == target && !request.job->IsDone(); });
}

void ThumbnailManager::_StopRequestFor(const Handle<Component>& target) {
    for (const Request& request : _requests) {
        if (request.target == target) request.job->Stop();
    }
    // Drops the finished requests of other targets too, which keeps the list from growing with
    // each icon shown.
    std::erase_if(_requests, [](const Request& request) { return request.job->IsDone(); });
}

Ref<LoadOperation> ThumbnailManager::_LoadBundleOf(const std::string& thumbnailPath) {
    const std::string name = BundleOf(thumbnailPath);
    if (!_assetBundles.contains(name)) {
        // Asking for a bundle that the server lacks would end in a retry prompt.
        const bool exists = std::ranges::count(GameManager::Loader()->GetAllAssetBundles(), name) > 0;
        // A null entry is stored as well, so a bundle that does not exist is looked up once and
        // not again for each icon.
        _assetBundles[name] = exists ? GameManager::Loader()->LoadResource(name) : nullptr;
    }
    return _assetBundles.at(name);
}

// The same picture used twice adds two entries, and Dispose removes one reference for each.
void ThumbnailManager::_Hold(const std::string& cacheName, const Ref<Asset>& picture) {
    _resHashList.push_back(GameManager::GameResource->Add(cacheName, picture));
}

void ThumbnailManager::Dispose() {
    _isDisposed = true;
    for (const Request& request : std::exchange(_requests, {})) request.job->Stop();
    const Handle<LoaderMain> loader = GameManager::Loader();
    for (const auto& [name, operation] : std::exchange(_assetBundles, {})) {
        // A null operation stands for a bundle that was never loaded, so there is nothing to
        // unload.
        if (operation && loader) loader->UnloadResource(name);
    }
    for (const int hash : std::exchange(_resHashList, {})) {
        // When the game quits, the global scene may go first.
        if (GameManager::GameResource) GameManager::GameResource->Remove(hash);
    }
}

}  // namespace MrlApp::Parts
