/*
 * Keeps the tables in which commands, hooks, endpoints, preparations and set-up actions enter
 * themselves from their constructors, and looks them up. Each table is a static inside a function,
 * built at first use, since constants in different files are constructed in no fixed order. Most
 * entries are bare pointers to the registering object, which must therefore outlive every lookup.
 */
#include "server/Command.h"

namespace Server {

namespace {

// There is one table for each pointer type, so a Command and its Preparation can share a name, but
// two Commands cannot.
template <class Pointer>
class Registry {
public:
    static void Add(const std::string& name, Pointer entry) {
        // Thrown while a constant at namespace scope is being constructed, this ends the program
        // before main starts.
        if (!_Entries().TryAdd(name, entry)) throw std::logic_error(name + " is registered twice");
    }
    static Pointer Find(std::string_view name) { return _Entries().Get(std::string(name)); }

private:
    static OrderedMap<std::string, Pointer>& _Entries() {
        static OrderedMap<std::string, Pointer> entries;
        return entries;
    }
};

std::vector<ReplyHook::Function>& Hooks() {
    static std::vector<ReplyHook::Function> hooks;
    return hooks;
}

std::vector<const Endpoint*>& Endpoints() {
    static std::vector<const Endpoint*> endpoints;
    return endpoints;
}

}  // namespace

void Command::_Register(const char* name) const { Registry<const Command*>::Add(name, this); }
const Command* Command::Find(std::string_view name) { return Registry<const Command*>::Find(name); }

ReplyHook::ReplyHook(Function function) { Hooks().push_back(function); }
const std::vector<ReplyHook::Function>& ReplyHook::All() { return Hooks(); }

Endpoint::Endpoint(const char* prefix, Function run) : prefix(prefix), run(run) { Endpoints().push_back(this); }

const Endpoint* Endpoint::Find(std::string_view path) {
    // The first registered prefix that fits wins, not the longest, so "/a" entered before "/a/b"
    // takes the paths of both.
    const auto found =
        std::ranges::find_if(Endpoints(), [path](const Endpoint* each) { return path.starts_with(each->prefix); });
    return found == Endpoints().end() ? nullptr : *found;
}

Preparation::Preparation(const char* command, Function function, Forget forgetting)
    : prepare(function), forget(forgetting) {
    Registry<const Preparation*>::Add(command, this);
}
const Preparation* Preparation::Find(std::string_view command) { return Registry<const Preparation*>::Find(command); }

SetUpAction::SetUpAction(const char* name, Function function, Ahead ahead) : ahead(ahead) {
    Registry<Function>::Add(name, function);
    // The parameter hides the member of the same name. Without `this->`, the table would point at
    // the parameter, which is gone once the constructor returns.
    if (ahead.prepare) Registry<const Ahead*>::Add(name, &this->ahead);
}
SetUpAction::Function SetUpAction::Find(std::string_view name) { return Registry<Function>::Find(name); }
const SetUpAction::Ahead* SetUpAction::FindAhead(std::string_view name) { return Registry<const Ahead*>::Find(name); }

}  // namespace Server
