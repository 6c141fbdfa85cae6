#pragma once

#include <string>

namespace MrlApp::Types {
struct UserProfile;
}

namespace MrlApp::Parts {

// The gauges and the feed store as a use found them, so that its words can say what it refilled: a gauge stops at its
// maximum, and a well's 5 AP may bring only 3; the top bar shows no number for the feed.
class GaugeGain {
public:
    explicit GaugeGain(Types::UserProfile& before);

    // "+3 AP: your AP is full." a line for each gauge, and the feed, that rose since; empty when none did.
    std::string Words(Types::UserProfile& after) const;

private:
    int _ap;
    int _ep;
    int _bp;
    int _food;
};

}  // namespace MrlApp::Parts
