#pragma once

#include "common/Prelude.h"
#include "farm/world/FarmFwd.h"

namespace MrlApp::Scenes::Farm {

// Markers over a world point, made at a size that suits the zoom.

// On an item that a guest has helped with.
class CursorAssist : public Component {
public:
    static Handle<CursorAssist> Create(const Handle<FarmManager>& farmMgr, float x, float y);
    void Delete() { Owner()->Destroy(); }
};

// On a companion that the player looked for. It goes by itself.
class CursorOtomoSearch : public Component {
public:
    static Handle<CursorOtomoSearch> Create(const Handle<FarmManager>& farmMgr, float x, float y);
};

}  // namespace MrlApp::Scenes::Farm
