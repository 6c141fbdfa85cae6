#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {

// A companion's rank: of the children named "star...", as many show as its base rank, and as many are lit as
// its rank. They are scaled to fit the object's width.
class OtomoStar : public Component {
public:
    void setStar(int baseRank, int curRank);
};

}  // namespace MrlApp::Parts
