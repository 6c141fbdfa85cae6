/*
 * Builds a list of help titles that fold open to their entries, and opens a detail page for the
 * entry chosen. OnStart awaits the texts and templates, CreateHelp makes the rows and the glossary
 * list, and initDlgDesplay wires the buttons and picks the first tab. The history is shared by
 * exchange: a page gets a copy and returns its extended one through EndFunc_OnModalClose. That
 * method either shows the list again or, when a start entry was asked for, closes it through
 * EndFunc_ThisModalClose.
 */
#include "help/HelpModalList.h"

#include "common/Localize.h"
#include "common/device/JsBegin.h"
#include "data/TextLabel.h"
#include "data/master/GameMasterData.h"
#include "data/master/HelpContent.h"
#include "help/HelpModaDetail.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "ui/LoadTemplate.h"

namespace MrlApp::Scenes::Global {

REGISTER_COMPONENT(HelpModalList);

namespace {

// The numbers of the editions that run on a phone, or as our own.
constexpr int PlatformOwn = 0, PlatformIOS = 9, PlatformAndroid = 10;
constexpr int DataLinkTitle = 18;

}  // namespace

void HelpModalList::Create(HelpId startId, const Callback<>& action, int sortOrder) {
    const auto argument = Make<HelpArgument>();
    argument->StartId = ToInt(startId);
    argument->ActionEnd = action;
    argument->SortOrder = sortOrder;
    AddScene<HelpModalList>(argument);
}

// True means that the title is to be hidden. Title 18 stays visible on platforms 0, 9 and 10 and
// is hidden on another, such as 3; other titles are never hidden by this test.
bool HelpModalList::IsDataLink_NG(int tabId) {
    const int platform = JsBegin::GetPlatformNo();
    return tabId == DataLinkTitle && platform != PlatformOwn && platform != PlatformIOS && platform != PlatformAndroid;
}

// Stricter than IsDataLink_NG: platform 0 doesn't pass here, so this one entry is shown on 9 and
// 10 alone.
bool HelpModalList::IsMobileSpec_NG(int helpId) {
    const int platform = JsBegin::GetPlatformNo();
    return helpId == ToInt(HelpId::Game_Environment) && platform != PlatformIOS && platform != PlatformAndroid;
}

// A new title starts whenever the title id differs from the one before, so the ids 1, 1, 2, 1 give
// three titles, not two. Type and name come from the first item of a run. Null items are skipped
// without ending a run.
std::vector<Ref<HelpModalList::HelpTitleData>> HelpModalList::LoadHelpData() {
    std::vector<Ref<HelpTitleData>> titles;
    for (const auto& item : GameManager::MasterData->HelpContents->Items) {
        if (!item) continue;
        if (titles.empty() || titles.back()->title_id != item->title_id) {
            const auto title = titles.emplace_back(Make<HelpTitleData>());
            title->type_id = item->type_id;
            title->title_id = item->title_id;
            title->title_name = item->title_name;
        }
        const auto entry = Make<HelpMainData>();
        entry->help_id = item->help_id;
        entry->help_name = item->help_name;
        entry->image = item->image;
        entry->text = item->help_text;
        titles.back()->helpData.push_back(entry);
    }
    return titles;
}

void HelpModalList::AddHistory(History& list, const Ref<HelpMainData>& entry) {
    // With ten entries held, the count falls to 9 and returns to 10, so the newest is at index 9.
    if (CountOf(list) >= HistroyLimit) list.erase(list.begin());
    list.push_back(entry);
}

Routine HelpModalList::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    co_await GetTextUnitData(TextLabel::FILE_HELP, Scd);
    _argument = args.As<HelpArgument>();
    if (!_argument) co_return;
    SetModalSceneData(SceneName, CanvasName, _argument->SortOrder);
    _canvas = Require(CanvasName);
    GameManager::SetBackTransBG(true, _argument->SortOrder - 1);

    Ref<Template> titlePrefab, entryPrefab;
    // The lambdas may capture these locals by reference because the routine waits for each load,
    // which keeps them alive in its frame.
    co_await Parts::LoadTemplate(PrefabBundle, TitlePrefab, [&](Ref<Template> loaded) { titlePrefab = loaded; });
    co_await Parts::LoadTemplate(PrefabBundle, EntryPrefab, [&](Ref<Template> loaded) { entryPrefab = loaded; });
    const bool isTop = CreateHelp(titlePrefab, entryPrefab);
    initDlgDesplay(isTop);
}

