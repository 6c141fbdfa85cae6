#pragma once

#include <any>

#include "common/Prelude.h"

namespace MrlApp {

// What a lower floor asks of a feature above it: a screen to open, or a question that only the feature answers. The
// lower floor declares the key with its arguments (core/Screens.h, data/DataKeys.h); the feature that owns the answer
// fills it in at start-up, in its folder's one registering function, so that the asker includes nothing of it.
template <class Signature>
struct Key {
    std::string_view name;
};

class Registry {
public:
    template <class Signature>
    static void Fill(Key<Signature> key, std::type_identity_t<Callback<Signature>> callback) {
        Entry& entry = Entries()[key.name];
        ++entry.fills;
        entry.callback = std::move(callback);
    }

    // Empty while nobody filled the key, and then calling it throws.
    template <class Signature>
    static const Callback<Signature>& Get(Key<Signature> key) {
        static const Callback<Signature> none;
        const auto found = Entries().find(key.name);
        if (found == Entries().end()) return none;
        return std::any_cast<const Callback<Signature>&>(found->second.callback);
    }

    // How many registering functions filled the key: one, once the program has started.
    static int Fills(std::string_view name);
    static void Clear();

private:
    struct Entry {
        std::any callback;
        int fills = 0;
    };
    // Keys are string literals, which live as long as the program.
    static std::unordered_map<std::string_view, Entry>& Entries();
};

}  // namespace MrlApp

// A list of keys is written once, as X(name, signature) rows, and declares both the keys and their names.
#define MRL_DECLARE_KEY(name, ...) inline constexpr ::MrlApp::Key<__VA_ARGS__> name{#name};
#define MRL_KEY_NAME(name, ...) std::string_view(#name),
