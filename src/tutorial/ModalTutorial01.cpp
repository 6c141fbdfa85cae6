#include "tutorial/ModalTutorial01.h"

#include "common/Localize.h"
#include "common/loader/LoadOperation.h"
#include "common/loader/LoaderMain.h"
#include "core/SystemError.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/response/MirrelException.h"
#include "data/user/UserData.h"
#include "myhome/actions/ActionMyHome.h"
#include "myhome/avatar/TutorialAvatar.h"
#include "objects/HObjectAvatarLoadConfig.h"
#include "objects/drawing/LoadUnitTemplate.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace MrlApp::Parts::Tutorial {

REGISTER_COMPONENT(ModalTutorial01);

namespace {

// Costume ids and colour numbers.
using Preset = std::array<std::pair<int, int>, 4>;
constexpr Preset BoyPreset{{{1001, 2}, {2001, 1}, {3002, 1}, {4027, 0}}};
constexpr Preset GirlPreset{{{1001, 2}, {2001, 1}, {3005, 1}, {4033, 0}}};

// 0 for a costume that the player does not own.
int ClosetIdOf(int costumeId) {
    for (const auto& [part, costumes] : TutorialAvatar::GetTutorialCostumes()) {
        for (const auto& costume : costumes) {
            if (costume->CostumeId == costumeId) return costume->UID;
        }
    }
    return 0;
}

void StoreLook(const Preset& preset) {
    const auto look = Make<HObjectAvatar::LoadConfig>(false);
    for (const auto& [costumeId, colorNo] : preset)
        look->AddSetting(look->NextIdx(), costumeId, colorNo, ClosetIdOf(costumeId), ToInt(ClosetType::Costume));
    look->InsertCommonSetting();
    TutorialAvatar::SetAvatarSetting(look);
}

// What the grey OK says.
std::string PickFirstWord() { return Localize("見た目を選んでからOKを押してください。"); }

Routine FetchCloset() {
    const auto action = Make<ActionMyHome>(GameManager::UserData->Profile);
    action->GetCostume();
    const auto operation = action->ASyncExecute();
    co_await operation;
    const auto result = ActionMyHome::GetGetCostumeResult(operation);
    if (!result->IsOk()) {
        // What the global handler does with a thrown failure, without passing it through the log as a fault.
        const MirrelException failure("エラーが発生しました");  // never shown: only reported
        Scenes::Global::SystemError::ReturnToTitle(failure.what(), fmt::format("[Tutorial]{}", failure.OrgMessage()));
        co_return;
    }
    TutorialAvatar::SetTutorialCostumes(result->Costumes);
}

// The card's layers, back to front: the hair behind the head, the skin, the clothes, the face, the hair and what
// the head wears. None for the common part, which the card does not draw.
std::optional<int> CardLayerOf(const HObjectAvatar::LoadConfig::Setting& part) {
    const bool isBack = part.colorId.ends_with("_back");
    switch (part.type) {
        case 0: return isBack ? 1 : 3;
        case 1: return 3;
        case 2: return isBack ? 0 : 4;
        case 3: return 2;
        case 4: return 5;
        default: return std::nullopt;
    }
}

}  // namespace

