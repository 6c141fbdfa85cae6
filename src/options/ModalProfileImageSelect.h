#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "core/scenes/SceneModal.h"

namespace Platform {
class Button;
class RawImage;
}  // namespace Platform

namespace MrlApp::Parts {
struct UserProfileImage;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {

struct ModalProfileImageSelectArgment : Scenes::SceneArgument {
    int SortOrder = 0;
    bool IsOnDetail = false;
    // Runs once the server has taken a new picture.
    Callback<> EndCallback;
};

// One tile of the picture grid.
class SelectImage : public Object {
public:
    explicit SelectImage(const Handle<SceneObject>& obj);

    // Binds the tile's button; a tap then runs OnSelect.
    void Listen();
    void OnSelect();
    void SetImage(int no, const std::string& url);
    void SetSelectFrame(bool isSelected);
    void SetCallback(const Callback<void(int)>& callback) { SelectCallback = callback; }
    int No() const { return _No; }
    Handle<SceneObject> Obj() const { return _Obj; }

private:
    Handle<SceneObject> _Obj;
    Handle<RawImage> _Image;
    Handle<SceneObject> _SelectFrame;
    Handle<Button> _Btn;
    int _No = 0;
    Callback<void(int)> SelectCallback;
    std::string _Path;
};

// The profile picture, chosen from those the server offers.
class ModalProfileImageSelect : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/option/scenes/modal_option_ui_profile_image.ab";
    static constexpr auto SceneName = "modal_option_ui_profile_image";
    static constexpr auto CanvasName = "CV_modal_option_ui_profile_image";
    static constexpr auto profile_image_assets = "downloads/common/images/profile_image.ab";
    static constexpr int PlacedTiles = 16;

    static void Create(const Callback<>& actionEnd, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    Routine UserProfileImageListGet();
    void _OnSelectImage(int no);
    void _FrameOnly(int no);
    Routine SetProfileImage(int no);
    void _SceneDelete(const Callback<>& action);

    Ref<ModalProfileImageSelectArgment> _argument;
    std::vector<Ref<SelectImage>> _ImageList;
    Ref<SelectImage> _ImageSrc;
    Handle<SceneObject> _Contains;
    std::vector<Ref<UserProfileImage>> _ProfileImageList;
    int CurrentNo = 0;
    Callback<> _EndCallback;
    Handle<Button> _BTN_CloseBtn;
    int _sortOrder = 0;
    // A change is being sent: every tap waits for its answer.
    bool _isSending = false;
    bool _isClosed = false;
};

}  // namespace MrlApp::Parts::UI
