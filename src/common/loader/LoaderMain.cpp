/*
 * Runs the loader's start-up and its per-frame queue. OnBegin starts a routine that fetches the
 * URL set, waits for release and initializes the manager, repeating a failed step once the user
 * has answered. OnFrame passes over _loadUnits from back to front, drops finished units, updates
 * the others and keeps the hooks informed. Bundle calls go to the manager; AddDownLoadOperation
 * also queues an unfinished operation so that the indicator shows it.
 */
#include "common/loader/LoaderMain.h"

#include "common/Localize.h"
#include "common/loader/LoadManager.h"
#include "common/loader/LoaderUserMain.h"

namespace Common::Loader {

REGISTER_COMPONENT(LoaderMain);

namespace {

// How many units other than exclusive ones run in a frame.
constexpr int UnitsPerFrame = 32;
constexpr auto UrlSetErrorText = "ネットワークエラー\nしばらく待ってから、もう一度ご確認ください";

// Shows a bundle operation in the queue without driving it, as there is no OnUpdate. It carries
// the operation's hash code, so GetExistLoadUnit can find it from the operation.
class DownloadUnit : public LoadUnit {
public:
    explicit DownloadUnit(const Ref<LoadOperation>& operation) : LoadUnit(LoadType::Download), _operation(operation) {
        HashCode = operation->HashCode();
    }

    bool IsDone() const override { return _operation->IsDone(); }
    float Progress() const override { return _operation->Progress(); }

private:
    Ref<LoadOperation> _operation;
};

struct Acknowledgement : Awaitable {
    bool IsDone() const override { return isGiven; }

