/*
 * Lets the player type a new name for a companion and sends it through ActionOtomo. Create packs
 * the companion, the callback and the sort order into a NameInputArgument, and OnStart fills the
 * field from it. Confirming runs _Rename, while the two closing buttons go straight to _End. Both
 * endings report through ActionEnd and then delete the scene. A handler that leaves the dialog
 * open has to turn input back on with SetPushEnable(true).
 */
#include "companions/menu/OtModalNameInput.h"

#include "actions/companions/ActionOtomo.h"
#include "common/Localize.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "platform/ui/InputField.h"
#include "texts/OtomoMenu.h"

namespace MrlApp::Scenes::Otomo {

using namespace TextLabel;
using Parts::ActionOtomo;

REGISTER_COMPONENT(OtModalNameInput);

namespace {

// Above every dialog, while the name is on its way.
constexpr int TouchOrder = UISortOrder::Top;

}  // namespace

void OtModalNameInput::Create(const Ref<UserFarmItem>& data, const Callback<void(bool)>& actionEnd, int sortOrder) {
    AddScene<OtModalNameInput>(Make<NameInputArgument>(data, actionEnd, sortOrder));
}

// Empty when the item or its master record is missing. OnStart, the reset button and _Rename all
// take the kind's name from here, so the comparison in _Rename matches what the field was given.
std::string OtModalNameInput::_DefaultName() const {
    const auto& item = _sceneArg->uData;
    return item && item->MItem ? item->MItem->Info.CommonName() : std::string();
}

Routine OtModalNameInput::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<NameInputArgument>();
    if (!_sceneArg || !_sceneArg->uData) throw MirrelException(0, "The rename dialog was opened without a companion.");
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrdert);
    co_await GetTextUnitData(FILE_OTOMOMENU);

    // Input stays off until the field holds its text, since the reset and confirm handlers use
    // _inputFueld, which is set further down.
    SetPushEnable(false);
    SetPushButon(BtnReset, Bind(this, &OtModalNameInput::BtnFuncReset), CanvasName);
    SetPushButon(BtnClose, Bind(this, &OtModalNameInput::BtnFuncClose), CanvasName);
    SetPushButon(BtnCansel, Bind(this, &OtModalNameInput::BtnFuncClose), CanvasName);
    SetPushButon(BtnKettei, Bind(this, &OtModalNameInput::BtnFuncKettei), CanvasName);
    SetTextMesh(TextTitle, GetGameText(OTOMOMENU_RENAME_TITLE), CanvasName);
    SetTextMesh(TextCaption, GetGameText(OTOMOMENU_RENAME_MAIN), CanvasName);
    SetTextMesh(TextWarn, GetGameText(OTOMOMENU_RENAME_WARN), CanvasName);
    SetTextMesh(TextBtnReset, GetGameText(OTOMOMENU_RENAME_BTN_INIT), BtnReset);
    SetTextMesh(TextBtnCansel, GetGameText(OTOMOMENU_RENAME_BTN_NG), BtnCansel);
    SetTextMesh(TextBtnKettei, GetGameText(OTOMOMENU_RENAME_BTN_OK), BtnKettei);

    _inputFueld = GetPart<InputField>(PartsInputField);
    const auto otomo = _sceneArg->uData->UserOtomo();
    // An empty own name stands for the kind's name, so the field then shows _DefaultName() rather
    // than nothing.
    const std::string own = otomo ? otomo->otomoName : std::string();
    _inputFueld->SetText(own.empty() ? _DefaultName() : own);
    SetPushEnable(true);
    SetActiveObject(CanvasName, true);
}

void OtModalNameInput::BtnFuncReset() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    // Changes the field alone; nothing is sent until the player confirms.
    _inputFueld->SetText(_DefaultName());
    SetPushEnable(true);
}

void OtModalNameInput::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    _End(false);
}

void OtModalNameInput::BtnFuncKettei() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    StartRoutine(this, _Rename());
}

Routine OtModalNameInput::_Rename() {
    GameManager::SetTouchDisable(true, TouchOrder);
    // Byte for byte: a name that differs from the kind's only in case is the player's own.
    const std::string entered = _inputFueld->GetText();
    // With the kind named "Pugi", "Pugi" is sent as "" while "pugi" is sent as typed. A field left
    // empty is sent empty too.
    const std::string name = entered == _DefaultName() ? std::string() : entered;
    const auto action = Make<ActionOtomo>(GameManager::UserData->Profile);
    action->ChangeName(_sceneArg->uData->UserOtomo(), name);
    const auto operation = action->ASyncExecute();
    co_await operation;
    // Touch comes back before the result is looked at, so success and refusal both release it.
    GameManager::SetTouchDisable(false, TouchOrder);
    const auto result = ActionOtomo::GetChangeNameResult(operation);
    if (result->IsOk()) co_return _End(true);
    // Two above the dialog's own order, so 100 gives 102. The dialog stays open with the typed
    // text for another try.
    Parts::UI::UICommonMessage::Create(Localize(result->Message), {}, _sceneArg->SortOrdert + 2);
    SetPushEnable(true);
}

// The texts stay: the detail, the list and the menu beneath still read them, and the menu releases them.
void OtModalNameInput::_End(bool isRenamed) {
    // The callback runs before the scene is deleted, while this dialog and its argument are still
    // in place.
    _sceneArg->ActionEnd.CallIfSet(isRenamed);
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Otomo
