#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {

// Draws the renderers at and below its object as one unit: among the others it sorts by its own order, its
// object's z and its age, as a renderer would, and within it they keep their own order. A group inside a
// group is a unit of that one. Below the second group down, further groups are drawn as part of the second.
class SortingGroup : public Component {
public:
    SortingGroup();
    ~SortingGroup() override;

    int sortingOrder = 0;
    FIELDS(sortingOrder);

    std::uint64_t Serial() const { return _serial; }

    // The live groups at and above the object, the outermost first; empty when there are none.
    static void GroupsAbove(const SceneObject& object, std::vector<const SortingGroup*>& groups);
    static bool AnyLive();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _serial;
    bool _isListed = false;
};

}  // namespace Platform
