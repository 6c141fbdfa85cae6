#pragma once

#include "myhome/avatar/MyHomeAvatarCategoryPage.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace MrlApp::Parts {
class MrlScrollRectPage;
}  // namespace MrlApp::Parts

// The pages of the dress-up tab that list costumes in a grid, which is made anew at each opening.
namespace MrlApp::Scenes::MyHome {

// Pages of fifteen. Only the cells of the current page and its neighbours are built.
class MyHomeAvatarCategoryClothesPage : public MyHomeAvatarCategoryPage {
public:
    explicit MyHomeAvatarCategoryClothesPage(const Tab& content, Type type = Type::Clothes,
                                             AvatarPartsType part = AvatarPartsType::Clothes)
        : MyHomeAvatarCategoryPage(content, type, part) {}

    void OnAvatarUpdated() override { _UpdateItems(); }

protected:
    Routine OnPage() override;
    void OffPage() override;
    virtual Routine _SetupScrollView();
    virtual void _OnCostumeItem(Slot cell);
    virtual void _UpdateItems();

    // Shows the cell of that index, building it if need be.
    void _ShowCell(int index, const CostumeList& costumes);
    void _RemoveDisplayList();
    static void _Place(const Slot& cell, int index);

    OrderedMap<int, Slot> _itemSlots;

private:
    int _CalcPageNum() const;
    Routine _ScrollPageUpdate(int hIndex, int);
    void _ScrollEndCallback();
    void _ShowGuideButtons();
    Routine _OnGuideButton(std::any step);

    Handle<MrlScrollRectPage> _mrlScrollRect;
    Handle<Button> _scrollBtnLeft;
    Handle<Button> _scrollBtnRight;
    int _curPage = -1;
};

// Several kinds can be worn at once.
class MyHomeAvatarCategoryGoodsPage : public MyHomeAvatarCategoryClothesPage {
public:
    static constexpr int EquipMax = 6;

    explicit MyHomeAvatarCategoryGoodsPage(const Tab& content);

private:
    Routine OnPage() override;
    void _OnCostumeItem(Slot cell) override;
    void _UpdateItems() override;
};

// What is worn, on a single page. A tap takes it off.
class MyHomeAvatarCategoryEquipPage : public MyHomeAvatarCategoryClothesPage {
public:
    explicit MyHomeAvatarCategoryEquipPage(const Tab& content)
        : MyHomeAvatarCategoryClothesPage(content, Type::Equip, AvatarPartsType::All) {}

    void OnAvatarUpdated() override;

private:
    CostumeList MyCostumes() const override { return GetOutfit().Worn(AvatarPartsType::All); }
    Routine _SetupScrollView() override;
    void _OnCostumeItem(Slot cell) override;
    void _TakeOffGoods(const Slot& cell);
};

}  // namespace MrlApp::Scenes::MyHome
