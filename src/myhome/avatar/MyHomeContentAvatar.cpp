#include "myhome/avatar/MyHomeContentAvatar.h"

#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/AnimationName.h"
#include "data/UISortOrder.h"
#include "data/user/UserData.h"
#include "myhome/Conf.h"
#include "myhome/actions/ActionMyHome.h"
#include "myhome/avatar/AvatarColorPages.h"
#include "myhome/avatar/AvatarListPages.h"
#include "myhome/avatar/AvatarStage.h"
#include "myhome/avatar/TutorialAvatar.h"
#include "platform/ui/Button.h"

namespace MrlApp::Scenes::MyHome {

REGISTER_COMPONENT(MyHomeContentAvatar);

namespace {

using LoadConfig = HObjectAvatar::LoadConfig;
namespace TutorialAvatar = Tutorial::TutorialAvatar;

std::string PlainWord() { return Localize("みんな同じ基本の見た目にしました。「元に戻す」で前の見た目に戻せます。"); }

}  // namespace

Routine MyHomeContentAvatar::OnContentEnable() {
    if (!_isInitialize) co_await _Initialize();
    if (!_isInitialize) co_return;
    co_await _categoryPages.at(_currentPage)->On();
    Owner()->SetActive(true);
    if (!_avatar) StartRoutine(this, _SetupAvatar());
}

Routine MyHomeContentAvatar::_Initialize() {
    if (Scene().IsMyHomeScene()) {
        _myHomeAction = Make<ActionMyHome>(GameManager::UserData->Profile);
        _myHomeAction->GetCostume();
        const auto operation = _myHomeAction->ASyncExecute();
        co_await operation;
        const auto result = ActionMyHome::GetGetCostumeResult(operation);
        if (!result->IsOk()) {
            // The tab stays empty, and the next visit asks again.
            UI::ModalCommon::Create(result->Message);
            co_return;
        }
        outfit.MyCostumes = result->Costumes;
        _avatarFirst = Make<LoadConfig>(GameManager::UserData->Costume, true);
    } else {
        outfit.MyCostumes = TutorialAvatar::GetTutorialCostumes();
        _avatarFirst = TutorialAvatar::GetTutorialAvatarSetting();
    }
    outfit.AvatarConfig = Make<LoadConfig>(*_avatarFirst);

    const auto bindButton = [this](const char* name, Routine (MyHomeContentAvatar::*onClick)()) {
        Scene().ClickEvents()->AddClick(Conf::BtnLayer1, Require<Button>(name), Bind(this, onClick), {}, {},
                                        Conf::SelectSound);
    };
    bindButton(Conf::AvatarBtnAllStrip, &MyHomeContentAvatar::_OnAllStrip);
    bindButton(Conf::AvatarBtnFlip, &MyHomeContentAvatar::_OnFlip);
    bindButton(Conf::AvatarBtnRestore, &MyHomeContentAvatar::_OnRestore);
    // The grey Undo says why, where a tap before any change went unanswered.
    Require<Button>(Conf::AvatarBtnRestore)
        ->onRefusedClick.Add(this, Bind(this, &MyHomeContentAvatar::_OnNothingToRestore));
    _UpdateRestore();
    _CreatePages();
    _isInitialize = true;
}

void MyHomeContentAvatar::_CreatePages() {
    _categoryPages = {Make<MyHomeAvatarCategoryEquipPage>(this),   Make<MyHomeAvatarCategoryBodyPage>(this),
                      Make<MyHomeAvatarCategoryHairPage>(this),    Make<MyHomeAvatarCategoryEyePage>(this),
                      Make<MyHomeAvatarCategoryClothesPage>(this), Make<MyHomeAvatarCategoryGoodsPage>(this)};
    for (int index = 0; index < CountOf(_categoryPages); ++index)
        _categoryPages[index]->RegistTabClick(Bind(this, [this, index] { return _SwitchPage(index); }));
    if (Scene().IsMyHomeScene()) _categoryPages.push_back(Make<MyHomeAvatarCategoryAccessoryPage>(this));
}

Routine MyHomeContentAvatar::OnContentDisable() {
    if (IsModify && Scene().IsMyHomeScene()) {
        _myHomeAction->SetCostume(Parts::MyHome::SettingCostume::ListOf(*outfit.AvatarConfig));
        const auto operation = _myHomeAction->ASyncExecute();
        co_await operation;
        if (const auto result = ActionMyHome::GetSetCostumeResult(operation); !result->IsOk()) {
            UI::ModalCommon::Create(result->Message);
            co_return;
        }
        // The way home puts its curtain up at once, so the word stands over it; an outfit sent again unchanged, as
        // a later leaving does, is not said again.
        _isSaved = true;
        if (!std::exchange(_isKeptSaid, true))
            UI::UICommonMessage::Create(Localize("新しい見た目を保存しました。"), {}, UISortOrder::MessageOverFade);
    } else if (std::exchange(_isUndoneUnsent, false)) {
        // The farm keeps the look saved before, so the one the preview showed on leaving is said to go, where she
        // came home in the saved look without a word.
        UI::UICommonMessage::Create(Localize("元に戻した見た目は保存されません。保存した見た目のままです。"), {},
                                    UISortOrder::MessageOverFade);
    } else if (IsModify) {
        TutorialAvatar::SetAvatarSetting(outfit.AvatarConfig);
    }
    if (IsModify) Scene().SceneArgument()->IsAvatarModify = true;
    _OffPages();
    Owner()->SetActive(false);
    co_await NextFrame();
}

// ---- Pages

Routine MyHomeContentAvatar::_SwitchPage(int index) {
    _OffPages();
    _currentPage = index;
    co_await _categoryPages.at(index)->On();
}

void MyHomeContentAvatar::_OffPages() {
    for (const auto& page : _categoryPages) {
        if (page->IsActive) page->Off();
    }
}

void MyHomeContentAvatar::_RefreshPages() {
    for (const auto& page : _categoryPages) {
        if (page->IsActive) page->OnAvatarUpdated();
    }
}

// ---- The avatar

Routine MyHomeContentAvatar::_SetupAvatar() {
    const BusyBlock block(this);
    _avatar = HObjectAvatar::CreateInstance(Scene().GO(), {}, *_avatarFirst);
    co_await PutOnStage(_avatar);
}

Ref<Job> MyHomeContentAvatar::UpdateAvatar() {
    IsModify = true;
    _isKeptSaid = false;
    _isUndoneUnsent = false;
    _UpdateRestore();
    return StartRoutine(this, _ChangeAvatar());
}

Routine MyHomeContentAvatar::_ChangeAvatar() {
    const BusyBlock block(this);
    // A busy avatar would drop the change.
    const auto isIdle = [this] { return _avatar->IsDone() && !_avatar->IsBusy(); };
    co_await Until(isIdle);
    _avatar->ChangeAvatar(*outfit.AvatarConfig);
    co_await Until(isIdle);
    // The change leaves whatever was playing in a loop.
    _avatar->PlayAnimation(AnimationName::Standby2, true);
}

void MyHomeContentAvatar::OnFrame() { StepGestures(_avatar, _animTime); }

Routine MyHomeContentAvatar::_OnAllStrip() {
    outfit.Strip();
    co_await UpdateAvatar();
    _RefreshPages();
    // The plain look is one for everyone, so a girl comes out in the tousled hair and shorts: say what happened and
    // the way back, where she changed without a word.
    UI::UICommonMessage::Create(PlainWord(), {}, UISortOrder::MessageOnModal);
}

Routine MyHomeContentAvatar::_OnFlip() {
    _avatar->Flip(!_avatar->IsFlip());
    co_await NextFrame();
}

Routine MyHomeContentAvatar::_OnRestore() {
    // Plain's word speaks of Undo, which is done now.
    UI::UICommonMessage::Withdraw(PlainWord());
    outfit.AvatarConfig = Make<LoadConfig>(*_avatarFirst);
    co_await UpdateAvatar();
    IsModify = false;
    _isUndoneUnsent = _isSaved;
    _UpdateRestore();
    _RefreshPages();
}

void MyHomeContentAvatar::_OnNothingToRestore() {
    UI::UICommonMessage::SayWhileGrey(Require<Button>(Conf::AvatarBtnRestore),
                                      Localize("まだ元に戻すものがありません。"), UISortOrder::MessageOnModal);
}

// Undo fades while the outfit is the one the tab opened with, where it would change nothing.
void MyHomeContentAvatar::_UpdateRestore() {
    if (const auto restore = Find<Button>(Conf::AvatarBtnRestore)) restore->SetInteractable(IsModify);
}

}  // namespace MrlApp::Scenes::MyHome
