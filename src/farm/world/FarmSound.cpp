/*
 * Chooses and plays the farm's music, and one sound effect at a time. The choice lives in a
 * SoundData that is fetched from the volatile store on creation and put back on destruction, so it
 * carries over to the next farm. StartBgm plays at once, while later switches go through
 * _ChangeTo, which stops the music and lets OnFrame start the next after a pause. StartBgm must
 * come first, since it sets the manager that the others ask.
 */
#include "farm/world/FarmSound.h"

#include "core/GameManager.h"
#include "core/sound/MrlSound.h"
#include "data/VolatilityKey.h"
#include "farm/world/FarmManager.h"
#include "farm/world/items/PartsItem.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(FarmSound);

namespace {

using enum MrlBGM;

// By music number, as the master data counts them.
constexpr std::array BgmList{bgm0000, bgm0001, bgm0004, bgm0100, bgm0110, bgm0111, bgm0112, bgm_m02, bgm_m03,
                             bgm_m04, bgm_m05, bgm_m06, bgm_m08, bgm0001, bgm0001, bgm0001, bgm0001, bgm0001,
                             bgm0001, bgm0001, bgm0000, bgm0001, bgm0001, bgm0001, bgm0004};
// By Season.
constexpr std::array BgmSeasonNoList{21, 21, 22, 23, 24};
constexpr int ChangeWaitFrame = 15;

void Play(int bgmNo) { GameManager::PlayBGM(BgmList.at(bgmNo)); }

}  // namespace

void FarmSound::SoundData::ReleasePlayBgmData(bool isSeason) {
    IsSeason = isSeason;
    AssetId = PlayNo = -1;
}

void FarmSound::SoundData::SetPlayBgmItemData(int assetId, int playNo) {
    IsSeason = false;
    AssetId = assetId;
    PlayNo = playNo;
}

void FarmSound::OnCreate() {
    _data = GameManager::GetVolatilityData<Ref<SoundData>>(VolatilityKey::FarmSoundData, Make<SoundData>());
}

void FarmSound::OnDestroy() {
    // When the game itself is shutting down there is no manager left to stop the effect or keep
    // the choice.
    if (!GameManager::Instance()) return;
    _StopSe();
    GameManager::SetVolatilityData<Ref<SoundData>>(VolatilityKey::FarmSoundData, _data);
}

void FarmSound::OnFrame() {
    // From 15 the count falls through fifteen silent frames, the sixteenth finds 0 and plays, and
    // the count rests at -1. Another change during the wait starts it anew with the newer number.
    if (_changeCount >= 0 && _changeCount-- == 0) Play(_nextPlayNo);
}

void FarmSound::StartBgm(const Handle<FarmManager>& farmMgr, Season season, const Handle<PartsItem>& target) {
    _farmMgr = farmMgr;
    if (_farmMgr->IsMyMainFarm() && !IsSeasonBgm()) {
        _bgmTarget = target;
        if (target) {
            Play(_data->PlayNo);
        } else {
            _data->ReleasePlayBgmData(true);
        }
    }
    // Called even when an item's music plays, because it also stores the season that
    // _ReturnToSeason needs later. It plays nothing itself in that case.
    StartSeasonBgm(season);
}

void FarmSound::StartSeasonBgm(Season season) {
    _season = season;
    if (!_farmMgr->IsMyMainFarm() || IsSeasonBgm()) Play(_SeasonBgmNo());
}

Handle<PartsItem> FarmSound::StartItemBgm(int bgmNo, const Handle<PartsItem>& target) {
    if (!_farmMgr->IsMyMainFarm()) return nullptr;
    // Compared by asset, so another item of the same kind also switches the music off. The target
    // itself is returned then, while null means a refusal or that no item played before.
    if (!IsSeasonBgm() && target->GetAssetId() == BgmItemAssetId()) {
        _ReturnToSeason();
        return target;
    }
    if (bgmNo < 0 || bgmNo >= CountOf(BgmList)) {
        Log::Warning(fmt::format("item {} asks for music {}, which does not exist", target->GetFarmItemId(), bgmNo));
        return nullptr;
    }
    _data->SetPlayBgmItemData(target->GetAssetId(), bgmNo);
    _ChangeTo(bgmNo);
    return std::exchange(_bgmTarget, target);
}

void FarmSound::StopItemBgm(int assetId) {
    if (_farmMgr && _farmMgr->IsMyMainFarm() && !IsSeasonBgm() && BgmItemAssetId() == assetId) _ReturnToSeason();
}

void FarmSound::PlaySe(const std::string& seLabelName) {
    // "se0007.ogg" is looked up as "se0007", and a name without a dot is used whole. An unknown
    // name returns before the running effect is stopped.
    const auto effect = ParseEnum<MrlSE>(seLabelName.substr(0, seLabelName.find('.')), true);
    if (!effect) return Log::Warning("no sound effect is named " + seLabelName);
    _StopSe();
    _playSeNo = ToInt(*effect);
    GameManager::PlaySE(_playSeNo);
}

// A season past Winter falls back to entry 0. Season number 4 gives music 24, which is bgm0004 in
// BgmList.
int FarmSound::_SeasonBgmNo() const { return BgmSeasonNoList.at(_season <= Season::Winter ? ToInt(_season) : 0); }

void FarmSound::_ReturnToSeason() {
    _data->ReleasePlayBgmData(true);
    _bgmTarget = nullptr;
    _ChangeTo(_SeasonBgmNo());
}

void FarmSound::_ChangeTo(int bgmNo) {
    GameManager::StopBGM();
    _nextPlayNo = bgmNo;
    _changeCount = ChangeWaitFrame;
}

void FarmSound::_StopSe() {
    if (_playSeNo != 0) GameManager::StopSE(std::exchange(_playSeNo, 0));
}

}  // namespace MrlApp::Scenes::Farm
