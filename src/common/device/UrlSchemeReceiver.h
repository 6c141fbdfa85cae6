#pragma once

#include "common/Prelude.h"

namespace Assets::UrlSchemeReceiver {

// The link through which the game was last opened, as after a social login.
class UrlSchemeReceiver {
public:
    static inline bool OpenFromUrlScheme = false;
    static inline std::string OpenUrl;
    // What follows the last "//".
    static inline std::string SpecificPart;

    static void CheckScheme();
    static void Reset();
};

}  // namespace Assets::UrlSchemeReceiver

namespace MrlApp {
using ::Assets::UrlSchemeReceiver::UrlSchemeReceiver;
}  // namespace MrlApp
