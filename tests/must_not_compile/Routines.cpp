// Each case is compiled alone (see tests/CMakeLists.txt) and must be refused for its own reason.
#include "platform/base/Routine.h"

using namespace Platform;

#if defined(ReferenceParameter)
Routine Show(const std::string& text) { co_await NextFrame(); }
#elif defined(ViewParameter)
struct Dialog : Object {
    Routine Show(std::string_view text) { co_await NextFrame(); }
};
#elif defined(LambdaRoutine)
const auto show = []() -> Routine { co_await NextFrame(); };
#elif defined(MemberOfNoObject)
struct Plain {
    Routine Show() { co_await NextFrame(); }
};
#elif defined(DroppedByCallback)
Routine Show();
const Callback<> show = [] { return Show(); };
#endif
