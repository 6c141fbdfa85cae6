/*
 * Shows the options and puts each change into effect as it is made. OnStart takes the user's
 * options, copies them to PrevOptions, binds the controls and then shows the values. Each handler
 * writes its value to options, marks them as modified and lets _UpdateReset compare them with the
 * copy, which is also what _OnReset restores. Saving waits until _OnClose. The profile picture
 * stands apart: it is saved by its own dialog, and only _isPictureChanged remembers it here.
 */
#include "options/ModalOption.h"

#include "actions/VersionActions.h"
#include "common/Localize.h"
#include "common/device/RemotePushNotification.h"
#include "core/Screens.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "core/sound/MrlSoundManager.h"
#include "data/DataLinkage.h"
#include "data/user/GameUserData.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserOption.h"
#include "data/user/UserProfile.h"
#include "options/ModalAccountDelete.h"
#include "options/ModalProfileImageSelect.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/DownloadImage.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalOption);

namespace {

using Types::UserOption;

constexpr auto Details = "items/mask/details/";
constexpr auto AnimationPath = "items/mask/details/kihon_settei/animation";

// Own, iOS and Android: the editions that may delete their account here.
bool IsDeletablePlatform(int platform) { return platform == 0 || platform == 9 || platform == 10; }

// A kind that is not listed falls to the default, so a new AccountType keeps the delete button
// hidden until it is added here.
bool IsDeletableAccount(Types::AccountType type) {
    switch (type) {
        case Types::AccountType::Talvora:
        case Types::AccountType::Yahoo:
        case Types::AccountType::Google:
        case Types::AccountType::Twitter:
        case Types::AccountType::Facebook:
        case Types::AccountType::UnRegisted:
        case Types::AccountType::Line:
        case Types::AccountType::Siwa: return true;
        default: return false;
    }
}

}  // namespace

void ModalOption::Create(const SceneArgument::Handler& actionEnd, int sortOrder) {
    const auto argument = Make<ModalOptionArgment>();
    argument->SortOrder = sortOrder;
    argument->IsOnDetail = true;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalOption>(argument);
}

// Names what Undo changes brings back. A new setting needs a line here, and one in _IsChanged if
// it has no entry in _switches. The modified mark is not copied, so options that were changed and
// then undone are still saved on closing.
void ModalOption::CopySettings(const UserOption& from, UserOption& to) {
    to.bgmVolume = from.bgmVolume;
    to.seVolume = from.seVolume;
    to.uiSorts = from.uiSorts;
    to.uiFilters = from.uiFilters;
    to.isDispHpbar = from.isDispHpbar;
    to.isApNotification = from.isApNotification;
    to.isEpNotification = from.isEpNotification;
    to.isBpNotification = from.isBpNotification;
    to.isNewsNotification = from.isNewsNotification;
    to.farmAnimeType = from.farmAnimeType;
}

