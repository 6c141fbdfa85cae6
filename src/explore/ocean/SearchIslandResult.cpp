/*
 * Runs one island search as a modal scene. OnStart starts two routines side by side: one sends the
 * search and stores the reply, the other ticks the message. They meet in _data: the message loop
 * ends once its timer has run out and the reply has set connectEnd, then SetResultMessage shows
 * the outcome and BtnFuncOk closes the scene. A failed request leaves through _EndSearch instead.
 * Notices are held from OnStart on, and _isHolding and _isSounding record what must still be
 * undone on the way out.
 */
#include "explore/ocean/SearchIslandResult.h"

#include "actions/OceanActions.h"
#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/notice/NoticeChecker.h"
#include "core/sound/MrlSound.h"
#include "data/UISortOrder.h"
#include "data/master/Explore.h"
#include "data/user/UserData.h"
#include "explore/ocean/OceanRules.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "quests/ModalGetItem.h"
#include "texts/Island.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(SearchIslandResult);

namespace {

using Scenes::Explore::Below;

}  // namespace

// Places without a dot are filled with `space`, so three places follow `base` at every step: a
// count of 2 gives two dots and one space.
std::string SearchIslandResult::SearchMessage(const std::string& base, int dotCnt, const std::string& dot,
                                              const std::string& space) {
    std::string message = base;
    for (int i = 0; i < 3; ++i) message += i < dotCnt ? dot : space;
    return message;
}

// Repeats the timer arithmetic of UpdateSearchMessege without waiting, so the two must change
// together. Twenty additions of 0.3 bring the sum to 6.0 or just over, and the count starts at 1
// for the message shown after that, which gives 21.
int SearchIslandResult::TicksUntilEnd() {
    float timer = 0;
    int ticks = 1;
    while (timer < SearchMsgEndTime) {
        timer += SearchMsgUpdateTime;
        ++ticks;
    }
    return ticks;
}

void SearchIslandResult::Create(const Callback<void(bool)>& actionDel, const Callback<>& actionUpdateOcean,
                                const Ref<Ocean>& mOcean, const Ref<Response::UserOcean>& uOcean, int glassUse) {
    const auto argument = Make<SearchResultrgument>();
    argument->ActionEnd = actionDel;
    argument->UpdateOcean = actionUpdateOcean;
    argument->MOcean = mOcean;
    argument->UOcean = uOcean;
    argument->GlassUse = glassUse;
    AddScene<SearchIslandResult>(argument);
}

Routine SearchIslandResult::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _argument = args.As<SearchResultrgument>();
    // Leaves before notices are held or a sound starts, so OnDestroy then has nothing to undo.
    if (!_argument || !_argument->MOcean || !_argument->UOcean) co_return DeleteScene();
    co_await GetTextUnitData(TextLabel::FILE_ISLAND);
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    SetPushButon("BTN_OK", Bind(this, &SearchIslandResult::BtnFuncOk));
    SetPushButon("BTN_Skip", Bind(this, &SearchIslandResult::BtnFuncSkip));

    SetActiveObject("BTN_Skip", false, CanvasName);
    SetActiveObject("BTN_OK", false, CanvasName);
    _modalcanvas->Owner()->SetActive(true);
    _PlayAnimation(AnimSearch);

    if (const auto notices = GameManager::NoticeChecker()) notices->SetWait(true);
    _isHolding = true;
    StartRoutine(this, ReceveSearchResylt());
    StartRoutine(this, UpdateSearchMessege());
}

void SearchIslandResult::_PlayAnimation(std::string_view name) {
    if (const auto animator = GetAnimetorComponent("Search", CanvasName)) animator->Play(name);
}

Routine SearchIslandResult::ReceveSearchResylt() {
    const auto action = Make<ActionSearchIsland>(GameManager::UserData->Profile);
    action->SetOcean(_argument->MOcean->oceanId, _argument->GlassUse);
    const auto operation = action->ASyncExecute();
    co_await operation;
    const auto result = action->GetASyncResult(operation);
    // An Ok code without a result also takes the error path below. There connectEnd stays false,
    // so the message keeps ticking behind the error dialog.
    if (operation->Result->IsOk() && result) {
        const auto& search = result->SearchIsland;
        if (search->is_discover && search->new_island) {
            const auto& found = search->new_island;
            _argument->UOcean->base_discover_rate = search->new_base_discover_rate;
            // The find is copied into the entry already in the player's record, field by field. If
            // the record lists no such island, the rate above is all that changes in it.
            const auto island =
                Lookup::First(_argument->UOcean->islands, &Response::UserIsland::island_id, found->island_id);
            if (island) {
                island->is_discovered = found->is_discovered;
                island->is_treasure_complete = found->is_treasure_complete;
                island->is_treasure_item1 = found->is_treasure_item1;
                island->is_treasure_item2 = found->is_treasure_item2;
                island->is_treasure_item3 = found->is_treasure_item3;
                island->develop_rate = found->develop_rate;
                island->check_points = found->check_points;
            }
            _data.newIsland = found;
            _completeItem = search->complete_item;
        }
        _data.searchResult = search->is_discover;
        // Lets the message loop go on to SetResultMessage, which reads searchResult and newIsland,
        // so both must be in place by then. Skip appears only now, since skipping cannot shorten
        // the wait for the reply.
        _data.connectEnd = true;
        SetPushEnable(true);
        SetActiveObject("BTN_Skip", true, CanvasName);
        co_return;
    }
    GameManager::PlaySE(MrlSE::se0003);
    if (operation->Result->ResultCode == MirrelActionResultCode::NgTimeLimit) {
        ModalCommon::Create(GetGameText(TextLabel::ISTEXT_ERROR_EVENT_END_ALREADY),
                            Bind(this, &SearchIslandResult::ErrFunc_ReturnFarm), false, OceanRules::CommonMessageOrder);
    } else {
        // Any other failure ends the search as a close would, rather than searching for ever.
        ModalCommon::Create(operation->Result->Message, Bind(this, [this] { _EndSearch(false); }), false,
                            OceanRules::CommonMessageOrder);
    }
}

