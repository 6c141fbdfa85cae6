#pragma once

#include <string>
#include <vector>

// The scenes and dialogs that a player can reach by taps: every packed scene but the developers' and those that
// no tap opens. The monkey counts what it reached against it.
namespace Drive::Reachable {

struct LeftOut {
    std::string scene;
    std::string why;
};

struct MainScreen {
    std::string name;
    // Any of them shows it.
    std::vector<std::string> scenes;
};

// In the order of their names.
const std::vector<std::string>& Scenes();
// Packed scenes that are neither the developers' nor reachable, each with its reason.
const std::vector<LeftOut>& LeftOuts();
// What every run must find.
const std::vector<MainScreen>& MainScreens();
// The farm's own bars and menu, whose buttons open the main screens.
const std::vector<std::string>& Hubs();
// Why a reachable scene is hard to reach, where the runs have found out; empty where nothing is known.
std::string Hint(const std::string& scene);
// Names in the lists above that no packed scene has any more, or that are left out: the lists have gone stale.
std::vector<std::string> Stale();

}  // namespace Drive::Reachable