Routine ModalOption::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _argument = args.As<ModalOptionArgment>();
    if (!_argument) co_return;
    // Opened through Create with a sortOrder of 10, the dialog stands at 12 and its backdrop at
    // 11. The dialogs and messages it opens mostly go to 14.
    _sortOrder = _argument->SortOrder + (_argument->IsOnDetail ? 2 : 0);
    const auto canvas = SetUICanvas(CanvasName, _sortOrder);

    _bgm = Require<Slider>(std::string(Details) + "kihon_settei/BGM/Slider");
    _se = Require<Slider>(std::string(Details) + "kihon_settei/SE/Slider");
    // Ties two toggles, TG_01 for on and TG_02 for off, to one field of UserOption. Holding the
    // field as a member pointer lets _ShowValues, _OnSwitch and _IsChanged treat all the switches
    // alike.
    const auto pair = [this](const std::string& path, bool UserOption::* field, bool isNews = false) {
        const auto group = Require(std::string(Details) + path + "/toggle_buttons");
        _switches.push_back({group->Require<Toggle>("TG_01"), group->Require<Toggle>("TG_02"), field, isNews});
    };
    pair("kihon_settei/HPgauge", &UserOption::isDispHpbar);
    pair("push_tsuuti/APzenkai", &UserOption::isApNotification);
    pair("push_tsuuti/EPzenkai", &UserOption::isEpNotification);
    pair("push_tsuuti/BPzenkai", &UserOption::isBpNotification);
    // The last argument marks the switch that also changes the push subscription in _OnSwitch.
    pair("push_tsuuti/new_oshirase", &UserOption::isNewsNotification, true);
    // This section may be absent from the scene. _animations then stays empty, and the loops and
    // the range check on it do nothing.
    if (const auto animation = Find(AnimationPath)) {
        animation->SetActive(true);
        // The order gives the stored number: TG_01 is farmAnimeType 0, TG_02 is 1 and TG_03 is 2.
        for (const char* name : {"TG_01", "TG_02", "TG_03"})
            _animations.push_back(animation->Require<Toggle>(std::string("toggle_buttons/") + name));
    }
    Require(std::string(Details) + "profile_image")->SetActive(true);
    _picture = Require<RawImage>(std::string(Details) + "profile_image/RIMG_profile_image");

    options = GameManager::UserData->Option;
    PrevOptions = Make<UserOption>();
    // The copy has to be taken before the controls are bound and filled, as their handlers write
    // to options.
    CopySettings(*options, *PrevOptions);
    _Bind();
    _ShowValues();
    _UpdateReset();
    canvas->SetActive(true);
    GameManager::SetBackTransBG(true, _sortOrder - 1);
}

void ModalOption::_Bind() {
    // Gives a button its sound and then its action. Both are captured by value, since the click
    // comes long after _Bind has returned.
    const auto press = [this](std::string_view name, MrlSE sound, Callback<> action) {
        Require<Button>(name)->onClick.Add(this, [sound, action] {
            GameManager::PlaySE(sound);
            action();
        });
    };
    press("WindowTitle/BTN_Close", MrlSE::se0002, Bind(this, &ModalOption::_OnClose));
    press("BTN_reset", MrlSE::se0002, Bind(this, &ModalOption::_OnReset));
    // The grey Undo changes says why, where a tap before any change went unanswered.
    Require<Button>("BTN_reset")
        ->onRefusedClick.Add(this, [this, reset = Handle<Button>(Require<Button>("BTN_reset"))] {
            UICommonMessage::SayWhileGrey(
                reset,
                _isPictureChanged ? Localize("プロフィール画像は選んだときに保存されます。元に戻せるのは下の設定です。")
                                  : Localize("まだ元に戻す変更がありません。"),
                _sortOrder + 2);
        });
    press("profile_image/BTN_change", MrlSE::se0000, Bind(this, &ModalOption::_OnProfileImage));
    press("other_menu/BTN_data", MrlSE::se0000,
          Bind(this, [this] { Registry::Get(Keys::OpenLogin)({}, _sortOrder + 2); }));
    press("other_menu/BTN_title", MrlSE::se0000, [] {
        GameManager::RemoveVolatilityData("FarmStartData");
        GameManager::RestartToTitle();
    });
    // An ID made from these options changes the account's kind while they are open.
    const Handle<SceneObject> deleteButton = Require<Button>("other_menu/BTN_delete")->Owner();
    press("other_menu/BTN_delete", MrlSE::se0000,
          Bind(this, [this] { ModalAccountDelete::Create({}, _sortOrder + 2); }));
    // Deletion is offered only if both the platform and the kind of account allow it. While
    // UpdateInfos is empty the button stays hidden, and the test for that has to come before
    // accountType is read.
    Watch(
        this,
        [] {
            return IsDeletablePlatform(GameManager::UserData->Profile->platform) && GameManager::UpdateInfos &&
                   IsDeletableAccount(GameManager::UpdateInfos->accountType);
        },
        [deleteButton](bool isDeletable) { deleteButton->SetActive(isDeletable); });

    _bgm->onValueChanged.Add(this, Bind(this, &ModalOption::_OnBgm));
    _se->onValueChanged.Add(this, Bind(this, &ModalOption::_OnSe));
    // Only the "on" toggle is listened to; choosing "off" arrives here as its value turning false.
    // The index is captured, not the element, so the handler looks the switch up at the time of
    // the tap.
    for (std::size_t i = 0; i < _switches.size(); ++i)
        _switches[i].on->onValueChanged.Add(this,
                                            Bind(this, [this, i](bool value) { _OnSwitch(_switches.at(i), value); }));
    for (std::size_t i = 0; i < _animations.size(); ++i)
        _animations[i]->onValueChanged.Add(this,
                                           Bind(this, [this, i](bool) { _OnAnimation(static_cast<std::uint8_t>(i)); }));
}

