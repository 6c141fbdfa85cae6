/*
 * Wraps containers so that a record can hold them, and gives them the calls of a list, queue,
 * stack, set or dictionary. Before a write, OnBeforeSerialize copies the collection into the
 * stored list; after a read, OnAfterDeserialize rebuilds the collection from that list and drops
 * it. Changes in between go to the collection alone and reach the list at the next
 * OnBeforeSerialize. Refilling goes through Add, so what Add does with a duplicate holds for a
 * read as well.
 */
#pragma once

#include <deque>
#include <list>

#include "common/Prelude.h"

// Collections that can be a record's field. Each is stored as a plain list, the field `_`, which is
// filled just before a write and consumed just after a read.
namespace Common::Utility {

// Stored is the element type of the written list, Collection the container in memory. For a
// dictionary they differ: its pairs are written as entries.
template <class Stored, class Collection>
class AbstractSerializableCollection {
public:
    explicit AbstractSerializableCollection(Collection wrapped = {}) : collection(std::move(wrapped)) {}
    virtual ~AbstractSerializableCollection() = default;

    int Count() const { return CountOf(collection); }
    void Clear() { collection.clear(); }
    auto begin() const { return collection.begin(); }
    auto end() const { return collection.end(); }

    template <class Element>
    void CopyTo(std::vector<Element>& array, int start = 0) const {
        CopyTo(array, start, Count());
    }
    template <class Element>
    void CopyTo(std::vector<Element>& array, int start, int count) const {
        // The array is not grown and needs room for count values from start on: start 3 with count
        // 3 in an array of 5 throws, as 3 > 2. A count above Count() copies what there is and
        // leaves the other places untouched.
        if (start < 0 || count < 0 || count > CountOf(array) - start) throw std::out_of_range("the array is too short");
        std::copy_n(begin(), std::min(count, Count()), array.begin() + start);
    }

    // The copy stays after the write until clearSerializableValues or the next read drops it.
    virtual void OnBeforeSerialize() { _ = onSerialize(); }
    virtual void OnAfterDeserialize() {
        collection.clear();
        // A missing list is an error, while an empty one gives an empty collection. The old values
        // are gone in both cases.
        if (!_) throw NullError("a collection was read without its stored list");
        onDeserialized(*_);
        clearSerializableValues();
    }
    void clearSerializableValues() { _.reset(); }

    Collection collection;
    FIELDS(_);

protected:
    virtual std::vector<Stored> onSerialize() const = 0;
    // Fills the emptied collection.
    virtual void onDeserialized(const std::vector<Stored>& stored) = 0;

private:
    std::optional<std::vector<Stored>> _;
};

template <class T, class Collection>
class SerializableGenericCollection : public AbstractSerializableCollection<T, Collection> {
public:
    using AbstractSerializableCollection<T, Collection>::AbstractSerializableCollection;

    bool Contains(const T& value) const { return _Find(value) != this->end(); }
    // For a list or a deque this appends. For a hash set the position is a mere hint, and a value
    // that is already there is not added again.
    void Add(const T& value) { this->collection.insert(this->end(), value); }
    // Takes out one match, the first: removing 1 from 1, 2, 1 leaves 2, 1.
    bool Remove(const T& value) {
        const auto found = _Find(value);
        if (found == this->end()) return false;
        this->collection.erase(found);
        return true;
    }
    std::vector<T> ToArray() const { return {this->begin(), this->end()}; }

protected:
    auto _Find(const T& value) const {
        // A hash set has a find of its own, which goes by its hash and equality; a list or a deque
        // is searched from the front with ==.
        if constexpr (requires { this->collection.find(value); }) {
            return this->collection.find(value);
        } else {
            return std::find(this->begin(), this->end(), value);
        }
    }
    void _RequireAny() const {
        if (this->collection.empty()) throw std::out_of_range("the collection is empty");
    }

    std::vector<T> onSerialize() const override { return ToArray(); }
    void onDeserialized(const std::vector<T>& stored) override {
        for (const T& value : stored) Add(value);
    }
};

// A node is an iterator, and end() stands for none.
template <class T>
class SerializableLinkedList : public SerializableGenericCollection<T, std::list<T>> {
public:
    using Node = typename std::list<T>::const_iterator;
    using SerializableGenericCollection<T, std::list<T>>::SerializableGenericCollection;
    using SerializableGenericCollection<T, std::list<T>>::Remove;

