#pragma once

#include "common/Prelude.h"
#include "farm/world/FarmFwd.h"

namespace MrlApp::Scenes::Farm {

// A member's name is that of its drawing.
NAMED_ENUM(EffectNo, int, None, fm0001, fm0002, fm0003, fm0102 = 102, fm0103, fm0201 = 201, fm0202, fm0203,
           cm0001 = 10001, cm0002, cm0003);

// An effect in the world that plays once and goes.
class PartsEffect : public Component {
public:
    using EndAction = Callback<void(Handle<PartsItem>)>;

    // For None or an unknown number it gives null, and the end action never runs.
    static Handle<PartsEffect> Create(EffectNo effNo, const Handle<SceneObject>& parent, Vec3 localPos, bool isFlip,
                                      int sortOrder, const EndAction& endAction, const Handle<PartsItem>& item);

private:
    Routine _Run();

    EffectNo _effNo = EffectNo::None;
    int _sortOrder = 0;
    EndAction _endAction;
    Handle<PartsItem> _endActionArg;
};

}  // namespace MrlApp::Scenes::Farm
