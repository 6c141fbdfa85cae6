/*
 * Opens the player's own profile and keeps its labels in step with GameManager::UserData. OnStart
 * fetches the newest board message and the rank history, opens the window, wires the buttons,
 * reloads the profile and places the avatar; only then does it fill the labels and show the
 * canvas. The notice, ranking, comment, board and name dialogs come back through bound callbacks
 * that end in SetupDate, which refills the labels from the shared user data, NewestMessage and
 * _Historys. Parts are reached by PartsType through one table of paths. The opener learns what was
 * chosen from Result in the argument.
 */
#include "profile/ModalProfile.h"

#include "actions/BoardActions.h"
#include "actions/ProfileActions.h"
#include "common/Localize.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/master/FarmLevel.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "platform/device/Device.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/ModalBoard.h"
#include "profile/ModalNotice.h"
#include "profile/ModalPastRanking.h"
#include "profile/ModalPrInput.h"
#include "ui/DownloadImage.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalProfile);

namespace {

using PartsType = ModalProfile::PartsType;

// Indexed by the value of PartsType, so both lists must keep the same order and length: SubFarm is
// 5 and entry 5 is "BTN_sub_farm". A value added in the middle of the enum needs its path at the
// same place here, or the parts after it resolve to their neighbours' paths.
constexpr std::array PartPaths{"WindowTitle/BTN_Close",
                               "WindowTitle/BTN_notice",
                               "info/BTN_detail",
                               "BTN_log",
                               "PR/BTN_write",
                               "BTN_sub_farm",
                               "board_kakikomi/BTN_detail",
                               "TX_user_name",
                               "farmLv/TX_num",
                               "EXP_gauge/TX_nextLv_num",
                               "info/TX_num_ranking",
                               "info/TX_num_day",
                               "info/TX_num_area_main",
                               "info/TX_num_area_sub",
                               "info/TX_area_sub",
                               "denny/TX_Num",
                               "renkin_ticket/TX_Num",
                               "piyometal/TX_Num",
                               "mirrel_stone/TX_Num",
                               "PR/TX_PR",
                               "board_kakikomi/TX_name",
                               "board_kakikomi/TX_time",
                               "board_kakikomi/IMG_hukidashi/TX_text",
                               "board_kakikomi/IMG_thumbnail",
                               "EXP_gauge",
                               "RIMG_avatar",
                               "ID/id_frame/TX_id",
                               "ID/BTN_copy",
                               "BTN_rename"};

// About 113, 60, 44 out of 255: a dark brown for the sub farm's area count and its label.
constexpr Color SubFarmColor{0.44313726f, 0.23529412f, 0.17254902f, 1};

// Digit groups for a label that the art gives a "+" of its own.
bool IsGrouped(const Handle<Text>& label) { return static_cast<bool>(label->Owner()->Find("IMG_overflow_plus")); }

}  // namespace

// IsOnDetail raises the dialog by two, so a sortOrder of 10 opens it at 12. ThumbMgr is left
// unset, and _OpenWindow receives it that way.
void ModalProfile::Create(const SceneArgument::Handler& actionEnd, int sortOrder) {
    const auto argument = Make<ModalProfileArgment>();
    argument->SortOrder = sortOrder;
    argument->IsOnDetail = true;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalProfile>(argument);
}

// Both experience figures in the table are totals, so the gauge runs over the distance between two
// levels. With 100 required for this level, 250 for the next and 180 held, the text is "70" and
// the gauge stands at 80 of 150. A missing row for either level gives "-" and 1 of 1, a full
// gauge.
ModalProfile::NextLevel ModalProfile::NextLevelOf(int level, int exp) {
    const auto& levels = *GameManager::MasterData->FarmLevels;
    const auto now = levels.GetItem(level);
    const auto next = levels.GetItem(level + 1);
    if (!now || !next) return {"-", 1, 1};
    return {std::to_string(next->requireExp - exp), static_cast<float>(exp - now->requireExp),
            static_cast<float>(next->requireExp - now->requireExp)};
}

