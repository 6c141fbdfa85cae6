#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneRoot.h"
#include "data/Season.h"
#include "data/enums/NoticeEnums.h"
#include "data/user/UserFwd.h"
#include "farm/world/FarmFwd.h"

namespace Platform {
class Animator;
}

namespace MrlApp::Scenes::Farm {

struct UIFrameBaseArgment;

// What the head-up frames share. A press that opens a dialog or a screen goes like this:
//
//     ModalExample::Create(BeginModal(), UISortOrder::MainMenuOnModal);
//     co_await WaitEndModal();
class UIFrameBase : public SceneRoot {
public:
    enum class Type { MyFarm, MyFarmSub, OtherFarm, OtherFarmSub };
    using FlagAction = Callback<void(bool)>;

    // These end at once when the frame is there already, or on its way.
    Routine FrameIn() { return _Slide("farm_ui_in"); }
    Routine FrameOut() { return _Slide("farm_ui_out"); }
    // On its way in or out: its bars stand elsewhere than where they come to rest.
    bool IsSliding() const;

    // Reads the tutorial's locks again.
    virtual void OnLockUpdate() {}
    virtual void UpdateThumbnail() {}
    virtual void UpdateSeason(Season /*season*/) {}
    virtual void SetNotice(const Ref<UserNotice>& /*notice*/) {}
    virtual void SetNoticeType(const std::vector<NoticeType>& /*types*/) {}

protected:
    // By season.
    static constexpr std::array _HiokuriSpriteNames{"btn_dailySpring", "btn_dailySpring", "btn_dailySummer",
                                                    "btn_dailyAutumn", "btn_dailyWinter"};
    static constexpr std::array _HiokuriOtherSpriteNames{"btn_spring", "btn_spring", "btn_summer", "btn_autumn",
                                                         "btn_winter"};
    // Of the farm's click router.
    static constexpr int ClickLayer = 0;

    // `actionBegin` gets a UIFrameBaseArgment.
    static void _Create(Type type, const Handle<FarmManager>& farmMgr, const SceneArgument::Handler& actionBegin,
                        const FlagAction& actionSelect, const FlagAction& actionHome,
                        const std::string& assetBundleName, const std::string& sceneName);

    // Loads the farm scene anew, on one of the player's farms.
    static void MoveToFarm(bool isSubFarm);

    // Builds the frame's parts.
    virtual void _OnStart() {}
    void _CanvasSetup(std::string_view canvasName);
    const Handle<FarmManager>& FarmMgr() const;

    // The farm keeps still from StartModal until WaitEndModal has seen OnModalEnd.
    void StartModal();
    void OnModalEnd(const Ref<SceneArgument>& /*arg*/ = {}) { _isModalEnd = true; }
    Routine WaitEndModal();
    // StartModal, giving OnModalEnd as the dialog's end action.
    SceneArgument::Handler BeginModal();

    Ref<UIFrameBaseArgment> _argument;

private:
    Routine OnStart(Ref<SceneArgument> args) final;
    Routine _Slide(std::string stateName);

    Handle<Animator> _anim;
    bool _isModalEnd = false;
};

struct UIFrameBaseArgment : SceneArgument {
    UIFrameBase::Type Type{};
    Handle<FarmManager> FarmMgr;
    // Gets true when a press opens a screen over the farm.
    UIFrameBase::FlagAction ActionSelect;
    // For that screen to call when it closes.
    UIFrameBase::FlagAction ActionHome;
    // Set before the begin action runs.
    Handle<UIFrameBase> Component;
};

}  // namespace MrlApp::Scenes::Farm
