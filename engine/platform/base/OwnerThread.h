#pragma once

// What the game's thread alone may touch: a texture's pixels, the scene tree, the device's store. Debug builds
// check it where it matters and end the process at once on any other thread, naming what was touched; a release
// build compiles the checks out. The game's thread is the first to step the frame loop: a process that steps none,
// as the stand-in, has none, and its threads take turns under locks of their own.
namespace Platform::OwnerThread {

// Called by each step: the first names the game's thread.
void Claim();
bool IsGames();
// Whether there is a game's thread, and this is another.
bool IsAnothers();
// Ends the process, naming `what`, on any thread but the game's, once there is one.
void CheckGames(const char* what);
// Whether this build checks.
bool AreChecked();

}  // namespace Platform::OwnerThread

// For the platform's own files, which alone are built with the checks.
#ifdef MIRREL_OWNER_CHECKS
#define MIRREL_ON_GAMES_THREAD(what) ::Platform::OwnerThread::CheckGames(what)
#else
#define MIRREL_ON_GAMES_THREAD(what) static_cast<void>(0)
#endif
