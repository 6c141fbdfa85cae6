/*
 * Turns type information into readable names and into null-reference errors.
 */
#include "platform/base/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform {

void ThrowNull(const std::type_info& pointer) { throw NullError("null reference: " + TypeName(pointer)); }

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; null means failure and leaves the raw name.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace Platform