// Relies on the order of the list as it was received; nothing is sorted here.
std::string ModalProfile::RankOf(const std::vector<Ref<RankHistory>>& historys) {
    return historys.empty() ? "-" : std::to_string(historys.front()->rank);
}

// Find may come back empty, so callers test the handle before they use it. A type beyond the end
// of the table throws from at().
template <class T>
Handle<T> ModalProfile::_Part(PartsType type) const {
    return _window->Find<T>(PartPaths.at(ToInt(type)));
}

Routine ModalProfile::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    // An argument of another type ends the routine here, before any request is sent or window
    // opened.
    _sceneArg = args.As<ModalProfileArgment>();
    if (!_sceneArg) co_return;
    // Child dialogs are placed relative to this value: at 12, the notice and past ranking open at
    // 13, and the comment, board and name input at 14.
    _sortOrder = _sceneArg->SortOrder + (_sceneArg->IsOnDetail ? 2 : 0);

    // Neither request stops the opening. One that fails raises its own message and leaves its list
    // empty, which SetupDate shows as placeholders.
    co_await BoardMessage();
    co_await RankHistoryGet();

    // Has to come before the wiring below, as _SetupButton and the ID field look their parts up in
    // _window.
    const auto canvas = _OpenWindow(CanvasName, _sceneArg->ThumbMgr);

    // Result is written into the same argument that the opener's handler gets, so the choice
    // travels back without a further call. The sub farm button does the same with SubFarm.
    const auto close = Bind(this, [this] { _sceneArg->Result = ResultType::Close; });
    _SetupButton(PartsType::CloseX, true, close, ToInt(MrlSE::se0002));
    _SetupButton(
        PartsType::PlayNotice, false,
        Bind(this, [this] { ModalNotice::Create(Bind(this, &ModalProfile::_ActionModalEnd), _sortOrder + 1); }),
        ToInt(MrlSE::se0000));
    // Hands over the history read at the start; opening the ranking from here sends no new request
    // for it.
    _SetupButton(PartsType::RankingDetail, false,
                 Bind(this,
                      [this] {
                          ModalPastRanking::Create(Bind(this, &ModalProfile::_ActionModalEnd), _sortOrder + 1,
                                                   _Historys);
                      }),
                 ToInt(MrlSE::se0000));
    _SetupButton(PartsType::StoneUseHistory, false, [] {}, ToInt(MrlSE::se0000));
    _SetupButton(
        PartsType::CommentEdit, false,
        Bind(this, [this] { ModalPrInput::Create(Bind(this, &ModalProfile::_ActionModalEnd), _sortOrder + 2); }),
        ToInt(MrlSE::se0000));
    _SetupButton(PartsType::SubFarm, true, Bind(this, [this] { _sceneArg->Result = ResultType::SubFarm; }),
                 ToInt(MrlSE::se0000));
    // Comes back through _BoardEnd instead of _ActionModalEnd, because the board returns messages
    // that may replace the newest one shown here.
    _SetupButton(PartsType::BoardDetail, false,
                 Bind(this,
                      [this] {
                          ModalBoard::Create(Bind(this, &ModalProfile::_BoardEnd), _sortOrder + 2,
                                             GameManager::UserData->Profile->memberId);
                      }),
                 ToInt(MrlSE::se0000));
    _SetupButton(PartsType::IDCopyBtn, false, Bind(this, &ModalProfile::_OnIDCopy), ToInt(MrlSE::se0000));
    _SetupButton(PartsType::NameEditBtn, false, Bind(this, &ModalProfile::_OnNameEdit), ToInt(MrlSE::se0000));

    if (const auto field = _window->Find<InputField>("ID/id_frame"))
        field->onValueChanged.Add(this, Bind(this, &ModalProfile::OnChange));

    // Awaited before SetupDate, so the labels are filled once the request is over and the canvas
    // is not shown half done.
    const auto reload = Make<ActionUserProfileGet>();
    co_await reload->ASyncExecute();

    co_await _PutAvatar(GameManager::UserData->Costume);
    SetupDate();
    _Show(canvas);
}

