/*
 * Shows an event's rewards on up to four tabs, for points or for rank, of the player or of the
 * guild. Create packs the event, its state and the close handler into the argument; OnStart then
 * loads two row templates, wires the tabs and opens the page of the first reward.
 * _UpdateRewardPage makes each change of page: it lights the tab, disposes of the old cells and
 * builds rows whose cells open the item details. The close button merely hides the dialog, so
 * SetActive can bring it back, UpdateData can refresh it, and SceneDelete removes it.
 */
#include "quests/events/ModalEventReward.h"

#include "common/GameExtention.h"
#include "core/sound/MrlSound.h"
#include "data/master/PrizePackage.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "items/dialogs/ModalItemDetail.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "quests/ModalReward.h"
#include "quests/events/ModalEventSituation.h"
#include "texts/Event.h"
#include "ui/LoadTemplate.h"

namespace MrlApp::Scenes::Quest {

REGISTER_COMPONENT(ModalEventReward);

namespace {

struct TabOf {
    const char* name;
    ModalEventReward::RewardType type;
};

// The number behind the type ties the parts together: it indexes typeIndexes, keys _dicRewardObj
// and is what _UpdateRewardPage takes. A name paired with the wrong type would open another tab's
// page.
constexpr std::array Tabs{
    TabOf{"tab01", ModalEventReward::RewardType::MyPoint}, TabOf{"tab02", ModalEventReward::RewardType::GuildPoint},
    TabOf{"tab03", ModalEventReward::RewardType::MyRank}, TabOf{"tab04", ModalEventReward::RewardType::GuildRank}};

void SetText(const Handle<SceneObject>& parent, std::string_view name, const std::string& text) {
    if (const auto label = parent ? parent->Find<Text>(name) : nullptr) label->SetText(text);
}

void Show(const Handle<SceneObject>& parent, std::string_view name, bool isActive) {
    if (const auto object = parent ? parent->Find(name) : nullptr) object->SetActive(isActive);
}

std::string WithNumber(const std::string& format, int number) {
    return Strings::Replace(format, "#num#", std::to_string(number));
}

}  // namespace

// Takes two fields from the situation dialog's argument; Create sets the state, thumbnails, texts
// and handlers afterwards.
ModalEventRewardArgument::ModalEventRewardArgument(const ModalEventSituationArgument& situation)
    : MData(situation.MData), EData(situation.EData) {}

void ModalEventReward::Create(const ModalEventSituationArgument& argSituation, const Ref<EventStateData>& esData,
                              const Ref<ThumbnailManager>& thumbMgr, const Ref<TextList>& textList, int sortOrder,
                              const SceneArgument::Handler& actionBegin, const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<ModalEventRewardArgument>(argSituation);
    argument->SetEsData(esData);
    argument->ThumgMgr = thumbMgr;
    argument->TextList = textList;
    argument->SortOrder = sortOrder;
    // SetActive(false) calls this handler, so it runs when the dialog is hidden and can run more
    // than once while the scene lives.
    argument->ActionClose = actionEnd;
    argument->CallbackBegin = actionBegin;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument, false, true);
}

// Gives null while the scene is not loaded, or when no root of that name carries the component, so
// callers have to test the result.
Handle<ModalEventReward> ModalEventReward::GetConponent() {
    const auto scene = GameManager::GetScene(SceneName);
    if (!scene) return nullptr;
    for (const auto& root : scene->Roots()) {
        if (root->name == SceneName)
            if (const auto dialog = root->GetComponent<ModalEventReward>()) return dialog;
    }
    return nullptr;
}

void ModalEventReward::SceneDelete() { GameManager::SceneDelete(SceneName); }

bool ModalEventReward::IsPointPage(int rewardType) {
    return rewardType == ToInt(RewardType::MyPoint) || rewardType == ToInt(RewardType::GuildPoint);
}

std::pair<std::string, std::string> ModalEventReward::RankTexts(const Master::Event::RewardData& data,
                                                                const std::string& formatRank,
                                                                const std::string& formatRankAfter) {
    // A second value below the first marks an open end: 101 with 0 gives one text in the after
    // format. 1 with 1 gives a single rank, and 2 with 10 gives both ends. The empty second text
    // tells _AddEventRewardItem to hide the arrow.
    if (data.valueSecondary < data.value) return {WithNumber(formatRankAfter, data.value), {}};
    if (data.value == data.valueSecondary) return {WithNumber(formatRank, data.value), {}};
    return {WithNumber(formatRank, data.value), WithNumber(formatRank, data.valueSecondary)};
}