    Node First() const { return this->begin(); }
    // An empty list has no node before end(), so end() itself is the answer.
    Node Last() const { return this->Count() == 0 ? this->end() : std::prev(this->end()); }
    Node Find(const T& value) const { return this->_Find(value); }
    Node FindLast(const T& value) const {
        const auto found = std::find(this->collection.rbegin(), this->collection.rend(), value);
        // The base of a reverse iterator is the node after the one it stands for, hence the step
        // back.
        return found == this->collection.rend() ? this->end() : std::prev(found.base());
    }

    Node AddFirst(const T& value) { return this->collection.insert(this->begin(), value); }
    Node AddLast(const T& value) { return this->collection.insert(this->end(), value); }
    Node AddBefore(Node node, const T& value) { return this->collection.insert(_Required(node), value); }
    Node AddAfter(Node node, const T& value) { return this->collection.insert(std::next(_Required(node)), value); }
    void Remove(Node node) { this->collection.erase(_Required(node)); }
    void RemoveFirst() { Remove(First()); }
    void RemoveLast() { Remove(Last()); }

private:
    // Turns the end() that First, Last and Find give for no node into an exception, since erasing
    // it or stepping past it is undefined. So RemoveFirst on an empty list throws. The node must
    // come from this list, which is not checked.
    Node _Required(Node node) const {
        if (node == this->end()) throw std::out_of_range("there is no such node");
        return node;
    }
};

// What a queue and a stack share: the next value out is at the front, and is stored first.
template <class T>
class SerializableLine : public SerializableGenericCollection<T, std::deque<T>> {
public:
    using SerializableGenericCollection<T, std::deque<T>>::SerializableGenericCollection;

    const T& Peek() const {
        this->_RequireAny();
        return this->collection.front();
    }
    void TrimExcess() { this->collection.shrink_to_fit(); }

protected:
    T _Take() {
        // Copied first, because pop_front destroys the element that Peek refers to.
        T value = Peek();
        this->collection.pop_front();
        return value;
    }
};

template <class T>
class SerializableQueue : public SerializableLine<T> {
public:
    using SerializableLine<T>::SerializableLine;

    void Enqueue(const T& value) { this->collection.push_back(value); }
    T Dequeue() { return this->_Take(); }
};

template <class T>
class SerializableStack : public SerializableLine<T> {
public:
    // The last value ends on top.
    explicit SerializableStack(const std::vector<T>& values = {}) {
        for (const T& value : values) Push(value);
    }

    // The top is the front of the deque. After pushing 1, 2, 3 the stored list is 3, 2, 1; reading
    // it back appends with Add, so 3 is on top again. Add on a stack therefore puts a value at the
    // bottom.
    void Push(const T& value) { this->collection.push_front(value); }
    T Pop() { return this->_Take(); }
};

template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class SerializableHashSet : public SerializableGenericCollection<T, std::unordered_set<T, Hash, Equal>> {
public:
    using Set = std::unordered_set<T, Hash, Equal>;
    using SerializableGenericCollection<T, Set>::SerializableGenericCollection;

    Equal Comparer() const { return this->collection.key_eq(); }
    // Asks for no buckets, which the set raises to what its values need.
    void TrimExcess() { this->collection.rehash(0); }

    template <class Predicate>
    int RemoveWhere(Predicate predicate) {
        return static_cast<int>(std::erase_if(this->collection, predicate));
    }
    void UnionWith(const Set& other) { this->collection.insert(other.begin(), other.end()); }
    void ExceptWith(const Set& other) {
        RemoveWhere([&](const T& value) { return other.contains(value); });
    }
    void IntersectWith(const Set& other) {
        RemoveWhere([&](const T& value) { return !other.contains(value); });
    }
    // Takes a copy because the loop changes this set while it walks the other, which may be the
    // same one. {1, 2} with {2, 3} loses 2 and gains 3, leaving {1, 3}.
    void SymmetricExceptWith(Set other) {
        for (const T& value : other) {
            if (!this->Remove(value)) this->Add(value);
        }
    }

    // The comparisons below rest on the number of shared values. {1, 2} and {1, 2, 3} share 2,
    // which is this set's count but not the other's, so it is a proper subset. An empty set shares
    // 0 and is a subset of whatever it is compared with.
    bool IsSubsetOf(const Set& other) const { return _CountShared(other) == this->Count(); }
    bool IsSupersetOf(const Set& other) const { return _CountShared(other) == CountOf(other); }
    bool IsProperSubsetOf(const Set& other) const { return IsSubsetOf(other) && !IsSupersetOf(other); }
    bool IsProperSupersetOf(const Set& other) const { return IsSupersetOf(other) && !IsSubsetOf(other); }
    bool SetEquals(const Set& other) const { return IsSubsetOf(other) && IsSupersetOf(other); }
    bool Overlaps(const Set& other) const { return _CountShared(other) > 0; }

private:
    // Looks the other set's values up in this one, so this set's hash and equality decide.
    int _CountShared(const Set& other) const {
        return static_cast<int>(std::ranges::count_if(other, [this](const T& value) { return this->Contains(value); }));
    }
};

template <class TKey, class TValue>
struct SerializableGenericDictionaryEntry {
    TKey k{};
    TValue v{};
    FIELDS(k, v);
};

template <class TKey, class TValue, class Entry, class Collection>
class SerializableGenericDictionary : public AbstractSerializableCollection<Entry, Collection> {
public:
    using Pair = std::pair<TKey, TValue>;
    using AbstractSerializableCollection<Entry, Collection>::AbstractSerializableCollection;

