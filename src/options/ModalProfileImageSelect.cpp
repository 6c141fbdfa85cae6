/*
 * Shows the pictures that the server offers as a grid of tiles and sends the one tapped. OnStart
 * loads the image bundle, asks for the list, fills the placed tiles, clones more if they run out,
 * and only then shows the canvas. A tap goes from the tile's OnSelect to _OnSelectImage and on to
 * SetProfileImage, which either closes the dialog or puts the frame back. CurrentNo is the picture
 * in use, while _isSending and _isClosed keep a second tap or close from getting through.
 */
#include "options/ModalProfileImageSelect.h"

#include "actions/ProfileActions.h"
#include "common/loader/LoaderMain.h"
#include "core/dialogs/ModalCommon.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "ui/DownloadImage.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalProfileImageSelect);

namespace {

constexpr auto Container = "items/mask/details";

// Index 0 gives "profile_image" and index 3 gives "profile_image (3)". The names must match the
// placed tiles, as OnStart requires each of them.
std::string TileName(int index) { return index == 0 ? "profile_image" : fmt::format("profile_image ({})", index); }

}  // namespace

SelectImage::SelectImage(const Handle<SceneObject>& obj)
    : _Obj(obj), _Image(obj->Require<RawImage>("RIMG_profile_image")), _SelectFrame(obj->Require("IMG_select_frame")) {
    const auto owner = _Image->Owner();
    _Btn = owner->GetComponent<Button>();
    if (!_Btn) _Btn = owner->AddComponent<Button>();
}

void SelectImage::Listen() { _Btn->onClick.Add(_Obj, Bind(this, &SelectImage::OnSelect)); }

void SelectImage::OnSelect() {
    // A tile without a callback, such as a placed one that no picture fills, ignores the tap.
    if (!SelectCallback) return;
    SetSelectFrame(true);
    SelectCallback(_No);
}

void SelectImage::SetImage(int no, const std::string& url) {
    _No = no;
    _Path = url;
    DownloadImage::LoadImage(_Image, url);
}

void SelectImage::SetSelectFrame(bool isSelected) { _SelectFrame->SetActive(isSelected); }

void ModalProfileImageSelect::Create(const Callback<>& actionEnd, int sortOrder) {
    const auto argument = Make<ModalProfileImageSelectArgment>();
    argument->SortOrder = sortOrder;
    argument->EndCallback = actionEnd;
    AddScene<ModalProfileImageSelect>(argument);
}

Routine ModalProfileImageSelect::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _argument = args.As<ModalProfileImageSelectArgment>();
    if (!_argument) co_return;
    _EndCallback = _argument->EndCallback;
    // With IsOnDetail set, a SortOrder of 10 becomes 12, and the background goes to 11, just below
    // the dialog.
    _sortOrder = _argument->SortOrder + (_argument->IsOnDetail ? 2 : 0);
    const auto canvas = SetUICanvas(CanvasName, _sortOrder);

    co_await GameManager::Loader()->LoadResource(profile_image_assets, true);

    // When the request fails the list stays empty, so every placed tile is hidden below and the
    // dialog still opens with its close button.
    co_await UserProfileImageListGet();

    _Contains = Require(Container);
    for (int i = 0; i < PlacedTiles; ++i) _ImageList.push_back(Make<SelectImage>(_Contains->Require(TileName(i))));
    for (const auto& tile : _ImageList) tile->Listen();
    _ImageSrc = _ImageList.front();
    for (int i = 0; i < CountOf(_ProfileImageList); ++i) {
        const auto& image = _ProfileImageList.at(i);
        // With 18 pictures, indexes 16 and 17 find no tile and each gets a clone of the first.
        if (i >= CountOf(_ImageList)) {
            _ImageList.push_back(Make<SelectImage>(_ImageSrc->Obj()->Clone(_Contains)));
            _ImageList.back()->Listen();
        }
        const auto& tile = _ImageList.at(i);
        tile->SetImage(image->no, image->url);
        tile->SetSelectFrame(image->no == CurrentNo);
        tile->SetCallback(Bind(this, &ModalProfileImageSelect::_OnSelectImage));
    }
    // The placed tiles that the server's pictures leave over would be blank boxes.
    for (int i = CountOf(_ProfileImageList); i < CountOf(_ImageList); ++i) _ImageList.at(i)->Obj()->SetActive(false);

    _BTN_CloseBtn = Require<Button>("WindowTitle/BTN_Close");
    _BTN_CloseBtn->onClick.Add(this, [this] {
        // The callback is empty because closing changes nothing, so the caller is not told.
        if (!_isSending) _SceneDelete({});
    });
    canvas->SetActive(true);
    GameManager::SetBackTransBG(true, _sortOrder - 1);
}

// The tiles call back into the dialog, so they go with it.
void ModalProfileImageSelect::OnDestroy() {
    _ImageList.clear();
    _ImageSrc = nullptr;
}

Routine ModalProfileImageSelect::UserProfileImageListGet() {
    const auto action = Make<ActionUserProfileImageListGet>();
    co_await action->ASyncExecute();
    if (!action->Result->IsOk()) co_return;
    CurrentNo = action->profileImageList->image->no;
    _ProfileImageList = action->profileImageList->images;
}

void ModalProfileImageSelect::_FrameOnly(int no) {
    for (const auto& tile : _ImageList) tile->SetSelectFrame(tile->No() == no);
}

void ModalProfileImageSelect::_OnSelectImage(int no) {
    // A tap while a change is on its way would send twice, and close twice.
    if (_isSending || _isClosed) {
        // OnSelect has already lit the tapped tile, so its frame must be taken back here.
        _FrameOnly(CurrentNo);
        return;
    }
    _FrameOnly(no);
    StartRoutine(this, SetProfileImage(no));
}

Routine ModalProfileImageSelect::SetProfileImage(int no) {
    _isSending = true;
    const auto action = Make<ActionUserProfileImageSet>(no);
    co_await action->ASyncExecute();
    // Cleared whatever the result, or the dialog could no longer be closed after a refusal.
    _isSending = false;
    if (action->Result->IsOk()) {
        CurrentNo = no;
        _SceneDelete(_EndCallback);
        co_return;
    }
    // The frame goes back to the picture that is still in use, and the player learns why.
    _FrameOnly(CurrentNo);
    ModalCommon::Create(action->Result->Message, {}, false, _sortOrder + 2);
}

void ModalProfileImageSelect::_SceneDelete(const Callback<>& action) {
    // Pairs one unload with the one load in OnStart, however often this is called.
    if (std::exchange(_isClosed, true)) return;
    GameManager::SetBackTransBG(false);
    GameManager::Loader()->UnloadResource(profile_image_assets);
    DeleteScene();
    action.CallIfSet();
}

}  // namespace MrlApp::Parts::UI
