/*
 * Finds a dialog's button by name and registers it with the dialog's own ClickEvents, either with
 * a coroutine or, with null in its place, with a plain callback.
 */
#include "items/warehouse/WarehouseDialog.h"

#include "platform/ui/Button.h"

namespace MrlApp::Scenes::Warehouse {

void WarehouseDialog::_AddButton(std::string_view name, ClickEvents::PressRoutine routine, SoundNumber seNo) {
    _clickEvents->AddClick(0, Require<Button>(name), std::move(routine), {}, {}, seNo);
}

void WarehouseDialog::_AddAction(std::string_view name, const Callback<>& action, SoundNumber seNo) {
    _clickEvents->AddClick(0, Require<Button>(name), nullptr, action, {}, seNo);
}

}  // namespace MrlApp::Scenes::Warehouse
