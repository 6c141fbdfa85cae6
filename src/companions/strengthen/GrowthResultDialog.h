#pragma once

#include "core/sound/MrlSound.h"
#include "core/sound/MrlSoundManager.h"
#include "data/TextLabel.h"
#include "platform/ui/Button.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Otomo {

// What the results of a strengthening and of a skill's rank-up share: the fanfare, and the choice to go on, which is
// off once the companion or skill stands at its top.
template <class Self>
class GrowthResultDialog : public Explore::ToExploreUIModal {
protected:
    // Fills the dialog and sets _isMaxLv.
    virtual void _ShowResult() = 0;

    Routine OnStart(Ref<SceneArgument>) override {
        SetPushEnable(false);
        co_await GameManager::Ready();
        SetModalSceneData(Self::SceneName, Self::CanvasName, Self::ThisModalOrder);
        co_await GetTextUnitData(TextLabel::FILE_OTOMOMENU);
        _ShowResult();
        SetPushButon("BTN_GoOn", Bind(this, &GrowthResultDialog::BtnFuncEnd), true, Self::CanvasName);
        SetPushButon("BTN_OK", Bind(this, &GrowthResultDialog::BtnFuncEnd), false, Self::CanvasName);
        if (_isMaxLv) {
            if (const auto goOn = GetPart<Button>("BTN_GoOn", Self::CanvasName)) goOn->SetInteractable(false);
        }
        SetActiveObject(Self::CanvasName, true);
        SetPushEnable(true);
        GameManager::PlaySE(MrlSE::se0013, 1);
        if (const auto sound = MrlSoundManager::Instance()) sound->SetBGMVolumeAndReturn(0.2f, 2.4f, 1);
    }

    void BtnFuncEnd(bool isGoOn) {
        if (!CheckPushEnable()) return;
        _actionEnd.CallIfSet(isGoOn);
        GameManager::PlaySE_OK();
        GameManager::SceneDelete(Self::SceneName);
    }

    // `actionEnd` is true to go on.
    static inline Callback<void(bool)> _actionEnd;
    bool _isMaxLv = false;
};

}  // namespace MrlApp::Scenes::Otomo
