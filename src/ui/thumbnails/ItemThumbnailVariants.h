#pragma once

#include "ui/thumbnails/ItemThumbnailCard.h"

// The icons of the paged list dialogs.
namespace MrlApp::Parts {

// An entry of the chicks' house. Its key is a master item id.
class ItemThumbnailPiyo : public ItemThumbnailCom {
public:
    ItemThumbnailPiyo(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr, KeyAction actionTap,
                      KeyAction actionPress, KeyAction actionPlatePress);

    using ItemThumbnailCom::SetIconData;
    void SetIconData(int key, int quantitiy) override;
};

// A warehouse item that is offered to the chicks' house.
class ItemThumbnailPiyoWare : public ItemThumbnailCard {
public:
    ItemThumbnailPiyoWare(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr, KeyAction actionTap,
                          KeyAction actionPress, KeyAction actionPlatePress);

    using ItemThumbnailCom::SetIconData;
    void SetIconData(const Ref<UserFarmItem>& data, int quantitiy, int itemKey) override;
};

// A companion in the deposit.
class ItemThumbnailAzukari : public ItemThumbnailCom {
public:
    ItemThumbnailAzukari(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr, KeyAction actionTap,
                         KeyAction actionPress);

    using ItemThumbnailCom::SetIconData;
    void SetIconData(int key, const Ref<UserFarmItem>& data, int info, bool isHensei) override;
};

// A material for strengthening; its quantity is the experience or the skill points that it gives.
class ItemThumbnailKyouka : public ItemThumbnailCom {
public:
    ItemThumbnailKyouka(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr, KeyAction actionTap,
                        KeyAction actionPress, bool isSkillp);

    using ItemThumbnailCom::SetIconData;
    void SetIconData(const Ref<UserFarmItem>& data, int quantitiy, int itemKey) override;
    void SetPrice(bool isOn, int price) override;

private:
    const char* _valueName;
};

// A companion in the companion lists.
class ItemThumbnailOtomoMenu : public ItemThumbnailCard {
public:
    ItemThumbnailOtomoMenu(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr, KeyAction actionTap,
                           KeyAction actionPress);

    using ItemThumbnailCom::SetIconData;
    void SetIconData(const Ref<UserFarmItem>& data, int quantitiy, int itemKey) override;
    // `info` 0 is the HP gauge with the location, 1 to 4 a statistic, 6 the raid attack, any other the level.
    // 10 more adds the location and the formation and deposit marks to any of them.
    void SetIconData(int key, const Ref<UserFarmItem>& data, int info, bool isHensei) override;
    // A price takes the place of the companion's lines.
    void SetPrice(bool isOn, int price) override;
    void DisPlayOtomoBottomInfo(bool isOn);

private:
    void _ShowInfo(const UserOtomo& otomo, int info);
};

// An entry of the point exchange.
class ItemThumbnailItemGet : public ItemThumbnailCard {
public:
    ItemThumbnailItemGet(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr, KeyAction actionTap,
                         KeyAction actionPress, KeyAction actionPlatePress);

    static bool IsPresent(const FarmItem& mItem);

    using ItemThumbnailCom::SetIconData;
    void SetIconData(int key, const Ref<UserCraftItem>& data) override;
};

}  // namespace MrlApp::Parts
