/*
 * Turns the text of a keyed property into keys, and gives each supported value type a field type
 * for reading and copying them. The text is split at semicolons; each piece gives up its time,
 * then its easing, and leaves the rest to the reader of the value type. The keys gather in a fresh
 * list that is stored only at the end, so an error leaves the old value as it was.
 */
#include "platform/anim/Keys.h"

#include <fmt/core.h>

#include "platform/base/Strings.h"
#include "platform/render/Sprite.h"

namespace Platform {

namespace {

// Takes a trailing "OutBack" or "EaseOutBack" off the words.
std::optional<Ease> TakeEase(std::vector<std::string>& words) {
    // A single word is the value, even if it happens to name an easing.
    if (words.size() < 2) return std::nullopt;
    // The full name is tried first, since Linear and Spring have no form with "Ease" in front.
    auto ease = ParseEnum<Ease>(words.back(), true);
    if (!ease) ease = ParseEnum<Ease>("Ease" + words.back(), true);
    if (ease) words.pop_back();
    return ease;
}

template <class Value>
class KeysType final : public FieldType {
public:
    bool Read(const Json& json, void* value, ReadContext& context) const override {
        if (!json.IsString()) throw DataError("expected keys as one text", json.Line());
        Keys<Value> read;
        for (const std::string& text : Strings::Split(json.AsString(), ';')) {
            // Allows a semicolon after the last key.
            if (Strings::Trim(text).empty()) continue;
            Key key = _ReadKey(text, json.Line(), context);
            // Equal times are allowed and make a jump: "0: 0; 0.5: 1; 0.5: 3" runs up to 1 and is
            // 3 from 0.5 on. An empty list ends at 0, so a negative first time is refused as well.
            if (key.time < read.EndTime())
                throw DataError(fmt::format("key \"{}\" is out of order", text), json.Line());
            read.keys.push_back(std::move(key));
        }
        *static_cast<Keys<Value>*>(value) = std::move(read);
        return true;
    }

    // Keys come from sources and are never saved.
    Json Write(const void*) const override { return {}; }

    void Copy(const void* from, void* to, CopyContext&) const override {
        *static_cast<Keys<Value>*>(to) = *static_cast<const Keys<Value>*>(from);
    }

private:
    using Key = typename Keys<Value>::Key;
    // Values of other types are only held, so an easing word at the end of their keys stays part
    // of the value.
    static constexpr bool IsBlended =
        std::is_same_v<Value, float> || std::is_same_v<Value, Vec2> || std::is_same_v<Value, Color>;

    static Key _ReadKey(std::string_view text, int line, ReadContext& context) {
        Key key;
        // Without a colon the time stays 0, so "0.8" alone is a constant. Only the first colon
        // splits; later ones belong to the value.
        if (const std::size_t colon = text.find(':'); colon != text.npos) {
            const auto time = Strings::ParseFloat(text.substr(0, colon));
            if (!time || !std::isfinite(*time)) throw DataError(fmt::format("key \"{}\" has no time", text), line);
            key.time = *time;
            text.remove_prefix(colon + 1);
        }

        std::vector<std::string> words = Strings::Words(text);
        if constexpr (IsBlended) key.ease = TakeEase(words).value_or(key.ease);
        // Has to follow TakeEase: "2 OutBack" is first cut to "2" and then doubled to "2 2".
        if (std::is_same_v<Value, Vec2> && words.size() == 1) words.push_back(words.front());

        Json value(Strings::Join(words, " "));
        // Lets an error found while reading the value name the line of the whole text.
        value.SetLine(line);
        ReadJson(value, key.value, context);
        return key;
    }
};

template <class Value>
const FieldType& TypeOfKeys() {
    // Made on first use, once for each value type, and alive until the program ends, so the
    // reference stays valid.
    static const KeysType<Value> type;
    return type;
}

}  // namespace

template <>
const FieldType& FieldTypeOf<Keys<float>>() {
    return TypeOfKeys<float>();
}

template <>
const FieldType& FieldTypeOf<Keys<Vec2>>() {
    return TypeOfKeys<Vec2>();
}

template <>
const FieldType& FieldTypeOf<Keys<Color>>() {
    return TypeOfKeys<Color>();
}

template <>
const FieldType& FieldTypeOf<Keys<bool>>() {
    return TypeOfKeys<bool>();
}

template <>
const FieldType& FieldTypeOf<Keys<std::string>>() {
    return TypeOfKeys<std::string>();
}

template <>
const FieldType& FieldTypeOf<Keys<Ref<Sprite>>>() {
    return TypeOfKeys<Ref<Sprite>>();
}

}  // namespace Platform