// NewestMessage is replaced only when the request succeeds. SetupDate shows just the front entry
// of it.
Routine ModalProfile::BoardMessage() {
    const auto action = Make<ActionBoard>(0, 1, GameManager::UserData->Profile->memberId);
    co_await action->ASyncExecute();
    if (action->Result->IsOk())
        NewestMessage = action->messages->messages;
    else
        ModalCommon::Create(action->Result->Message, {}, false, 0);
}

Routine ModalProfile::RankHistoryGet() {
    const auto action = Make<ActionUserProfileRankHistoryGet>();
    co_await action->ASyncExecute();
    if (action->Result->IsOk())
        _Historys = action->RankHistories;
    else
        ModalCommon::Create(action->Result->Message, {}, false, 0);
}

// Can be run again at any time: it reads the user data anew and sets both the filled and the empty
// state of the board area. Without a window it does nothing.
void ModalProfile::SetupDate() {
    if (!_window) return;
    const auto& profile = *GameManager::UserData->Profile;
    const auto& farm = *GameManager::UserData->Farm;
    const auto text = [this](PartsType type, const std::string& value) {
        if (const auto label = _Part<Text>(type)) label->SetPlainText(value);
    };
    // The label is looked up before the number is made, because its owner's "IMG_overflow_plus"
    // child decides the last argument of GetNumString.
    const auto capped = [this, &text](PartsType type, int value, int cap) {
        if (const auto label = _Part<Text>(type)) text(type, Utility::GetNumString(value, cap, IsGrouped(label)));
    };
    text(PartsType::UserName, profile.nickname);
    text(PartsType::FarmLevel, Utility::GetNumString(profile.level, 999, false));
    const NextLevel next = NextLevelOf(profile.level, profile.exp);
    text(PartsType::NextExp, next.text);
    // The maximum goes in first, so the value is not set against the range of the level before.
    // After a level up from a range of 100 to one of 300, a value of 250 would not fit the old
    // one.
    if (const auto gauge = _Part<Slider>(PartsType::ExpGauge)) {
        gauge->SetMaxValue(next.max);
        gauge->SetValue(next.value);
    }
    text(PartsType::RankingValue, RankOf(_Historys));
    text(PartsType::PlayDayCount, Utility::GetNumString(profile.userTotalDays, 9999, true));
    // Index 0 is the main farm and 1 the sub farm. A player with one farm of three areas sees "3"
    // and "0"; the bounds test is what keeps at() from throwing for the second.
    const auto areas = [&farm](int index) {
        return index < CountOf(farm.userFarmInfos) ? std::to_string(CountOf(farm.userFarmInfos.at(index)->farmAreas))
                                                   : std::string("0");
    };
    text(PartsType::MainAreaExpansion, areas(0));
    text(PartsType::SubAreaExpansion, areas(1));
    // Colours the count and its label alike; without a sub farm both keep the colour they have.
    if (profile.isExistSubFarm)
        for (const PartsType type : {PartsType::SubAreaExpansion, PartsType::SubAreaLabel})
            if (const auto label = _Part<Text>(type)) label->color = SubFarmColor;
    capped(PartsType::Denny, profile.deny, 99999999);
    text(PartsType::Ticket, Utility::GetNumString(profile.gachaTicket, 999, false));
    capped(PartsType::PiyoMetal, profile.piyometal, 999999);
    capped(PartsType::MirrelStone, profile.jewel, 99999);
    text(PartsType::AnatanoID, profile.publicSearchKey);
    text(PartsType::Comment, profile.comment);

    const auto icon = _Part<RawImage>(PartsType::BoardUserIcon);
    // The icon is switched on again here because an earlier run with no messages may have switched
    // it off.
    if (!NewestMessage.empty()) {
        const auto& message = *NewestMessage.front();
        text(PartsType::BoardUserName, message.nickname);
        text(PartsType::WriteTime, Utility::UnixTimeToDateAndTime(message.time));
        text(PartsType::BoardBody, message.text);
        if (icon) {
            icon->Owner()->SetActive(true);
            DownloadImage::LoadImage(icon, message.url);
        }
    } else {
        // The old writer's name and picture have to go too, or they would stand beside the text
        // that says there are no messages.
        if (icon) icon->Owner()->SetActive(false);
        text(PartsType::BoardUserName, "");
        text(PartsType::WriteTime, NoMessage);
        text(PartsType::BoardBody, Localize("書き込みはありません"));
    }
    // Both buttons follow flags of the profile on every refill, so a change in them shows once a
    // child dialog closes.
    if (const auto rename = _Part(PartsType::NameEditBtn)) rename->SetActive(profile.isNicknameChange);
    if (const auto sub = _Part(PartsType::SubFarm)) sub->SetActive(profile.isExistSubFarm);
}