    // Throws std::out_of_range for a missing key.
    const TValue& Get(const TKey& key) const { return this->collection.at(key); }
    // Replaces the value of a key that is there, where Add throws.
    void Set(const TKey& key, TValue value) { this->collection[key] = std::move(value); }
    std::optional<TValue> TryGetValue(const TKey& key) const {
        return ContainsKey(key) ? std::optional(Get(key)) : std::nullopt;
    }
    // Keys and Values walk the collection in the same order, so their items match index by index
    // as long as it does not change.
    std::vector<TKey> Keys() const { return _Column<0, TKey>(); }
    std::vector<TValue> Values() const { return _Column<1, TValue>(); }

    bool ContainsKey(const TKey& key) const { return this->collection.contains(key); }
    // Copies the values out and compares them one by one, so the cost grows with the dictionary.
    bool ContainsValue(const TValue& value) const { return std::ranges::count(Values(), value) > 0; }
    // A missing key gives an empty optional, which equals no value, so a pair with a default value
    // does not match it.
    bool Contains(const Pair& pair) const { return TryGetValue(pair.first) == pair.second; }

    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) throw std::invalid_argument("the key is already in the dictionary");
        Set(key, std::move(value));
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    bool Remove(const TKey& key) { return this->collection.erase(key); }
    // Leaves the key alone when it holds another value than the pair's.
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }

protected:
    std::vector<Entry> onSerialize() const override {
        std::vector<Entry> entries;
        entries.reserve(this->collection.size());
        for (const auto& [key, value] : this->collection) {
            // Made by default and then filled by name, so that a custom Entry needs no
            // constructor, just the members k and v.
            Entry& entry = entries.emplace_back();
            entry.k = key;
            entry.v = value;
        }
        return entries;
    }
    void onDeserialized(const std::vector<Entry>& stored) override {
        // A key that is stored twice makes Add throw, so neither of its values is silently
        // preferred.
        for (const Entry& entry : stored) Add(entry.k, entry.v);
    }

private:
    template <int Index, class Element>
    std::vector<Element> _Column() const {
        std::vector<Element> column;
        for (const auto& pair : this->collection) column.push_back(std::get<Index>(pair));
        return column;
    }
};

// Keeps its pairs in an OrderedMap, while the sorted variant below uses std::map and so writes
// them in the order of Less.
template <class TKey, class TValue, class Entry = SerializableGenericDictionaryEntry<TKey, TValue>>
using SerializableDictionary = SerializableGenericDictionary<TKey, TValue, Entry, OrderedMap<TKey, TValue>>;

template <class TKey, class TValue, class Entry = SerializableGenericDictionaryEntry<TKey, TValue>,
          class Less = std::less<TKey>>
using SerializableSortedDictionary = SerializableGenericDictionary<TKey, TValue, Entry, std::map<TKey, TValue, Less>>;

}  // namespace Common::Utility
