#pragma once

#include <string>
#include <vector>

#include "platform/base/Listeners.h"
#include "platform/device/Settings.h"

// The phone that the game runs on. FrameLoop::Reset puts it back as it was at the start.
namespace Platform::Device {

PlatformKind Kind();
// Without a trailing "/". When the settings name no data folder, a temporary one serves.
std::string DataFolder();
// Makes the data folder owner-only, as its files are. The default one is the game's own, so it is also closed
// when an earlier start left it open; one named in the settings keeps the mode that its maker gave it.
void MakeDataFolder();

// True until the application opens a window. While headless nothing reaches the desktop: addresses are only
// recorded, and the clipboard is our own.
bool IsHeadless();
void SetHeadless(bool isHeadless);

// ---- Life cycle

// Called with true on a pause and false on a resume.
Listeners<bool>& OnPause();
Listeners<>& OnQuit();
bool IsPaused();
// Asks the application to quit after this frame.
void RequestQuit();
bool IsQuitRequested();

// The application's side. SetPaused reports changes only.
void SetPaused(bool isPaused);
void NotifyQuit();

// ---- Links and clipboard

// Opens an http or https address in the browser. Anything else is refused, with false.
bool OpenUrl(const std::string& url);
// What OpenUrl was given while headless, oldest first.
const std::vector<std::string>& OpenedUrls();
// While headless, as a desktop with no browser to open: OpenUrl fails.
void SetNoBrowser(bool hasNoBrowser);

// A link into the game has arrived; the game looks for it when it resumes.
void ReceiveUrl(std::string url);
// That link, once; empty when there is none.
std::string TakeReceivedUrl();

std::string Clipboard();
void SetClipboard(const std::string& text);

}  // namespace Platform::Device