Routine ModalEventReward::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalEventRewardArgument>();
    if (!_sceneArg) co_return;
    // Both templates are loaded before the first page is built, because _AddEventRewardItem leaves
    // out a row whose template is missing.
    co_await Parts::LoadTemplate(TemplateBundleName, PointTemplateName,
                                 [this](Ref<Template> loaded) { _pointTemplate = loaded; });
    co_await Parts::LoadTemplate(TemplateBundleName, RankTemplateName,
                                 [this](Ref<Template> loaded) { _rankTemplate = loaded; });
    _formatRank = Utility::GetText(_sceneArg->TextList, TextLabel::EVENT_REWARD_RANK);
    _formatRankAF = Utility::GetText(_sceneArg->TextList, TextLabel::EVENT_REWARD_AFTER_RANK);
    const auto canvas = SetUICanvas(CanvasName, _sceneArg->SortOrder);

    const auto& rewards = _sceneArg->MData->Rewards;
    // An event without rewards falls back to type 0, as there is no first reward to read.
    const int firstType = rewards.empty() ? 0 : ToInt(rewards.front()->type);
    _SetupCloseBtn();
    _SetupReward();
    canvas->SetActive(true);
    // Has to follow _SetupReward, which collects the tabs to light and clears the current type.
    _UpdateRewardPage(firstType);
}

void ModalEventReward::_SetupCloseBtn() {
    if (const auto close = Owner()->Find<Button>("BTN_Close"))
        close->onClick.Add(this, Bind(this, [this] {
                               GameManager::PlaySE_Cansel();
                               // The scene and its templates stay loaded, so showing the dialog
                               // again does not need OnStart.
                               SetActive(false);
                           }));
}

void ModalEventReward::_SetupReward() {
    // A second run would add a second click handler to the tabs.
    if (_dicRewardObj) return;
    _dicRewardObj.emplace();
    const auto tabs = Owner()->Find("tab");
    for (const TabOf& tab : Tabs) {
        if (const auto object = tabs ? tabs->Find(tab.name) : nullptr) _SetEventRewardTab(object, tab.type);
    }
    // -1 is no tab's type, so the first call of _UpdateRewardPage is not taken for a repeat.
    _rewardType = -1;
    _dicRewardItems.clear();
}

void ModalEventReward::_SetEventRewardTab(const Handle<SceneObject>& tab, RewardType type) {
    const auto& indexes = _sceneArg->MData->typeIndexes;
    const int at = ToInt(type);
    // A type past the end of the list, or with a negative entry, hides its tab. The length is
    // tested first, since the list may be shorter than the types.
    const bool has = at < CountOf(indexes) && indexes.at(at) >= 0;
    tab->SetActive(has);
    if (const auto button = tab->GetComponent<Button>()) {
        button->onClick.Add(tab, Bind(this, [this, at] {
                                _UpdateRewardPage(at);
                                GameManager::PlaySE(MrlSE::se0001);
                            }));
    }
    (*_dicRewardObj)[at] = tab->Find("tab_on");
}

// Showing adds the dialog to the shared list only if it is absent, and hiding removes it if
// present, so repeated calls leave no duplicates. UpdateOrders comes last, after both the list and
// the canvas have changed.
void ModalEventReward::SetActive(bool isActive) {
    auto& modals = Modals();
    const Handle<SceneModal> self = this;
    const auto listed = std::ranges::find(modals, self);
    if (!isActive) {
        if (listed != modals.end()) modals.erase(listed);
        // Runs when the dialog has left the list but its canvas is still on, and also on a
        // repeated hide.
        if (_sceneArg) _sceneArg->ActionClose.CallIfSet(_sceneArg);
    } else if (listed == modals.end()) {
        modals.push_back(self);
    }
    if (UICanvas) UICanvas->Owner()->SetActive(isActive);
    UpdateOrders();
}

void ModalEventReward::UpdateData(const Ref<EventStateData>& esData) {
    _sceneArg->SetEsData(esData);
    const int current = _rewardType;
    // Without this, _UpdateRewardPage would see the type it already shows and return, leaving
    // stamps that match the old points.
    _rewardType = -1;
    _UpdateRewardPage(current);
}

