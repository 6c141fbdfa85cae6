#pragma once

namespace MrlApp {

// Fills the registry of screens, once, before the first scene: every program that runs the game calls it first.
void RegisterFeatures();

}  // namespace MrlApp
