/*
 * Keeps accounts, their parts as JSON text, and the lookups that parts can be found by, all within
 * one database transaction for each Store. Account::Part reads a part on first use into the
 * store's `_parts`, and callers change that record in place. Store::Commit then writes back the
 * parts whose text has changed, renews their lookups and commits; other statements run at once,
 * but last only if that commit comes.
 */
#include "server/Store.h"

#include "platform/net/Crypto.h"

namespace Server {

namespace {

constexpr std::size_t LoginKeyBytes = 16;

// Built on first use, since PartTypeOf registers during static initialization, where the order
// between source files is not fixed. Entries of a std::map stay where they are, so the references
// and pointers handed out remain good as more types are added.
std::map<std::string, PartType, std::less<>>& PartTypes() {
    static std::map<std::string, PartType, std::less<>> types;
    return types;
}

}  // namespace

const PartType* PartType::Find(std::string_view name) {
    const auto found = PartTypes().find(name);
    return found == PartTypes().end() ? nullptr : &found->second;
}

const PartType& PartType::Register(PartType type) {
    const auto [entry, isNew] = PartTypes().try_emplace(type.name, type);
    if (!isNew) throw std::logic_error("two state parts are named " + type.name);
    return entry->second;
}

Ref<Object>& Account::Part(const PartType& type) const {
    const std::pair key(_id, type.name);
    if (!_store->_parts.contains(key)) {
        const auto rows =
            _store->_database.Run("SELECT json FROM parts WHERE account = ? AND name = ?", {_id, type.name});
        // A part with no row is read from an empty object, and that text is also what Commit
        // compares with: a fresh part is stored unless it is written as exactly {}.
        const std::string json = rows.empty() ? "{}" : rows[0].at(0);
        _store->_parts[key] = {&type, type.readText(json), json};
    }
    return _store->_parts.at(key).record;
}

std::string Account::LoginKey() const {
    const auto rows = _store->_database.Run("SELECT login_key FROM accounts WHERE id = ?", {_id});
    return rows.empty() ? "" : rows[0].at(0);
}

void Account::RenewLoginKey() const {
    _store->_database.Run("UPDATE accounts SET login_key = ? WHERE id = ?",
                          {Crypto::Hex(Crypto::RandomBytes(LoginKeyBytes)), _id});
}

// Removes the rows only. Parts already loaded stay in `_parts`, so Commit has to check for
// accounts that are gone.
void Account::Delete() const {
    _store->_database.Run("DELETE FROM accounts WHERE id = ?", {_id});
    _store->_database.Run("DELETE FROM parts WHERE account = ?", {_id});
    _store->_database.Run("DELETE FROM lookups WHERE account = ?", {_id});
}

void Store::CreateTables(Database& database) {
    database.Run("CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, login_key TEXT UNIQUE)");
    database.Run(
        "CREATE TABLE IF NOT EXISTS parts (account INTEGER, name TEXT, json TEXT, PRIMARY KEY (account, name))");
    // A state kept before there were lookups gets them from its parts.
    if (database.Run("SELECT name FROM sqlite_master WHERE name = 'lookups'").empty()) {
        // The table and its rows must appear together: a table left behind without its rows would
        // make the check above skip the filling on the next start.
        Database::Transaction transaction(database);
        database.Run("CREATE TABLE lookups (lookup TEXT, account INTEGER, part TEXT)");
        database.Run("CREATE INDEX lookups_by_lookup ON lookups (lookup, account)");
        for (const auto& row : database.Run("SELECT account, name, json FROM parts")) {
            const PartType* type = PartType::Find(row.at(1));
            if (type && type->lookups) _Index(database, std::stoi(row.at(0)), *type, *type->readText(row.at(2)));
        }
        transaction.Commit();
    }
}

void Store::_Index(Database& database, int account, const PartType& type, const Object& part) {
    // The part's old lookups go first, so that a value it no longer gives stops finding the
    // account.
    database.Run("DELETE FROM lookups WHERE account = ? AND part = ?", {account, type.name});
    for (const std::string& lookup : type.lookups(part))
        database.Run("INSERT INTO lookups VALUES (?, ?, ?)", {lookup, account, type.name});
}

Account Store::CreateAccount() {
    return {*this, std::stoi(_database.Run("INSERT INTO accounts DEFAULT VALUES RETURNING id").at(0).at(0))};
}

std::optional<Account> Store::FindAccount(int id) { return _FindOne("SELECT id FROM accounts WHERE id = ?", id); }

std::optional<Account> Store::FindByLoginKey(std::string_view loginKey) {
    return _FindOne("SELECT id FROM accounts WHERE login_key = ?", loginKey);
}

std::optional<Account> Store::FindByLookup(std::string_view lookup) {
    return _FindOne("SELECT account FROM lookups WHERE lookup = ? ORDER BY account LIMIT 1", lookup);
}

std::optional<Account> Store::_FindOne(std::string_view sql, Database::Parameter parameter) {
    const auto rows = _database.Run(sql, {parameter});
    if (rows.empty()) return std::nullopt;
    return Account(*this, std::stoi(rows[0].at(0)));
}

std::vector<Account> Store::Accounts() {
    std::vector<Account> accounts;
    for (const auto& row : _database.Run("SELECT id FROM accounts ORDER BY id")) {
        accounts.emplace_back(*this, std::stoi(row.at(0)));
    }
    return accounts;
}

void Store::Commit() {
    for (const auto& [key, part] : _parts) {
        const auto& [account, name] = key;
        const std::string json = part.type->writeText(*part.record);
        // The world has no row in `accounts`, so it is exempt from the check. For the others,
        // writing a loaded part after Delete would bring back rows of a deleted account.
        const bool isDeleted = account != World().Id() && !FindAccount(account);
        if (json == part.storedJson || isDeleted) continue;
        _database.Run("INSERT OR REPLACE INTO parts VALUES (?, ?, ?)", {account, name, json});
        if (part.type->lookups) _Index(_database, account, *part.type, *part.record);
    }
    _transaction.Commit();
}

}  // namespace Server
