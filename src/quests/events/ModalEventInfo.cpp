#include "quests/events/ModalEventInfo.h"

#include <algorithm>
#include <cmath>

#include "common/Localize.h"
#include "common/loader/LoadUnit.h"
#include "data/rules/MasterDataUtility.h"
#include "data/rules/Utility.h"
#include "farm/Farm.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "quests/SceneQuest.h"
#include "quests/UIQuestList.h"
#include "texts/Event.h"

namespace MrlApp::Scenes::Quest {

REGISTER_COMPONENT(ModalEventInfo);

void ModalEventInfo::Create(int eventId, int sortOrder, const SceneArgument::Handler& actionEnd) {
    Create(Utility::GetEventData(eventId), false, sortOrder, actionEnd, nullptr);
}

void ModalEventInfo::Create(const Ref<Master::Event>& mData, bool isJoin, int sortOrder,
                            const SceneArgument::Handler& actionEnd, const Ref<TextList>& textList) {
    const auto argument = Make<ModalEventInfoArgument>();
    argument->MData = mData;
    argument->IsJoin = isJoin;
    argument->SortOrder = sortOrder;
    argument->TextList = textList;
    argument->CallbackEnd = actionEnd;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument, false, true);
}

std::string ModalEventInfo::InfoText(const Master::Event& event) {
    return Utility::ReplaceText("<size=30>" + event.title + "</size>\n\n" + event.desc);
}

Routine ModalEventInfo::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalEventInfoArgument>();
    if (!_sceneArg) co_return;
    if (_sceneArg->TextList) {
        _textList = _sceneArg->TextList;
    } else {
        if (const auto unit = GameManager::GameText->Load(TextLabel::FILE_EVENT)) co_await unit->Wait();
        if (const auto texts = GameManager::GameText->GetTextList(TextLabel::FILE_EVENT)) _textList = texts;
    }
    const auto canvas = SetUICanvas(CanvasName, _sceneArg->SortOrder);
    _SetupInfo();
    _SetupButton();
    _SetupNote();
    canvas->SetActive(true);
    _FitWindow();
}

void ModalEventInfo::_SetupInfo() {
    const auto text = Owner()->Find<Text>("TX_text");
    // An event that the tables lack has nothing to tell.
    if (text) text->SetText(_sceneArg->MData ? InfoText(*_sceneArg->MData) : "");
}

// Over the event's own list the button leads nowhere new: how taking part goes there is said in the box, where it
// was said in a word over the list's rows once the button was tapped.
void ModalEventInfo::_SetupNote() {
    const auto note = Owner()->Find<Text>("TX_note");
    if (!note || !_sceneArg->MData || !MasterDataUtility::IsEventOpening(_sceneArg->MData->eventId) ||
        _sceneArg->IsJoin || !_IsOverItsList())
        return;
    // A raid event's list holds no quests: it is fought for at sea.
    const int taken = _TakenOfItsList();
    note->SetText(_IsRaid()   ? Localize("イベントの海へ出航してレイドボスと戦うと、参加できます")
                  : taken > 0 ? Strings::Replace(Localize("受けたクエスト#num#件で、イベントに参加しています"), "#num#",
                                                 std::to_string(taken))
                              : Localize("リストのクエストを受けると、イベントに参加できます"));
    note->Owner()->SetActive(true);
}

// As tall as its words, where it stood as tall as the screen round a few lines; longer words scroll in a window as
// tall as the screen allows.
void ModalEventInfo::_FitWindow() {
    const auto canvas = Owner()->Require(CanvasName);
    const auto window = canvas->Require("Window");
    const auto viewport = canvas->Require("Info/Viewport");
    const auto words = viewport->Require("Words");
    LayoutController::LayOutNow(canvas);
    float bottom = 0;
    for (const auto name : {"TX_text", "TX_note"}) {
        const auto text = words->Require<Text>(name);
        if (!text->Owner()->IsActiveSelf()) continue;
        const auto part = text->Owner();
        part->SetAnchoredPosition({part->AnchoredPosition().x, -(bottom + TextGap)});
        part->SetSize({part->Size().x, std::ceil(text->PreferredHeight())});
        bottom += TextGap + part->Size().y;
    }
    bottom += TextGap;
    words->SetSize({words->Size().x, bottom});
    const float room = canvas->Size().y - 2 * ScreenMargin;
    const float height = std::clamp(window->Size().y + bottom - viewport->Size().y, MinHeight, room);
    window->SetSize({window->Size().x, height});
    LayoutController::LayOutNow(canvas);
}

void ModalEventInfo::_SetupButton() {
    if (const auto close = Owner()->Find<Button>("BTN_Close"))
        close->onClick.Add(this, Bind(this, &ModalEventInfo::_OnClose));
    const Ref<Master::Event>& event = _sceneArg->MData;
    if (!event || !MasterDataUtility::IsEventOpening(event->eventId)) return;
    const auto button = Owner()->Find<Button>("BTN_event");
    if (!button) return;

    bool isLive = true;
    std::optional<std::string> label;
    if (event->eventType == Master::Event::EventType::NoQuest) {
        label = _textList->Get(TextLabel::EVENT_INFO_QUEST_LIST);
    } else if (_sceneArg->IsJoin) {
        label = _textList->Get(TextLabel::EVENT_INFO_JOIN);
        isLive = false;
    }
    if (isLive)
        button->onClick.Add(this, Bind(this, &ModalEventInfo::_OnJoinEvent));
    else
        button->SetInteractable(false);
    if (label)
        if (const auto text = button->Owner()->Find<Text>("TXM_event")) text->SetText(*label);
    button->Owner()->SetActive(true);
}

void ModalEventInfo::_OnClose() {
    GameManager::PlaySE_Cansel();
    _SceneDelete();
}

bool ModalEventInfo::_IsRaid() const { return _sceneArg->MData->eventType == Master::Event::EventType::ExploreRaid; }

// The first look at a list opens this box as for an event not joined, though quests taken of its own accord
// already take part.
int ModalEventInfo::_TakenOfItsList() const {
    const auto list = UIQuestList::GetConponent();
    return list && _sceneArg->MData && list->GetEventId() == _sceneArg->MData->eventId ? list->TakenCount() : 0;
}

bool ModalEventInfo::_IsOverItsList() const {
    return (_sceneArg->MData->eventType == Master::Event::EventType::Quest || _IsRaid()) &&
           GameManager::GetScene(UIQuestList::SceneName);
}

void ModalEventInfo::_OnJoinEvent() {
    GameManager::PlaySE_OK();
    // Over the list it leads to, the box goes and leaves that list in sight.
    if (!GameManager::GetScene(UIQuestList::SceneName)) {
        if (!Farm::StartFarmScene(Farm::FarmScreen::Quest)) return;
        SceneQuest::CreateQuestList(_sceneArg->MData->eventId, Farm::FarmHomeAction(), {});
    }
    _SceneDelete();
}

void ModalEventInfo::_SceneDelete() {
    if (std::exchange(_isDeleted, true)) return;
    if (!_sceneArg->TextList) GameManager::GameText->Remove(TextLabel::FILE_EVENT);
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Quest
