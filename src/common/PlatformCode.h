#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// The editions of the game, as the server and the master tables number them.
struct PlatformCode {
    static constexpr int None = -1;
    static constexpr int Own = 0;
    static constexpr int Portal1 = 1, Portal2 = 2, Portal3 = 3, Portal4 = 4;
    static constexpr int Portal5 = 5, Portal6 = 6, Portal7 = 7, Portal8 = 8;
    static constexpr int iOS = 9;
    static constexpr int Android = 10;
    static constexpr int All = 99;

    // The edition's bit in a `platformFlags` field. Later editions have none.
    static constexpr std::uint16_t GetFlag(int code) {
        if (code == All) return 0x7fff;
        return code >= Own && code <= Portal7 ? 1 << code : 0;
    }
};

// The partner sites of one portal edition.
struct PlatformVuskId {
    static constexpr int Site1 = 1, Site2 = 2, Site3 = 3, Site4 = 4;
};

}  // namespace MrlApp::Types
