#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "profile/ProfileDialog.h"

namespace Platform {
class RawImage;
class Slider;
class Text;
}  // namespace Platform

namespace MrlApp::Parts {
class HObjectAvatar;
class ThumbnailManager;
struct BoardMessage;
struct BoardMessages;
struct RankHistory;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {

// The player's own profile: figures, avatar, past rank, the newest message of the board, and the ways to the
// notices, rankings, comment, board and name.
class ModalProfile : public ProfileDialog {
public:
    enum class ResultType { Close, Put, Use, Delete, SubFarm };
    enum class PartsType {
        CloseX,
        PlayNotice,
        RankingDetail,
        StoneUseHistory,
        CommentEdit,
        SubFarm,
        BoardDetail,
        UserName,
        FarmLevel,
        NextExp,
        RankingValue,
        PlayDayCount,
        MainAreaExpansion,
        SubAreaExpansion,
        SubAreaLabel,
        Denny,
        Ticket,
        PiyoMetal,
        MirrelStone,
        Comment,
        BoardUserName,
        WriteTime,
        BoardBody,
        BoardUserIcon,
        ExpGauge,
        PlayerIcon,
        AnatanoID,
        IDCopyBtn,
        NameEditBtn
    };

    static constexpr auto AssetBundleName = "downloads/profile/scenes/modal_profile_ui_profile.ab";
    static constexpr auto SceneName = "modal_profile_ui_profile";
    static constexpr auto CanvasName = "CV_modal_profile_ui_profile";
    static constexpr auto NoMessage = "----/--/-- --:--";

    // `actionEnd` gets a ModalProfileArgment.
    static void Create(const SceneArgument::Handler& actionEnd, int sortOrder);

    // What the labels show of the next level: "-" and a full gauge at the top of the table.
    struct NextLevel {
        std::string text;
        float value = 1;
        float max = 1;
    };
    static NextLevel NextLevelOf(int level, int exp);
    // The first entry's place, or "-".
    static std::string RankOf(const std::vector<Ref<RankHistory>>& historys);

    void SetupDate();

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    Routine BoardMessage();
    Routine RankHistoryGet();
    void _SetupButton(PartsType type, bool isSceneDelete, const Callback<>& action, int seNo);
    void _OnIDCopy();
    void _OnNameEdit();
    void InputNickname(const std::string& name);
    void OnChange(const std::string& value);
    void _ActionModalEnd(const Ref<SceneArgument>& argument);
    void _BoardEnd(const Ref<BoardMessages>& messages);
    template <class T = SceneObject>
    Handle<T> _Part(PartsType type) const;

    Ref<struct ModalProfileArgment> _sceneArg;
    std::vector<Ref<Parts::BoardMessage>> NewestMessage;
    std::vector<Ref<RankHistory>> _Historys;
    // The name when the rename opened, to tell a refused name from a taken one.
    std::string _nameBeforeEdit;
};

struct ModalProfileArgment : Scenes::SceneArgument {
    int SortOrder = 0;
    bool IsOnDetail = false;
    Ref<ThumbnailManager> ThumbMgr;
    // What the dialog asks of its opener.
    ModalProfile::ResultType Result = ModalProfile::ResultType::Close;
};

}  // namespace MrlApp::Parts::UI
