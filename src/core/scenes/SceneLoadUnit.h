#pragma once

#include "common/Prelude.h"
#include "common/loader/LoadOperation.h"
#include "common/loader/LoadUnit.h"
#include "core/scenes/SceneArgument.h"
#include "core/scenes/SceneNode.h"

namespace MrlApp::Scenes::Global {

// Loads an added scene once its bundle is there, and hands it its argument.
class SceneLoadUnit : public LoadUnit {
public:
    // The bundle name is empty for a scene that is built in.
    SceneLoadUnit(Ref<LoadOperation> operation, std::string assetBundleName, Ref<SceneNode> node,
                  Ref<SceneArgument> argument);

    bool IsDone() const override { return _isDone; }
    float Progress() const override { return _operation->Progress(); }
    void OnUpdate() override;
    void OnCancel() override;

private:
    // Its record is still the changer's: it has not been deleted, nor swept away by a scene change.
    bool _IsWanted() const;
    Routine _Load();
    void _Abandon();

    Ref<LoadOperation> _operation;
    std::string _assetBundleName;
    Ref<SceneNode> _node;
    Ref<SceneArgument> _sceneArgument;
    bool _isStarted = false;
    bool _isDone = false;
};

}  // namespace MrlApp::Scenes::Global
