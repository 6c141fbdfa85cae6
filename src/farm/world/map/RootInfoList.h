#pragma once

#include "common/Prelude.h"

namespace MrlApp::Scenes::Farm {

// A cell in a route search.
struct RootInfo {
    static constexpr int Unreached = std::numeric_limits<int>::max();

    int GridX = 0;
    int GridY = 0;
    // Its neighbours have been looked at.
    bool Checked = false;
    // How the walker faces here.
    bool Flip = false;
    // The distance to the goal, once the search has come here.
    int GoalCost = Unreached;
    // Where the search came from: a node of the same table.
    const RootInfo* Before = nullptr;
};

// A node for every cell, reused by each search.
class RootInfoList : public Object {
public:
    RootInfoList();

    void Clear();
    // Throws for a cell outside the grid.
    RootInfo& GetData(int gridX, int gridY);

private:
    std::vector<RootInfo> _datas;
};

}  // namespace MrlApp::Scenes::Farm
