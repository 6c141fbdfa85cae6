#pragma once

#include "common/Prelude.h"

namespace Common {

// Something whose work takes several frames.
class IDone {
public:
    virtual bool IsDone() const = 0;

protected:
    ~IDone() = default;
};

// `Pointer` is a Ref or a Handle to an IDone.
namespace Coroutines {

template <class Pointer>
Routine IsDoneWait(Pointer interfaceDone) {
    co_await Until([&interfaceDone] { return interfaceDone->IsDone(); });
}

template <class Pointer>
Routine IsDoneWaits(std::vector<Pointer> interfaceDones) {
    co_await Until([&interfaceDones] {
        return std::ranges::all_of(interfaceDones, [](const Pointer& one) { return one->IsDone(); });
    });
}

}  // namespace Coroutines

}  // namespace Common

namespace MrlApp {
using ::Common::IDone;
namespace Coroutines = ::Common::Coroutines;
}  // namespace MrlApp
