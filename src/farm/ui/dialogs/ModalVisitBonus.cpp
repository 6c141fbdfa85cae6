/*
 * Greets the player on arriving at another's farm, showing the owner's name, comment and look
 * together with the bonus item described by a notice. OnStart fills in the texts and the bonus,
 * waits for _ShowOwner to prepare a picture or an animated avatar, and only then shows the canvas
 * and binds the buttons. Both buttons close the dialog and differ in their sound.
 */
#include "farm/ui/dialogs/ModalVisitBonus.h"

#include "common/Localize.h"
#include "data/AnimationName.h"
#include "data/GameType.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserNotices.h"
#include "objects/HObjectAvatar.h"
#include "objects/HObjectAvatarLoadConfig.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"
#include "ui/DownloadImage.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(ModalVisitBonus);

namespace {

constexpr float AvatarScale = 1.5f;
// Subtracted from the camera's own height: with the camera at y = 250 the avatar stands at 150.
constexpr float AvatarBelowCamera = 100;
constexpr int AvatarOrder = 100;

}  // namespace

void ModalVisitBonus::Create(const Ref<UserNotice>& notice, const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<ModalVisitBonusArgment>();
    argument->Data = notice;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalVisitBonus>(argument);
}

Routine ModalVisitBonus::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto argument = args.As<ModalVisitBonusArgment>();
    // Without a notice there is nothing to show, so the routine ends before the canvas is set up.
    if (!argument || !argument->Data) co_return;
    const auto canvas = SetUICanvas(CanvasName, UISortOrder::MainMenuOnModal);

    const OwnerProfile& owner = *GameManager::UserData->OwnerProf;
    // The nickname and comment are the owner's own words, so they are set as plain text, unlike
    // the item's name.
    Require<Text>("TX_message")->SetPlainText(owner.nickname + Localize("さんの牧場にやってきました！"));
    Require<Text>("TX_text1")->SetPlainText(owner.comment);
    _ShowBonus(*argument->Data);
    // For an avatar this waits until it is loaded, so the dialog does not appear with an empty
    // frame; for an NPC no such wait is made.
    co_await _ShowOwner();
    canvas->SetActive(true);
    _AddButton("BTN_OK", MrlSE::se0000);
    _AddButton("BTN_Close", MrlSE::se0002);
}

void ModalVisitBonus::_ShowBonus(const UserNotice& notice) {
    _thumbMgr = Make<ThumbnailManager>();
    // The notice's fields are reused here: time is cast to the data type, id names the item, and
    // data holds a number as text. "3" gives 3, and text that is not a number gives 0.
    const auto item = Utility::GetUtilityItemData(static_cast<DataType>(notice.time), notice.id,
                                                  Strings::ParseInt(notice.data).value_or(0), false);
    _thumbMgr->LoadImage(Require<RawImage>("RIMG_item"), item->Thumbnail);
    Require<Text>("TX_itemName")->SetText(item->Name);
    Require<Text>("TX_num")->SetText(
        Strings::Replace(Utility::GetCommonText(TextLabel::COMMON_FMT_NUM2), "#num#", std::to_string(item->Quantitiy)));
}

Routine ModalVisitBonus::_ShowOwner() {
    const OwnerProfile& owner = *GameManager::UserData->OwnerProf;
    const auto camera = Require("Avatar_Camera");
    // A bit test, since memberPermit may carry other flags beside this one.
    const bool isNpc = (owner.memberPermit & MemberPermit::Npc) != 0;
    Require("RIMG_thumbnail")->SetActive(isNpc);
    Require("RIMG_avatar")->SetActive(!isNpc);
    // The camera serves the avatar alone, so it is off when a picture is shown.
    camera->SetActive(!isNpc);
    if (isNpc) {
        DownloadImage::LoadImage(Require<RawImage>("RIMG_thumbnail"), owner.thumbnailUrl);
        co_return;
    }
    _avatar =
        HObjectAvatar::CreateInstance(Owner(), Vec3(0, 0, 0), HObjectAvatar::LoadConfig(owner.OwnerCostume, true));
    // Scale, place, animation and order are set once loading is done, and Show comes last so that
    // the avatar first appears in its final pose.
    co_await Coroutines::IsDoneWait(_avatar);
    const Vec3 place = camera->LocalPosition();
    _avatar->SetScale(AvatarScale, AvatarScale);
    _avatar->SetPosition(Vec2(place.x, place.y - AvatarBelowCamera));
    _avatar->PlayAnimation(AnimationName::Standby2, true);
    _avatar->SetOrder(AvatarOrder);
    _avatar->Show();
}

void ModalVisitBonus::OnDestroy() {
    // Null when OnStart ended or was cut off before _ShowBonus made it.
    if (_thumbMgr) _thumbMgr->Dispose();
}

void ModalVisitBonus::_AddButton(std::string_view name, MrlSE sound) {
    Require<Button>(name)->onClick.Add(this, Bind(this, [this, sound] {
                                           GameManager::PlaySE(sound);
                                           DeleteScene();
                                       }));
}

}  // namespace MrlApp::Scenes::Farm
