#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Farm {

struct RootInfo;

// A step of a route.
struct RootData : Object {
    RootData(int gridX, int gridY, bool isFlip) : GridX(gridX), GridY(gridY), Flip(isFlip) {}

    void onWarp() { Warp = true; }

    int GridX;
    int GridY;
    bool Flip;
    // The walker jumps here.
    bool Warp = false;
};

// A route, from where the walker starts to its goal.
class RootList : public Object {
public:
    // Appends the way by which a search reached this node. The walker jumps to it from any earlier steps.
    void AddRootInfo(const RootInfo& info);
    void Dispose() { Root.clear(); }

    bool isGoal() const { return Current >= CountOf(Root) - 1; }
    // With the current step.
    int GetRest() const { return CountOf(Root) - Current; }
    // Advances; null at the goal.
    Ref<RootData> GetNext() { return isGoal() ? nullptr : Root.at(++Current); }
    // Null for an empty route.
    Ref<RootData> GetStart() const { return Root.empty() ? nullptr : Root.front(); }
    Ref<RootData> GetGoal() const { return Root.empty() ? nullptr : Root.back(); }
    Ref<RootData> GetCurrent() const { return Root.empty() ? nullptr : Root.at(Current); }

    std::vector<Ref<RootData>> Root;
    int Current = 0;
};

}  // namespace MrlApp::Scenes::Farm
