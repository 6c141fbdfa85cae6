/*
 * Fills a list cell with a costume, its worn mark and a tap action, and keeps returned cells for
 * the next renter. A cell is rented, given its costume by Setup and then its tap by
 * AddButtonEvent; that order matters, because Setup drops any earlier tap and supplies the content
 * whose scene registers the new one.
 */
#include "myhome/avatar/MyHomeAvatarItemSlot.h"

#include "core/ClickEvents.h"
#include "myhome/Conf.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::MyHome {

REGISTER_COMPONENT(MyHomeAvatarItemSlot);

void MyHomeAvatarItemSlot::Setup(const Handle<ContentBase>& content, const Ref<MyHome::Costume>& costume, bool isEquip,
                                 int color) {
    // Comes before _content changes, so that the old tap is removed through the scene it was
    // registered with. A new cell has no action, and its null _content is not touched.
    RemoveButtonEvent();
    _content = content;
    Costume = costume;
    IsEquip = isEquip;
    Color = color;
    SetIsVisible(true);
}

void MyHomeAvatarItemSlot::SetIsVisible(bool isVisible) {
    // Without a costume the cell stays hidden even when asked to show, which lets DispUpdate read
    // Costume once past its check.
    _isVisible = isVisible && Costume;
    DispUpdate();
}

void MyHomeAvatarItemSlot::DispUpdate() {
    Require(Conf::ContentItemBGImageName)->SetActive(_isVisible);
    Require(Conf::ContentItemEquipName)->SetActive(_isVisible && IsEquip);
    if (!_isVisible) return;
    const auto variant = Costume->Variant(Color);
    _content->Scene().Thumbnail()->LoadImage(Require<RawImage>(Conf::ContentItemThumbnailName),
                                             variant ? variant->thumbnail : "");
}

void MyHomeAvatarItemSlot::AddButtonEvent(Action action) {
    // The first action stays until RemoveButtonEvent, so the image is not registered twice.
    if (_buttonAction) return;
    _buttonAction = std::move(action);
    _content->Scene().ClickEvents()->AddClick(Conf::BtnLayer1, Require<Image>(Conf::ContentItemBGImageName),
                                              Bind(this, &MyHomeAvatarItemSlot::_OnClick));
}

void MyHomeAvatarItemSlot::RemoveButtonEvent() {
    // Clears the action and tests the old one in a single step; a second call does nothing.
    if (std::exchange(_buttonAction, nullptr))
        _content->Scene().ClickEvents()->RemoveClick(Conf::BtnLayer1, Require<Image>(Conf::ContentItemBGImageName));
}

Routine MyHomeAvatarItemSlot::_OnClick() {
    _buttonAction(this);
    co_await NextFrame();
}

Handle<MyHomeAvatarItemSlot> MyHomeAvatarItemSlotManager::Rent(const ISceneMyHome& scene,
                                                               const Handle<SceneObject>& parent) {
    if (_spares.empty())
        return scene.GetPrefab(PrefabNo::ChangeItem)->Instantiate(parent)->GetComponent<MyHomeAvatarItemSlot>();
    // A spare still holds its former costume and tap action until Setup replaces them.
    const auto slot = _spares.back();
    _spares.pop_back();
    slot->Owner()->SetParent(parent);
    slot->Owner()->SetActive(true);
    return slot;
}

void MyHomeAvatarItemSlotManager::Return(const Handle<MyHomeAvatarItemSlot>& slot) {
    slot->Owner()->SetActive(false);
    _spares.push_back(slot);
}

void MyHomeAvatarItemSlotManager::Clear() {
    // Cells still out on a page are not in this list and stay alive.
    for (const auto& slot : std::exchange(_spares, {})) slot->Owner()->Destroy();
}

}  // namespace MrlApp::Scenes::MyHome