// Setting a control can call its handler. The value is already in options by then, so _OnSwitch
// and _OnAnimation find no difference and play no sound.
void ModalOption::_ShowValues() {
    _bgm->SetValue(options->bgmVolume);
    _se->SetValue(options->seVolume);
    for (const Switch& item : _switches) {
        if ((*options).*item.field)
            item.on->SetIsOn(true);
        else
            item.off->SetIsOn(true);
    }
    // A stored type beyond the toggles, such as 3 where there are three, selects none of them.
    if (options->farmAnimeType < _animations.size()) _animations.at(options->farmAnimeType)->SetIsOn(true);
    _LoadPicture();
}

// Called again after a picture has been chosen, when it reads thumbnailUrl afresh. Without an
// owner profile the picture is left as it is.
void ModalOption::_LoadPicture() {
    const auto owner = GameManager::UserData->OwnerProf;
    if (owner && _picture) DownloadImage::LoadImage(_picture, owner->thumbnailUrl);
}

// A tap at the track's very start asks for silence at once, which is refused: the slider would only stay.
void ModalOption::_TellSlideToSilence() {
    UICommonMessage::Create(Localize("音を消すときは、つまみを左へすべらせてください"), {}, _sortOrder + 2);
}

void ModalOption::_OnBgm(float value) {
    if (IsRefusedVolume(options->bgmVolume, value)) {
        // The refused value never reaches options. The slider goes back without notifying, as this
        // handler would otherwise be called again from within itself.
        _bgm->SetValueWithoutNotify(options->bgmVolume);
        return _TellSlideToSilence();
    }
    options->bgmVolume = value;
    // The value is stored even when there is no sound manager to apply it to.
    if (const auto sound = GameManager::MrlSound()) {
        sound->SetMasterVolumeBGM(value);
        sound->SetVolumeBGM(value);
    }
    options->SetModify();
    _UpdateReset();
}

// Works as _OnBgm does, with the effects volume in place of the music.
void ModalOption::_OnSe(float value) {
    if (IsRefusedVolume(options->seVolume, value)) {
        _se->SetValueWithoutNotify(options->seVolume);
        return _TellSlideToSilence();
    }
    options->seVolume = value;
    if (const auto sound = GameManager::MrlSound()) {
        sound->SetMasterVolumeSE(value);
        sound->SetVolumeSE(value);
    }
    options->SetModify();
    _UpdateReset();
}

void ModalOption::_OnSwitch(const Switch& item, bool value) {
    // Has to come before the field is written, as the comparison tells a real tap from a value
    // that is merely being shown.
    if ((*options).*item.field != value) GameManager::PlaySE(MrlSE::se0000);
    // Undo changes comes through here as well when it turns the toggle back, so the subscription
    // follows the restored setting.
    if (item.isNews) RemotePushNotification::setSubscribe(value);
    (*options).*item.field = value;
    options->SetModify();
    _UpdateReset();
}

