/*
 * Stores the callback, ends and param; the ends take effect when the tween starts and asks for
 * StartValue and EndValue.
 */
#include "common/tween/TweenVector4.h"

namespace Common::Utility::Tween {

REGISTER_COMPONENT(TweenVector4);

void TweenVector4::Initialize(Callback<void(Vector4)> callback, Vector4 from, Vector4 to,
                              const Ref<Tween::Param>& newParam) {
    rateUpdateCallback = std::move(callback);
    FromRate = from;
    ToRate = to;
    param = newParam;
}

}  // namespace Common::Utility::Tween
