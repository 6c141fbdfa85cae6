/*
 * Holds image file names as compile-time strings, so that reward displays need neither an instance
 * nor a lookup. Each is a bare name with its extension and no directory.
 */
#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// The icons of the rewards that are no items.
struct ThumbnailName {
    static constexpr const char* Dummy = "m00000.png";
    static constexpr const char* Deny = "m70014.png";
    static constexpr const char* Exp = "m70013.png";
    static constexpr const char* Jewel = "m70015.png";
    static constexpr const char* FriendShip = "m70025.png";
    static constexpr const char* Stone = "m70026.png";
    static constexpr const char* Evp = "m70027.png";
    static constexpr const char* Rp = "m70028.png";
    static constexpr const char* Cp = "m70658.png";
    static constexpr const char* Ticket = "m71127.png";
    static constexpr const char* Point = "m72518.png";
};

}  // namespace MrlApp::Types
