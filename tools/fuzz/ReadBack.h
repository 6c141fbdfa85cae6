#pragma once

#include "fuzz/FuzzTarget.h"
#include "platform/base/Record.h"

namespace Fuzz {

// Reads a record as the client reads a reply. What the client writes of it, it must read back as it was: a field
// that writes what it cannot read would lose it in the local save and in every copy.
template <class Reply>
Platform::Ref<Reply> ReadBack(const Platform::Json& json) {
    auto reply = Platform::Make<Reply>();
    Platform::ReadJson(json, *reply);
    const Platform::Json written = Platform::ToJsonValue(*reply);
    auto again = Platform::Make<Reply>();
    Platform::ReadJson(written, *again);
    Require(Platform::ToJsonValue(*again).Dump() == written.Dump(), "a record reads back what it wrote");
    return reply;
}

}  // namespace Fuzz
