#pragma once

#include "common/Prelude.h"
#include "core/ClickEvents.h"
#include "core/scenes/SceneModal.h"
#include "core/sound/MrlSound.h"

namespace MrlApp::Scenes::Warehouse {

// A dialog whose buttons take one press at a time.
class WarehouseDialog : public SceneModal {
protected:
    void _AddButton(std::string_view name, ClickEvents::PressRoutine routine, SoundNumber seNo);
    void _AddAction(std::string_view name, const Callback<>& action, SoundNumber seNo);

private:
    Ref<ClickEvents> _clickEvents = Make<ClickEvents>();
};

}  // namespace MrlApp::Scenes::Warehouse
