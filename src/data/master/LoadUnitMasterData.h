#pragma once

#include "common/Prelude.h"
#include "common/loader/LoadOperation.h"
#include "common/loader/LoadUnit.h"

namespace MrlApp::Types {

// Loads a bundle and then some of its text assets, one after another.
class LoadUnitMasterData : public LoadUnit {
public:
    // Gets an empty text for an asset that is missing.
    using Action = Callback<void(std::string_view text)>;

    explicit LoadUnitMasterData(std::string assetBundleName)
        : LoadUnit(LoadType::Download), _assetBundleName(std::move(assetBundleName)) {}

    void Add(std::string name, Action action) { _loadList.push_back({std::move(name), std::move(action)}); }

    bool IsDone() const override { return _state == State::Finish; }
    float Progress() const override;
    void OnUpdate() override;

private:
    enum class State : std::uint8_t { AssetBundleLoad, AssetLoad, Finish };

    struct LoadData {
        std::string name;
        Action action;
    };

    std::string _assetBundleName;
    Ref<LoadOperation> _loadOperation;
    std::vector<LoadData> _loadList;
    int _loadedCount = 0;
    Ref<AssetRequest> _request;
    State _state = State::AssetBundleLoad;
};

}  // namespace MrlApp::Types