void ModalEventReward::_UpdateRewardPage(int rewardType) {
    if (rewardType == _rewardType) return;
    _rewardType = rewardType;
    const bool isPoint = IsPointPage(rewardType);
    const EventStateData& state = *_sceneArg->ESData;
    // Rank pages get 0, which is not read, because their rows compare no points.
    const int points = rewardType == ToInt(RewardType::GuildPoint) ? state.evpGuild
                       : rewardType == ToInt(RewardType::MyPoint)  ? state.evp
                                                                   : 0;
    _UpdateEventRewardTab();
    // The cells are built on objects inside the rows, so they are disposed of before ClearChildAll
    // takes those objects away.
    _DisposeRows();

    const Master::Event& event = *_sceneArg->MData;
    std::string caption = _sceneArg->TextList->Get(isPoint ? TextLabel::EVENT_REWARD_CAPTION_POINT
                                                           : TextLabel::EVENT_REWARD_CAPTION_RANKING);
    const bool isGuildPage = rewardType == ToInt(RewardType::GuildPoint) || rewardType == ToInt(RewardType::GuildRank);
    // Both guild pages carry the warning. With a minimum of 1000, a guild at 999 sees it and one
    // at 1000 does not.
    if (isGuildPage && state.evpGuild < event.minimumPointGuild) {
        caption += "\n" + Strings::Replace(_sceneArg->TextList->Get(TextLabel::EVENT_REWARD_CAPTION_WARNING), "#min#",
                                           std::to_string(event.minimumPointGuild));
    }
    SetText(Owner(), "TX_caption", caption);

    const auto scroll = Owner()->Find<ScrollView>("ScrollView");
    if (!scroll || !scroll->content) return;
    scroll->SetVerticalNormalizedPosition(1);
    GameExtention::ClearChildAll(scroll->content);
    const int platform = GameManager::UserData->Profile->platform;
    const auto rows = event.GetRewardTypeList(static_cast<RewardType>(rewardType), platform);
    // A row's number is its place in this list, not in the event's Rewards, and _dicRewardItems
    // uses it as the key.
    for (int i = 0; i < CountOf(rows); ++i) _AddEventRewardItem(isPoint, points, i, *rows.at(i), scroll->content);
}

void ModalEventReward::_UpdateEventRewardTab() {
    if (!_dicRewardObj) return;
    for (const auto& [type, on] : *_dicRewardObj)
        if (on) on->SetActive(type == _rewardType);
}

void ModalEventReward::_AddEventRewardItem(bool isPoint, int point, int index, const Master::Event::RewardData& data,
                                           const Handle<SceneObject>& parent) {
    const Ref<Template>& rowTemplate = isPoint ? _pointTemplate : _rankTemplate;
    if (!rowTemplate) return;
    const auto row = rowTemplate->Instantiate(parent);
    row->SetLocalScale({1, 1, 1});
    if (isPoint) {
        // Reaching the figure is enough: 500 points stamp a reward for 500, and 499 do not.
        Show(row, "IMG_stamp_comp", point >= data.value);
        SetText(row, "TX_num", std::to_string(data.value));
    } else {
        const auto [first, second] = RankTexts(data, _formatRank, _formatRankAF);
        SetText(row, "TX_num1", first);
        SetText(row, "TX_num2", second);
        Show(row, "TX_num2", !second.empty());
        Show(row, "IMG_arrow", !second.empty());
    }

    std::vector<Ref<RewardItem>> cells;
    // A package that the tables lack gives no cells.
    const auto package = data.packageNo >= 1 ? Utility::GetPrizePackageData(data.packageNo) : nullptr;
    if (package) {
        for (int i = 0; i < CountOf(package->Prizes) && i < RewardIconMax; ++i) {
            const auto cell = row->Find(fmt::format("{}{}", RewardIconName, i));
            // Stopping at the first missing icon keeps the filled cells free of gaps. The hiding
            // loop below relies on that, as it starts at the number of cells made: two prizes fill
            // icons 0 and 1, and hiding starts at 2.
            if (!cell) break;
            cell->SetActive(true);
            cells.push_back(Make<RewardItem>(index, i, cell, *package->Prizes.at(i)->PrizeItem, _sceneArg->ThumgMgr,
                                             Bind(this, &ModalEventReward::_ActionRewardReward)));
        }
    }
    for (int i = CountOf(cells); i < RewardIconMax; ++i) Show(row, fmt::format("{}{}", RewardIconName, i), false);
    _dicRewardItems[index] = std::move(cells);
}

// The first number is the row and the second the cell within it. The details get all the cells of
// that row, so the viewer is not limited to the tapped one. A row no longer in the map opens
// nothing and plays no sound.
void ModalEventReward::_ActionRewardReward(int index, int indexSub) {
    const auto cells = _dicRewardItems.find(index);
    if (cells == _dicRewardItems.end()) return;
    const Parts::UI::ModalItemDetail::Entries entries(cells->second.begin(), cells->second.end());
    Parts::UI::ModalItemDetail::CreateCommon(indexSub, entries, _sceneArg->ThumgMgr, {}, false,
                                             _sceneArg->SortOrder + 2);
    GameManager::PlaySE_OK();
}

// Disposes of the cells before letting them go. With an empty map it does nothing, so OnDestroy
// can call it even if no page was ever built.
void ModalEventReward::_DisposeRows() {
    for (auto& [index, cells] : _dicRewardItems) {
        for (const auto& cell : cells) cell->Dispose();
        cells.clear();
    }
    _dicRewardItems.clear();
}

void ModalEventReward::OnDestroy() {
    _dicRewardObj.reset();
    _DisposeRows();
}

}  // namespace MrlApp::Scenes::Quest