// Returns whether the list itself should be visible: false once a page has been opened for the
// start entry.
bool HelpModalList::CreateHelp(const Ref<Template>& titlePrefab, const Ref<Template>& entryPrefab) {
    const auto container = Require("items/details");
    for (const auto& titleData : LoadHelpData()) {
        const auto title = helpItems.emplace_back(Make<HelpTitleObject>());
        title->titleData = titleData;
        title->isNGHelp = IsDataLink_NG(titleData->title_id);
        title->obj_bar = titlePrefab->Instantiate(container);
        title->obj_bar->SetLocalScale(1);
        title->obj_bar->SetActive(!title->isNGHelp);
        title->obj_bar->Require<Button>("BTN_M")->onClick.Add(
            this, Bind(this, [this, title] { BtnFuncPushHelpTitle(title); }));
        title->tx_title = title->obj_bar->Require<Text>("BTN_M/TX_name");
        title->tx_title->SetPlainText(titleData->title_name);
        title->obj_list = title->obj_bar->Require("open_S");
        title->obj_u_mark = title->obj_bar->Require("IMG_triangle");
        title->obj_d_mark = title->obj_bar->Require("IMG_triangle2");
        title->obj_u_mark->SetActive(true);
        title->obj_d_mark->SetActive(false);
        for (const auto& entry : titleData->helpData) {
            const auto item = title->s_list.emplace_back(Make<HelpMainObject>());
            item->isNGHelp = IsMobileSpec_NG(entry->help_id);
            // Entries hang under their title's bar, so hiding the bar on a tab change hides them
            // too, without touching their own state.
            item->obj_bar = entryPrefab->Instantiate(title->obj_bar);
            item->obj_bar->SetLocalScale(1);
            item->obj_bar->SetActive(false);
            item->tx_title = item->obj_bar->Require<Text>("TX_name");
            item->tx_title->SetPlainText(entry->help_name);
            item->obj_bar->GetComponent<Button>()->onClick.Add(this,
                                                               Bind(this, [this, entry] { BtnFuncCallHelp(entry); }));
        }
    }
    // Must be filled before a page is created, since the page takes a copy. It draws on the title
    // data rather than the rows, so hidden titles and entries can still be link targets.
    LinkWordList.clear();
    for (const auto& title : helpItems)
        if (title->titleData->type_id == TabId_Scd)
            std::ranges::copy(title->titleData->helpData, std::back_inserter(LinkWordList));

    // Without a start id the list shows itself. An id that matches no entry also ends in true
    // below, so the user gets the list instead of nothing.
    if (_argument->StartId < 1) return true;
    bool isShown = false;
    for (const auto& title : helpItems) {
        for (const auto& entry : title->titleData->helpData) {
            if (entry->help_id != _argument->StartId) continue;
            AddHistory(history, entry);
            HelpModaDetail::Create(history, LinkWordList, Bind(this, &HelpModalList::EndFunc_OnModalClose),
                                   GetNextSortOrder());
            isShown = true;
        }
    }
    return !isShown;
}

// Needs the rows from CreateHelp, because ChangeTab walks helpItems to show those of the first
// tab.
void HelpModalList::initDlgDesplay(bool isTop) {
    SetTextMesh("TX_name", Localize("すべて開く"), "BTN_AllOpen");
    SetTextMesh("TX_name", Localize("すべて閉じる"), "BTN_AllClose");
    SetPushButon("BTN_Close", Bind(this, &HelpModalList::BtnFuncClose));
    SetPushButon("BTN_AllOpen", Bind(this, &HelpModalList::BtnFuncTabOpen));
    SetPushButon("BTN_AllClose", Bind(this, &HelpModalList::BtnFuncTabClose));
    for (const char* side : {"tab_on", "tab_off"}) {
        const auto tabs = Require(std::string("contents/") + side);
        tabs->Require<Text>("tab01/TXM_text")->SetText(Localize("ヘルプ"));
        tabs->Require<Text>("tab02/TXM_text")->SetText(Localize("用語"));
    }
    SetPushButon("BTN_tab1", Bind(this, [this] { ChangeTab(TabId_Fst); }), "contents");
    SetPushButon("BTN_tab2", Bind(this, [this] { ChangeTab(TabId_Scd); }), "contents");
    SetActiveObject("BTN_AllOpen", true);
    SetActiveObject("BTN_AllClose", false);
    ChangeTab(TabId_Fst);
    SetPushEnable(isTop);
    _canvas->SetActive(isTop);
}

