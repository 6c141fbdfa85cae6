/*
 * Runs one crafting dialog from opening to close. Create stores the manager and adds the scene;
 * OnStart wires the buttons and fills the screen from the recipe the manager has selected.
 * InitProcessData copies that recipe into working fields and resets the count to 1, while a
 * changed count runs ChageProcessCnt, which redraws product and materials and decides whether Make
 * is lit. Making goes from BtnFuncProcess through a question to CallItemProcess, which has the
 * manager send the request and then reloads or closes the dialog. The tap handlers share one push
 * state, which has to be turned back on before the next tap can count.
 */
#include "shops/process/ProcessModal.h"

#include "common/Localize.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/notice/NoticeChecker.h"
#include "core/sound/MrlSound.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "farm/Farm.h"
#include "items/dialogs/ModalItemDetail.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RawImage.h"
#include "shops/process/ProcessManager.h"
#include "texts/Common.h"
#include "texts/Process.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Process {

using namespace Parts::UI;

REGISTER_COMPONENT(ProcessModal);

// Static because the scene is added with no argument: Create leaves the manager here and OnStart
// picks it up.
Handle<ProcessManager> ProcessModal::_processManager;

namespace {

constexpr Color EnoughColor{0.388f, 0.16f, 0.09f, 1};
constexpr Color ShortColor{1, 0.16f, 0.09f, 1};

int HeldCount(int farmItemId) { return GameManager::UserData->Farm->GetWarehouseItemHaveNum(farmItemId); }

// Each hold needs a release, which CallItemProcess leaves to the callback of its result message.
void HoldNotices(bool isHeld) {
    if (const auto notices = GameManager::NoticeChecker()) notices->SetWait(isHeld);
}

// False for a null item, which is what non-farm materials carry, and for excluded items, so
// neither changes the fill in CheckWareHouseOver.
bool CountsInWarehouse(const Ref<Master::FarmItem>& item) { return item && !item->Attribute.isExclusion; }

}  // namespace

void ProcessModal::Create(const Handle<ProcessManager>& processManager) {
    _processManager = processManager;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, nullptr);
}

std::string ProcessModal::_Text(int label) const { return _processManager->ProcessText(label); }

// Takes the smallest quotient of held by needed, then caps it by the makes left. Holding 7 and 12
// of materials that need 2 and 3 gives 3 and 4, so 3; with a limit of 5 and 3 already made, the
// result is 2.
int ProcessModal::GetCraftMax(const std::vector<ProcessMaterial>& materials, const UserCraftItem& recipe) {
    std::optional<int> most;
    for (int i = 0; i < std::min(CountOf(materials), MaterialSlots); ++i) {
        const ProcessMaterial& material = materials.at(i);
        // Ends the count at the unlock marker or at a need below 1, which also prevents a division
        // by zero below. If this is the first material, the result starts from 0.
        if (material.id == UnlockItemId || material.useCnt < 1) break;
        const int times = HeldCount(material.id) / material.useCnt;
        most = most ? std::min(*most, times) : times;
    }
    int craftMax = most.value_or(0);
    if (recipe.numLimited >= 1) craftMax = std::min(craftMax, recipe.numLimited - recipe.numMake);
    return craftMax;
}

// With 98 of 100 stored, a recipe that uses 3 and yields 5 farm items, made twice, gives 98 - 6 +
// 10 = 102, so it is over; exactly 100 still fits.
bool ProcessModal::CheckWareHouseOver(const std::vector<ProcessMaterial>& materials, const UserCraftItem& recipe,
                                      int times) {
    const UserProfile& profile = *GameManager::UserData->Profile;
    // Holds the projected number of stored items, not the free space: it starts at the present
    // fill and drops by the materials used.
    int room = profile.warehouseNum;
    for (const ProcessMaterial& material : materials) {
        if (CountsInWarehouse(material.itemData)) room -= material.useCnt * times;
    }
    if (recipe.type != DataType::Farm || !CountsInWarehouse(Utility::GetItemData(recipe.id))) return false;
    return profile.warehouseMax < room + recipe.quantity * times;
}

// ---- The start

