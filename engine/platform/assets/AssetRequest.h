#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Job.h"
#include "platform/scene/Asset.h"

namespace Platform {

// An asynchronous load. It is done in the frame after it began, whatever becomes of its bundle.
class AssetRequest : public Awaitable {
public:
    explicit AssetRequest(std::vector<Ref<Asset>> assets);

    bool IsDone() const override;
    float Progress() const { return IsDone() ? 1 : 0; }

    // The first asset. Null before the request is done, and when nothing was found.
    Ref<Asset> Result() const;
    std::vector<Ref<Asset>> AllResults() const;

private:
    std::vector<Ref<Asset>> _assets;
    std::int64_t _startFrame;
};

}  // namespace Platform
