#pragma once

#include "common/Prelude.h"

namespace Common::Utility {

template <class TKey, class TValue>
struct KeyAndValue {
    TKey Key{};
    TValue Value{};
    FIELDS(Key, Value);
};

// A table that is stored as a list of pairs. From its first lookup on, the map is the authority, and
// the list is stale until Apply.
template <class TKey, class TValue, class TPair = KeyAndValue<TKey, TValue>>
class TableBase {
public:
    using Table = OrderedMap<TKey, TValue>;

    // Throws std::invalid_argument while the list has a key twice.
    Table& GetTable() {
        if (!table) table = ConvertListToDictionary(list);
        return *table;
    }
    const std::vector<TPair>& GetList() const { return list; }
    TValue GetValue(const TKey& key) { return GetTable().Get(key); }
    void SetValue(const TKey& key, TValue value) { GetTable()[key] = std::move(value); }
    void Apply() { list = ConvertDictionaryToList(GetTable()); }
    void Reset() {
        table.emplace();
        list.clear();
    }

    FIELDS(list);

protected:
    std::vector<TPair> list;
    std::optional<Table> table;

private:
    static Table ConvertListToDictionary(const std::vector<TPair>& pairs) {
        Table converted;
        for (const TPair& pair : pairs) converted.Add(pair.Key, pair.Value);
        return converted;
    }

    static std::vector<TPair> ConvertDictionaryToList(const Table& source) {
        std::vector<TPair> pairs;
        for (const auto& [key, value] : source) {
            TPair& pair = pairs.emplace_back();
            pair.Key = key;
            pair.Value = value;
        }
        return pairs;
    }
};

}  // namespace Common::Utility