Routine ProcessModal::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    // The manager may have gone during the wait, and then there is no crafting screen to hand
    // input back to.
    if (!_processManager) {
        DeleteScene();
        co_return;
    }
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    // Has to be set before initDlgDesplay, because InitDropdown uses it without a check.
    _dropdown = GetDropDownComponent(btnNameDDNum);
    _craftData = _processManager->GetUserCraftData();
    if (!_craftData) {
        _Close(false);
        co_return;
    }
    SetPushButon(btnNameClose, Bind(this, &ProcessModal::BtnFuncClose));
    SetPushButon(btnNameCansel, Bind(this, &ProcessModal::BtnFuncClose));
    SetPushButon(btnNameProcess, Bind(this, &ProcessModal::BtnFuncProcess));
    // The grey Make says why, where a tap with a material short went unanswered.
    SetPushButon(btnNameProcessOff, Bind(this, &ProcessModal::_SayWhyNoMake));
    SetPushButon(btnNameGuideR, Bind(this, [this] { BtnFuncGuide(true); }));
    SetPushButon(btnNameGuideL, Bind(this, [this] { BtnFuncGuide(false); }));
    _dropdown->onValueChanged.Add(this, Bind(this, &ProcessModal::GetDropDownData));
    Watch(
        this,
        [] {
            const UserProfile& profile = *GameManager::UserData->Profile;
            return std::pair(profile.warehouseNum, profile.warehouseMax);
        },
        Bind(this, [this](std::pair<int, int> fill) {
            SetTextMesh(TextNameSousu, ReplaceTextMinMax(Utility::GetCommonText(TextLabel::COMMON_FMT_MIN_MAX),
                                                         fill.first, fill.second));
        }));
    initDlgDesplay();
    SetPushEnable(true);
}

// Sets the texts that stay the same while the dialog is open, then the parts that ResetDlgDesplay
// also refreshes. InitProcessData comes first, since the later steps read its fields.
void ProcessModal::initDlgDesplay() {
    InitProcessData();
    const auto selNo = _processManager->GetProSelNo();
    SetTextMesh(TextNameTitle, _Text(selNo == ProcessManager::ProSel::Limit     ? TextLabel::PROCESS_PROTITLE_LIMIT
                                     : selNo == ProcessManager::ProSel::Special ? TextLabel::PROCESS_PROTITLE_EXTRA
                                                                                : TextLabel::PROCESS_PROTITLE_NORMAL));
    SetTextMesh(TextNameBtnProcess, _Text(TextLabel::PROCESS_BTN_OK));
    SetTextMesh(TextNameBtnCansel, _Text(TextLabel::PROCESS_BTN_NG));
    SetTextMesh(TextNameRest, _Text(TextLabel::PROCESS_LIMIT_TEXT));
    SetTextMesh(TextNameWarning, _Text(TextLabel::PROCESS_WARNING_MATERIAL), PartsNameWarning);
    SetTextMesh(TextNameWarning, _Text(TextLabel::PROCESS_WARNING_WAREHOUSE), PartsNameWarning_Ware);
    UpdateProcessTime();
    UpdateProcessLimitCnt();
    ChageProcessCnt();
    SetActiveObject(CanvasName, true);
}

// Reads the selection again, since a make refetches the recipes and a guide button moves to
// another one. The count goes back to 1, and with no recipe at the selection the dialog closes
// silently.
void ProcessModal::ResetDlgDesplay() {
    _craftData = _processManager->GetUserCraftData();
    if (!_craftData) return _Close(false);
    InitProcessData();
    UpdateProcessTime();
    UpdateProcessLimitCnt();
    ChageProcessCnt();
}

// Needs a non-null _craftData. The material list is built before GetCraftMax reads it, and the
// maximum is set before InitDropdown sizes its options by it.
void ProcessModal::InitProcessData() {
    _pItemGetCnt = _craftData->quantity;
    _pItemProcessCnt = 1;
    _pItemLimitOn = _craftData->numLimited >= 1;
    // A limit of 5 with 3 made leaves 2. Without a limit the 0 is no shortage, so check
    // _pItemLimitOn first.
    _pItemLimitCnt = _pItemLimitOn ? _craftData->numLimited - _craftData->numMake : 0;
    _materialList.clear();
    for (const auto& material : _craftData->Materials) {
        _materialList.push_back(
            {.itemData = material->type == DataType::Farm ? Utility::GetItemData(material->id) : nullptr,
             .id = material->id,
             .useCnt = material->quantity,
             .isHave = material->isHave});
    }
    _pItemCraftMax = GetCraftMax(_materialList, *_craftData);
    InitDropdown();
}

