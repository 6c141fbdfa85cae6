#pragma once

#include <string>

namespace Platform {

// Where a recent exception was thrown, a line a call as "program+0xoffset"; empty when it is forgotten.
// `llvm-symbolizer-19 -e PROGRAM 0xOFFSET` turns a line into a file and line number.
std::string ThrowTrace(const void* exception);

}  // namespace Platform
