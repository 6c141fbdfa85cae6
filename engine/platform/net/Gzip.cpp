/*
 * Packs and unpacks gzip data held wholly in memory. Both directions hand zlib the entire input at
 * once, then call Pump until zlib reports the end, gathering up to 16 KiB of output a time. A
 * scope guard frees zlib's state on return and on throw.
 */
#include "platform/net/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <new>

#include "platform/base/Errors.h"
#include "platform/base/ScopeExit.h"

namespace Platform::Gzip {

namespace {

// zlib's way of asking for the gzip frame.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;

// Only points at the input, which must outlive the stream. The fields left out are zero, so zlib
// uses its own allocator.
z_stream Reading(std::string_view input) {
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

// Appends one buffer's worth of output, and returns zlib's status.
int Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string& output) {
    std::array<char, 1 << 14> buffer;
    stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
    stream.avail_out = buffer.size();
    const int status = step(&stream, flush);
    output.append(buffer.data(), buffer.size() - stream.avail_out);
    return status;
}

}  // namespace

std::string Compress(std::string_view data, int level) {
    z_stream state = Reading(data);
    if (deflateInit2(&state, level, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY)) {
        throw std::bad_alloc();
    }
    const ScopeExit ender([&state] { deflateEnd(&state); });

    std::string stream;
    // With Z_FINISH, Z_OK means that output is still waiting for room.
    while (Pump(state, deflate, Z_FINISH, stream) == Z_OK) {
    }
    return stream;
}

std::string Decompress(std::string_view stream, std::size_t maxBytes) {
    z_stream state = Reading(stream);
    if (inflateInit2(&state, GzipWindowBits) != Z_OK) throw std::bad_alloc();
    const ScopeExit ender([&state] { inflateEnd(&state); });

    std::string data;
    while (true) {
        const int status = Pump(state, inflate, Z_NO_FLUSH, data);
        // Tested after each buffer, so the data never grows more than 16 KiB past the limit.
        if (data.size() > maxBytes) throw DataError("the gzip stream inflates beyond the limit");
        if (status == Z_STREAM_END) {
            if (state.avail_in == 0) return data;
            // A stream may hold several members.
            inflateReset(&state);
        } else if (status != Z_OK) {
            // All the input was there from the start, so a lack of progress means that it ran out.
            throw DataError(status == Z_BUF_ERROR ? "the gzip stream is cut short" : "the gzip stream is corrupt");
        }
    }
}

}  // namespace Platform::Gzip
