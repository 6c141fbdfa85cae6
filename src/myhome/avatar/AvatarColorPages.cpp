/*
 * Runs the dress-up pages whose cells and toggles already exist in the layout. A tap on a toggle
 * or a cell becomes an Outfit::Piece and goes through _Wear, which changes the shared outfit, has
 * the content update the avatar and then redraws the page from the outfit. The toggles therefore
 * follow the outfit and hold no choice of their own. Derived pages decide through _MyCostume which
 * entry is recoloured. Clicks are added in OnPage and have to be taken off again in OffPage.
 */
#include "myhome/avatar/AvatarColorPages.h"

#include "common/Localize.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "myhome/Conf.h"
#include "platform/ui/Toggle.h"

namespace MrlApp::Scenes::MyHome {

namespace {

constexpr int FirstColor = 1;
constexpr int SkinColorCount = 3;
constexpr int EyeColorCount = 7;

}  // namespace

MyHomeAvatarColorPage::MyHomeAvatarColorPage(const Tab& content, Type type, AvatarPartsType part,
                                             const char* contentName, int colorCount)
    : MyHomeAvatarCategoryPage(content, type, part) {
    Content = content->Require(contentName);
    // Toggles are looked up by colour number, so the layout must have one for each number from 1
    // to colorCount.
    for (int colorNo = FirstColor; colorNo <= colorCount; ++colorNo)
        _toggles.push_back(Content->Require<Toggle>(fmt::format(Conf::AvatarContentColorTGNameFormat, colorNo)));
}

Routine MyHomeAvatarColorPage::OnPage() {
    _UpdateItems();
    int colorNo = FirstColor;
    // The colour travels as an int inside std::any. _OnToggle casts it back to int, and another
    // type here would make that cast throw.
    for (const auto& toggle : _toggles)
        ParentScene().ClickEvents()->AddClick(Conf::BtnLayer1, toggle, Bind(this, &MyHomeAvatarColorPage::_OnToggle),
                                              {}, colorNo++, Conf::SelectSound);
    co_await NextFrame();
}

void MyHomeAvatarColorPage::OffPage() {
    for (const auto& toggle : _toggles) ParentScene().ClickEvents()->RemoveClick(Conf::BtnLayer1, toggle);
}

void MyHomeAvatarColorPage::_UpdateItems() {
    int colorNo = FirstColor;
    // Set without notifying, so that a redraw does not come back as a change made by the player.
    for (const auto& toggle : _toggles) toggle->SetIsOnWithoutNotify(colorNo++ == _EquipColorNo());
}

// Colour 1 stands in when there is no costume or the outfit does not wear it, so one toggle is
// still picked.
int MyHomeAvatarColorPage::_EquipColorNo() const {
    const auto costume = _MyCostume();
    return costume ? GetOutfit().ColorOf(*costume).value_or(FirstColor) : FirstColor;
}

void MyHomeAvatarColorPage::_Wear(const Outfit::Piece& piece) {
    // The avatar is updated only for a real change of costume or colour. The redraw below runs in
    // either case, which puts the toggles right after a tap that changed nothing, as with a null
    // costume.
    if (piece.costume && GetOutfit().ColorOf(*piece.costume) != piece.colorNo) {
        GetOutfit().Replace(piece);
        ParentContent->UpdateAvatar();
    }
    _UpdateItems();
}

Routine MyHomeAvatarColorPage::_OnToggle(std::any colorNo) {
    co_await NextFrame();
    const int chosen = std::any_cast<int>(colorNo);
    if (chosen == _EquipColorNo()) co_return;
    const Ref<Costume> costume = _MyCostume();
    // A worn entry made in one colour only, as a hood is, keeps its look: the tap says so, where it changed nothing
    // and left no circle picked.
    if (costume && costume->MstCostume && !costume->MstCostume->GetColor(chosen)) {
        _UpdateItems();
        UI::UICommonMessage::Create(
            fmt::format(fmt::runtime(Localize("{}は色を変えられません。")), costume->MstCostume->name), {},
            UISortOrder::MessageOnModal);
        co_return;
    }
    _Wear({costume, chosen});
}

// ---- Body

MyHomeAvatarCategoryBodyPage::MyHomeAvatarCategoryBodyPage(const Tab& content)
    : MyHomeAvatarColorPage(content, Type::Body, AvatarPartsType::Body, Conf::AvatarContentSkinName, SkinColorCount) {}

Ref<Costume> MyHomeAvatarCategoryBodyPage::_MyCostume() const {
    // Takes the first body of the closet, whether or not the outfit wears it; the toggles only
    // choose its colour.
    const CostumeList bodies = MyCostumes();
    return bodies.empty() ? nullptr : bodies.front();
}

// ---- Eyes and hair

MyHomeAvatarCategoryEyePage::MyHomeAvatarCategoryEyePage(const Tab& content, Type type, AvatarPartsType part)
    : MyHomeAvatarColorPage(content, type, part, Conf::AvatarContentColorName, EyeColorCount) {}

Routine MyHomeAvatarCategoryEyePage::OnPage() {
    // Cells come first, since the base OnPage calls the virtual _UpdateItems, which draws them
    // too. This method is no coroutine itself, so the cells are set up at the call, before the
    // returned routine runs.
    _SetupItems();
    return MyHomeAvatarColorPage::OnPage();
}

// The layout decides how many cells there are. Entries beyond them are not offered.
void MyHomeAvatarCategoryEyePage::_SetupItems() {
    const CostumeList costumes = MyCostumes();
    // Cell names count from 1, and the list's own size gives the next one. With three costumes and
    // five cells, cells 4 and 5 are set up with a null costume and get no button event.
    while (const auto cell = Content->Find<MyHomeAvatarItemSlot>(
               fmt::format(Conf::AvatarContentEyeItemNameFormat, _costumeItems.size() + 1))) {
        const Ref<Costume> costume = _costumeItems.size() < costumes.size() ? costumes[_costumeItems.size()] : nullptr;
        cell->Setup(ParentContent, costume, GetOutfit().IsWorn(costume), _EquipColorNo());
        if (costume) cell->AddButtonEvent(Bind(this, &MyHomeAvatarCategoryEyePage::_OnCostumeItem));
        _costumeItems.push_back(cell);
    }
}

void MyHomeAvatarCategoryEyePage::OffPage() {
    // The list is emptied as well, so the next opening starts again at cell 1. Left filled, the
    // search would begin past the last cell.
    for (const Slot& cell : std::exchange(_costumeItems, {})) cell->RemoveButtonEvent();
    MyHomeAvatarColorPage::OffPage();
}

void MyHomeAvatarCategoryEyePage::_UpdateItems() {
    for (const Slot& cell : _costumeItems) {
        // Unworn cells take the worn colour too; that is how a tap on one carries the colour over.
        cell->Color = _EquipColorNo();
        cell->IsEquip = GetOutfit().IsWorn(cell->Costume);
        cell->DispUpdate();
    }
    MyHomeAvatarColorPage::_UpdateItems();
}

Ref<Costume> MyHomeAvatarCategoryEyePage::_MyCostume() const {
    const CostumeList worn = GetOutfit().Worn(PartsType);
    return worn.empty() ? nullptr : worn.front();
}

// Another entry takes over the worn colour; the worn one gives way to the default.
void MyHomeAvatarCategoryEyePage::_OnCostumeItem(Slot cell) {
    // With an entry worn in colour 3, a tap on another cell gives that cell's costume in colour 3.
    // A tap on the worn cell gives the default piece with its own colour.
    const Outfit::Piece piece =
        cell->IsEquip ? GetOutfit().GetDefaultCostume(PartsType) : Outfit::Piece{cell->Costume, cell->Color};
    // The default may have no cell in this layout. The tap is then ignored, so that the page does
    // not wear something it cannot show.
    if (std::ranges::any_of(_costumeItems, [&](const Slot& other) { return other->Shows(piece.costume); }))
        _Wear(piece);
}

// ---- Accessories

MyHomeAvatarCategoryAccessoryPage::MyHomeAvatarCategoryAccessoryPage(const Tab& content)
    : MyHomeAvatarCategoryPage(content, Type::Accessory, AvatarPartsType::All) {
    Content = content->Find(Conf::AvatarContentOtherName);
    if (TabOn) TabOn->SetActive(false);
    if (TabOff) TabOff->SetActive(false);
}

}  // namespace MrlApp::Scenes::MyHome
