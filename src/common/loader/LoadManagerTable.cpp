/*
 * Reads the server's manifest and bundle table at start and works out which bundles are new by
 * comparing hashes with the table saved on the device. Initialize runs both reads under one shared
 * time budget and starts the per-frame download queue once they succeed. The result is kept as
 * indexes into _serverCacheABTable, so table and indexes must change together. NewDownloadEnd
 * saves the server's table as the local one; NewDownloadListClear forgets the local one and
 * compares afresh.
 */
#include <filesystem>

#include "common/Localize.h"
#include "common/loader/AssetBundleTable.h"
#include "common/loader/LoadConfig.h"
#include "common/loader/LoadManager.h"
#include "platform/assets/BundleCache.h"
#include "platform/assets/BundleManifest.h"
#include "platform/assets/BundleRequest.h"
#include "platform/base/Files.h"
#include "platform/net/Http.h"
#include "platform/storage/LocalStore.h"

namespace Common::Loader {

using MrlApp::Types::AssetBundleTable;

namespace {

constexpr int InitializeAttempts = 3;
// The manifest and the table, every attempt of both: the player waits no longer than for one command.
constexpr double InitializeSeconds = 60;
constexpr auto ServerTableName = "AssetBundleTable.json";
constexpr auto ManifestErrorText = "ネットワークエラー\n通信環境が良いところでリトライしてください";
constexpr auto TableErrorText = "ネットワークエラー\n通信環境が良いところでリトライしてください。";
// Ours has 55 kB for some 550 bundles.
constexpr HttpLimits TableLimits{.deadlineSeconds = BundleRequest::Limits.deadlineSeconds, .maxBytes = 1 << 20};

// Empty on a device that keeps nothing.
std::string LocalTablePath() { return BundleCache::Folder().empty() ? "" : BundleCache::Folder() + "/myManifest.dat"; }

// Null when it is malformed.
Ref<AssetBundleTable> ParseTable(std::string text) {
    // Works byte by byte, so a three-byte character becomes three question marks. JSON's own
    // syntax is ASCII and is not affected. The unsigned parameter matters: a signed char never
    // exceeds 0x7f.
    std::ranges::replace_if(text, [](unsigned char byte) { return byte > 0x7f; }, '?');
    try {
        return FromJson<AssetBundleTable>(text);
    } catch (const DataError&) {
        // One entry with a KB outside its range throws as well, and the whole table is refused.
        return nullptr;
    }
}

// Null when it did not arrive whole.
Ref<BundleManifest> TakeManifest(const BundleRequest& request) {
    if (request.IsError()) return nullptr;
    // Placed after the error check, so Result is used only on success. It unloads the bundle on a
    // return and on an exception alike, after the returned manifest has been taken.
    ScopeExit unload([&] { request.Result()->Unload(); });
    try {
        return request.Result()->Load<BundleManifest>(LoadConfig::ManifestAssetName);
    } catch (const DataError&) {
        return nullptr;
    }
}

}  // namespace

Routine LoadManager::Initialize(Handle<Object> owner) {
    // Makes a call after success do nothing, so the frame callback is registered once. After a
    // failure it may be called again.
    if (IsInitialize) co_return;
    AssetBundleFileVersion = LocalStore::GetInt(PlayerPrefsAssetBundleVersionKey);
    const auto budget = std::make_shared<LoadBudget>(InitializeSeconds);
    // Stops at the first success, after three attempts or when the shared time is used up. An
    // attempt repeats both reads, even if only the table failed.
    for (int attempt = 0; attempt < InitializeAttempts && !IsInitialize && !budget->IsSpent(); ++attempt) {
        IsError = false;
        ErrorMessage.clear();
        co_await _ReadManifest(budget);
        if (!IsError) co_await _ReadBundleTable(budget);
        IsInitialize = !IsError;
    }
    if (!IsInitialize) co_return;
    // Reached only on success, so _Execute can count on the manifest and the base address.
    EveryFrame(owner, Bind(this, &LoadManager::_Execute));
    WhenDestroyed(owner, Bind(this, &LoadManager::_StopDownloads));
}

Routine LoadManager::_ReadManifest(std::shared_ptr<LoadBudget> budget) {
    _baseURLDownload = LoadConfig::GetRealPath(AssetBundleLoadType::Downloads);
    const auto request = BundleRequest::Send(LoadConfig::GetManifestAssetBundlePath(_baseURLDownload), {},
                                             budget->For(BundleRequest::Limits));
    co_await request;
    // Charged before the result is examined, so failed requests use up the budget too.
    budget->Charge(request->RunSeconds());
    Manifest = TakeManifest(*request);
    IsError = !Manifest;
    if (IsError) ErrorMessage = MrlApp::Localize(ManifestErrorText);
}

Routine LoadManager::_ReadBundleTable(std::shared_ptr<LoadBudget> budget) {
    // Cleared first, so that an equal version or a failed read leaves no older table behind.
    _serverCacheABTable = nullptr;
    _localCacheABTable = ParseTable(Files::Read(LocalTablePath()).value_or(""));
    // A missing or malformed file counts as an empty table of version 0, against which the
    // server's entries are all new.
    if (!_localCacheABTable) _localCacheABTable = Make<AssetBundleTable>();

    const auto request = HttpRequest::Get(_baseURLDownload + ServerTableName, budget->For(TableLimits));
    co_await request;
    budget->Charge(request->RunSeconds());
    const auto table = request->IsOk() ? ParseTable(request->Body()) : nullptr;
    IsError = !table;
    if (IsError) {
        ErrorMessage = MrlApp::Localize(TableErrorText);
    } else if (table->version != AssetBundleFileVersion) {
        _serverCacheABTable = table;
        _NewDownloadListUpdate();
    }
}

void LoadManager::_NewDownloadListUpdate() {
    _serverCacheIndexes.clear();
    if (!_serverCacheABTable) return;
    // Equal versions are taken as equal contents, and the entries are not compared.
    if (_localCacheABTable && _localCacheABTable->version == _serverCacheABTable->version) return;

    std::unordered_map<std::string, std::string> localHashes;
    if (_localCacheABTable) {
        // If a name is listed twice, its first hash is kept.
        for (const auto& entry : _localCacheABTable->list) localHashes.try_emplace(entry.ab, entry.hash);
    }
    for (int i = 0; i < CountOf(_serverCacheABTable->list); ++i) {
        const auto& entry = _serverCacheABTable->list[i];
        const auto local = localHashes.find(entry.ab);
        const bool isNew = local == localHashes.end() || local->second != entry.hash;
        // With a and b stored locally, and a server table listing a unchanged, b with another hash
        // and c, the indexes become 1 and 2. A name that would leave the asset folder is not
        // listed.
        if (isNew && Files::IsSafeRelativePath(entry.ab)) _serverCacheIndexes.push_back(i);
    }
}

std::vector<std::string> LoadManager::NewDownloadList() const {
    std::vector<std::string> names;
    for (const int index : _serverCacheIndexes) names.push_back(_serverCacheABTable->list.at(index).ab);
    return names;
}

float LoadManager::NewDownloadSize() const {
    // 64 bits wide, because 8192 entries at MaxKB would already overflow a 32-bit int.
    std::int64_t kilobytes = 0;
    for (const int index : _serverCacheIndexes) kilobytes += _serverCacheABTable->list.at(index).KB;
    // Counts 1000 KB to the megabyte: 1234 KB gives 12.34, rounded up to 13, hence 1.3.
    return static_cast<float>(std::ceil(kilobytes / 100.0) / 10);
}

Routine LoadManager::NewDownloadEnd() {
    if (_serverCacheABTable) {
        // Set before saving is tried, so the running game has the new version even if the save
        // fails.
        AssetBundleFileVersion = _serverCacheABTable->version;
        try {
            LocalStore::SetInt(PlayerPrefsAssetBundleVersionKey, AssetBundleFileVersion);
            LocalStore::Commit();
            if (!LocalTablePath().empty()) Files::Write(LocalTablePath(), ToJson(*_serverCacheABTable));
        } catch (const std::exception& error) {
            // It costs no more than a longer list at some later start.
            Log::Warning(fmt::format("the bundle table was not saved: {}", error.what()));
        }
    }
    co_await NextFrame();
    _serverCacheIndexes.clear();
    _localCacheABTable = nullptr;
    _serverCacheABTable = nullptr;
}

void LoadManager::NewDownloadListClear() {
    _localCacheABTable = nullptr;
    std::error_code ignored;
    // The overload with an error code does not throw, so a file that is absent or cannot be
    // removed does not stop the reset.
    std::filesystem::remove(LocalTablePath(), ignored);
    AssetBundleFileVersion = 0;
    LocalStore::DeleteKey(PlayerPrefsAssetBundleVersionKey);
    LocalStore::Commit();
    // With no local table left, the entries of a server table that is still held are listed again,
    // whatever their hashes.
    _NewDownloadListUpdate();
}

}  // namespace Common::Loader