// Leaves isOpen alone, so a title opened on one tab is still open on return. The platform test is
// repeated here because activating the bar by type alone would bring a hidden title back.
void HelpModalList::ChangeTab(int id) {
    const auto tabs = Require("contents/tab_on");
    tabs->Require("tab01")->SetActive(id == TabId_Fst);
    tabs->Require("tab02")->SetActive(id != TabId_Fst);
    for (const auto& title : helpItems) {
        const bool isShown = title->titleData->type_id == id && !title->isNGHelp;
        title->obj_bar->SetActive(isShown);
    }
}

void HelpModalList::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_ThisModalClose();
}

void HelpModalList::BtnFuncTabOpen() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    HelpAllOpen(true);
    SetPushEnable(true);
}

void HelpModalList::BtnFuncTabClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    HelpAllOpen(false);
    SetPushEnable(true);
}

void HelpModalList::BtnFuncPushHelpTitle(const Ref<HelpTitleObject>& title) {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    if (!title->isNGHelp) {
        title->isOpen = !title->isOpen;
        HelpOpen(*title);
        // A title low in the list would open below the view's edge: its entries come up into view.
        if (title->isOpen) _RevealTitle(*title);
    }
    SetPushEnable(true);
}

// Reveals the last visible entry first and the title second, so the title has the last word when
// both don't fit. Searching from the end by active state passes over entries hidden on this
// platform.
void HelpModalList::_RevealTitle(const HelpTitleObject& title) {
    const auto scroll = Require<ScrollView>("items/mask");
    const auto last = std::ranges::find_if(title.s_list.rbegin(), title.s_list.rend(),
                                           [](const auto& item) { return item->obj_bar->IsActiveSelf(); });
    if (last != title.s_list.rend()) scroll->Reveal(*(*last)->obj_bar);
    scroll->Reveal(*title.obj_bar->Require("BTN_M"));
}

void HelpModalList::BtnFuncCallHelp(const Ref<HelpMainData>& entry) {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    AddHistory(history, entry);
    HelpModaDetail::Create(history, LinkWordList, Bind(this, &HelpModalList::EndFunc_OnModalClose), GetNextSortOrder());
    // Pushes are not enabled again here; EndFunc_OnModalClose does that when the page returns.
    _canvas->SetActive(false);
}

void HelpModalList::HelpAllOpen(bool flg) {
    SetActiveObject("BTN_AllClose", flg);
    SetActiveObject("BTN_AllOpen", !flg);
    // Covers the titles of both tabs, not just the one in view.
    for (const auto& title : helpItems) {
        if (title->isNGHelp) continue;
        title->isOpen = flg;
        HelpOpen(*title);
    }
}

void HelpModalList::HelpOpen(HelpTitleObject& title) {
    if (title.isNGHelp) return;
    for (const auto& item : title.s_list) item->obj_bar->SetActive(title.isOpen && !item->isNGHelp);
    title.obj_u_mark->SetActive(!title.isOpen);
    title.obj_d_mark->SetActive(title.isOpen);
}

// A list opened with a start id closes together with its page. Otherwise it takes over the
// returned history, including the links followed there, so the next page continues from it.
void HelpModalList::EndFunc_OnModalClose(const History& returned) {
    if (_argument->StartId >= 1) {
        EndFunc_ThisModalClose();
        return;
    }
    history = returned;
    SetPushEnable(true);
    _canvas->SetActive(true);
}

void HelpModalList::EndFunc_ThisModalClose() {
    // Both the close button and a closing page lead here; the flag lets the end callback and the
    // scene deletion run once.
    if (std::exchange(_isClosed, true)) return;
    _argument->ActionEnd.CallIfSet();
    RemoveGameText(TextLabel::FILE_HELP);
    GameManager::SetBackTransBG(false);
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Global