// "My own look" shows the look kept so far, which dress-up opens with: the girl's after she was picked and the
// question after it answered with Back, where the card kept showing the boy. A part that will not load leaves the
// card as it came.
Routine ModalTutorial01::_ShowOwnLook() {
    const auto look = TutorialAvatar::GetTutorialAvatarSetting();
    const auto figure = Find("item_03/bg/Figure");
    if (!look || !figure) co_return;
    const auto layers = figure->GetComponentsInChildren<SkeletonGraphic>();
    std::vector<OrderedMap<std::string, Ref<Sprite>>> pictures(layers.size());
    for (const auto& part : look->Settings()) {
        const auto layer = CardLayerOf(*part);
        if (!layer || *layer >= CountOf(layers)) continue;
        if (!LoadUnitSpine::IsSafeName(part->colorId)) co_return;
        const std::string bundle = LoadUnitSpine::GetAvatarAssetBundleNameFromTypeAndId(part->type, part->colorId);
        const auto operation = GameManager::Loader()->LoadResource(bundle, false);
        co_await operation;
        Ref<SceneObject> prototype;
        try {
            const auto prefab = operation->Load<Template>(LoadUnitSpine::GetAvatarAssetNameFromName(part->colorId));
            if (prefab) prototype = prefab->Prototype();
        } catch (const DataError& error) {
            Log::Warning(fmt::format("{} is corrupt: {}", part->colorId, error.what()));
        }
        GameManager::Loader()->UnloadResource(bundle);
        const auto skeleton = prototype ? prototype->GetComponentInChildren<SkeletonAnimation>(true) : nullptr;
        if (!skeleton) co_return;
        // A part names only its own slots; the rest it leaves empty, which must not empty another part's.
        for (const auto& [slot, sprite] : skeleton->pictures) {
            if (sprite) pictures.at(*layer)[slot] = sprite;
        }
    }
    for (int i = 0; i < CountOf(layers); ++i) layers[i]->pictures = pictures[i];
}

Routine ModalTutorial01::Setup() {
    if (TutorialAvatar::GetTutorialCostumes().empty()) co_await FetchCloset();
    if (!TutorialAvatar::GetTutorialAvatarSetting()) StoreLook(BoyPreset);
    co_await _ShowOwnLook();

    _okButton = Require<Button>("BTN_ok");
    _okButton->SetInteractable(false);
    _clickEvents->AddClick(0, _okButton, Bind(this, &ModalTutorial01::_OnOk));
    // The grey OK says what it waits for, where a tap before a card was picked went unanswered.
    _okButton->onRefusedClick.Add(this, Bind(this, [this] {
                                      UI::UICommonMessage::Create(PickFirstWord(), {},
                                                                  GetArguments<Argument>()->SortOrder + 1);
                                  }));
    _SetupChoice("item_01/bg", SelectAvatarType::Boy);
    _SetupChoice("item_02/bg", SelectAvatarType::Girl);
    _SetupChoice("item_03/bg", SelectAvatarType::Custom);
    // Its word leaves the three looks in sight, where it lay across their faces, and stands off the window whole:
    // beside OK it lay half across the window's frame, half on the hills.
    UI::UICommonMessage::KeepInSight(this, [dialog = Handle<ModalTutorial01>(this)] {
        std::optional<UI::WordSight> sight;
        if (!dialog) return sight;
        sight.emplace();
        for (const auto* name : {"item_01", "item_02", "item_03"}) sight->Keep(dialog->Require(name).Get());
        sight->Avoid(dialog->Require("BTN_ok").Get());
        sight->Avoid(dialog->Require("WindowFrame").Get());
        return sight;
    });
}

void ModalTutorial01::_SetupChoice(std::string_view path, SelectAvatarType type) {
    const auto image = Require<Image>(path);
    _clickEvents->AddClick(0, image, Bind(this, &ModalTutorial01::_OnSelect), {}, type, MrlSE::se0001);
    _selectFrames[type] = image->Require("select_frame");
    _selectFrames[type]->SetActive(false);
}

Routine ModalTutorial01::_OnSelect(std::any type) {
    _selectType = std::any_cast<SelectAvatarType>(type);
    for (const auto& [framed, frame] : _selectFrames) frame->SetActive(framed == _selectType);
    _okButton->SetInteractable(true);
    // The grey OK's word waits for a pick no more.
    UI::UICommonMessage::Withdraw(PickFirstWord());
    co_return;
}

Routine ModalTutorial01::_OnOk() {
    if (_selectType == SelectAvatarType::Boy) StoreLook(BoyPreset);
    if (_selectType == SelectAvatarType::Girl) StoreLook(GirlPreset);
    Close(ToInt(_selectType));
    co_return;
}

}  // namespace MrlApp::Parts::Tutorial
