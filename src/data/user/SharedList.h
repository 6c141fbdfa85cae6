#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// A list whose copies are the same list. Assigning a vector starts a new one and leaves the copies behind.
template <class T>
class SharedList {
public:
    SharedList() = default;
    SharedList(std::vector<T> values) { _storage->values = std::move(values); }
    // No moves: they would leave a list without storage.
    SharedList(const SharedList&) = default;
    SharedList& operator=(const SharedList&) = default;

    std::vector<T>& Values() const { return _storage->values; }
    operator const std::vector<T>&() const { return Values(); }

    T& at(std::size_t index) const { return Values().at(index); }
    T& operator[](std::size_t index) const { return at(index); }
    auto begin() const { return Values().begin(); }
    auto end() const { return Values().end(); }
    std::size_t size() const { return Values().size(); }
    bool empty() const { return Values().empty(); }
    void push_back(T value) { Values().push_back(std::move(value)); }
    void clear() { Values().clear(); }

    template <class List>
    void ListFields(List& fieldList) {
        fieldList.Add("values", Values());
    }

private:
    struct Storage : Object {
        std::vector<T> values;
    };

    Ref<Storage> _storage = Make<Storage>();
};

}  // namespace MrlApp::Types
