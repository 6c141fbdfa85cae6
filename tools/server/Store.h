#pragma once

#include "common/Prelude.h"
#include "platform/storage/Database.h"

namespace Server {

using namespace MrlApp;

// A piece of state that a command family keeps for each account, or for the world. Declaring one is enough:
//
//     struct Mailbox : Object {
//         static constexpr auto PartName = "mailbox";
//         std::vector<Ref<Letter>> letters;
//         FIELDS(letters);
//     };
struct PartType {
    std::string name;
    Ref<Object> (*read)(const Json& json);
    // The same from stored text, without a tree of values between: a player's items can be thousands.
    Ref<Object> (*readText)(std::string_view text);
    Json (*write)(const Object& part);
    // The same as text, again with no tree: each commit writes every part it read, to see whether it changed.
    std::string (*writeText)(const Object& part);
    // What the part can be found by (see Store::FindByLookup); none for most.
    std::vector<std::string> (*lookups)(const Object& part) = nullptr;

    static const PartType* Find(std::string_view name);
    static const PartType& Register(PartType type);
};

template <class T>
inline const PartType& PartTypeOf = PartType::Register({
    T::PartName,
    [](const Json& json) -> Ref<Object> {
        const auto part = Make<T>();
        ReadJson(json, *part);
        return part;
    },
    [](std::string_view text) -> Ref<Object> { return FromJson<T>(text); },
    [](const Object& part) { return ToJsonValue(static_cast<const T&>(part)); },
    [](const Object& part) { return ToJson(static_cast<const T&>(part)); },
    [] {
        std::vector<std::string> (*lookups)(const Object&) = nullptr;
        if constexpr (requires(const T& part) { T::Lookups(part); })
            lookups = [](const Object& part) { return T::Lookups(static_cast<const T&>(part)); };
        return lookups;
    }(),
});

class Store;

// One player's state, as seen from within a transaction.
class Account {
public:
    Account(Store& store, int id) : _store(&store), _id(id) {}

    int Id() const { return _id; }
    // A new record on first use. Change it in place: the commit stores it.
    template <class T>
    T& Part() const {
        return static_cast<T&>(*Part(PartTypeOf<T>));
    }
    Ref<Object>& Part(const PartType& type) const;

    // Empty before the first login.
    std::string LoginKey() const;
    // The old key stops working.
    void RenewLoginKey() const;
    void Delete() const;

private:
    Store* _store;
    int _id;
};

// One transaction on the stand-in's state. Without a commit it leaves nothing behind.
class Store {
public:
    static void CreateTables(Database& database);
    explicit Store(Database& database) : _database(database), _transaction(database) {}

    // Holds the parts that belong to no player.
    Account World() { return {*this, 0}; }
    // Ids count up from 1 and are never used twice.
    Account CreateAccount();
    std::optional<Account> FindAccount(int id);
    std::optional<Account> FindByLoginKey(std::string_view loginKey);
    // The account with the lowest id of those whose parts give that lookup, at their last commit.
    std::optional<Account> FindByLookup(std::string_view lookup);
    std::vector<Account> Accounts();

    void Commit();

private:
    friend class Account;
    struct LoadedPart {
        const PartType* type;
        Ref<Object> record;
        std::string storedJson;
    };

    std::optional<Account> _FindOne(std::string_view sql, Database::Parameter parameter);
    static void _Index(Database& database, int account, const PartType& type, const Object& part);

    Database& _database;
    Database::Transaction _transaction;
    std::map<std::pair<int, std::string>, LoadedPart> _parts;
};

}  // namespace Server
