// The fill and the display: when a notice arrives, and what its turn opens, through the kinds that the features
// registered.

#include "core/GameManager.h"
#include "core/notice/NoticeChecker.h"
#include "data/user/UserData.h"
#include "data/user/UserNotices.h"

namespace MrlApp::Scenes::Notice {

namespace {

using enum NoticeType;

// These only set badges and counters on the farm's frame.
constexpr std::array FrameTypes{QuestNum,    PostItemNum,  FarmBoardUnreadNum,  FarmBoardUnreadMsgNum,
                                InviteGuild, RaidRequest,  GuildBoardUnreadNum, RaidBattleExist,
                                Announce,    RequestGuild, MissionRewardNum};
constexpr std::array PresentTypes{JizenPresent,        PartnerMovingPresent, Makiba,
                                  CollaboFirstPresent, CollaboPresent,       Distribute};
// The rest of those that are queued as the server sends them.
constexpr std::array OtherQueuedTypes{LevelUp,         QuestNew,      QuestComplete,    AlbumComplete, CollectNew,
                                      CollectComplete, TaskComplete,  EventRewardPoint, Info,          EventRewardRank,
                                      ExpireJewelSoon, QuestAutoTake, MissionComplete};

bool IsAmong(NoticeType type, const auto& types) { return std::ranges::find(types, type) != types.end(); }

bool IsQueuedType(NoticeType type) {
    return IsAmong(type, FrameTypes) || IsAmong(type, PresentTypes) || IsAmong(type, OtherQueuedTypes);
}

struct Registered {
    NoticeChecker::Opener opener;
    int fills = 0;
};

std::unordered_map<NoticeType, Registered>& Registrations() {
    static std::unordered_map<NoticeType, Registered> registrations;
    return registrations;
}

// Empty for a type that nobody registered.
const NoticeChecker::Opener& OpenerOf(NoticeType type) {
    static const NoticeChecker::Opener none;
    const auto found = Registrations().find(type);
    return found == Registrations().end() ? none : found->second.opener;
}

std::string JoinLines(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty()) return first + second;
    return first + "\n" + second;
}

// The shown words are built on a copy: the notice in the list keeps the server's, so reading it again adds nothing.
Ref<UserNotice> WithMarketNews(const Ref<UserNotice>& notice, const std::string& marketNews) {
    auto shown = UserNotices::CreateNotice(notice->type, notice->data);
    *shown = *notice;
    shown->text = JoinLines(notice->text, marketNews);
    return shown;
}

}  // namespace

void NoticeChecker::RegisterOpener(NoticeType type, Opener opener) {
    Registered& registered = Registrations()[type];
    if (++registered.fills > 1) {
        Log::Warning(fmt::format("a second opener of the notice type {}", EnumName(type)));
        return;
    }
    registered.opener = std::move(opener);
}

int NoticeChecker::Openers(NoticeType type) {
    const auto found = Registrations().find(type);
    return found == Registrations().end() ? 0 : found->second.fills;
}

void NoticeChecker::ClearRegistered() {
    Registrations().clear();
    Features() = {};
}

NoticeChecker::FeatureSide& NoticeChecker::Features() {
    static FeatureSide side;
    return side;
}

void NoticeChecker::_UpdateNotices() {
    std::vector<NoticeType> types;
    const auto note = [&types](NoticeType type) {
        if (!IsAmong(type, types)) types.push_back(type);
    };
    // A level-up's own words (its gifts) come first, then what the market has gained with it: several level-ups in
    // one reply each take their own level's offers.
    std::string marketNews;
    const auto notices = GameManager::UserData->Notice->notices;
    for (auto notice : notices) {
        // A notice added on the device keeps the reply's in the list: those were taken up by an earlier fill.
        if (std::ranges::find(_readNotices, notice) != _readNotices.end() || _IsSameNotice(notice)) continue;
        switch (notice->type) {
            case LevelUp: notice = WithMarketNews(notice, std::exchange(marketNews, {})); break;
            case MarketNew: marketNews += notice->text; break;
            case QuestComplete: Features().SetModifyLockQuest.CallIfSet(true); break;
            case ComeBack: SetComeBackBonusNotice(); break;
            case LoginBonus: CheckLoginBonus(); break;
            default: break;
        }
        if (IsQueuedType(notice->type)) _noticeList.push_back(notice);
        note(notice->type);
    }
    for (const auto& notice : _noticeList) note(notice->type);
    _typeList = std::move(types);
    _readNotices = notices;
}

void NoticeChecker::_ExecUpdateType() {
    if (!_typeList || !Features().SetNoticeType) return;
    if (Features().SetNoticeType(*_typeList)) _typeList = std::nullopt;
}

void NoticeChecker::_SetFrameNotice(const Ref<UserNotice>& notice) {
    std::erase_if(_heldCounts, [&notice](const auto& held) { return held->type == notice->type; });
    if (!Features().SetNotice || !Features().SetNotice(notice)) _heldCounts.push_back(notice);
}

void NoticeChecker::_ExecHeldCounts() {
    if (_heldCounts.empty() || !Features().SetNotice) return;
    for (const auto& notice : std::exchange(_heldCounts, {})) _SetFrameNotice(notice);
}

void NoticeChecker::_ExecNotice() {
    if (_execData || _noticeList.empty()) return;
    _execData = _noticeList.front();
    _noticeList.erase(_noticeList.begin());
    _execFunc = StartRoutine(this, _Show(_execData), Bind(this, [this] { _execData = nullptr; }));
}

Routine NoticeChecker::_Show(Ref<UserNotice> notice) {
    if (IsAmong(notice->type, FrameTypes)) _SetFrameNotice(notice);
    if (notice->type == EventRewardRank) return _ShowEventEnd(notice);
    const auto opener = OpenerOf(notice->type);
    return opener ? opener(*this, notice) : Routine();
}

bool NoticeChecker::_CanShowEventEnd() { return !Features().IsEventEndHeld || !Features().IsEventEndHeld(); }

Routine NoticeChecker::_ShowEventEnd(Ref<UserNotice> notice) {
    if (!_CanShowEventEnd()) {
        _ReSend_SetList(notice);
        return {};
    }
    const auto opener = OpenerOf(EventRewardRank);
    return opener ? opener(*this, notice) : Routine();
}

}  // namespace MrlApp::Scenes::Notice
