#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "data/user/UserFwd.h"
#include "data/user/UserGuild.h"
#include "profile/ProfileDialog.h"

namespace Platform {
class Button;
class RawImage;
}  // namespace Platform

namespace MrlApp::Parts {
class HObjectAvatar;
class OtomoStar;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {

// One party slot of another player's profile.
class OtherProfileOtomo : public Object {
public:
    OtherProfileOtomo(const Handle<SceneObject>& obj, const Ref<ThumbnailManager>& thumbnailManager,
                      const Callback<>& endCallback);

    void Listen();
    void SetData(const Ref<UserOtomo>& otomo);
    void SetEmpty();
    void SetActive(bool isActive);

private:
    void OnTap();
    void EndDetail(int index, std::string text);

    Handle<SceneObject> obj;
    Handle<RawImage> ThumbnailImage;
    Handle<OtomoStar> otomoStar;
    Handle<SceneObject> EmptyImage;
    Ref<ThumbnailManager> _thumManager;
    Callback<> EndCallback;
    Handle<Button> btn;
    Ref<UserOtomo> _Otomo;
};

// One accessory slot of another player's profile.
class OtherProfileItem : public Object {
public:
    OtherProfileItem(const Handle<SceneObject>& obj, const Ref<ThumbnailManager>& thumbnailManager);

    void Listen();
    void SetData(const Ref<UserAccessory>& item);
    void SetEmpty();
    void SetActive(bool isActive);

private:
    void OnTap();

    Handle<SceneObject> obj;
    Handle<RawImage> ThumbnailImage;
    Handle<SceneObject> EmptyImage;
    Handle<Button> btn;
    Ref<UserAccessory> _Item;
    Ref<ThumbnailManager> _thumManager;
};

// The profile of the player whose farm is shown: parties, accessories, guild and board.
class ModalProfileOther : public ProfileDialog {
public:
    enum class ResultType { Close, Put, Use, Delete, SubFarm };
    enum class DispType { Normal, Raid };

    static constexpr auto AssetBundleName = "downloads/profile/scenes/modal_profile_ui_profile_other.ab";
    static constexpr auto SceneName = "modal_profile_ui_profile_other";
    static constexpr auto CanvasName = "CV_modal_profile_ui_profile_other";
    static constexpr int PartySlots = 5, NormalSlots = 3, AccessorySlots = 3;

    // `actionEnd` gets a ModalProfileOtherArgment.
    static void Create(const SceneArgument::Handler& actionEnd, int sortOrder);

    // Which of the five slots the tab shows: the normal party has three.
    static bool IsSlotShown(int index, DispType type) { return index < NormalSlots || type == DispType::Raid; }

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    void SetupDate();
    void SetOtomo();
    void _ContentsChangeNormal();
    void _ContentsChangeRaid();
    void _ContentsChange(DispType type);
    void _SetupButton(std::string_view path, bool isSceneDelete, const Callback<>& action, int seNo);
    void _ActionModalEnd();
    // Whether the player's guild can invite the owner: a member of it, with room, who has not been asked.
    Routine _CheckInvitable(Handle<SceneObject> invite);
    void _OnInvite();
    Routine _Invite();
    // The owner's place in this week's ranking, as the visit list shows it, or the dash when they hold none there.
    Routine _FetchRank(std::string memberId);

    Ref<struct ModalProfileOtherArgment> _sceneArg;
    DispType nowType = DispType::Normal;
    std::vector<Ref<OtherProfileOtomo>> OtomoParty;
    std::vector<Ref<OtherProfileItem>> Accessorys;
    Ref<OtherProfileItem> Sougu;
    std::vector<Ref<UserAccessory>> EquipAccessorys;
    std::vector<Ref<UserAccessory>> EquipOtomoAccessory;
    Ref<Types::Guild::UserGuild> _guildInfo;
    std::string _rankText = "-";
};

struct ModalProfileOtherArgment : Scenes::SceneArgument {
    int SortOrder = 0;
    bool IsOnDetail = false;
    Ref<ThumbnailManager> ThumbMgr;
    // What the dialog asks of its opener.
    ModalProfileOther::ResultType Result = ModalProfileOther::ResultType::Close;
};

}  // namespace MrlApp::Parts::UI
