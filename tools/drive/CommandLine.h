#pragma once

#include "drive/Journey.h"

namespace Drive {

// Ends the process after --help or a mistake.
Options ReadCommandLine(int argc, char** argv);

}  // namespace Drive
