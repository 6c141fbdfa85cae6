// Compiled as a file of the layer is (see tests/CMakeLists.txt): the layer's own headers are found, and no game header.
#include "platform/base/Routine.h"

#include "common/Prelude.h"
