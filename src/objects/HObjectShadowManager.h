#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {

class HObjectShadow;

// Keeps every shadow under its item. Its object, the global scene's "ShadowMap", is active only while there are any.
class HObjectShadowManager : public Component {
public:
    void Add(const Handle<HObjectShadow>& shadow);
    // Destroys the shadow, if it is one of this manager's.
    void Remove(const Handle<HObjectShadow>& shadow);

private:
    // Late, so that no shadow trails a frame behind its item.
    void OnLateFrame() override;

    std::vector<Handle<HObjectShadow>> _shadows;
    // Removed shadows whose places are still in the list.
    int _holes = 0;
};

}  // namespace MrlApp::Parts
