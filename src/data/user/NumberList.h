#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// Numbers joined by a separator, as the server packs them into one text.
class NumberList {
public:
    NumberList(std::string_view text, char separator) : _parts(Strings::Split(text, separator)) {}

    int Count() const { return CountOf(_parts); }
    const std::string& Text(int index) const { return _parts.at(index); }

    // 0 for a part that is missing, no number, or does not fit T.
    template <std::integral T = int>
    T At(int index) const {
        const int number = index < Count() ? Strings::ParseInt(Text(index)).value_or(0) : 0;
        return std::in_range<T>(number) ? static_cast<T>(number) : 0;
    }

private:
    std::vector<std::string> _parts;
};

}  // namespace MrlApp::Types
