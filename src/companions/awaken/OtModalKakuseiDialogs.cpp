/*
 * Three dialogs are run here: the choice of a material, the result after an awakening, and a look
 * at what one would bring. Each Create stores its input in static fields and then adds the scene,
 * whose OnStart waits for the game, names its canvas, fills the texts and only then shows the
 * canvas and accepts taps. The choice answers through the end action in its scene argument, while
 * the other two call a stored action of their own before deleting their scene. The result and the
 * look ahead share ShowFeatures for their lists of traits, skill and special.
 */
#include "companions/awaken/OtModalKakuseiDialogs.h"

#include "core/sound/MrlSound.h"
#include "core/sound/MrlSoundManager.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/master/GameMasterData.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOption.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserSkill.h"
#include "items/dialogs/ModalItemDetail.h"
#include "platform/anim/Animator.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/RawImage.h"
#include "texts/OtomoMenu.h"
#include "ui/thumbnails/ItemThumbnailVariants.h"
#include "ui/thumbnails/OtomoStar.h"

namespace MrlApp::Scenes::Otomo {

using namespace TextLabel;
using Explore::Below;
using Parts::ItemThumbnailCom;

REGISTER_COMPONENT(OtModalSelectSozai);
REGISTER_COMPONENT(OtModalKakuseiResult);
REGISTER_COMPONENT(OtModalKakuseiInfo);

namespace {

// What the result and the info dialog list: traits, a skill, a special.
struct NewFeatures {
    // The flags decide what is shown and the other fields what it says. The info dialog fills all
    // the contents but sets at most one flag, so contents alone never make a section appear.
    bool isCharacter = false;
    std::vector<std::string> characters;
    bool isSkill = false;
    Ref<UserSkill> skill;
    bool isSpecial = false;
    Ref<UserOtomoSpecial> special;
};

// A template, because it works through the screen's own lookup and text methods and serves two
// dialog classes. Both scenes must therefore name their objects alike beneath "mask".
template <class Screen>
void ShowFeatures(Screen& screen, const NewFeatures& features) {
    const auto details = screen.GetGameObject("details", "mask");
    // Sets one heading and its three numbered lines. Lines that are not needed are switched off
    // explicitly, so nothing depends on how the scene was saved.
    const auto section = [&](const char* title, const char* line, bool isShown,
                             const std::vector<std::pair<std::string, std::string>>& lines) {
        Screen::SetActiveObject(screen.GetGameObject(title, Below(details)), isShown);
        for (int i = 0; i < 3; ++i) {
            const auto object = screen.GetGameObject(fmt::format("{}{}", line, i + 1), Below(details));
            const bool isLine = isShown && i < CountOf(lines);
            Screen::SetActiveObject(object, isLine);
            if (!isLine) continue;
            screen.SetTextMesh("TX_name", lines[i].first, Below(object));
            screen.SetTextMesh("TX_text", lines[i].second, Below(object));
        }
    };
    std::vector<std::pair<std::string, std::string>> traits;
    // A trait has no name of its own, so only the second half of the pair carries its text.
    for (const auto& text : features.characters) traits.emplace_back(std::string(), text);
    section("IMG_midashi_ability", "otomo_ability", features.isCharacter, traits);
    std::vector<std::pair<std::string, std::string>> skill;
    if (features.skill) {
        // A skill without a master row still shows its name, with an empty description. If the
        // flag is set but there is no skill, the heading stands without lines.
        const auto master = GameManager::MasterData->OtomoSkills->GetItem(features.skill->skillId);
        skill.emplace_back(features.skill->Name(), master ? master->desc : std::string());
    }
    section("IMG_midashi_skill", "skill", features.isSkill, skill);
    std::vector<std::pair<std::string, std::string>> special;
    if (features.special) special.emplace_back(features.special->Name(), features.special->Desc());
    section("IMG_midashi_special", "special", features.isSpecial, special);
}

}  // namespace

// ---- The material choice

void OtModalSelectSozai::Create(const std::vector<Ref<Parts::OtomoSub::RankupMaterialItem>>& materials,
                                const Callback<void(bool, int)>& actionEnd, int sortOrder) {
    // Stored before the scene is added, since OnStart takes the candidates from here and the scene
    // argument carries only the end action and the order.
    _materials = materials;
    AddScene<OtModalSelectSozai>(Make<Explore::ItemListArgument>(actionEnd, sortOrder));
}

// The list must exist before the scroll view is set up, because the page callbacks ask it for its
// count and entries. Taps stay blocked from the first line to the last.
Routine OtModalSelectSozai::OnStart(Ref<SceneArgument> args) {
    SetPushEnable(false);
    co_await GameManager::Ready();
    _sceneArg = args.As<Explore::ItemListArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg ? _sceneArg->ThisModalOrder : UISortOrder::MainMenuOnModal);
    initComBuf(ToInt(ItemThumbnailCom::ThumnailType::com));
    co_await GetTextUnitData(FILE_OTOMOMENU);
    // The first candidate decides the sort menu for the whole list, so the candidates are expected
    // to be of one kind. An empty list gets the menu for items.
    const bool isOtomo = !_materials.empty() && _materials.front()->IsOtomo();
    co_await LoadDropDownText(isOtomo ? DDDataName : DDDataNameItem);

