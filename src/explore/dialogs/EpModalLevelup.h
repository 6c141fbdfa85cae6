#pragma once

#include "common/Prelude.h"
#include "explore/battle/BattleRecords.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// The growth notices after a won battle, one companion's record each. They set the director's dialog mark when
// made and clear it when they close, by OK or, in auto-play, by themselves.
class EpModalGrowthNotice : public ToExploreUIModal {
protected:
    using ExpInfo = Parts::Battle::Result::ExpInfo;
    static constexpr int ThisModalOrder = 905;
    static constexpr float AutoCloseTime = 1.5f;

    Routine OnStart(Ref<SceneArgument> args) override;
    virtual const char* SceneNameOf() const = 0;
    virtual const char* CanvasNameOf() const = 0;
    // The texts that differ; the thumbnail, the canvas, the guard and the sound are shared.
    virtual void SetNoticeTexts(const Ref<UserBattleOtomo>& companion) = 0;
    virtual const Ref<ExpInfo>& Info() const = 0;
    void BtnFuncOk();
    Routine AutoCloseModal();
    void EndFunc_CloseModal();

    static inline Handle<ExploreEventManager> _expEvMgr;
    static inline bool _backOn = false;
    Ref<Job> actionAutoClose;
};

class EpModalLevelup : public EpModalGrowthNotice {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_battle_ui_levelup.ab";
    static constexpr auto SceneName = "modal_battle_ui_levelup";
    static constexpr auto CanvasName = "CV_modal_battle_ui_levelup";

    static void Create(Handle<ExploreEventManager> manager, Ref<ExpInfo> info, bool backOn);
    // "+n" for a rise, empty for none.
    static std::string PlusText(const std::string& base, int before, int after);

private:
    const char* SceneNameOf() const override { return SceneName; }
    const char* CanvasNameOf() const override { return CanvasName; }
    void SetNoticeTexts(const Ref<UserBattleOtomo>& companion) override;
    const Ref<ExpInfo>& Info() const override { return _info; }
    static inline Ref<ExpInfo> _info;
};

class EpModalSkillLearn : public EpModalGrowthNotice {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_battle_ui_skill_learning.ab";
    static constexpr auto SceneName = "modal_battle_ui_skill_learning";
    static constexpr auto CanvasName = "CV_modal_battle_ui_skill_learning";

    static void Create(Handle<ExploreEventManager> manager, Ref<ExpInfo> info, bool backOn);

private:
    const char* SceneNameOf() const override { return SceneName; }
    const char* CanvasNameOf() const override { return CanvasName; }
    void SetNoticeTexts(const Ref<UserBattleOtomo>& companion) override;
    const Ref<ExpInfo>& Info() const override { return _info; }
    static inline Ref<ExpInfo> _info;
};

class EpModalSkillLevelup : public EpModalGrowthNotice {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_battle_ui_skill_lvup.ab";
    static constexpr auto SceneName = "modal_battle_ui_skill_lvup";
    static constexpr auto CanvasName = "CV_modal_battle_ui_skill_lvup";

    static void Create(Handle<ExploreEventManager> manager, Ref<ExpInfo> info, bool backOn);

private:
    const char* SceneNameOf() const override { return SceneName; }
    const char* CanvasNameOf() const override { return CanvasName; }
    void SetNoticeTexts(const Ref<UserBattleOtomo>& companion) override;
    const Ref<ExpInfo>& Info() const override { return _info; }
    static inline Ref<ExpInfo> _info;
};

}  // namespace MrlApp::Scenes::Explore
