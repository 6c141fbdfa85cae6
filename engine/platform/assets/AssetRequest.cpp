/*
 * Holds assets that are already loaded and gives them out only once the frame counter differs from
 * its value at construction, so a waiting caller gets them a frame later.
 */
#include "platform/assets/AssetRequest.h"

#include "platform/base/Time.h"

namespace Platform {

AssetRequest::AssetRequest(std::vector<Ref<Asset>> assets) : _assets(std::move(assets)), _startFrame(Time::Frame()) {}

bool AssetRequest::IsDone() const { return Time::Frame() != _startFrame; }

Ref<Asset> AssetRequest::Result() const { return IsDone() && !_assets.empty() ? _assets.front() : nullptr; }

std::vector<Ref<Asset>> AssetRequest::AllResults() const { return IsDone() ? _assets : std::vector<Ref<Asset>>(); }

}  // namespace Platform
