#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/anim/Easing.h"
#include "platform/base/Record.h"

namespace Platform {

class Sprite;

// The values of one property over time. As a field it is one text, "0: 0.8; 0.25: 1 OutBack":
// keys of seconds, value and the easing that leads to the key. See docs/content.md.
template <class Value>
struct Keys {
    struct Key {
        float time = 0;
        Value value{};
        Ease ease = Ease::EaseInOutSine;
    };

    explicit operator bool() const { return !keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    // The value of the last key reached, or of the first. There must be keys.
    const Value& Held(float time) const {
        const auto next = _Next(time);
        return (next == keys.begin() ? next : next - 1)->value;
    }

    // Eased between the keys around that time. There must be keys.
    Value Blended(float time) const {
        const auto next = _Next(time);
        if (next == keys.begin() || next == keys.end()) return Held(time);
        const Key& previous = *(next - 1);
        const float rate = (time - previous.time) / (next->time - previous.time);
        return Lerp(previous.value, next->value, Eased(next->ease, rate));
    }

    std::vector<Key> keys;

private:
    auto _Next(float time) const { return std::ranges::upper_bound(keys, time, {}, &Key::time); }
};

template <>
const FieldType& FieldTypeOf<Keys<float>>();
// One number stands for both.
template <>
const FieldType& FieldTypeOf<Keys<Vec2>>();
template <>
const FieldType& FieldTypeOf<Keys<Color>>();
template <>
const FieldType& FieldTypeOf<Keys<bool>>();
template <>
const FieldType& FieldTypeOf<Keys<std::string>>();
template <>
const FieldType& FieldTypeOf<Keys<Ref<Sprite>>>();

}  // namespace Platform
