#pragma once

namespace MrlApp {

// Fills the registry of screens and the notice queue's openers, once, before the first scene: every program that
// runs the game calls it first.
void RegisterFeatures();
// Forgets all that RegisterFeatures filled, so that the next call fills it afresh.
void ClearFeatures();

}  // namespace MrlApp
