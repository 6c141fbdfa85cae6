/*
 * Loads a bundle over several updates, then hands the text of its assets to their callbacks in the
 * order they were added. OnUpdate has to be called again and again, since it returns instead of
 * waiting. One bundle operation serves all the assets, and the bundle is unloaded on the update
 * after the last callback.
 */
#include "data/master/LoadUnitMasterData.h"

#include "common/loader/LoaderMain.h"
#include "data/DataStore.h"
#include "platform/assets/TextAsset.h"

namespace MrlApp::Types {

float LoadUnitMasterData::Progress() const {
    if (IsDone()) return 1;
    // The bundle counts as much as one asset.
    const float bundle = _loadOperation ? _loadOperation->Progress() : 0;
    // With three assets, a loaded bundle and one finished asset give (1 + 1) / 4 = 0.5.
    return (bundle + static_cast<float>(_loadedCount)) / static_cast<float>(_loadList.size() + 1);
}

void LoadUnitMasterData::OnUpdate() {
    if (IsDone()) return;
    // An empty list ends here on the first update, before a bundle was requested, hence the check
    // below.
    if (_loadedCount == CountOf(_loadList)) {
        if (_loadOperation) DataStore::Loader()->UnloadResource(_assetBundleName);
        _state = State::Finish;
        return;
    }

    if (_state == State::AssetBundleLoad) {
        if (!_loadOperation) _loadOperation = DataStore::Loader()->LoadResource(_assetBundleName);
        if (!_loadOperation->IsDone()) return;
        _state = State::AssetLoad;
    }

    const LoadData& next = _loadList[_loadedCount];
    if (!_request) _request = _loadOperation->LoadASync<TextAsset>(next.name);
    if (_request && !_request->IsDone()) return;
    const auto asset = _request ? _loadOperation->GetAsset<TextAsset>(_request) : nullptr;
    _request = nullptr;
    ++_loadedCount;
    // The view points into `asset`, so a callback must copy what it wants to keep.
    next.action(asset ? std::string_view(asset->text) : std::string_view());
}

}  // namespace MrlApp::Types
