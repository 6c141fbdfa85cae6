#pragma once

#include "common/Prelude.h"
#include "core/ClickEvents.h"
#include "core/scenes/SceneModal.h"
#include "data/user/UserFwd.h"
#include "farm/world/FarmFwd.h"

namespace MrlApp::Scenes::Farm {

class ExtendAreaInfo;
class IExtendItem;

// Offers the farm's next extension, for what it asks or for jewels. A farm at its full size gets a layout of its own.
class ModalExtendArea : public SceneModal {
public:
    struct SceneArgument : Scenes::SceneArgument {
        static constexpr int Refused = -1, Closed = 0, Extended = 1;

        bool IsLimitExtend() const;
        void SceneLoad();

        Ref<UserFarmInfo> FarmInfo;
        int AreaNo = 0;
        int SortOrder = 0;
        int Result = Closed;
    };

    // `actionEnd` gets the argument above.
    static void Create(const Handle<FarmManager>& farmMgr, int areaNo, int sortOrder,
                       const SceneArgument::Handler& actionEnd);

    FIELDS(_isMaxAreaExtend, canvasTop);

private:
    Routine OnStart(Ref<Scenes::SceneArgument> args) override;
    void _SetupAreaNum();
    void _SetupRequireItems();
    void _SetupButtons();
    void _SayMissing(bool isJewels) const;
    void _SetupButton(std::string_view name, bool isVisible, bool isInteractable, ClickEvents::PressRoutine handler);
    Routine _OnClose();
    Routine _OnItemExtend();
    Routine _OnJewelExtend();
    Routine _ExecuteExtendAction(int payJewel);

    bool _isMaxAreaExtend = false;
    Handle<Canvas> canvasTop;
    Ref<SceneArgument> _sceneArgument;
    Ref<ExtendAreaInfo> _extendAreaInfo;
    Ref<ClickEvents> _clickEvents = Make<ClickEvents>();
};

}  // namespace MrlApp::Scenes::Farm
