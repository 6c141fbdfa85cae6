/*
 * Looks up a player by the ID typed in, then either opens ModalUserSeachResult on the player found
 * or shows a warning and lets the user try again. Create leaves the end action in a static and the
 * sort order in the argument, and OnStart picks the argument up once the scene runs. A search goes
 * from BtnFuncSearch to the coroutine ConnectFunc_UserSearch. When it succeeds, the end action is
 * passed on uncalled, so the caller hears from the close button here or from the result dialog.
 */
#include "farm/ui/visiting/ModalUserSeachAndMove.h"

#include "actions/ActionUserSearch.h"
#include "common/Localize.h"
#include "core/sound/MrlSound.h"
#include "data/user/UserData.h"
#include "farm/ui/visiting/ModalUserSeachResult.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "texts/Visit.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(ModalUserSeachAndMove);

void ModalUserSeachAndMove::Create(const Callback<void(bool)>& actionEnd, int sortOrder) {
    _actionEnd = actionEnd;
    const auto argument = Make<ModalSeachAndMoveArgment>();
    argument->SortOrder = sortOrder;
    AddScene<ModalUserSeachAndMove>(argument);
}

Routine ModalUserSeachAndMove::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    co_await GetTextUnitData(TextLabel::FILE_VISIT);
    _sceneArg = args.As<ModalSeachAndMoveArgment>();
    if (!_sceneArg) co_return;
    // Sort orders climb by two per dialog: with ModalUserSearch at 10, this one opens at 12 and
    // the result at 14.
    _messageSortOrder = _sceneArg->SortOrder + 2;
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    SetPageInfo();
    UICanvas->Owner()->SetActive(true);
    SetPushEnable(true);
}

void ModalUserSeachAndMove::SetPageInfo() {
    SetTextMesh(textMessage, GetGameText(TextLabel::VISIT_SEARCH_MAIN), CanvasName);
    SetTextMesh(textBtnSearch, GetGameText(TextLabel::VISIT_SEARCH_BTN), CanvasName);
    SetTextMesh("TX_title", GetGameText(TextLabel::VISIT_SEARCH_TITLE), CanvasName);
    SetPushButon(BtnClose, Bind(this, &ModalUserSeachAndMove::BtnFuncClose), CanvasName);
    SetPushButon(BtnSearch, Bind(this, &ModalUserSeachAndMove::BtnFuncSearch), CanvasName);
}

std::string ModalUserSeachAndMove::GetInputFiledData() {
    const auto field = GetPart<InputField>(PartsInputh);
    // A missing input field reads as empty text, so BtnFuncSearch answers it like an unfilled one.
    _sceneArg->MemberId = field ? field->GetText() : "";
    return _sceneArg->MemberId;
}

void ModalUserSeachAndMove::BtnFuncSearch() {
    if (!CheckPushEnable()) return;
    const std::string key = GetInputFiledData();
    // An empty field is told what to type, where Search did nothing at all.
    if (key.empty()) {
        GameManager::PlaySE(MrlSE::se0003);
        SetTextMesh(textMessage, Localize("先にIDを入力してください。"), CanvasName);
        return SetPushEnable(true);
    }
    GameManager::PlaySE_OK();
    StartRoutine(this, ConnectFunc_UserSearch(key));
}

// The key is taken by value: the coroutine suspends at the fetch, and a reference to the local
// string in BtnFuncSearch would dangle by then.
Routine ModalUserSeachAndMove::ConnectFunc_UserSearch(std::string searchKey) {
    const auto action = Make<ActionUserSearch>(GameManager::UserData->Profile);
    action->FindId(searchKey);
    const auto operation = action->ASyncExecute();
    co_await operation;
    const auto result = action->GetFindIdResult(operation);
    if (result->IsOk() && result->Searches) {
        for (const auto& user : result->Searches->Users) {
            // Null entries are skipped and the first real one is used; later ones are ignored.
            if (!user) continue;
            ModalUserSeachResult::Create(user, _actionEnd, _messageSortOrder);
            DeleteScene();
            co_return;
        }
    }
    // A failed request, a reply without a list and a list without a player all end here. The
    // dialog stays open, so presses must be enabled again.
    SetTextMesh(textMessage, GetGameText(TextLabel::VISIT_SEARCH_WARN), CanvasName);
    SetPushEnable(true);
}

void ModalUserSeachAndMove::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_Close(true);
}

void ModalUserSeachAndMove::EndFunc_Close(bool isReturn) {
    _actionEnd.CallIfSet(isReturn);
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Farm
