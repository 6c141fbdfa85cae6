/*
 * Maps the kind of device to a payment type number; whatever is neither iOS nor Android counts as
 * PC.
 */
#pragma once

#include "platform/device/Device.h"

// The platform's code, sent as "pt".
namespace MrlApp::Types::PaymentTypeConst {

constexpr int PC = 0;
constexpr int IOS = 1;
constexpr int Android = 2;

inline int GetPaymentType() {
    switch (Platform::Device::Kind()) {
        case Platform::PlatformKind::IOS: return IOS;
        case Platform::PlatformKind::Android: return Android;
        default: return PC;
    }
}

}  // namespace MrlApp::Types::PaymentTypeConst
