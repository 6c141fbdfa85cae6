#include "common/loader/LoadOperation.h"

#include <limits>

namespace Common::Loader {

namespace {

// Far from the small numbers that load units choose for themselves.
int nextHashCode = std::numeric_limits<int>::min();

}  // namespace

LoadOperation::LoadOperation() : _hashCode(nextHashCode++) {}

Ref<AssetRequest> LoadOperation::_Request(std::vector<Ref<Asset>> assets) const {
    return HasAssets() ? Make<AssetRequest>(std::move(assets)) : nullptr;
}

}  // namespace Common::Loader
