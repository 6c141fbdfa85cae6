#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// The resources that drawn objects share. One that has lost its last user stays for half an hour.
class GameResource : public Object {
public:
    static constexpr int GraceSeconds = 1800;

    // The key of a name: never 0, and never that of another name.
    static int GetHashCode(const std::string& name);

    bool IsExist(int key) const { return _resources.contains(key); }
    bool IsExist(const std::string& name) const { return IsExist(GetHashCode(name)); }

    // Takes a reference and returns the key. An object that is cached already stays.
    int Add(int key, Ref<Object> data);
    int Add(const std::string& name, Ref<Object> data) { return Add(GetHashCode(name), std::move(data)); }
    // Gives a reference back.
    void Remove(int key);
    void Remove(const std::string& name) { Remove(GetHashCode(name)); }

    // Null unless a T is cached there. Takes no reference.
    template <class T>
    Ref<T> GetResouce(int key) const {
        return _resources.Get(key).Data.As<T>();
    }
    template <class T>
    Ref<T> GetResouce(const std::string& name) const {
        return GetResouce<T>(GetHashCode(name));
    }

    // Drops what has expired.
    void Cleanup();
    void Dispose() { _resources.clear(); }

private:
    struct PrefabData {
        int RefCount = 0;
        // 0 while it has users.
        std::int64_t ExpireTime = 0;
        Ref<Object> Data;
    };

    OrderedMap<int, PrefabData> _resources;
};

}  // namespace MrlApp::Types