Routine SearchIslandResult::UpdateSearchMessege() {
    const std::string base = GetGameText(TextLabel::ISTEXT_ISLAND_SEARCH_NOW);
    const std::string dot = Localize("・"), space = Localize("　");
    GameManager::PlaySE_loop(MrlSE::se0401);
    _isSounding = true;
    GameManager::FadeInBGM(Bgm_fadeTime, Bgm_fadeVol);
    while (true) {
        // Decided before the timer moves, so the last message still stays for a full tick. With an
        // early reply and no skip this first holds on the 21st pass.
        const bool isLast = _data.dspTimer >= SearchMsgEndTime && _data.connectEnd;
        SetTextMesh("TX_Message00", SearchMessage(base, _data.dotCnt, dot, space), CanvasName);
        _data.dotCnt = (_data.dotCnt + 1) % 4;
        _data.dspTimer += SearchMsgUpdateTime;
        co_await Seconds(SearchMsgUpdateTime);
        if (isLast) break;
    }
    GameManager::StopSE(MrlSE::se0401);
    _isSounding = false;
    SetResultMessage();
}

void SearchIslandResult::BtnFuncSkip() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE(MrlSE::se0001);
    SetActiveObject("BTN_Skip", false, CanvasName);
    // Puts the timer past the limit wherever it stood: 1.5 becomes 7.5. The loop notices on its
    // next pass and shows one more message for 0.3 s before the result.
    _data.dspTimer += SearchMsgEndTime;
    SetPushEnable(true);
}

void SearchIslandResult::SetResultMessage() {
    SetPushEnable(false);
    if (_data.searchResult) {
        GameManager::PlaySE(MrlSE::se0402);
        std::string name;
        // A discovery without island data, or one the master list lacks, still shows the success
        // text, with an empty name.
        if (_data.newIsland) {
            const auto island =
                Lookup::First(_argument->MOcean->Islands, &Island::islandId, _data.newIsland->island_id);
            if (island) name = island->name;
        }
        SetTextMesh("TX_Message00", ReplaceTextName(GetGameText(TextLabel::ISTEXT_ISLAND_SEARCH_SUCCESS), name),
                    CanvasName);
        _PlayAnimation(AnimFound);
        _argument->UpdateOcean.CallIfSet();
    } else {
        GameManager::PlaySE(MrlSE::se0403);
        SetTextMesh("TX_Message00", GetGameText(TextLabel::ISTEXT_ISLAND_SEARCH_FAIL), CanvasName);
        _PlayAnimation(AnimNotFound);
    }
    SetActiveObject("BTN_Skip", false, CanvasName);
    SetActiveObject("BTN_OK", true, CanvasName);
    SetPushEnable(true);
}

void SearchIslandResult::BtnFuncOk() {
    if (!CheckPushEnable()) return;
    _argument->ActionEnd.CallIfSet(false);
    if (_completeItem && _completeItem->type != 0) {
        const auto reward = Make<DataTypeValue>(static_cast<DataType>(_completeItem->type), _completeItem->quantity,
                                                _completeItem->value);
        // The hold ends with the reward's dialog; the release is its own, since this dialog is gone by then.
        _isHolding = false;
        Scenes::Quest::ModalGetItem::Create(
            {reward}, Scenes::Quest::ModalGetItem::InfoType::DiscoveryAllIslands,
            [](const Ref<SceneArgument>&) {
                if (const auto notices = GameManager::NoticeChecker()) notices->SetWait(false);
            },
            {}, UISortOrder::ItemGetModal);
    } else {
        _ReleaseNotices();
    }
    GameManager::PlaySE(MrlSE::se0000);
    DeleteScene();
}

void SearchIslandResult::ErrFunc_ReturnFarm() { _EndSearch(true); }

// The way out after an error dialog. isErr goes on to ActionEnd: true for the time limit, false
// for other failures.
void SearchIslandResult::_EndSearch(bool isErr) {
    if (_isSounding) GameManager::StopSE(MrlSE::se0401);
    _isSounding = false;
    _argument->ActionEnd.CallIfSet(isErr);
    _ReleaseNotices();
    DeleteScene();
}

void SearchIslandResult::_ReleaseNotices() {
    // Reads and clears the flag in one step, so the hold is released once however many ways out
    // call this. BtnFuncOk clears the flag itself when the reward dialog takes the hold over.
    if (!std::exchange(_isHolding, false)) return;
    if (const auto notices = GameManager::NoticeChecker()) notices->SetWait(false);
}

// Covers a scene that goes away without a button or an error dialog, such as in the middle of a
// search.
void SearchIslandResult::OnDestroy() {
    if (_isSounding) GameManager::StopSE(MrlSE::se0401);
    _ReleaseNotices();
}

}  // namespace MrlApp::Parts::UI
