#pragma once

#include "myhome/MyHomeCategoryPage.h"
#include "myhome/avatar/MyHomeContentAvatar.h"

namespace MrlApp::Scenes::MyHome {

// A page of the dress-up tab.
class MyHomeAvatarCategoryPage : public MyHomeCategoryPage {
public:
    // In the order of their tabs.
    enum class Type { Equip, Body, Hair, Eye, Clothes, Goods, Accessory };

    // The whole outfit has changed.
    virtual void OnAvatarUpdated() = 0;

protected:
    using Slot = Handle<MyHomeAvatarItemSlot>;
    using Tab = Handle<MyHomeContentAvatar>;

    MyHomeAvatarCategoryPage(const Tab& content, Type type, AvatarPartsType part)
        : MyHomeCategoryPage(content, ToInt(type) + 1), ParentContent(content), PartsType(part) {}

    Outfit& GetOutfit() const { return ParentContent->outfit; }
    // What the page lists.
    virtual CostumeList MyCostumes() const { return GetOutfit().MyCostumes.Get(PartsType); }

    const Tab ParentContent;
    const AvatarPartsType PartsType;
};

}  // namespace MrlApp::Scenes::MyHome
