#pragma once

#include "myhome/avatar/MyHomeAvatarCategoryPage.h"

namespace Platform {
class Toggle;
}  // namespace Platform

// The pages of the dress-up tab that have a fixed layout.
namespace MrlApp::Scenes::MyHome {

// A page with a toggle for each colour of the worn costume.
class MyHomeAvatarColorPage : public MyHomeAvatarCategoryPage {
protected:
    MyHomeAvatarColorPage(const Tab& content, Type type, AvatarPartsType part, const char* contentName, int colorCount);

    Routine OnPage() override;
    void OffPage() override;
    void OnAvatarUpdated() override { _UpdateItems(); }
    virtual void _UpdateItems();

    // The entry that the toggles recolour; may be null.
    virtual Ref<Costume> _MyCostume() const = 0;
    int _EquipColorNo() const;
    void _Wear(const Outfit::Piece& piece);

private:
    Routine _OnToggle(std::any colorNo);

    // From colour 1 on.
    std::vector<Handle<Toggle>> _toggles;
};

class MyHomeAvatarCategoryBodyPage : public MyHomeAvatarColorPage {
public:
    explicit MyHomeAvatarCategoryBodyPage(const Tab& content);

private:
    Ref<Costume> _MyCostume() const override;
};

// The eyes and the hair share their cells and toggles, which belong to the page that is open.
class MyHomeAvatarCategoryEyePage : public MyHomeAvatarColorPage {
public:
    explicit MyHomeAvatarCategoryEyePage(const Tab& content, Type type = Type::Eye,
                                         AvatarPartsType part = AvatarPartsType::Eye);

private:
    Routine OnPage() override;
    void OffPage() override;
    void _UpdateItems() override;
    Ref<Costume> _MyCostume() const override;
    void _SetupItems();
    void _OnCostumeItem(Slot cell);

    std::vector<Slot> _costumeItems;
};

class MyHomeAvatarCategoryHairPage : public MyHomeAvatarCategoryEyePage {
public:
    explicit MyHomeAvatarCategoryHairPage(const Tab& content)
        : MyHomeAvatarCategoryEyePage(content, Type::Hair, AvatarPartsType::Hair) {}
};

// Empty, and without a tab to open it.
class MyHomeAvatarCategoryAccessoryPage : public MyHomeAvatarCategoryPage {
public:
    explicit MyHomeAvatarCategoryAccessoryPage(const Tab& content);

private:
    Routine OnPage() override { co_await NextFrame(); }
    void OffPage() override {}
    void OnAvatarUpdated() override {}
};

}  // namespace MrlApp::Scenes::MyHome
