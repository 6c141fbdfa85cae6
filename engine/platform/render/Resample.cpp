/*
 * Resizes pictures by mixing, for each new pixel, the old ones beneath it, weighted by how much of
 * each it covers. TapsFor works out those weights once for each axis; ResampleInto then blends
 * source rows into one row of the old width, and mixes the new pixels from that. Colours are
 * premultiplied so that a transparent pixel lends none to its neighbours; Straighten turns them
 * back.
 */
#include "platform/render/Resample.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Platform {

namespace {

using Bytes = std::uint8_t __attribute__((vector_size(4)));
using Floats = float __attribute__((vector_size(16)));

struct Tap {
    int source;
    float weight;
};

// For each pixel of the new row or column, the old ones it covers.
std::vector<std::vector<Tap>> TapsFor(int from, int to) {
    const double step = static_cast<double>(from) / to;
    // At least one old pixel wide in all, so that enlarging blends neighbours. From 4 to 2, pixel
    // 0 covers 0 to 2, half from each; from 2 to 4, pixel 1 covers 0.25 to 1.25, so 0.75 of the
    // first and 0.25 of the second.
    const double reach = std::max(step, 1.0) / 2;
    std::vector<std::vector<Tap>> taps(to);
    for (int i = 0; i < to; ++i) {
        const double start = std::max((i + 0.5) * step - reach, 0.0);
        const double end = std::min((i + 0.5) * step + reach, static_cast<double>(from));
        for (int source = static_cast<int>(start); source < end; ++source) {
            const double covered = std::min(end, source + 1.0) - std::max(start, static_cast<double>(source));
            // Divided by the span left after the cut at the edges, so that the weights add up to 1
            // there too.
            taps[i].push_back({source, static_cast<float>(covered / (end - start))});
        }
    }
    return taps;
}

}  // namespace

void Premultiply(Bitmap& picture) {
    for (Pixel& pixel : picture.Pixels()) {
        if (pixel.a != 255) pixel = pixel.Premultiplied();
    }
}

void Straighten(Bitmap& picture) {
    for (Pixel& pixel : picture.Pixels()) {
        if (pixel.a != 255) pixel = pixel.Straightened();
    }
}

Bitmap Resample(const Bitmap& premultiplied, IVec2 size) {
    if (size == premultiplied.Size()) return premultiplied;
    Bitmap result(size.x, size.y);
    ResampleInto(premultiplied, result);
    return result;
}

void ResampleInto(const Bitmap& premultiplied, Bitmap& into) {
    if (into.Size() == premultiplied.Size()) {
        std::ranges::copy(premultiplied.Pixels(), into.Pixels().begin());
        return;
    }
    if (into.IsEmpty() || premultiplied.IsEmpty()) return;

    const IVec2 size = into.Size();
    const auto columns = TapsFor(premultiplied.Width(), size.x);
    const auto rows = TapsFor(premultiplied.Height(), size.y);
    std::vector<Floats> mixedRow(premultiplied.Width());
    for (int y = 0; y < size.y; ++y) {
        std::ranges::fill(mixedRow, Floats{});
        for (const Tap& tap : rows[y]) {
            const Pixel* source = premultiplied.Row(tap.source);
            for (Floats& sum : mixedRow)
                sum += __builtin_convertvector(std::bit_cast<Bytes>(*source++), Floats) * tap.weight;
        }
        for (int x = 0; x < size.x; ++x) {
            Floats sum{};
            for (const Tap& tap : columns[x]) sum += mixedRow[tap.source] * tap.weight;
            // The conversion drops the fraction, so the added half rounds to the nearest: 127.6
            // becomes 128.
            into.Row(y)[x] = std::bit_cast<Pixel>(__builtin_convertvector(sum + 0.5f, Bytes));
        }
    }
}

}  // namespace Platform
