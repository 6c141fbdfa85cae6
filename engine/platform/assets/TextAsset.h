#pragma once

#include <string>
#include <utility>

#include "platform/scene/Asset.h"

namespace Platform {

// A file handed over as it is, mostly JSON.
class TextAsset : public Asset {
public:
    static constexpr const char* FileType = "text";

    explicit TextAsset(std::string contents) : text(std::move(contents)) {}

    std::string text;
};

}  // namespace Platform
