/*
 * Shows the prizes of the given shops, one tab for each, with a second page for the notes. OnStart
 * fits the tabs to the number of shops and collects the headings and rows that the scene already
 * has; SetPrize then fills them, and runs again when another tab is chosen. Missing tabs and rows
 * are cloned from the first one, and surplus ones are hidden and kept. TabList and ShopList share
 * their indexes, though TabList can be longer.
 */
#include "shops/alchemy/ModalRenkinUIDetail.h"

#include "common/GameExtention.h"
#include "common/Localize.h"
#include "core//sound/MrlSound.h"
#include "data/GameText.h"
#include "data/rules/Utility.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "texts/Alchemy.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Renkin {

using namespace Parts::Alchemy;
using Global::MrlSE;

REGISTER_COMPONENT(RenkinRarityLabel);
REGISTER_COMPONENT(RenkinDetailItem);
REGISTER_COMPONENT(ModalRenkinUIDetail);

namespace {

// The width that all tabs share. At TabWidth each, six tabs fill it without scaling.
constexpr float RowWidth = 1260;
constexpr float TabWidth = 210;
// In the order of ShopType, whose first value is 1; SetData relies on this to pick the icon.
constexpr std::array IconNames{"IMG_icon_ravedaravo", "IMG_icon_piyometal", "IMG_icon_RP", "IMG_icon_item"};

void ShowIf(const Handle<SceneObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

void ShowChild(const Handle<SceneObject>& parent, std::string_view name, bool isShown) {
    if (parent) ShowIf(parent->Find(name), isShown);
}

}  // namespace

// ---- A tab

RenkinTab::RenkinTab(Handle<SceneObject> on, Handle<SceneObject> off)
    : _TabOn(std::move(on)), _TabOff(std::move(off)) {}

// Shows exactly one of the two forms, to mark the tab as selected or not.
void RenkinTab::SetOn(bool isActive) {
    ShowIf(_TabOn, isActive);
    ShowIf(_TabOff, !isActive);
}

// Acts on both forms at once, unlike SetOn. OnStart uses it with false to take away tabs that have
// no shop.
void RenkinTab::SetActive(bool isActive) {
    ShowIf(_TabOn, isActive);
    ShowIf(_TabOff, isActive);
}

void RenkinTab::SetData(ShopType priceType, const std::string& name) {
    // Jewel (1) gives index 0 and Item (4) gives 3. A type of 0 gives -1, which matches no icon,
    // so all are hidden.
    const int shown = static_cast<int>(priceType) - 1;
    // Both forms get the same name and icon, so switching between them later needs no new data.
    for (const auto& form : {_TabOn, _TabOff}) {
        if (!form) continue;
        if (const auto text = form->Find<Text>("TX_tab")) text->SetText(name);
        for (int i = 0; i < CountOf(IconNames); ++i) ShowChild(form, IconNames[i], i == shown);
    }
}

// ---- A heading

void RenkinRarityLabel::Initialize() { _TX_ratio = Find<Text>("ratio/TX_num"); }

void RenkinRarityLabel::SetRate(const std::string& ratio) {
    if (_TX_ratio) _TX_ratio->SetText(ratio + "%");
}

// ---- A prize row

void RenkinDetailItem::Initialize() {
    _RIMG_banner = Find<RawImage>("RIMG_item");
    _TX_text = Find<Text>("TX_text");
    _TX_name = Find<Text>("TX_name");
    _TX_message = Find<Text>("TX_message");
    _ratio = Owner()->Find("ratio");
    _TX_ratio = Find<Text>("ratio/TX_num");
    _TX_ratio_label = Find<Text>("ratio/TX_ratio");
    _IMG_new = Owner()->Find("IMG_new");
}

std::string RenkinDetailItem::NameText(const Prize& prize, const std::string& name) {
    // For these two types Value is an amount, so it goes into the name: 50 gives the name followed
    // by "x50" for Stone, and "50" followed by the name for Deny.
    if (prize.Type == DataType::Stone) return fmt::format("{}x{}", name, prize.Value);
    if (prize.Type == DataType::Deny) return fmt::format("{}{}", prize.Value, name);
    return name;
}

void RenkinDetailItem::SetData(const Ref<ThumbnailManager>& thubMgr, const std::string& path, const std::string& name,
                               const std::string& txt, const std::string& message, const Prize& prize, bool isStone) {
    if (_TX_text) _TX_text->SetText(txt);
    if (_TX_name) _TX_name->SetText(NameText(prize, name));
    if (_TX_message) _TX_message->SetText(message);
    // Rows are reused between shops, so a ratio hidden for an earlier prize has to be shown again
    // first.
    ShowIf(_ratio, true);
    // Stock comes before the rate: with 3 of 10 left the row shows "3/10", even in a jewel shop.
    // Without a stock limit a jewel shop shows the rate, and other shops show no ratio.
    if (prize.MaxPrizeStock >= 1) {
        if (_TX_ratio) _TX_ratio->SetText(fmt::format("{}/{}", prize.RemainPrizeStock, prize.MaxPrizeStock));
        if (_TX_ratio_label) _TX_ratio_label->SetText(Localize("残り"));
    } else if (isStone) {
        if (_TX_ratio) _TX_ratio->SetText(Format::Float(prize.Rate) + "%");
        if (_TX_ratio_label) _TX_ratio_label->SetText(Localize("提供割合"));
    } else {
        ShowIf(_ratio, false);
    }
    if (_RIMG_banner && thubMgr) thubMgr->LoadImage(_RIMG_banner, path);
    ShowIf(_IMG_new, prize.IsNewComer);
    // Kept so that SetPrize can sort the rows under their headings afterwards.
    _Rarity = prize.Rarity;
}

// ---- The dialog

void ModalRenkinUIDetail::Create(const Ref<ThumbnailManager>& thumbMgr, const SceneArgument::Handler& callback,
                                 int sortOrder, const std::vector<Ref<Shop>>& shops, int defaultRenkinId) {
    AddScene<ModalRenkinUIDetail>(
        Make<ModalRenkinDetailArgument>(thumbMgr, sortOrder, shops, defaultRenkinId, callback));
}

Routine ModalRenkinUIDetail::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalRenkinDetailArgument>();
    if (!_sceneArg) co_return;
    ShopList = _sceneArg->Shops;
    // The id is used as an index into the shops. With three shops, 5 becomes 2 and -1 becomes 0.
    // The empty list is handled apart, since its upper bound would be -1.
    CurrentTab = ShopList.empty() ? 0 : Clamp(_sceneArg->DefaultRenkinId, 0, CountOf(ShopList) - 1);
    const auto canvas = SetUICanvas(CanvasName, _sceneArg->SortOrder);
    _window = canvas->Require("Window");
    _page1 = _window->Require("contents_Category01");
    _page2 = _window->Require("contents_Category02");
    _list = _page1->Require("items/mask/details");
    _window->Require<Button>("WindowTitle/BTN_Close")
        ->onClick.Add(this, Bind(this, &ModalRenkinUIDetail::_ActionClose));
    _window->Require<Toggle>("Category/TG_Category01")
        ->onValueChanged.Add(this, Bind(this, &ModalRenkinUIDetail::_CategoryChange));

