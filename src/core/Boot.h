#pragma once

namespace MrlApp {

// Loads the first scene; everything else follows from it.
void Boot();

}  // namespace MrlApp