void ModalOption::_OnAnimation(std::uint8_t type) {
    if (options->farmAnimeType != type) GameManager::PlaySE(MrlSE::se0000);
    options->farmAnimeType = type;
    options->SetModify();
    _UpdateReset();
}

// Takes the volumes straight from options, so that an undo is heard whether or not the sliders
// call their handlers.
void ModalOption::_ApplyVolumes() {
    const auto sound = GameManager::MrlSound();
    if (!sound) return;
    sound->SetMasterVolumeBGM(options->bgmVolume);
    sound->SetVolumeBGM(options->bgmVolume);
    sound->SetMasterVolumeSE(options->seVolume);
    sound->SetVolumeSE(options->seVolume);
}

void ModalOption::_OnReset() {
    // The values go back before the controls do. If the HP bar was switched from true to false,
    // the field is true again when _ShowValues turns the toggle on, and _OnSwitch stays silent.
    CopySettings(*PrevOptions, *options);
    // Makes sure that the user's data holds the very object the handlers write to.
    GameManager::UserData->Option = options;
    _ShowValues();
    _ApplyVolumes();
    _UpdateReset();
    // The switches jump back, some out of sight in the scrolled list: the word says all of them did. A picture
    // chosen on this visit is already saved and stays, so the word says so where it seemed undone too.
    UICommonMessage::Create(_isPictureChanged
                                ? Localize("設定を開いたときのとおりに戻しました。プロフィール画像は選んだままです。")
                                : Localize("設定を開いたときのとおりに戻しました。"),
                            {}, _sortOrder + 2);
}

// Undo changes fades while the settings stand as the dialog found them, where it would change nothing.
void ModalOption::_UpdateReset() {
    if (const auto reset = Find<Button>("BTN_reset")) reset->SetInteractable(_IsChanged());
}

// Compares values and not taps: a music volume moved from 0.5 to 0.7 counts as changed, and moved
// back to exactly 0.5 it does not. The picture is left out, since undoing cannot bring it back.
bool ModalOption::_IsChanged() const {
    if (!options || !PrevOptions) return false;
    const UserOption& now = *options;
    const UserOption& then = *PrevOptions;
    bool isChanged =
        now.bgmVolume != then.bgmVolume || now.seVolume != then.seVolume || now.farmAnimeType != then.farmAnimeType;
    for (const Switch& item : _switches) isChanged = isChanged || now.*item.field != then.*item.field;
    return isChanged;
}

void ModalOption::_OnProfileImage() {
    ModalProfileImageSelect::Create(Bind(this,
                                         [this] {
                                             // The picture dialog can close after the options have gone.
                                             if (IsDestroyed()) return;
                                             _LoadPicture();
                                             // The new picture showed with no word, and Undo changes then said
                                             // nothing had changed.
                                             _isPictureChanged = true;
                                             UICommonMessage::Create(Localize("プロフィール画像を変えました。"), {},
                                                                     _sortOrder + 2);
                                             // The farm has a thumbnail to refresh only while it
                                             // is open.
                                             if (GameManager::FarmMgr()) Registry::Get(Keys::UpdateFarmThumbnail)();
                                         }),
                                    _sortOrder + 2);
}

void ModalOption::_OnClose() {
    // A second tap while the dialog is going away would otherwise save and delete it twice.
    if (std::exchange(_isClosing, true)) return;
    // The modified mark decides about saving, while _IsChanged below decides about the message. A
    // change that was undone is therefore saved without a word.
    if (options->isModify) Types::GameUserData::SaveOption(options);
    GameManager::SetBackTransBG(false);
    // A change is kept without a question; a word says so, where the window went without one.
    if (_IsChanged()) UICommonMessage::Create(Localize("設定を保存しました。"), {}, _sortOrder);
    DeleteScene();
}

}  // namespace MrlApp::Parts::UI
