#include "platform/device/Device.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

#include <fmt/format.h>

#ifdef __linux__
#include <spawn.h>
#include <sys/wait.h>
#endif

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

#ifdef __linux__
extern "C" char** environ;

// SDL's opener reports success once it has started the desktop's opener, whether or not that found anything to
// open the address with. xdg-open's exit status says so: 0 once it has handed the address over, another number when
// it found no browser or could not start one. It may also wait for a browser that it started itself, so after a
// while its silence counts as opened; the address goes as one argument, through no shell.
bool OpenWithDesktop(const std::string& url) {
    constexpr auto LongestWait = std::chrono::milliseconds(1500);
    char opener[] = "xdg-open";
    std::string address = url;
    char* arguments[] = {opener, address.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ); error != 0) {
        Log::Warning(fmt::format("no browser could be started: {}", std::strerror(error)));
        return false;
    }
    const auto until = std::chrono::steady_clock::now() + LongestWait;
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            const bool isOpened = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!isOpened) Log::Warning("the desktop found no browser to open the address with");
            return isOpened;
        }
        if (done < 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Still running: a browser that it started. Reaped whenever it ends, so that it leaves no zombie.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}
#else
bool OpenWithDesktop(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }
#endif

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
    if (!isHeadless) return OpenWithDesktop(url);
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
