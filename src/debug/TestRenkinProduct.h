/*
 * Keeps the animation names on offer together with the widget handles that the handlers share. The
 * text picked in a pattern dropdown is passed on as the animation name itself, so the table
 * entries are names to play and not display labels.
 */
#pragma once

#include "core/scenes/SceneRoot.h"

namespace Platform {
class Button;
class Dropdown;
class Toggle;
}  // namespace Platform

// The alchemy result screen with chosen animations, and dummy prizes.
class TestRenkinProduct : public MrlApp::Scenes::SceneRoot {
public:
    static const std::vector<std::string> ItemNumEffect;
    static const std::vector<std::string> anim_start;
    static const std::vector<std::string> anim_start_platinum;
    static inline const std::vector<std::string> anim_normal_product = {
        "normal_S_S_Silver", "normal_S_S_Gold", "normal_S_G_Gold", "normal_S_G_Platinum", "normal_S_S_Platinum"};
    // First half of a two-part animation; AnimationList puts a pick from anim_step_product_latter
    // behind it.
    static inline const std::vector<std::string> anim_step_product_first = {"stop_S_S_Silver", "stop_S_S_Gold",
                                                                            "stop_S_G_Gold"};
    static inline const std::vector<std::string> anim_step_product_latter = {"restart_S_Gold", "restart_S_Platinum",
                                                                             "restart_G_Platinum"};
    // AnimationList takes front() of this table, so it must not become empty.
    static inline const std::vector<std::string> anim_special_product = {"special_P_P_Platinum"};
    static inline const std::vector<std::string> anim_medama_product = {"medama"};
    // The sample game's item of the dummy prizes.
    static constexpr int PrizeItem = 1011;

    void OnTypeSelected(int index);
    void OnIsPlatinumChange(bool isPlatinum);
    // The start button's handler; the private overload with an argument is the scene's start
    // routine.
    void OnStart();
    void EndProduct();
    Platform::Routine GlobalWait();

    // The animations of a press of start.
    std::vector<std::string> AnimationList() const;

private:
    Platform::Routine OnStart(Platform::Ref<MrlApp::SceneArgument> args) override;

    // These handles are filled by the start routine and must not be used before it has run.
    Platform::Handle<Platform::SceneObject> CanvasObj;
    Platform::Handle<Platform::Button> StartBtn;
    Platform::Handle<Platform::Toggle> IsPlatinum;
    Platform::Handle<Platform::Dropdown> InItemNum, PrizeNum, TypeSelect, PatternSelect01, PatternSelect02;
    Platform::Handle<Platform::SceneObject> NomalSelectGroup, PatternSelect02Obj;
};
