#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "core/scenes/SceneModal.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace MrlApp::Parts {
class ClickEvents;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {

struct ModalAccountDeleteArgment : Scenes::SceneArgument {
    int SortOrder = 0;
};

// Deletes the player's account once three notes are ticked and the question is answered yes. The phone keeps
// its data until the deletion service has answered "OK".
class ModalAccountDelete : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/option/scenes/modal_account_delete.ab";
    static constexpr auto SceneName = "modal_account_delete";
    static constexpr auto CanvasName = "CV_modal_account_delete";

    static void Create(const SceneArgument::Handler& actionEnd, int sortOrder);

    // The key and the pass go only over https, or to the very server that the game speaks to.
    static bool IsTrustedAddress(const std::string& deleteApi, const std::string& apiUrl);

private:
    static void _WipeRecords();
    static Routine _WipeWhenLeft();
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    Routine _BuildScreen();
    Routine _AskServer();
    Routine _OnTick(int index);
    void _OnNotDeletable();
    Routine _OnDelete();
    Routine _OnCancel();
    void _ShowButtons(bool isShown);
    std::string _Text(int id) const;

    Ref<ModalAccountDeleteArgment> _argument;
    Handle<SceneObject> _canvas;
    Ref<ClickEvents> _clickEvents;
    std::vector<Handle<SceneObject>> _checks;
    Handle<Button> _deleteButton;
    std::string _passcode;
    std::string _apiUrl;
    bool _joinGuild = false;
    bool _isAnswered = false;
    int _confirmNo = 0;
    std::vector<std::string> _loadedTexts;
};

}  // namespace MrlApp::Parts::UI
