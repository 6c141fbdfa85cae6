/*
 * Tells the player that no companion can sail and asks whether to go home or stay. Both Create
 * methods only fill an argument and add the scene; OnStart then loads the island texts, picks the
 * messages from the argument's flags and enables the buttons last. Either button ends in
 * EndFunc_Close, which reports the choice, releases the texts and deletes the scene.
 */
#include "explore/ocean/ModalNoOtomoErr.h"

#include "platform/ui/Canvas.h"
#include "texts/Island.h"

namespace MrlApp::Parts::UI {

namespace {
using Scenes::Explore::Below;
}  // namespace

REGISTER_COMPONENT(ModalNoOtomoErr);

void ModalNoOtomoErr::Create(const Callback<void(bool)>& actionDel, int sortOrder) {
    const auto argument = Make<NoOtomoModalArgument>();
    argument->ActionDel = actionDel;
    argument->SortOrder = sortOrder;
    AddScene<ModalNoOtomoErr>(argument);
}

// Sets IsEmptyParty even for a fallen party, because OnStart looks at the fallen flag only when
// the empty flag is set.
void ModalNoOtomoErr::CreateEmptyParty(const Callback<void(bool)>& actionDel, int sortOrder, bool isRaid,
                                       bool isFallen) {
    const auto argument = Make<NoOtomoModalArgument>();
    argument->ActionDel = actionDel;
    argument->SortOrder = sortOrder;
    argument->IsEmptyParty = true;
    argument->IsFallenParty = isFallen;
    argument->IsRaid = isRaid;
    AddScene<ModalNoOtomoErr>(argument);
}

Routine ModalNoOtomoErr::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    co_await GetTextUnitData(TextLabel::FILE_ISLAND);
    _argument = args.As<NoOtomoModalArgument>();
    // Without its argument the dialog has neither texts to choose nor a caller to answer, so it
    // goes away before any button is wired.
    if (!_argument) co_return DeleteScene();
    SetModalSceneData(SceneName, CanvasName, _argument->SortOrder);
    SetPushButon("BTN_right", Bind(this, &ModalNoOtomoErr::BtnFuncClose));
    SetPushButon("BTN_left", Bind(this, &ModalNoOtomoErr::BtnFuncHome));
    // An empty party says what it lacks and where to fill it; raid parties are apart from the normal ones. A party of
    // fallen companions is not empty: it says where they are healed.
    using namespace TextLabel;
    const bool isEmpty = _argument->IsEmptyParty;
    const bool isFallen = isEmpty && _argument->IsFallenParty;
    const int main = isFallen  ? ISTEXT_NO_OTOMO_ERR_FALLEN_PARTY
                     : isEmpty ? ISTEXT_NO_OTOMO_ERR_EMPTY_PARTY
                               : ISTEXT_NO_OTOMO_ERR_MAIN;
    // Fallen is tested first, so it wins over raid: a fallen raid party gets the FALLEN warning,
    // while an empty raid party that has not fallen gets the EMPTY_RAID one.
    const int warn = isFallen            ? ISTEXT_NO_OTOMO_ERR_FALLEN_WARN
                     : !isEmpty          ? ISTEXT_NO_OTOMO_ERR_WARN
                     : _argument->IsRaid ? ISTEXT_NO_OTOMO_ERR_EMPTY_RAID_WARN
                                         : ISTEXT_NO_OTOMO_ERR_EMPTY_WARN;
    SetTextMesh("TX_Message00", GetGameText(main), CanvasName);
    SetTextMesh("TX_warning00", GetGameText(warn), CanvasName);
    SetTextMesh("TXM_assist", GetGameText(TextLabel::ISTEXT_NO_OTOMO_ERR_BTN_FARM), "BTN_left", CanvasName);
    SetTextMesh("TXM_positive", GetGameText(TextLabel::ISTEXT_NO_OTOMO_ERR_BTN_RTN), "BTN_right", CanvasName);
    _modalcanvas->Owner()->SetActive(true);
    // Pushes are let through only now that the texts are set and the canvas is active.
    SetPushEnable(true);
}

void ModalNoOtomoErr::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_Close(false);
}

void ModalNoOtomoErr::BtnFuncHome() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    EndFunc_Close(true);
}

void ModalNoOtomoErr::EndFunc_Close(bool isHome) {
    // The caller is told first, while the scene and its argument are still there; true means the
    // farm. The text file loaded in OnStart is released after that.
    _argument->ActionDel.CallIfSet(isHome);
    RemoveGameText(TextLabel::FILE_ISLAND);
    DeleteScene();
}

}  // namespace MrlApp::Parts::UI
