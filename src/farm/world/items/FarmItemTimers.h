#pragma once

#include "common/Prelude.h"
#include "core/sound/MrlSound.h"
#include "farm/world/FarmFwd.h"

namespace MrlApp::Scenes::Farm {

// The farm's clock, on the stamina tick. Each minute it has items check whether they can be tapped again, and on the
// hour it plays their hourly animations and the clockwork item's show.
class FarmItemTimers : public Object {
public:
    struct FrameData {
        std::string Frame;
        int LoopNum = 0;
    };

    // What a master item plays on the hour.
    struct EohOptData {
        static constexpr int AnyHour = -1;

        // Takes the parts that read "hour_animation_passes".
        explicit EohOptData(const std::vector<std::string>& callFunction = {});
        // Without a name when there is nothing to play.
        FrameData At(int hour) const { return DicFrameData.Get(hour, DicFrameData.Get(AnyHour)); }

        OrderedMap<int, FrameData> DicFrameData;
    };

    struct KarakuriShow {
        static KarakuriShow At(int hour, std::string_view version);

        std::string_view animation;
        MrlSE sound;
    };

    explicit FarmItemTimers(const Handle<FarmManager>& farmMgr);
    void Dispose();

    void AddEveryOneHoureItemList(const Handle<PartsItem>& item);
    // It has become another master item. The hourly and clockwork roles stay as they are.
    void Refresh(const Handle<PartsItem>& item);
    void RemoveEveryOneHourItemList(const Handle<PartsItem>& item);
    // Ends the show if it is that item's.
    void StopKarakuriItem(const Handle<PartsItem>& item);

private:
    void _AlwaysFunc(int cur, int max, int remainCount);
    void _AlwaysCheckedFunc();
    void _EveryOneHourFunc(int hour);
    void _EveryOneHourFunc_karakuri(int hour);
    void _KarakuriAnimPlayCallbackFunc();
    void _StopKarakuriAnimPlay(bool isCallback);
    void _AddAlwaysChecked(const Handle<PartsItem>& item);

    Handle<FarmManager> _farmMgr;
    int _alwaysBeforeUT = 0;
    // Not keyed by asset id, which changes when the server numbers a new item.
    std::vector<Handle<PartsItem>> _listAlwaysCheckedItem;
    std::vector<Handle<PartsItem>> _listEveryOneHourItem;
    // By master item id.
    std::unordered_map<int, EohOptData> _listEveryOneHourOpt;

    Handle<PartsItem> _karakuriItem;
    // The show that is playing: its item, its sound, and how many of the two have yet to end.
    Handle<PartsItem> _sndTargetItem;
    MrlSE _sndTargetSoundId = MrlSE::se_non;
    int _sndStopCount = 0;
};

}  // namespace MrlApp::Scenes::Farm
