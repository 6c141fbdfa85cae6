#pragma once

#include "common/loader/LoadOperation.h"
#include "common/loader/LoadUnit.h"
#include "platform/scene/Template.h"

namespace MrlApp::Tests {

// Loads the figures of the developer setting through the loader, a unit each, and scatters three playing copies.
class TestScene132Spines : public Component {
public:
    // One figure's bundle and template. A bundle that cannot be had counts as done, with no template.
    class SpineLoadUnit : public Common::Loader::LoadUnit {
    public:
        explicit SpineLoadUnit(int id);

        bool IsDone() const override { return _isDone; }
        float Progress() const override { return _isDone ? 1.f : 0.f; }
        void OnUpdate() override;
        void Unload();
        std::string AssetBundleName() const;

        Ref<Common::Loader::LoadOperation> operation;
        int Id = 0;
        Ref<Template> Prefab;

    private:
        int _Ct = 0;
        bool _isDone = false;
    };

    // The sample game's figures, when the setting names none.
    static std::vector<int> resourceIds();

private:
    void OnBegin() override;
    Routine _Start();
};

}  // namespace MrlApp::Tests