// A maximum of 73 is cut to 50. A maximum of 0 still offers "1", so that the dialog can show what
// a single make needs.
void ProcessModal::InitDropdown() {
    _dropdown->ClearOptions();
    _getCntList.clear();
    const int most = std::min(_pItemCraftMax, CFG_UpCntMax);
    std::vector<std::string> options = most != 0 ? Utility::CreateNumStringList(most) : std::vector<std::string>{"1"};
    for (const auto& option : options) _getCntList.push_back(std::stoi(option));
    _dropdown->AddOptions(options);
    // Set without notifying, so that the rebuild does not run GetDropDownData; InitProcessData has
    // already reset the count.
    _dropdown->SetValueWithoutNotify(0);
}

void ProcessModal::UpdateProcessTime() {
    const bool hasEnd = _craftData->ETime >= 1;
    SetActiveObject(PartsNameTimeLimit, hasEnd);
    if (hasEnd) SetTextMesh(TextNameTimeLimit, DateTime::Local(_craftData->ETime).Format("yyyy MM/dd HH:mm"));
}

void ProcessModal::UpdateProcessLimitCnt() {
    SetActiveObject(PartsNameRestMain, _pItemLimitOn);
    if (_pItemLimitOn) SetTextMesh(TextNameRestNum, _pItemLimitCnt, PartsNameRestMain);
}

// Has to run after a change of count or recipe, because the result of UpdateMaterials decides the
// Make button.
void ProcessModal::ChageProcessCnt() {
    UpdateProcessItem();
    UpdateProcessEnable(UpdateMaterials());
}

// A missing product gives an empty name and leaves the picture as it was. The amount is the yield
// of all makes: 2 per make and a count of 3 shows 6.
void ProcessModal::UpdateProcessItem() {
    const auto entry = _processManager->GetSelectProcessItemData();
    const auto product = Utility::GetUtilityItemData(_craftData->type, _craftData->id, 1, false);
    if (entry)
        SetTextMesh(TextNameRecipeNo,
                    ReplaceTextNum(Utility::GetCommonText(TextLabel::COMMON_FMT_NO_NUM), entry->RecipeNo));
    SetTextMesh(TextNameItem, product ? product->Name : std::string());
    std::string desc = product ? Utility::ReplaceText(product->Desc) : std::string();
    if (_craftData->type == DataType::Farm) {
        if (const auto master = Utility::GetItemData(_craftData->id))
            desc += Utility::GetFarmItemDescAddText(master, nullptr, false, true);
    }
    SetTextMesh(TextNameItemText, desc);
    SetTextMesh(TextNameGetNum,
                ReplaceTextNum(Utility::GetCommonText(TextLabel::COMMON_FMT_NUM), _pItemGetCnt * _pItemProcessCnt));
    if (product) ThumbMgr()->LoadImage(GetRawImageComponent(ImgNameProcessItem), product->Thumbnail);
}

// Returns true if a shown material falls short for the chosen count. Slots past the recipe's list
// are hidden, so nothing of a longer recipe stays visible.
bool ProcessModal::UpdateMaterials() {
    bool isShort = false;
    for (int slot = 0; slot < MaterialSlots; ++slot) {
        const auto base = GetGameObject(PartsNameMaterials.at(slot), PartsMaterialsTop);
        if (!base) continue;
        if (slot >= CountOf(_materialList)) {
            SetActiveObject(base, false);
            continue;
        }
        const ProcessMaterial& material = _materialList.at(slot);
        // The marker shows 0 needed and 0 held, has no name and counts as short, which keeps Make
        // grey.
        const bool isMarker = material.id == UnlockItemId;
        const int needed = isMarker ? 0 : material.useCnt * _pItemProcessCnt;
        const int held = isMarker ? 0 : HeldCount(material.id);
        const auto item =
            isMarker ? nullptr : Utility::GetUtilityItemData(_craftData->Materials.at(slot)->type, material.id);
        if (item) ThumbMgr()->LoadImage(GetRawImageComponent(PartsNameItem, base), item->Thumbnail);
        // A picture alone does not tell a player what to bring.
        SetTextMesh(TextNameMaterialName, item ? item->Name : std::string(), base);
        SetActiveObject(TextNameMaterialNum, true, base);
        SetTextMesh(TextNameMaterialNum, ReplaceTextNum(Utility::GetCommonText(TextLabel::COMMON_FMT_NUM), needed),
                    base);
        SetTextMesh(TextNameWareHouseNum, held, base);
        // Holding none is short even when the need is 0. With 4 needed, 4 held is enough and 3 is
        // not.
        const bool isEnough = !isMarker && held >= needed && held != 0;
        SetTextMeshColor(TextNameWareHouseNum, isEnough ? EnoughColor : ShortColor, base);
        if (!isEnough) isShort = true;
        // TouchItem finds the material by this slot index and ignores the marker's key.
        const int key = isMarker ? NoDetailKey : slot;
        AddImgTouch(base, key, Bind(this, &ProcessModal::TouchItem), Bind(this, &ProcessModal::TouchItem));
        SetActiveObject(base, true);
    }
    return isShort;
}

