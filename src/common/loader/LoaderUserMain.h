#pragma once

#include "common/Prelude.h"
#include "common/loader/LoadUnit.h"

namespace Common::Loader {

// What the loader needs of the game: the URL set, a loading indicator, dialogs and the way back to the title.
class LoaderUserMain : public Component {
public:
    // Fills LoadConfig, or sets IsError.
    virtual Routine GetStartUrl();
    virtual void LoadBegin() {}
    virtual void LoadEnd() {}
    virtual void LoadProgress(LoadType /*currentLoadType*/, float /*progress*/) {}
    virtual void ErrorMessage(const std::string& /*message*/, Callback<> /*endAction*/) {}
    virtual void ConfirmErrorMessage(const std::string& /*message*/, Callback<> /*endYesAction*/,
                                     Callback<> /*endNoAction*/) {}
    virtual void OnRestart() {}

    // After the URL set, the loader waits for ResetInitializeWaiting.
    bool IsInitialWait = false;
    // The last fetch of the URL set failed.
    bool IsError = false;
    FIELDS(IsInitialWait);
};

}  // namespace Common::Loader