    const auto addTab = [this](Handle<SceneObject> on, Handle<SceneObject> off, int index) {
        const auto tab = TabList.emplace_back(Make<RenkinTab>(on, off));
        tab->SetOn(index == CurrentTab);
        // Only the off form gets a listener, as the selected tab shows its on form. The index is
        // captured by value because the press comes long after this call has returned.
        off->GetOrAddComponent<Button>()->onClick.Add(this, Bind(this, [this, index] { _SelectTab(index); }));
    };
    // The scene's names count from 01 and the tab indexes from 0.
    for (int k = 1; k <= TemplateTabs; ++k) {
        addTab(_page1->Require(fmt::format("contents/tab_on/tab{:02}", k)),
               _page1->Require(fmt::format("contents/tab_off/tab{:02}", k)), k - 1);
    }
    const int n = CountOf(ShopList);
    if (n > TemplateTabs) {
        // Copies of the handles are taken before the loop, because addTab appends to TabList and
        // that can move its elements.
        const auto firstOn = TabList.front()->OnObject();
        const auto firstOff = TabList.front()->OffObject();
        for (int i = TemplateTabs; i < n; ++i) {
            const auto on = firstOn->Clone(firstOn->Parent());
            const auto off = firstOff->Clone(firstOff->Parent());
            // A copy of the first carries its listeners' objects only; the button is bound anew.
            off->GetComponent<Button>()->onClick.Clear();
            addTab(on, off, i);
        }
        // Read before the loop below, which moves and scales the first tab too; all other
        // positions are worked out from these.
        const float xOff = firstOff->LocalPosition().x;
        const float xOn = firstOn->LocalPosition().x;
        // Nine shops give a spacing of 140 and a scale of 1260 / 1890, about 0.67. A tab of 210
        // then becomes 140 wide, so the tabs meet without gaps or overlap.
        const float spacing = RowWidth / n;
        const float scale = RowWidth / (n * TabWidth);
        const Vec3 kept = firstOff->LocalScale();
        for (int k = 0; k < n; ++k) {
            const auto& tab = TabList[k];
            // The correction is zero at full scale and grows as the tabs shrink. At a scale of 2/3
            // it is about 0.67 here, and 21 - 14 = 7 for the on form.
            GameExtention::SetLocalPositionXY(tab->OffObject(), xOff + spacing * k + 2 - 2 * scale,
                                              tab->OffObject()->LocalPosition().y);
            GameExtention::SetLocalPositionXY(tab->OnObject(), xOn + spacing * k + 21 - 21 * scale,
                                              tab->OnObject()->LocalPosition().y);
            // Only the width shrinks; height and depth keep the scale of the first tab.
            tab->OffObject()->SetLocalScale({scale, kept.y, kept.z});
            tab->OnObject()->SetLocalScale({scale, kept.y, kept.z});
        }
    }
    // The scene's own tabs can outnumber the shops, and those left over lose both forms.
    for (int i = 0; i < CountOf(TabList); ++i) {
        if (i < n) {
            TabList[i]->SetData(ShopList[i]->Type, ShopList[i]->Name);
        } else {
            TabList[i]->SetActive(false);
        }
    }

