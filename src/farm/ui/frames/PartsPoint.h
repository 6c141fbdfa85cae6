#pragma once

#include "common/Prelude.h"
#include "data/rules/UserFarmItemRecovery.h"
#include "farm/world/FarmFwd.h"

namespace Platform {
class Slider;
class Text;
}  // namespace Platform
namespace MrlApp::Parts {
class ClickEvents;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Farm {

// One of the gauges AP, EP and BP. It follows the game's tick until it is disposed of.
class PartsPoint : public Object {
public:
    // With isRecovery a tap opens the recovery dialog. It makes its own thumbnail manager and router when given none.
    PartsPoint(const Handle<SceneObject>& partsObj, UserFarmItemRecovery::Type type, bool isRecovery,
               Handle<FarmManager> farmMgr, const Ref<ThumbnailManager>& thumbMgr, const Ref<ClickEvents>& clickEvents);

    void Dispose();

private:
    void _UpdateSliderAndTimer(int cur, int max, int remainCount);
    Routine _OnTap();

    UserFarmItemRecovery::Type _recoveryType;
    Handle<Text> _tmpTime;
    Handle<Slider> _sliderPoint;
    Handle<FarmManager> _farmMgr;
    Ref<ThumbnailManager> _thumbMgr;
    Ref<ClickEvents> _clickEvents;
    Ref<Job> _ticks;
};

}  // namespace MrlApp::Scenes::Farm
