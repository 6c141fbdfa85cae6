/*
 * Wire records that nest a version and key header in a shared base, which the update request
 * extends with a text payload.
 */
#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types::Response {

struct RequestHeader : WireRecord {
    std::string version;
    std::string svkey;
    FIELDS(version, svkey);
};

struct RequestBase : WireRecord {
    Ref<RequestHeader> header;
    FIELDS(header);
};

struct RequestUpdate : RequestBase {
    std::string data;
    FIELDS_AFTER(RequestBase, data);
};

}  // namespace MrlApp::Types::Response
