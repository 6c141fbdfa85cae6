#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {

// A grid of touch bits, a set one meaning solid: rows from the top, each filled up to whole bytes.
struct HitBits {
    // Where in a byte its leftmost pixel lies. Skeletal drawings and sheets differ in this.
    enum class BitOrder { HighFirst, LowFirst };

    static HitBits Build(IVec2 size, BitOrder order, const Callback<bool(int x, int y)>& isSolid);
    // False outside the grid.
    bool IsSet(IVec2 size, BitOrder order, int x, int y) const;

    // The stored form.
    std::string base64;
    FIELDS(base64);
    void OnAfterDeserialize();

private:
    std::string _bytes;
};

}  // namespace MrlApp::Parts
