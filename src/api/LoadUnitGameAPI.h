#pragma once

#include "common/Prelude.h"
#include "common/loader/LoadOperation.h"
#include "common/loader/LoadUnit.h"

namespace MrlApp::Scenes::Global {

// Keeps a server request in the loader's queue, and starts it: once, and again for each retry.
class LoadUnitGameAPI : public LoadUnit {
public:
    explicit LoadUnitGameAPI(Ref<Common::Loader::LoadRetryOperation> request);

    bool IsDone() const override { return operation->IsDone(); }
    float Progress() const override { return operation->Progress(); }
    void OnUpdate() override;
    void OnCancel() override;

    Ref<Common::Loader::LoadRetryOperation> operation;
};

}  // namespace MrlApp::Scenes::Global
