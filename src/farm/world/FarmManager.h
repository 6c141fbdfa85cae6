#pragma once

#include "common/Prelude.h"
#include "data/Season.h"
#include "data/enums/FarmEnums.h"
#include "data/user/UserFwd.h"
#include "farm/operations/FarmModeType.h"
#include "farm/world/FarmFwd.h"

namespace Platform {
class Sprite;
}

namespace MrlApp::Types {
struct TextList;
}

namespace MrlApp::Parts {
class ClickEvents;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Farm {

// The hub of the farm scene: it makes, starts, drives and ends every part of the farm.
// Other features reach it through GameManager::FarmMgr(). Its object is the parent of all that stands on the farm.
class FarmManager : public Component {
public:
    static constexpr auto ImageAssetBundleName = "downloads/farm/images.ab";

    // ---- The parts. They exist from the manager's first frame, and are ready when Init has ended.

    Handle<Farm::FarmBg> FarmBg;
    Handle<Farm::FarmSound> FarmSound;
    Handle<Farm::FarmTouch> FarmTouch;
    Ref<Farm::FarmFrame> FarmFrame;
    Ref<Farm::FarmFunction> FarmFunction;
    Ref<Farm::FarmItems> FarmItems;
    Ref<Farm::FarmMap> FarmMap;
    Ref<Farm::FarmCamera> FarmCamera;
    Ref<Farm::FarmEvent> FarmEvent;
    Ref<Farm::FarmTemplates> FarmTemplates;
    // What the selection markers share. The first of them makes it.
    Ref<Object> SelectItemResource;

    const Ref<ThumbnailManager>& ThumbMgr();
    const Ref<Parts::ClickEvents>& ClickEvents();

    void SetStartData(const Ref<FarmStartData>& data) { _data = data; }
    Routine Init();
    bool IsReady() const { return _isReady; }
    // Shows or hides the whole farm.
    void SetActive(bool isActive) { Owner()->Parent()->SetActive(isActive); }

    // ---- Whose farm it is

    bool IsMyFarm() const;
    bool IsSubFarm() const;
    bool IsMyMainFarm() const { return IsMyFarm() && !IsSubFarm(); }
    // The owner is in the player's guild.
    bool IsMember() const;
    // A sample farm, which no player owns.
    bool IsNpc() const;
    Types::FarmNo FarmNo() const { return IsSubFarm() ? Types::FarmNo::Sub : Types::FarmNo::Main; }
    // The location that this farm's items carry.
    UserFarmItemLocate Locate() const { return IsSubFarm() ? UserFarmItemLocate::Farm2 : UserFarmItemLocate::Farm; }
    Ref<UserFarmInfo> FarmInfo() const;
    Types::Season Season() const;

    // ---- Mode

    FarmModeType FarmMode() const { return _farmMode; }
    void SetFarmMode(FarmModeType mode) { _farmMode = mode; }
    void ResetFarmMode() { _farmMode = FarmModeType::Normal; }
    bool IsFarmMode(FarmModeType mode) const { return _farmMode == mode; }

    // ---- Services

    // Of the sheet "farm_00"; null for an unknown name.
    Ref<Sprite> GetSprite(const std::string& spriteName) const { return _imageSprites.Get(spriteName); }
    const Ref<TextList>& GetTextList() const { return _textList; }
    std::string GetText(int index) const;

    // What the farm's items eat in a day, as of the last update.
    int FoodCost = 0;
    void UpdateFoodCost();
    // Starts a flush of the change log.
    void CallActionUpdate();
    // Has the menus read their tutorial locks again in the next frame.
    bool IsMenuLockUpdate = false;

    // ---- Fades

    // A later call replaces an action that is still pending.
    static void FarmFadeOut(const Callback<>& endAction = {});
    static void FarmFadeIn(const Callback<>& endAction = {});
    static bool IsFarmFadeOutEnd();

    // A blurred still of the farm, as a backdrop for another screen.
    void FarmBlurBgOn();
    void FarmBlurBgOff();
    // The still is fully shown, and waits to be taken down.
    bool IsFarmFadeWaiting = false;

private:
    void OnBegin() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    Routine _LoadAssets();
    void _LookAtMyAvatar();
    void _StartMusic();
    Routine _CheckFarmStart();
    Routine _ShowBlurBg();

    static inline Callback<> _farmFadeOutEndAction;

    Ref<FarmStartData> _data;
    Ref<ThumbnailManager> _thumbMgr;
    Ref<Parts::ClickEvents> _clickEvents;
    OrderedMap<std::string, Ref<Sprite>> _imageSprites;
    Ref<TextList> _textList;
    FarmModeType _farmMode = FarmModeType::Normal;
    bool _isStarted = false;
    bool _isReady = false;
    bool _isFarmFadeNow = false;
};

}  // namespace MrlApp::Scenes::Farm
