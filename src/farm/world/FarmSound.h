#pragma once

#include "common/Prelude.h"
#include "data/Season.h"
#include "farm/world/FarmFwd.h"

namespace MrlApp::Scenes::Farm {

// The farm's music: the season's, or on the own main farm that of an item which the player has switched on.
class FarmSound : public Component {
public:
    // The choice, kept while the player is elsewhere.
    struct SoundData : Object {
        bool IsSeason = true;
        int AssetId = -1;
        int PlayNo = -1;

        void ReleasePlayBgmData(bool isSeason);
        void SetPlayBgmItemData(int assetId, int playNo);
    };

    // `target` is the item of the remembered choice, if it is still on the farm.
    void StartBgm(const Handle<FarmManager>& farmMgr, Season season, const Handle<PartsItem>& target);
    void StartSeasonBgm(Season season);
    // Switches to the item's music, or back to the season's if it plays already. Gives the item that played before.
    Handle<PartsItem> StartItemBgm(int bgmNo, const Handle<PartsItem>& target);
    void StopItemBgm(int assetId);
    // By the effect's name, with any extension. It cuts the one before short.
    void PlaySe(const std::string& seLabelName);

    bool IsSeasonBgm() const { return _data->IsSeason; }
    int BgmItemAssetId() const { return _data->AssetId; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    int _SeasonBgmNo() const;
    void _ReturnToSeason();
    void _ChangeTo(int bgmNo);
    void _StopSe();

    Handle<FarmManager> _farmMgr;
    Ref<SoundData> _data;
    Season _season = Season::Unknown;
    Handle<PartsItem> _bgmTarget;
    int _nextPlayNo = -1;
    // Frames of silence left before it starts; negative when nothing waits.
    int _changeCount = -1;
    int _playSeNo = 0;
};

}  // namespace MrlApp::Scenes::Farm