// Checks materials, then makes left, then the warehouse. With 2 makes left, a count of 3 is
// refused.
void ProcessModal::UpdateProcessEnable(bool sozaiErr) {
    bool isOk = !sozaiErr && (!_pItemLimitOn || (_pItemLimitCnt > 0 && _pItemLimitCnt >= _pItemProcessCnt));
    bool isOver = false;
    if (isOk) {
        isOver = CheckWareHouseOver(_materialList, *_craftData, _pItemProcessCnt);
        isOk = !isOver;
    }
    // Keeps one reason, and a short material wins over a used-up limit. The warehouse reason can
    // arise only when the other two checks have passed.
    _greyReason = isOk       ? GreyReason::None
                  : sozaiErr ? GreyReason::Materials
                  : isOver   ? GreyReason::Warehouse
                             : GreyReason::NoMakesLeft;
    SetActiveObject(btnNameProcess, isOk);
    SetActiveObject(btnNameProcessOff, !isOk);
    SetActiveObject(PartsNameWarning_Ware, isOver);
    SetActiveObject(PartsNameWarning, sozaiErr);
}

// ---- The player's choices

void ProcessModal::_SayWhyNoMake() {
    // Not while a make or a dialog of its own holds the screen.
    if (!GetPushEnable() || _greyReason == GreyReason::None) return;
    const std::string_view why = _greyReason == GreyReason::Materials ? "赤い数の材料をそろえてから作ってください。"
                                 : _greyReason == GreyReason::Warehouse
                                     ? "倉庫がいっぱいです。空きを作ってから作ってください。"
                                     : "このレシピはもう作れません。";
    UICommonMessage::Create(Localize(why), {}, GetNextSortOrder());
}

// Redraws only if the count differs, but turns input back on in either case.
void ProcessModal::GetDropDownData(int index) {
    if (!CheckPushEnable()) return;
    if (index >= 0 && index < CountOf(_getCntList) && _getCntList.at(index) != _pItemProcessCnt) {
        _pItemProcessCnt = _getCntList.at(index);
        ChageProcessCnt();
    }
    SetPushEnable(true);
}

// CheckPushEnable comes last in the condition, so a tap on the marker returns without calling it.
void ProcessModal::TouchItem(int tapNo) {
    if (tapNo == NoDetailKey || tapNo < 0 || tapNo >= CountOf(_craftData->Materials) || !CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    ModalItemDetail::CreateCommon(Make<MaterialData>(_craftData->Materials.at(tapNo)), ThumbMgr(),
                                  Bind(this,
                                       [this](Ref<SceneArgument>) {
                                           GameManager::PlaySE_OK();
                                           SetPushEnable(true);
                                       }),
                                  false, ThisModalOrder);
}

// Input is not turned back on here: the No callback does that, and the Yes path leaves it to the
// end of CallItemProcess.
void ProcessModal::BtnFuncProcess() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    const auto product = Utility::GetUtilityItemData(_craftData->type, _craftData->id, 1, false);
    std::string message = ReplaceTextName(_Text(TextLabel::PROCESS_EXE_MASSEGE), product ? product->Name : "");
    message = ReplaceTextNum(message, _MadeCount());
    // The question's No and Yes stand just above Cancel and Make, which would show dimmed under them while it asks.
    SetActiveObject(PartsNameButtons, false);
    ModalCommonYesNo::Create(message, Bind(this, &ProcessModal::BtnFuncModalCom_Ok),
                             Bind(this,
                                  [this] {
                                      SetActiveObject(PartsNameButtons, true);
                                      SetPushEnable(true);
                                  }),
                             true, ExeModalSortOrder);
}