    bool isGiven = false;
};

}  // namespace

void LoaderMain::OnCreate() {
    if (!_loaderUserMain) _loaderUserMain = GetComponent<LoaderUserMain>();
}

void LoaderMain::OnBegin() { StartRoutine(this, _Start()); }

// Its successor knows nothing of what is queued, nor of the indicator.
void LoaderMain::OnDestroy() {
    LoadAllCancel();
    if (_isDispLoading && _loaderUserMain) _loaderUserMain->LoadEnd();
}

Routine LoaderMain::_Start() {
    co_await _FetchUrlSet();
    IsValidUrl = true;
    // Taken only after the fetch, so the hook may still set IsInitialWait while fetching. A
    // ResetInitializeWaiting before this point is overwritten.
    _isInitializeWaiting = _loaderUserMain->IsInitialWait;
    co_await Until([this] { return !_isInitializeWaiting; });
    co_await _InitializeManager();
}

Routine LoaderMain::_FetchUrlSet() {
    for (;;) {
        co_await _loaderUserMain->GetStartUrl();
        // Read after each fetch, so a GetStartUrl that sets IsError must clear it once a retry
        // succeeds, or the loop goes on.
        if (!_loaderUserMain->IsError) co_return;
        co_await _ShowError(MrlApp::Localize(UrlSetErrorText));
    }
}

Routine LoaderMain::_InitializeManager() {
    const Ref<LoadManager> manager = Manager();
    manager->OnRetryErrorMessage = Bind(_loaderUserMain, &LoaderUserMain::ConfirmErrorMessage);
    manager->OnRestartCallback = Bind(_loaderUserMain, &LoaderUserMain::OnRestart);
    for (;;) {
        co_await manager->Initialize(this);
        if (!manager->IsError) co_return;
        co_await _ShowError(manager->ErrorMessage);
    }
}

Routine LoaderMain::_ShowError(std::string message) {
    const auto acknowledgement = Make<Acknowledgement>();
    // The callback holds its own reference, so an answer that comes after this routine has gone
    // still finds a live flag. The start goes on only when the hook calls it.
    _loaderUserMain->ErrorMessage(message, [acknowledgement] { acknowledgement->isGiven = true; });
    co_await acknowledgement;
}

Routine LoaderMain::Ready() {
    co_await Until([this] { return Manager()->IsInitialize; });
}

void LoaderMain::AddLoadUnit(const Ref<LoadUnit>& loadUnit, bool isLoadingCount, bool isForceFirst) {
    loadUnit->IsLoadCount |= isLoadingCount;
    // The back runs first, so new units enter at the front. After A, B and C the vector is {C, B,
    // A}; a force-first D makes it {C, B, A, D}.
    _loadUnits.insert(isForceFirst ? _loadUnits.end() : _loadUnits.begin(), loadUnit);
}

Ref<LoadUnit> LoaderMain::GetExistLoadUnit(int hashCode) const {
    // Units that set no code share 0. Among equal codes this finds the one that runs last.
    const auto found = std::ranges::find_if(_loadUnits, [&](const auto& unit) { return unit->HashCode == hashCode; });
    return found == _loadUnits.end() ? nullptr : *found;
}

Routine LoaderMain::SyncLoading() {
    co_await Until([this] { return !IsLoading(); });
}

void LoaderMain::LoadAllCancel() { _Cancel(_loadUnits); }

void LoaderMain::CancelForSceneChange() {
    auto units = _loadUnits;
    std::erase_if(units, [](const auto& unit) { return unit->OutlastsSceneChange; });
    _Cancel(std::move(units));
}

// Takes a copy, as LoadAllCancel passes _loadUnits itself and the erase would empty the list
// before the OnCancel calls. All are flagged and removed first, so a unit queued by an OnCancel
// stays, and a pass of _RunUnits under way skips the cancelled ones.
void LoaderMain::_Cancel(std::vector<Ref<LoadUnit>> units) {
    for (const auto& unit : units) unit->IsCancel = true;
    std::erase_if(_loadUnits, [](const auto& unit) { return unit->IsCancel; });
    _loadCurProgress = 0;
    _loadDispProgress = 1;
    for (const auto& unit : units) Guarded([&] { unit->OnCancel(); });
}

bool LoaderMain::BeginProgress() {
    const auto count = std::ranges::count_if(_loadUnits, [](const auto& unit) { return unit->IsLoadCount; });
    // A bar under way keeps its span when nothing is counted. With no bar, a count of 0 still
    // resets the progress.
    if (count == 0 && _loadCount >= 1) return false;
    _loadCurProgress = 0;
    _loadDispProgress = 0;
    _loadCount = static_cast<int>(count);
    return true;
}

void LoaderMain::OnFrame() {
    if (!IsLoading()) {
        if (!std::exchange(_isDispLoading, false)) return;
        _loaderUserMain->LoadEnd();
        _loadCurProgress = 0;
        _loadDispProgress = 1;
        return;
    }
    if (!std::exchange(_isDispLoading, true)) _loaderUserMain->LoadBegin();

    LoadType reportedType = LoadType::Download;
    try {
        _RunUnits(reportedType);
    } catch (...) {
        // An exception from one unit ends the whole queue, not just that unit.
        LoadAllCancel();
        Log::Exception(std::current_exception());
    }
    _loaderUserMain->LoadProgress(reportedType, Progress());
}

void LoaderMain::_RunUnits(LoadType& reportedType) {
    // With 4 counted units each is worth 0.25: two finished and one half done give 0.5 + 0.125 =
    // 0.625.
    const float share = _loadCount >= 1 ? 1.f / static_cast<float>(_loadCount) : 0;
    int budget = UnitsPerFrame;
    bool hasExclusiveRun = false;
    _loadCurProgress = 0;

    // A copy, since a unit may queue others.
    for (const auto& unit : std::vector(_loadUnits.rbegin(), _loadUnits.rend())) {
        if (unit->IsCancel) {
            // A flagged unit that is still queued takes the whole queue with it. One that is gone
            // was removed by _Cancel earlier in this pass and is merely skipped.
            if (std::ranges::count(_loadUnits, unit) > 0) return LoadAllCancel();
            continue;
        }
        if (unit->IsDone()) {
            if (unit->IsLoadCount) {
                _loadCurProgress = 0;
                _loadDispProgress += share;
            }
            std::erase(_loadUnits, unit);
            continue;
        }
        // The budget stays full until a non-exclusive unit runs, so that unit's type replaces
        // those of exclusive units before it.
        if (budget == UnitsPerFrame) reportedType = unit->loadType;
        if (budget < 1) continue;
        // Exclusive units cost no budget, but only the first unfinished one in a pass is updated.
        if (unit->loadType != LoadType::Exclusive) {
            --budget;
        } else if (std::exchange(hasExclusiveRun, true)) {
            continue;
        }
        unit->OnUpdate();
        if (share > 0 && unit->IsLoadCount) _loadCurProgress += share * unit->Progress();
    }
}

const Ref<LoadManager>& LoaderMain::Manager() {
    if (!_loadManager) _loadManager = Make<LoadManager>();
    return _loadManager;
}

Ref<LoadOperation> LoaderMain::AddDownLoadOperation(const std::string& assetBundleName, bool isLoading,
                                                    bool isDependencies) {
    auto operation = Manager()->LoadResource(assetBundleName, isDependencies);
    if (isLoading && !operation->IsDone()) AddLoadUnit(Make<DownloadUnit>(operation));
    return operation;
}

Ref<LoadOperation> LoaderMain::LoadResource(const std::string& assetBundleName, bool isLoading) {
    return AddDownLoadOperation(assetBundleName, isLoading, true);
}

Ref<LoadOperation> LoaderMain::LoadResourceOnly(const std::string& assetBundleName) {
    return AddDownLoadOperation(assetBundleName, false, false);
}

void LoaderMain::LoadResourceAll(const std::vector<std::string>& assetBundleNames, bool isLoading) {
    for (const auto& name : assetBundleNames) LoadResource(name, isLoading);
}

bool LoaderMain::IsCacheResource(const std::string& assetBundleName) {
    return Manager()->IsCache(assetBundleName, true);
}

void LoaderMain::UnloadResource(const std::string& assetBundleName) {
    Manager()->UnloadAssetBundle(assetBundleName, false);
}

void LoaderMain::UnloadResourceAll(bool isForce) { Manager()->UnloadAllAssetBundle(isForce); }

std::vector<std::string> LoaderMain::GetAllAssetBundles() { return Manager()->GetAllAssetBundles(); }

std::vector<std::string> LoaderMain::GetAssetNamesFromAssetBundleName(const std::string& assetBundleName) {
    return Manager()->GetAssetNamesFromAssetBundleName(assetBundleName);
}

}  // namespace Common::Loader
