#pragma once

#include "common/Prelude.h"
#include "data/UISortOrder.h"
#include "explore/battle/BattleRecords.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// The growth notices after a won battle, one companion's record each. They set the director's dialog mark when
// made and clear it when they close, by OK or, in auto-play, by themselves.
class EpModalGrowthNotice : public ToExploreUIModal {
protected:
    using ExpInfo = Parts::Battle::Result::ExpInfo;
    static constexpr int ThisModalOrder = UISortOrder::ItemDetailOnModal;
    static constexpr float AutoCloseTime = 1.5f;

    Routine OnStart(Ref<SceneArgument> args) override;
    virtual const char* SceneNameOf() const = 0;
    virtual const char* CanvasNameOf() const = 0;
    // The texts that differ; the thumbnail, the canvas, the guard and the sound are shared.
    virtual void SetNoticeTexts(const Ref<UserBattleOtomo>& companion) = 0;
    virtual const Ref<ExpInfo>& Info() const = 0;
    // Marks the director's dialog and adds the notice's scene.
    static void Open(Handle<ExploreEventManager> manager, bool backOn, const char* bundle, const char* scene);
    void BtnFuncOk();
    Routine AutoCloseModal();
    void EndFunc_CloseModal();

    static inline Handle<ExploreEventManager> _expEvMgr;
    static inline bool _backOn = false;
    Ref<Job> actionAutoClose;
};

// One notice's record and scene, which `Notice` names.
template <class Notice>
class GrowthNoticeOf : public EpModalGrowthNotice {
public:
    static void Create(Handle<ExploreEventManager> manager, Ref<ExpInfo> info, bool backOn) {
        _info = std::move(info);
        Open(std::move(manager), backOn, Notice::AssetBundleName, Notice::SceneName);
    }

protected:
    const char* SceneNameOf() const override { return Notice::SceneName; }
    const char* CanvasNameOf() const override { return Notice::CanvasName; }
    const Ref<ExpInfo>& Info() const override { return _info; }

    static inline Ref<ExpInfo> _info;
};

class EpModalLevelup : public GrowthNoticeOf<EpModalLevelup> {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_battle_ui_levelup.ab";
    static constexpr auto SceneName = "modal_battle_ui_levelup";
    static constexpr auto CanvasName = "CV_modal_battle_ui_levelup";

    // "+n" for a rise, empty for none.
    static std::string PlusText(const std::string& base, int before, int after);

private:
    void SetNoticeTexts(const Ref<UserBattleOtomo>& companion) override;
};

class EpModalSkillLearn : public GrowthNoticeOf<EpModalSkillLearn> {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_battle_ui_skill_learning.ab";
    static constexpr auto SceneName = "modal_battle_ui_skill_learning";
    static constexpr auto CanvasName = "CV_modal_battle_ui_skill_learning";

private:
    void SetNoticeTexts(const Ref<UserBattleOtomo>& companion) override;
};

class EpModalSkillLevelup : public GrowthNoticeOf<EpModalSkillLevelup> {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_battle_ui_skill_lvup.ab";
    static constexpr auto SceneName = "modal_battle_ui_skill_lvup";
    static constexpr auto CanvasName = "CV_modal_battle_ui_skill_lvup";

private:
    void SetNoticeTexts(const Ref<UserBattleOtomo>& companion) override;
};

}  // namespace MrlApp::Scenes::Explore
