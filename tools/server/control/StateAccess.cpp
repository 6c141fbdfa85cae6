/*
 * Reads and changes an account's state by dotted paths, with JSON as the form in between. The
 * first key names the part, whose type writes it out as JSON; the other keys are then followed one
 * level per call. A change builds a new JSON tree and has the type read the whole part back from
 * it.
 */
#include "server/control/StateAccess.h"

#include <span>

namespace Server {

namespace {

using Keys = std::span<const std::string>;

const PartType& TypeNamed(const std::string& name) {
    const PartType* type = PartType::Find(name);
    if (!type) throw DataError(fmt::format("there is no state part \"{}\"", name));
    return *type;
}

// A key that is no number becomes -1 and fails like a negative index.
std::size_t IndexBelow(const std::string& key, std::size_t limit) {
    const int index = Strings::ParseInt(key).value_or(-1);
    if (index < 0 || std::cmp_greater_equal(index, limit)) throw DataError("there is no item " + key);
    return index;
}

const Json& Follow(const Json& json, Keys keys) {
    if (keys.empty()) return json;
    const Json* next = json.IsArray() ? &json.Items()[IndexBelow(keys[0], json.Items().size())] : json.Find(keys[0]);
    if (!next) throw DataError(fmt::format("there is no key \"{}\"", keys[0]));
    return Follow(*next, keys.subspan(1));
}

// The copy is rebuilt from the inside out, so the caller's JSON stays as it was.
Json Replaced(Json json, Keys keys, const Json& value) {
    if (keys.empty()) return value;
    if (!json.IsArray()) {
        json.Set(keys[0], Replaced(json[keys[0]], keys.subspan(1), value));
        return json;
    }
    Json::Array items = json.Items();
    // In an array of 2, index 2 is allowed and grows it to 3, while index 3 throws.
    const std::size_t index = IndexBelow(keys[0], items.size() + 1);
    items.resize(std::max(items.size(), index + 1));
    items[index] = Replaced(items[index], keys.subspan(1), value);
    return items;
}

}  // namespace

Json WithValueAt(const Json& json, const std::string& path, const Json& value) {
    return Replaced(json, Strings::Split(path, '.'), value);
}

Json GetState(const Account& account, const std::string& path) {
    const auto keys = Strings::Split(path, '.');
    const PartType& type = TypeNamed(keys.at(0));
    // Follow returns a reference into the temporary JSON, which lives just long enough to be
    // copied into the result.
    return Follow(type.write(*account.Part(type)), Keys(keys).subspan(1));
}

void SetState(const Account& account, const std::string& path, const Json& value) {
    const auto keys = Strings::Split(path, '.');
    const PartType& type = TypeNamed(keys.at(0));
    Ref<Object>& part = account.Part(type);
    // The slot gets a new object only after reading has succeeded, so a throw leaves the old part
    // in place.
    part = type.read(Replaced(type.write(*part), Keys(keys).subspan(1), value));
}

}  // namespace Server