void ModalProfile::_SetupButton(PartsType type, bool isSceneDelete, const Callback<>& action, int seNo) {
    _WireButton(_Part<Button>(type), isSceneDelete, action, seNo);
}

// Touch is disabled before the message opens and enabled in the message's callback. Both calls
// must pass the same TouchDisableOrder, and a path that skipped the callback would leave touch
// off.
void ModalProfile::_OnIDCopy() {
    if (const auto label = _Part<Text>(PartsType::AnatanoID)) Device::SetClipboard(label->GetText());
    GameManager::SetTouchDisable(true, GameManager::TouchDisableOrder);
    UICommonMessage::Create(
        Localize("IDをコピーしました。"),
        [](const Ref<SceneArgument>&) { GameManager::SetTouchDisable(false, GameManager::TouchDisableOrder); },
        _sortOrder + 2);
}

// The old name is stored before the input opens, since InputNickname compares against it and the
// profile may hold the new one by then.
void ModalProfile::_OnNameEdit() {
    _nameBeforeEdit = GameManager::UserData->Profile->nickname;
    Registry::Get(Keys::OpenNicknameInput)(Bind(this, &ModalProfile::InputNickname), _sortOrder + 2, true);
}

// The input closes whatever the server answered, with the name the profile now has; the profile says which, as the
// label alone changes unremarked, and a name the server refused is not told as taken.
void ModalProfile::InputNickname(const std::string& name) {
    // SetupDate writes this label again from the profile, so the profile's nickname has the last
    // word.
    if (const auto label = _Part<Text>(PartsType::UserName)) label->SetPlainText(name);
    SetupDate();
    // With "Mika" stored, getting "Mika" back picks the text that the name stays as it is, and
    // "Rinka" the text that it was changed. Confirming the same name unchanged also counts as
    // kept.
    const bool kept = name == _nameBeforeEdit;
    UICommonMessage::Create(
        Strings::Replace(Localize(kept ? "名前は「#name#」のままです。新しい名前は1行で4〜8文字です。"
                                       : "名前を「#name#」に変更しました。"),
                         "#name#", Platform::TextLayout::Literal(name)),
        {}, _sortOrder + 2);
}

// The ID can be selected and copied, not changed.
void ModalProfile::OnChange(const std::string& value) {
    // Puts the key back after any edit. Should SetText raise the change event again, the value
    // then equals the key and the test above ends the round.
    const std::string& key = GameManager::UserData->Profile->publicSearchKey;
    if (value == key) return;
    if (const auto field = _window->Find<InputField>("ID/id_frame")) field->SetText(key);
}

// Shared by the dialogs that return nothing used here. It refills the labels but does not fetch
// the rank history or the board again.
void ModalProfile::_ActionModalEnd(const Ref<SceneArgument>&) { SetupDate(); }

// Null keeps the messages already held, while an empty list replaces them and brings up the
// placeholders.
void ModalProfile::_BoardEnd(const Ref<BoardMessages>& messages) {
    if (messages) NewestMessage = messages->messages;
    SetupDate();
}

}  // namespace MrlApp::Parts::UI
