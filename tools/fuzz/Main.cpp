/*
 * Connects the registered targets to libFuzzer. Targets add themselves to a shared list during
 * static initialization; the first byte of an input then picks one, which runs twice on the
 * remaining bytes. Broken promises and unexpected standard exceptions end in an abort, which the
 * fuzzer records as a crash.
 */
#include <cstdio>
#include <cstdlib>

#include "Features.h"
#include "common/Prelude.h"
#include "fuzz/FuzzTarget.h"
#include "platform/render/Texture.h"

namespace Fuzz {

using namespace Platform;

// Zero means no restriction.
char onlyKey = 0;

namespace {

// A static inside a function is built on first use, so targets in other source files can register
// whatever the order of their initialization.
std::vector<const FuzzTarget*>& Targets() {
    static std::vector<const FuzzTarget*> targets;
    return targets;
}

[[noreturn]] void Report(std::string_view what) {
    // The precision is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "\n==== mirrel-fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

void RunOnce(const FuzzTarget& target, std::string_view input) {
    try {
        target.run(input);
    } catch (const DataError&) {
    } catch (const std::exception& error) {
        Report(fmt::format("the {} target let {} through: {}", target.name, TypeName(typeid(error)), error.what()));
    }
}

}  // namespace

FuzzTarget::FuzzTarget(char key, const char* name, Function run) : key(key), name(name), run(run) {
    // Keeps the address, so a target must outlive every lookup, as one at namespace scope does.
    Targets().push_back(this);
}

const FuzzTarget* FuzzTarget::Find(char key) {
    // With a duplicate key, the target registered first wins.
    const auto found = std::ranges::find(Targets(), key, &FuzzTarget::key);
    return found == Targets().end() ? nullptr : *found;
}

const std::vector<const FuzzTarget*>& FuzzTarget::All() { return Targets(); }

void Require(bool isKept, std::string_view promise) {
    if (!isKept) Report(fmt::format("broken: {}", promise));
}

}  // namespace Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Platform;
    // One target alone, for runs of a few minutes each.
    if (const char* only = std::getenv("MIRREL_FUZZ_TARGET"); only && *only) Fuzz::onlyKey = *only;
    // Fixed seed, clock and zone let an input give the same result when it is replayed.
    Random::Seed(1);
    Clock::SetVirtual(1'749'988'800);
    Clock::SetZone(0);
    Log::SetEnabled(false);
    MrlApp::RegisterFeatures();
    return 0;
}

// The second run of an input must leave as many objects and textures as the first: whatever a target
// sets up once for all inputs is in place by then, and anything more is growth without bound.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Platform;
    const char key = size > 0 ? static_cast<char>(data[0]) : 0;
    const Fuzz::FuzzTarget* target = Fuzz::FuzzTarget::Find(key);
    // The value -1 tells libFuzzer to keep the input out of its corpus.
    if (!target || (Fuzz::onlyKey && key != Fuzz::onlyKey)) return -1;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    Fuzz::RunOnce(*target, input);
    // Counted after the first run, so one-time setup is already included.
    const int objects = Object::LiveCount();
    const int textures = Texture::LiveCount();
    Fuzz::RunOnce(*target, input);
    // With 120 objects after the first run and 123 after the second, this reports 3 more; a drop
    // fails as well.
    Fuzz::Require(Object::LiveCount() == objects, fmt::format("the {} target keeps {} more objects on each run",
                                                              target->name, Object::LiveCount() - objects));
    Fuzz::Require(Texture::LiveCount() == textures, "no textures are left behind");
    return 0;
}
