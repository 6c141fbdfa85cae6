#pragma once

#include "common/Prelude.h"
#include "common/loader/LoaderUserMain.h"

namespace MrlApp::Parts {

// The game's hooks of the loader: the URL set, which is the first request of every run, and the loading indicator.
class MrlLoaderMain : public Common::Loader::LoaderUserMain {
public:
    Routine GetStartUrl() override;
    void LoadBegin() override;
    void LoadEnd() override;
    void LoadProgress(LoadType currentLoadType, float progress) override;
    void ErrorMessage(const std::string& message, Callback<> endAction) override;
    void ConfirmErrorMessage(const std::string& message, Callback<> endYesAction, Callback<> endNoAction) override;
    void OnRestart() override;

    std::string textLoading = "Loading...";
    std::string textConnecting = "Connecting...";
    FIELDS_AFTER(LoaderUserMain, textLoading, textConnecting);

private:
    Handle<SceneObject> _Connection() const { return Require("Connection"); }
    // Clear of the words and controls of the screen beneath it.
    void _PlaceIndicator();

    size_t _place = 0;
    int _placeCheckIn = 0;
};

}  // namespace MrlApp::Parts