    _list = Make<KyoukaItemList>(0, 0);
    std::vector<Ref<listItemData>> entries;
    for (const auto& material : _materials) entries.push_back(Make<listItemData>(material->userFarmItem, 0));
    _list->SetData(std::move(entries));

    SetTextMesh("TXM_title", GetGameText(OTOMOMENU_KAKUSEI_LIST_TITLE), CanvasName);
    SetTextMesh("TX_message", GetGameText(OTOMOMENU_KAKUSEI_LIST_MSG), CanvasName);
    // Closing without a choice reports asset id 0, which the opener must not take for a material.
    SetPushButon("BTN_Close", Bind(this, [this] {
                     if (!CheckPushEnable()) return;
                     GameManager::PlaySE_Cansel();
                     _Close(0);
                 }));
    InitPagerBtn();
    co_await _SetupScrollView(Bind(this, &OtModalSelectSozai::_ScrollPageUpdate), MrlScrollRectPage::UseType::Normal);
    SetDropDownFunc();
    SetActiveObject(CanvasName, true);
    SetPushEnable(true);
}

void OtModalSelectSozai::InitDDSortOption() {
    _sortOpt = GameManager::UserData->Option->GetSort(UserOption::SortType::KakuseiSozai);
}

// The sort type is kept even while there is no list, because the thumbnails also use it to pick
// their info line.
void OtModalSelectSozai::SetSortTypeToList(int sortType, bool isDescending) {
    _sortType = sortType;
    if (_list) _list->SetSortType(sortType, isDescending);
}

// An index without an entry adds nothing, so a page that is not full simply ends early.
void OtModalSelectSozai::AddIconToPage(int index, int page, int itemNo) {
    if (const auto entry = _list ? _list->GetSlotData(index) : nullptr) AddItemThumnail(entry, index, page, itemNo);
}

Ref<OtModalSelectSozai::DisplayItemData> OtModalSelectSozai::SetListModalThumnail(const Handle<SceneObject>& itemObj,
                                                                                  const Ref<IItemDataData>& itemData,
                                                                                  int index) {
    const auto thumbnail = Make<Parts::ItemThumbnailOtomoMenu>(
        itemObj, ThumbMgr(), Bind(this, &OtModalSelectSozai::_OnTap), Bind(this, &OtModalSelectSozai::_OnPress));
    const int info = _sortType >= 0 && _sortType < CountOf(infoType) ? infoType[_sortType] : 5;
    thumbnail->SetIconData(index, itemData->GetUserFarmItem(), info, false);
    return Make<DisplayItemData>(itemData->GetKey(), thumbnail);
}

