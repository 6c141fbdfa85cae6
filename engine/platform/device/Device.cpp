#include "platform/device/Device.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/base/Files.h"
#include "platform/base/FrameLoop.h"
#include "platform/base/Log.h"
#include "platform/net/Url.h"

namespace Platform::Device {

namespace {

struct State {
    bool isPaused = false;
    bool isQuitRequested = false;
    std::vector<std::string> openedUrls;
    bool hasNoBrowser = false;
    std::string receivedUrl;
    std::string clipboard;
    std::string temporaryFolder;
};

State state;
bool isHeadless = true;

void RemoveTemporaryFolder() {
    std::error_code ignored;
    if (!state.temporaryFolder.empty()) std::filesystem::remove_all(state.temporaryFolder, ignored);
}

const std::string& TemporaryFolder() {
    if (state.temporaryFolder.empty()) {
        std::string path = std::filesystem::temp_directory_path() / "mirrel-XXXXXX";
        if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
        state.temporaryFolder = path;
    }
    return state.temporaryFolder;
}

const FrameSystem DeviceState(FramePhase::Input, nullptr, [] {
    OnPause().Clear();
    OnQuit().Clear();
    RemoveTemporaryFolder();
    state = {};
});

}  // namespace

PlatformKind Kind() { return Settings::Current().platform; }

std::string DataFolder() {
    std::string folder = Settings::Current().dataFolder;
    if (folder.empty()) return TemporaryFolder();
    while (folder.ends_with('/')) folder.pop_back();
    return folder;
}

void MakeDataFolder() {
    const std::string folder = DataFolder();
    try {
        Files::MakeFolders(folder);
    } catch (const std::system_error& failure) {
        return Log::Warning(failure.what());  // opening the save reports it to the player
    }
    std::error_code error;
    if (std::filesystem::equivalent(folder, DefaultDataFolder(), error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
}

bool IsHeadless() { return isHeadless; }
void SetHeadless(bool value) { isHeadless = value; }

Listeners<bool>& OnPause() {
    static Listeners<bool> listeners;
    return listeners;
}

Listeners<>& OnQuit() {
    static Listeners<> listeners;
    return listeners;
}

bool IsPaused() { return state.isPaused; }
void RequestQuit() { state.isQuitRequested = true; }
bool IsQuitRequested() { return state.isQuitRequested; }

void SetPaused(bool isPaused) {
    if (std::exchange(state.isPaused, isPaused) != isPaused) OnPause()(isPaused);
}

void NotifyQuit() { OnQuit()(); }

bool OpenUrl(const std::string& url) {
    if (!Url::IsWeb(url)) {
        Log::Warning("refused to open an address that is not http or https");
        return false;
    }
    // SDL hands the address to the desktop's opener as one argument, through no shell.
    if (!isHeadless) return SDL_OpenURL(url.c_str()) == 0;
    if (state.hasNoBrowser) return false;
    state.openedUrls.push_back(url);
    return true;
}

const std::vector<std::string>& OpenedUrls() { return state.openedUrls; }
void SetNoBrowser(bool hasNoBrowser) { state.hasNoBrowser = hasNoBrowser; }

void ReceiveUrl(std::string url) { state.receivedUrl = std::move(url); }
std::string TakeReceivedUrl() { return std::exchange(state.receivedUrl, {}); }

std::string Clipboard() {
    if (isHeadless) return state.clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    state.clipboard = text;
    if (!isHeadless) SDL_SetClipboardText(text.c_str());
}

}  // namespace Platform::Device
