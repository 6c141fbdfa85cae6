#pragma once

#include "ui/thumbnails/ItemThumbnailCom.h"

namespace MrlApp::Parts {

// The parts of the full item card, "CV_ItemThumbnail_00".
class ItemThumbnailCard : public ItemThumbnailCom {
public:
    // A blank card.
    virtual void SetNullData();
    void SetPrice(bool isOn, int price) override;
    void SetNumInfoNum(int num, bool isOn);
    void SetLimitNum(int num);
    void SetHaveNum(int num);
    void SetIconNew(bool isOn) { Show("IMG_New", isOn); }
    void SetIconPresent(bool isOn) { Show("IMG_PresentIcon", isOn); }
    void SetIconLimit(bool isOn) { Show("IMG_TimeLimitedIcon", isOn); }
    void SetIconProcess(bool isOn) { Show("IMG_Process_OKIcon", isOn); }

protected:
    ItemThumbnailCard(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr);

    // Takes the blank away and names the card.
    void Fill(const std::string& name);
    // The blank, with the picture and the name switched off.
    void ShowEmpty();
    // The name, ground and seasonal picture of an owned item. False, and blank, for none.
    bool ShowOwnedItem(const Ref<UserFarmItem>& data);
    // Shown from 2 on.
    void ShowQuantity(int formatLabel, int quantity);
    // How often a recipe or an exchange can still be made, if it is limited.
    void ShowTimesLeft(const UserCraftItem& data);
    void ShowCompanion(const Ref<UserFarmItem>& data);
    void ShowHpGauge(const UserOtomo& otomo);
    void ShowLocation(const Ref<UserFarmItem>& data);
    // One line in place of the gauge and the location.
    void _SetOtomoBottomInfo(const std::string& text);

    virtual void _UpdateBg(const Ref<FarmItem>& mData);
    void _SetNumInfoFormat(int tagLabel, int formatLabel);

private:
    void _EnableContent(bool isEnabled);

    std::string _formatNum;
};

}  // namespace MrlApp::Parts