// The index is a position in the list as now sorted, so it is turned into the entry's key here,
// and that key is what the opener receives.
void OtModalSelectSozai::_OnTap(int index) {
    const auto entry = _list ? _list->GetSlotData(index) : nullptr;
    if (!entry || !CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    _Close(entry->GetKey());
}

// The detail view gets the entries in the list's current order, so the same index names the same
// item there. The copy is needed because that view takes the entries by their interface type.
void OtModalSelectSozai::_OnPress(int index) {
    if (index < 0 || !_list) return;
    std::vector<Ref<IItemDataData>> entries(_list->GetList().begin(), _list->GetList().end());
    Parts::UI::ModalItemDetail::CreateCommon(index, entries, ThumbMgr(), {}, false,
                                             _sceneArg ? _sceneArg->OnModalOrder : UISortOrder::ItemDetailOnModal);
}

// The base reports the pick to the argument's end action.
void OtModalSelectSozai::_Close(int assetId) { _SceneDelete(false, assetId); }

// ---- The result

void OtModalKakuseiResult::Create(const Ref<Parts::OtomoSub::RankupResult>& result,
                                  const Callback<void(bool)>& actionEnd) {
    // Both fields must be set before the scene is added: OnStart uses the result without a null
    // check, so the caller has to pass a real one.
    _rankupResult = result;
    _actionEnd = actionEnd;
    AddScene<OtModalKakuseiResult>();
}

// Compares the companion before and after the awakening. The portrait, the name and the stars come
// from the state after it; the state before it serves only for the old level limit.
Routine OtModalKakuseiResult::OnStart(Ref<SceneArgument>) {
    SetPushEnable(false);
    co_await GameManager::Ready();
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    co_await GetTextUnitData(FILE_OTOMOMENU);

    const auto after = _rankupResult->AfterOtomo();
    const auto before = _rankupResult->BeforeOtomo();
    SetActiveObject("otomo_info", true, CanvasName);
    SetTextMesh("TX_otomo_name", Platform::TextLayout::Literal(after->Name()), "otomo_info");
    SetThumnailImage(GetRawImageComponent("RIMG_otomo", Below("otomo_info")), after);
    // The panel for a new name is filled only when the name changed; otherwise it stays hidden
    // with its old text.
    SetActiveObject("otomo_name_change", _rankupResult->IsNewName, CanvasName);
    if (_rankupResult->IsNewName)
        SetTextMesh("TX_otomo_name", Platform::TextLayout::Literal(after->Name()), "otomo_name_change");
    // Exactly one of the two ribbons is active, chosen by IsUltraRankup.
    SetActiveObject("ribbon_tyoukakusei", _rankupResult->IsUltraRankup, "windowTitle");
    SetActiveObject("ribbon_success", !_rankupResult->IsUltraRankup, "windowTitle");
    if (const auto animator = GetAnimetorComponent("ribbon_success", Below("windowTitle")))
        animator->SetTrigger(_rankupResult->IsUltraRankup ? "triggerShow" : "triggerHide");
    // Going on is offered only when the result says a further awakening can follow.
    SetActiveObject("BTN_GoOn", _rankupResult->IsNextRankup, CanvasName);
    // Without master data the base rank counts as 0, while the reached rank is still passed on.
    if (const auto stars = GetPart<Parts::OtomoStar>("otomo_star", Below("otomo_info")))
        stars->setStar(after->MItem ? after->MItem->baseRank : 0, after->rank);
    SetActiveObject("otomo_star", true, "otomo_info");
    SetTextMesh("TX_num_before", before->LvMax(), "maxLv");
    SetTextMesh("TX_num_after", after->LvMax(), "maxLv");
    SetTextMesh("TX_maxLv", ReplaceTextNum(GetGameText(OTOMOMENU_KAKUSEI_MAXLV), after->MaxRankLvMax()), "maxLv");
    ShowFeatures(*this, {_rankupResult->IsNewCharacter, _rankupResult->NewCharacters, _rankupResult->IsNewSkill,
                         _rankupResult->NewSkill, _rankupResult->IsNewSpecial, _rankupResult->NewSpecial});
    // The frame around the lists goes away when none of the three kinds is new, as it would
    // otherwise stand empty.
    SetActiveObject("items", _rankupResult->IsNewCharacter || _rankupResult->IsNewSkill || _rankupResult->IsNewSpecial,
                    CanvasName);

    // Both buttons lead to _End and differ only in the bound value: true to go on, false for OK.
    SetPushButon("BTN_GoOn", Bind(this, &OtModalKakuseiResult::_End), true, CanvasName);
    SetPushButon("BTN_OK", Bind(this, &OtModalKakuseiResult::_End), false, CanvasName);
    SetActiveObject(CanvasName, true);
    SetPushEnable(true);
    GameManager::PlaySE(MrlSE::se0013, 1);
    if (const auto sound = MrlSoundManager::Instance()) sound->SetBGMVolumeAndReturn(0.2f, 2.4f, 1);
}

// The end action runs while this scene still exists, and the scene is deleted last.
void OtModalKakuseiResult::_End(bool isGoOn) {
    if (!CheckPushEnable()) return;
    _actionEnd.CallIfSet(isGoOn);
    GameManager::PlaySE_OK();
    GameManager::SceneDelete(SceneName);
}

// ---- What an awakening brings

void OtModalKakuseiInfo::Create(const Ref<Parts::OtomoSub::RankupMaterialsResult>& result, int type,
                                const Callback<>& actionEnd) {
    // The type travels as a plain number and OnStart turns it back into a DisplayType: 0 for
    // ability, 1 for skill, 2 for special.
    _rankupResult = result;
    _diplayType = type;
    _actionEnd = actionEnd;
    AddScene<OtModalKakuseiInfo>();
}

Routine OtModalKakuseiInfo::OnStart(Ref<SceneArgument>) {
    SetPushEnable(false);
    co_await GameManager::Ready();
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    const auto type = static_cast<DisplayType>(_diplayType);
    NewFeatures features;
    // At most one of the three flags is true, so ShowFeatures hides the other two sections
    // although their contents are filled in. A type of 1 shows just the skill, and a number
    // outside the enum would show no section.
    features.isCharacter = type == DisplayType::ability;
    features.characters = _rankupResult->NewCharacters;
    features.isSkill = type == DisplayType::skill;
    features.skill = _rankupResult->NewSkill;
    features.isSpecial = type == DisplayType::special;
    features.special = _rankupResult->NewSpecial;
    ShowFeatures(*this, features);
    // Unlike in the result dialog, the frame is always on, since the opener has already picked
    // what to look at.
    SetActiveObject("items", true, CanvasName);
    SetPushButon("BTN_OK", Bind(this, [this] {
                     if (!CheckPushEnable()) return;
                     _actionEnd.CallIfSet();
                     GameManager::PlaySE_OK();
                     GameManager::SceneDelete(SceneName);
                 }));
    SetActiveObject(CanvasName, true);
    SetPushEnable(true);
}

}  // namespace MrlApp::Scenes::Otomo
