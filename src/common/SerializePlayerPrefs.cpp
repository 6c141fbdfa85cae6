/*
 * Keeps records in LocalStore as Base64 text of their JSON and turns them back into Json for the
 * header's templates. Reads of the store and of its spare files go through Decode, which tells a
 * missing, an empty and a damaged entry apart; _IsOfKind then compares what was stored with what
 * the record would write. Saving and deleting leave the commit to the caller. The remaining calls
 * pass on to LocalStore, which also gets a function that merges two versions of a record.
 */
#include "common/SerializePlayerPrefs.h"

#include "platform/net/Base64.h"
#include "platform/storage/LocalStore.h"

namespace Common {

bool SerializePlayerPrefs::HasKey(const std::string& prefsKey) { return LocalStore::HasKey(prefsKey); }

void SerializePlayerPrefs::Delete(const std::string& prefsKey) { LocalStore::DeleteKey(prefsKey); }

// Neither _Store nor Delete calls this, so a caller can change several entries and commit them
// together.
void SerializePlayerPrefs::Comit() { LocalStore::Commit(); }

// An empty text is stored like the others, so the key exists and Decode can tell a saved null from
// a missing entry.
void SerializePlayerPrefs::_Store(const std::string& prefsKey, const std::string& json) {
    LocalStore::SetString(prefsKey, Base64::Encode(json));
}

void SerializePlayerPrefs::_Damaged(const std::string& prefsKey) {
    // Not the reader's words, which may quote the entry.
    Log::Warning(fmt::format("the saved entry \"{}\" is damaged", prefsKey));
}

namespace {

// A missing entry gives nothing and leaves isDamaged alone. An empty text gives a null Json, which
// still counts as a value. Text that cannot be decoded or parsed, or that is no object, gives
// nothing and sets isDamaged. The flag is not reset here, so the caller has to start it at false.
std::optional<Json> Decode(const std::string& prefsKey, const std::optional<std::string>& stored, bool& isDamaged) {
    if (!stored) return std::nullopt;
    try {
        const std::string text = Base64::Decode(*stored);
        if (text.empty()) return Json();
        // Text such as 5 or [1] parses without an error but is no record, and falls through to the
        // warning below.
        if (Json json = Json::Parse(text); json.IsObject()) return json;
    } catch (const DataError&) {
        // Its message may quote the entry, and an entry may hold the player's keys.
    }
    Log::Warning(fmt::format("the saved entry \"{}\" is damaged", prefsKey));
    isDamaged = true;
    return std::nullopt;
}

// The reader leaves a field whose value has the wrong kind (text where a number belongs) as it was, so the record
// would quietly differ from its entry: each value that the record knows must be of the kind that it writes.
bool IsOfKind(const Json& stored, const Json& written) {
    // A stored null goes with a field of whatever kind.
    if (stored.IsNull()) return true;
    if (stored.IsObject()) {
        // Members that the record does not write are passed over, so an entry with a field unknown
        // to it still loads. With {"a":"5","z":1} stored and {"a":0} written, z is skipped and a
        // fails, being text against a number.
        return written.IsObject() && std::ranges::all_of(stored.Entries(), [&](const auto& member) {
                   const Json* known = written.Find(member.first);
                   return !known || IsOfKind(member.second, *known);
               });
    }
    if (stored.IsArray()) {
        const auto& items = stored.Items();
        // A different length means that the reader did not take the items over one for one;
        // otherwise they are compared in pairs by this same function.
        return written.IsArray() && written.Items().size() == items.size() &&
               std::ranges::equal(items, written.Items(), IsOfKind);
    }
    return stored.IsNumber() ? written.IsNumber()
           : stored.IsBool() ? written.IsBool()
                             : stored.IsString() == written.IsString();
}

}  // namespace

bool SerializePlayerPrefs::_IsOfKind(const Json& stored, const Json& written) { return IsOfKind(stored, written); }

std::optional<std::string> SerializePlayerPrefs::_KeepSpare(const std::string& prefsKey,
                                                            std::function<bool(std::string_view)> isWhole) {
    return LocalStore::KeepSpare(prefsKey, std::move(isWhole));
}
// The header's templates cannot reach the unnamed namespace, so this member and _IsOfKind lead
// them to the functions there.
std::optional<Json> SerializePlayerPrefs::_Decode(const std::string& prefsKey, const std::optional<std::string>& stored,
                                                  bool& isDamaged) {
    return Decode(prefsKey, stored, isDamaged);
}
void SerializePlayerPrefs::RefreshSpare(const std::string& prefsKey) { LocalStore::RefreshSpare(prefsKey); }
std::optional<std::string> SerializePlayerPrefs::SetSpareAside(const std::string& prefsKey) {
    return LocalStore::SetSpareAside(prefsKey);
}

std::optional<std::string> SerializePlayerPrefs::SetAsideFile() { return LocalStore::SetAsideFile(); }

std::optional<std::string> SerializePlayerPrefs::WriteProblem() { return LocalStore::WriteProblem(); }

bool SerializePlayerPrefs::IsWriteHeldElsewhere() { return LocalStore::IsWriteHeldElsewhere(); }

Platform::StorageTrouble SerializePlayerPrefs::WriteTrouble() { return LocalStore::WriteTrouble(); }

bool SerializePlayerPrefs::IsUnread() { return LocalStore::IsUnread(); }

namespace {

// An entry that is no record is kept whole: nothing to say of it.
std::optional<Json> RecordOf(std::string_view stored) {
    try {
        if (Json json = Json::Parse(Base64::Decode(std::string(stored))); json.IsObject()) return json;
    } catch (const DataError&) {
        // Kept whole.
    }
    return std::nullopt;
}

// A record's fields that the player changed go over the saved record, field by field; its others stay as saved.
std::optional<std::string> MergeByField(std::string_view saved, std::string_view before, std::string_view mine) {
    const auto savedRecord = RecordOf(saved);
    const auto beforeRecord = RecordOf(before);
    const auto mineRecord = RecordOf(mine);
    // All three versions are needed to tell who changed a field; without them there is no merged
    // entry.
    if (!savedRecord || !beforeRecord || !mineRecord) return std::nullopt;
    Json merged = *savedRecord;
    for (const auto& [field, value] : mineRecord->Entries()) {
        // A field counts as changed when the earlier record lacks it or holds other JSON. With
        // before {a:1,b:2}, mine {a:5,b:2} and saved {a:1,b:9}, a changed and b did not, which
        // gives {a:5,b:9}. Where both sides changed a field, mine wins. A nested object or list is
        // taken whole, and a field missing from mine stays as saved.
        const Json* old = beforeRecord->Find(field);
        if (!old || old->Dump() != value.Dump()) merged.Set(field, value);
    }
    return Base64::Encode(merged.Dump());
}

}  // namespace

// The merge takes and gives encoded entries, the form that _Store writes.
void SerializePlayerPrefs::StartOwnChanges() { LocalStore::StartOwnChanges(&MergeByField); }

void SerializePlayerPrefs::WatchSetAsides(std::function<void(const std::string&)> watcher) {
    LocalStore::WatchSetAsides(std::move(watcher));
}

void SerializePlayerPrefs::WatchReadAgain(std::function<void()> watcher) {
    LocalStore::WatchReadAgain(std::move(watcher));
}

std::optional<std::string> SerializePlayerPrefs::SetAside(const std::string& prefsKey) {
    return LocalStore::SetEntryAside(prefsKey);
}

std::vector<std::pair<std::string, std::string>> SerializePlayerPrefs::SetAsideEntries() {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [key, path] : LocalStore::SetAsideEntries()) entries.emplace_back(key, path);
    return entries;
}

std::optional<Json> SerializePlayerPrefs::_Fetch(const std::string& prefsKey, bool& isDamaged) {
    return Decode(prefsKey, LocalStore::Find(prefsKey), isDamaged);
}

std::optional<Json> SerializePlayerPrefs::_FetchSpare(const std::string& prefsKey, bool& isDamaged) {
    // The suffix is for the warning alone; the spare is looked up by the plain key.
    return Decode(prefsKey + " (spare)", LocalStore::FindSpare(prefsKey), isDamaged);
}

}  // namespace Common
