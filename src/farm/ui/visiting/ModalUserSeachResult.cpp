/*
 * Shows one player found by a search and lets the user visit their farm or close the dialog.
 * Create stores the end action in a static and the player in the argument; OnStart waits for the
 * texts, fills the window through SetPageInfo, turns the canvas on and only then fits the comment.
 * Both buttons finish in EndFunc_Close, which reports the choice, stops the picture's download and
 * deletes the scene.
 */
#include "farm/ui/visiting/ModalUserSeachResult.h"

#include "common/TextExtension.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "texts/Visit.h"
#include "ui/DownloadImage.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(ModalUserSeachResult);

void ModalUserSeachResult::Create(const Ref<Search::User>& userData, const Callback<void(bool)>& actionEnd,
                                  int sortOrder) {
    _actionEnd = actionEnd;
    const auto argument = Make<ModalSeachResultArgment>();
    argument->userData = userData;
    argument->SortOrder = sortOrder;
    AddScene<ModalUserSeachResult>(argument);
}

Routine ModalUserSeachResult::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    co_await GetTextUnitData(TextLabel::FILE_VISIT);
    _sceneArg = args.As<ModalSeachResultArgment>();
    // Without a player there is nothing to show, and SetPageInfo and the buttons dereference
    // userData unchecked, so setup stops before any button is bound.
    if (!_sceneArg || !_sceneArg->userData) co_return;
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    SetPageInfo();
    UICanvas->Owner()->SetActive(true);
    // Has to follow SetPageInfo, which finds the _UserTop that the comment is looked up under.
    _FitComment();
    SetPushEnable(true);
}

// The comment is cut to its box's room, which the dialog's column gives it only once laid out: measured before, the
// box was a sliver and a short comment lost most of its words.
void ModalUserSeachResult::_FitComment() {
    Platform::LayoutController::LayOutNow(UICanvas->Owner());
    if (const auto comment = GetTextComponent(TextComment, _UserTop))
        TextExtension::SetTextWithEllipsis(comment, _sceneArg->userData->comment);
}

void ModalUserSeachResult::SetPageInfo() {
    const Search::User& user = *_sceneArg->userData;
    _UserTop = GetGameObject(PartsUserList, PartsTop, CanvasName);
    SetTextMesh(TextTitle, GetGameText(TextLabel::VISIT_RESULT_TITLE), CanvasName);
    SetTextMesh(TextMessage, GetGameText(TextLabel::VISIT_RESULT_MAIN), CanvasName);
    SetTextMesh(TextBtnSearch, GetGameText(TextLabel::VISIT_RESULT_BTN_END), CanvasName);
    SetTextMesh("TXM_visit", GetGameText(TextLabel::VISIT_RESULT_BTN_VISIT), CanvasName);

    SetTextMesh(TextUserName, Platform::TextLayout::Literal(user.nickname), _UserTop);
    SetTextMesh(TextLevel, std::to_string(user.farmLv), _UserTop);
    // The mark needs both conditions: a guild member with helpLeft at 0 shows none, and neither
    // does an outsider with helpLeft at 3.
    SetActiveObject(PartsAssistMark, user.isGuildMember && user.helpLeft > 0, _UserTop);
    // The download's job is kept so that EndFunc_Close can stop it if the dialog goes before the
    // picture arrives.
    if (const auto picture = GetRawImageComponent(PartsThumnail, _UserTop))
        _loadFunc = DownloadImage::LoadImage(picture, user.thumbnailUrl);

    SetPushButon(BtnVisit, Bind(this, &ModalUserSeachResult::BtnFuncVisit), PartsTop);
    SetPushButon(BtnClose, Bind(this, &ModalUserSeachResult::BtnFuncClose), CanvasName);
    SetActiveObject(BtnSearch, false, CanvasName);
}

void ModalUserSeachResult::BtnFuncVisit() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    GameManager::MoveOtherFarm(_sceneArg->userData->memberId);
    // The false travels back to ModalUserSearch through the shared end action and makes it close
    // too, so no dialog of the chain is left over the move.
    EndFunc_Close(false);
}

void ModalUserSeachResult::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_Close(true);
}

void ModalUserSeachResult::EndFunc_Close(bool isReturn) {
    _actionEnd.CallIfSet(isReturn);
    StopAndClear(_loadFunc);
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Farm
