#pragma once

#include "common/Prelude.h"
#include "common/loader/LoadOperation.h"

namespace Platform {
class RawImage;
class SpriteRenderer;
}  // namespace Platform

namespace MrlApp::Parts {

// Fills images with the icons of items, companions and costumes, for one screen. It loads each bundle once, and
// holds the bundles and the cached pictures until Dispose. An unknown name leaves a blank.
class ThumbnailManager : public Object {
public:
    // Empty for a name that is no icon's.
    static std::string BundleOf(std::string_view thumbnailPath);

    // A cached picture shows at once; a loaded one fades in. Of several requests for one image, the last wins.
    void LoadImage(const Handle<RawImage>& rawImage, const std::string& thumbnailPath, bool isSilhouette = false);
    void LoadSprite(const Handle<SpriteRenderer>& spr, const std::string& thumbnailPath);
    // Whether a request for that image or sprite is still running; one that found nothing has ended too.
    bool IsLoading(const Handle<Component>& target) const;
    // Also stops the loads that are running. Later requests for pictures are ignored.
    void Dispose();

private:
    struct Request {
        Handle<Component> target;
        Ref<Job> job;
    };

    void _StopRequestFor(const Handle<Component>& target);
    Ref<LoadOperation> _LoadBundleOf(const std::string& thumbnailPath);
    void _Hold(const std::string& cacheName, const Ref<Asset>& picture);
    Routine _loadImage(Handle<RawImage> rawImage, std::string thumbnailPath, Color shade);
    Routine _loadSprite(Handle<SpriteRenderer> spr, std::string thumbnailPath);

    OrderedMap<std::string, Ref<LoadOperation>> _assetBundles;
    // One for each cache reference taken.
    std::vector<int> _resHashList;
    std::vector<Request> _requests;
    bool _isDisposed = false;
};

}  // namespace MrlApp::Parts
