/*
 * Packs a grid of solid flags into bits, stores them as base64 and answers lookups from the
 * decoded bytes. Build and IsSet must be given the same size and bit order, since neither is
 * stored.
 */
#include "objects/drawing/HitBits.h"

#include "platform/net/Base64.h"

namespace MrlApp::Parts {

namespace {

int StrideOf(IVec2 size) { return (size.x + 7) / 8; }
// For x = 10 the bit is number 2 of its byte: 4 with LowFirst, 0x20 with HighFirst.
int MaskOf(HitBits::BitOrder order, int x) { return order == HitBits::BitOrder::LowFirst ? 1 << x % 8 : 0x80 >> x % 8; }

}  // namespace

HitBits HitBits::Build(IVec2 size, BitOrder order, const Callback<bool(int, int)>& isSolid) {
    HitBits bits;
    bits._bytes.resize(StrideOf(size) * size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (isSolid(x, y)) bits._bytes[StrideOf(size) * y + x / 8] |= static_cast<char>(MaskOf(order, x));
        }
    }
    bits.base64 = Base64::Encode(bits._bytes);
    return bits;
}

bool HitBits::IsSet(IVec2 size, BitOrder order, int x, int y) const {
    if (x < 0 || x >= size.x || y < 0 || y >= size.y) return false;
    const std::size_t index = static_cast<std::size_t>(StrideOf(size)) * y + x / 8;
    // Data shorter than the size calls for reads as not solid.
    return index < _bytes.size() && (_bytes[index] & MaskOf(order, x)) != 0;
}

void HitBits::OnAfterDeserialize() { _bytes = Base64::Decode(std::exchange(base64, {})); }

}  // namespace MrlApp::Parts
