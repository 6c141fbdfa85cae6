// Thumbnails and sprites.

#include "core/GameManager.h"
#include "data/master/Explore.h"
#include "data/master/FarmItemResource.h"
#include "data/master/GameMasterData.h"
#include "data/rules/OtomoUtility.h"
#include "data/rules/Utility.h"
#include "data/user/UserProfile.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "ui/bases/ScreenOperations.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Explore {

namespace {

// Puts thumbnails on images and picks sprites out of loaded packs. An item id or a UserOtomo is
// first turned into a thumbnail name, for which the season in the player's profile counts, and the
// SetThumnailImage overloads then meet in the one that calls LoadImage on the screen's shared
// ThumbnailManager. Sprites are matched by name within a pack, and a checkpoint's sprite name is
// derived from the file names in its master data. An image that is not found, or an item without
// data, leaves the picture as it was.
Season FarmSeason() { return ScreenOperations::GetUserProfile()->season(); }

Handle<RawImage> ImageOf(const Handle<SceneObject>& object) {
    return object ? object->GetComponent<RawImage>() : nullptr;
}

}  // namespace

// The reference is to the member itself, so code that must keep this manager after the member is
// reset needs its own copy of the Ref.
const Ref<ThumbnailManager>& ScreenOperations::ThumbMgr() {
    if (!_thumbMgr) _thumbMgr = Make<ThumbnailManager>();
    return _thumbMgr;
}

void ScreenOperations::SetThumnailImage(const Handle<RawImage>& thumbnail, const std::string& thumbnailName,
                                        bool isSilhouette) {
    // The image is tested first, so a lookup that failed does not cause a manager to be made.
    if (thumbnail) ThumbMgr()->LoadImage(thumbnail, thumbnailName, isSilhouette);
}

void ScreenOperations::SetThumnailImage(const Handle<RawImage>& thumbnail, int farmItemId) {
    const Ref<FarmItem> master = Utility::GetItemData(farmItemId);
    // The resource depends on the season as well as the item, so one id can give different
    // pictures over the year.
    const auto resource = master ? Utility::GetItemResourceData(master, FarmSeason()) : nullptr;
    if (resource) SetThumnailImage(thumbnail, resource->thumbnail);
}

void ScreenOperations::SetThumnailImage(const Handle<RawImage>& thumbnail, const Ref<UserOtomo>& otomo) {
    if (otomo) SetThumnailImage(thumbnail, OtomoUtility::GetDisplayFarmItemThumbnail(otomo, FarmSeason()));
}

Handle<SceneObject> ScreenOperations::SetThumnailImage(int dateId, Name itemName, const Below& parent) {
    const Handle<RawImage> image = ImageOf(_FindControl(itemName, parent));
    SetThumnailImage(image, dateId);
    // The image was looked for below `parent`, but this lookup starts at the scene root; with a
    // name that occurs twice, the two objects can differ.
    return image ? GetGameObject(itemName) : nullptr;
}

Handle<SceneObject> ScreenOperations::SetThumnailImage(const std::string& thumbnail, Name itemName,
                                                       const Below& parent) {
    const Handle<RawImage> image =
        ImageOf(parent.object ? GetGameObject(itemName, parent) : _FindControl(itemName, parent));
    SetThumnailImage(image, thumbnail);
    return image ? GetGameObject(itemName) : nullptr;
}

Handle<SceneObject> ScreenOperations::SetThumnailImageOtomo(const Ref<UserOtomo>& otomo, Name itemName,
                                                            const Below& parent) {
    SetThumnailImage(GetRawImageComponent(itemName, parent), otomo);
    // The parent comes back even when the image or the data was missing, so a result that is not
    // null does not mean that a picture was set.
    return _Resolve(parent);
}

Handle<SceneObject> ScreenOperations::SetThumnailImageOtomo(const Ref<UserBattleOtomo>& btldata, Name itemName,
                                                            const Below& parent) {
    // Tested here because the thumbnail name is worked out from btldata before any overload could
    // check it.
    if (btldata) {
        SetThumnailImage(GetRawImageComponent(itemName, parent),
                         OtomoUtility::GetDisplayFarmItemThumbnail(btldata, FarmSeason()));
    }
    return _Resolve(parent);
}

Ref<Sprite> ScreenOperations::GetSprite(Name spriteName, const Ref<LoadOperation>& ope, Name packName) {
    if (!ope) return nullptr;
    for (const Ref<Sprite>& sprite : ope->LoadSubAll<Sprite>(packName)) {
        // The match is exact, and the first sprite of that name wins.
        if (sprite->name == spriteName) return sprite;
    }
    return nullptr;
}

bool ScreenOperations::ChangeSprite(Name spriteName, Name itemName, const Below& parent, const Ref<LoadOperation>& ope,
                                    Name packName) const {
    const Ref<Sprite> sprite = GetSprite(spriteName, ope, packName);
    const auto image = GetPart<Image>(itemName, parent);
    // Both are needed before anything changes, so a failed call leaves the old sprite in place.
    if (!sprite || !image) return false;
    image->sprite = sprite;
    return true;
}

std::string ScreenOperations::GetCheckPointBgName(int oceanId, int islandId, int pointId, bool isIcon) {
    const Ref<Ocean> ocean = GameManager::MasterData->Explores->GetOcean(oceanId);
    // Island and checkpoint ids are looked up only within their parent, so all three ids are
    // needed to name a checkpoint.
    const Ref<Island> island = ocean ? Lookup::First(ocean->Islands, &Island::islandId, islandId) : nullptr;
    const Ref<CheckPoint> point =
        island ? Lookup::First(island->CheckPoints, &CheckPoint::checkpointId, pointId) : nullptr;
    if (!point) return {};
    // "icon_03.png" becomes "symbol_3". The zero belongs to the pattern, so "icon_12.png" keeps
    // its prefix and becomes "icon_12".
    if (isIcon) return Strings::Replace(Strings::Replace(point->iconName, "icon_0", "symbol_"), ".png", "");
    // "tankenBG_05" becomes "battle_BG_05", then "battle_bg_5", and with the suffix
    // "battle_bg_5_00".
    return Strings::Replace(Strings::Replace(point->bgName, "tanken", "battle_"), "BG_0", "bg_") + "_00";
}

Ref<Sprite> ScreenOperations::GetCheckPointBgSprite(const Ref<LoadOperation>& operation, int oceanId, int islandId,
                                                    int pointId, bool isIcon) {
    // Icons and backgrounds alike are taken from the packlName sheet, so `operation` must be the
    // one that loaded it.
    return GetSprite(GetCheckPointBgName(oceanId, islandId, pointId, isIcon), operation, packlName);
}

}  // namespace MrlApp::Scenes::Explore