// The dropdown stays locked until CallItemProcess unlocks it, so the count cannot be changed there
// while the request runs.
void ProcessModal::BtnFuncModalCom_Ok() {
    SetActiveObject(PartsNameButtons, true);
    _dropdown->SetInteractable(false);
    StartRoutine(this, CallItemProcess());
}

// A recipe past its end is refused here without a request. Otherwise the manager refetches the
// recipes whatever the result, so the selection is read afresh afterwards.
Routine ProcessModal::CallItemProcess() {
    SetPushEnable(false);
    HoldNotices(true);
    // Built before the request, because ResetDlgDesplay sets the count back to 1. After 3 makes of
    // a recipe that yields 2, the message still says 6.
    std::string message = GetModalMessage_ProcessEnd();
    SoundNumber sound = MrlSE::se0101;
    const int productId = _craftData->id;
    if (_craftData->ETime >= 1 && GetUnixNowTime() > _craftData->ETime) {
        message = _Text(TextLabel::PROCESS_TIMEERR_MASSEGE);
        sound = MrlSE::se0003;
    } else {
        co_await _processManager->ConnectProcessItem(_craftData->OpusId, _pItemProcessCnt);
        const auto recipe = _processManager->GetUserCraftData();
        // Refreshes after a failed make too. If another product now stands at the selection, the
        // old display stays until the close at the end.
        if (recipe && recipe->id == productId) ResetDlgDesplay();
        if (_processManager->IsCraftErr) {
            message = _Text(TextLabel::PROCESS_TIMEERR_COM);
            sound = MrlSE::se0003;
        }
    }
    Farm::UpdateFarmExtendAreaObjs(false);
    _dropdown->SetInteractable(true);
    // A make that ends while the last make's word still shows says its word after that one, and a level it brought
    // waits until the word has been seen.
    UICommonMessage::Create(message, [](Ref<SceneArgument>) { HoldNotices(false); }, GetNextSortOrder());
    GameManager::PlaySE(sound);
    SetPushEnable(true);
    // The last allowed make takes the recipe out of the list, and another one then stands at the selection.
    const auto recipe = _processManager->GetUserCraftData();
    if (!recipe || recipe->id != productId) _Close(false);
}

std::string ProcessModal::GetModalMessage_ProcessEnd() const {
    const auto product = Utility::GetUtilityItemData(_craftData->type, _craftData->id, 1, false);
    const int label = _craftData->type == DataType::Farm      ? TextLabel::PROCESS_COMPLETE_MASSEGE
                      : _craftData->type == DataType::Costume ? TextLabel::PROCESS_COMPLETE_MASSEGE_COSTUME
                                                              : TextLabel::PROCESS_COMPLETE_MASSEGE_OTHER;
    return ReplaceTextNum(ReplaceTextName(_Text(label), product ? product->Name : ""), _MadeCount());
}

// What the makes bring, as the count beside the product says, not how many makes: a recipe of two bags made once
// asked "x1" and said "x1" while two bags came.
int ProcessModal::_MadeCount() const { return std::max(_pItemGetCnt, 1) * _pItemProcessCnt; }

// True steps forward and false back. ResetDlgDesplay then asks the manager for the recipe now
// selected and closes the dialog if there is none.
void ProcessModal::BtnFuncGuide(bool flg) {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    _craftData = _processManager->GetUserCraftData_Shift(flg);
    ResetDlgDesplay();
    SetPushEnable(true);
}

void ProcessModal::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    _Close(true);
}

// Later calls return at once, so the sound and CloseOnModal happen one time. The manager gets its
// input back before the scene is deleted.
void ProcessModal::_Close(bool withSound) {
    if (std::exchange(_isClosed, true)) return;
    if (withSound) GameManager::PlaySE_Cansel();
    if (_processManager) _processManager->CloseOnModal();
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Process