    // Normal has no heading here, so SetPrize passes over a group of that rarity.
    static constexpr std::array<std::pair<Rarity, const char*>, 3> Headings{
        {{Rarity::Platinum, "renkin_midashi_platinum"},
         {Rarity::Gold, "renkin_midashi_gold"},
         {Rarity::Silver, "renkin_midashi_silver"}}};
    for (const auto& [rarity, name] : Headings) {
        const auto label = _list->Require(name)->GetOrAddComponent<RenkinRarityLabel>();
        label->Initialize();
        RarityLabelList[rarity] = label;
    }
    // The three rows that come with the scene. SetPrize clones the first of them when a shop has
    // more prizes.
    for (const auto* name : {"renkin_prize_detail", "renkin_prize_detail (1)", "renkin_prize_detail (2)"})
        PrizeList.push_back(_list->Require(name)->GetOrAddComponent<RenkinDetailItem>());

    if (!ShopList.empty()) SetPrize(ShopList.at(CurrentTab));
    if (const auto notes = _page2->Find<Text>("mask/TX_text"))
        notes->SetText(
            Utility::GetText(GameManager::GameText->GetTextList(TextLabel::FILE_ALCHEMY), TextLabel::ALCHEMY_NOTES));
    canvas->SetActive(true);
}

void ModalRenkinUIDetail::SetPrize(const Ref<Shop>& shop) {
    // All headings go off first, and the last loop turns on those that this shop needs.
    for (const auto& [rarity, label] : RarityLabelList) label->Owner()->SetActive(false);
    std::vector<Rarity> present;
    int k = 0;
    for (const auto& prize : shop->Prizes) {
        if (std::find(present.begin(), present.end(), prize->Rarity) == present.end()) present.push_back(prize->Rarity);
        if (k >= CountOf(PrizeList)) {
            const auto first = PrizeList.front()->Owner();
            // The first row may already hold a prize when it is copied; SetData then overwrites
            // the copy. Five prizes with three rows add two clones, which stay for later shops.
            PrizeList.push_back(first->Clone(first->Parent())->GetComponent<RenkinDetailItem>());
        }
        const auto data = Utility::GetUtilityItemData(prize->Type, prize->Value, 1);
        // The prize's own description wins, and the item's general one fills in when it is empty.
        // Name and picture come from the item data in both cases.
        const std::string text = Utility::ReplaceText(prize->Desc.empty() ? data->Desc : prize->Desc);
        const auto& row = PrizeList[k];
        row->Owner()->SetActive(true);
        // Done on each fill, because a fresh clone must find its own texts and pictures before
        // SetData writes to them.
        row->Initialize();
        // The limit text appears from a maximum of 1: holding 12 of 99 fills in "12/99". Otherwise
        // the text is set empty, which also clears what an earlier shop left in the row.
        const std::string message = prize->MaxQuantity >= 1
                                        ? Format::Fill(Localize("所持数制限のあるアイテムです({0}/{1})"),
                                                       prize->CurQuantity, prize->MaxQuantity)
                                        : std::string{};
        // The last argument depends on the kind of shop and not on the prize, so rates appear in
        // jewel shops alone.
        row->SetData(_sceneArg->ThumbMgr, data->Thumbnail, data->Name, text, message, *prize,
                     shop->Type == ShopType::Jewel);
        ++k;
    }
    // Hides rows that a shop with more prizes has left behind.
    for (int i = k; i < CountOf(PrizeList); ++i) PrizeList[i]->Owner()->SetActive(false);

    // Each group in the server's order: its heading, then its rows.
    int index = 0;
    for (const auto& group : shop->Rarities) {
        const auto label = RarityLabelList.Find(group->Rarity);
        // A group without a heading object or without prizes is skipped before it uses up an
        // index.
        if (!label || std::find(present.begin(), present.end(), group->Rarity) == present.end()) continue;
        (*label)->SetRate(Format::Float(group->Rate));
        (*label)->Owner()->SetActive(true);
        (*label)->Owner()->SetSiblingIndex(index++);
        // One index runs through headings and rows: a group of one prize, then a group of two,
        // gives heading 0, row 1, heading 2, rows 3 and 4. Rows keep the order of the prizes
        // within a group, and stopping at k leaves out the hidden ones.
        for (int i = 0; i < k; ++i) {
            if (PrizeList[i]->Rarity() == group->Rarity) PrizeList[i]->Owner()->SetSiblingIndex(index++);
        }
    }
}

void ModalRenkinUIDetail::_SelectTab(int index) {
    if (_isClosed || index == CurrentTab) return;
    GameManager::PlaySE(MrlSE::se0001);
    // The old tab must be switched off before CurrentTab changes, since the index is the only
    // record of which one it was.
    TabList.at(CurrentTab)->SetOn(false);
    CurrentTab = index;
    TabList.at(CurrentTab)->SetOn(true);
    // TabList can hold more tabs than there are shops, so the index is checked before the shop is
    // read.
    if (index < CountOf(ShopList)) SetPrize(ShopList[index]);
}

// Runs when the first category's toggle goes on and when it goes off, so this one listener keeps
// the two pages opposite.
void ModalRenkinUIDetail::_CategoryChange(bool isActive) {
    GameManager::PlaySE(MrlSE::se0001);
    _page1->SetActive(isActive);
    _page2->SetActive(!isActive);
}

void ModalRenkinUIDetail::_ActionClose() {
    // The flag is set in the same step as the test and before the callback, so a second press, or
    // a callback that leads back here, returns at once.
    if (std::exchange(_isClosed, true)) return;
    GameManager::PlaySE(MrlSE::se0002);
    _sceneArg->CloseCallback.CallIfSet(nullptr);
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Renkin
