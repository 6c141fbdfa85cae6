#include <malloc.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "Worktree.h"
#include "platform/assets/Resources.h"
#include "platform/base/ScopeExit.h"
#include "platform/device/Settings.h"
#include "server/HttpHost.h"
#include "server/LargeRequests.h"
#include "server/StandIn.h"

namespace {

using namespace Server;

constexpr timespec ParentCheckInterval{.tv_nsec = 200'000'000};

// Blocked before any thread starts, so that only the main thread's wait sees them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// A farm's reply is built in buffers of megabytes. Kept by the allocator between requests, in place of being handed
// back to the system and faulted in afresh, they cost the next request nothing.
constexpr std::size_t KeptFreeBytes = 256 << 20;

// One arena for every thread: a thread's own arena never gives back the free memory at its top, since its heap is
// smaller than the trim threshold, and not even `malloc_trim` hands that back. The commands are answered one at a
// time anyway.
void KeepLargeBuffers() {
    constexpr int LargestHeapBlock = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(KeptFreeBytes));
    mallopt(M_ARENA_MAX, 1);
}

// But no more than that: large requests, one after another on many threads, leave free memory in each thread's
// arena, which no trim threshold hands back. Requests far larger than the game's, which unwrap to as much again,
// hand back all that they left, once the last of them has gone (`TakeHandBack`, on the main thread).
bool IsLarge(const Incoming& incoming) { return incoming.body.size() > HttpHostLimits{}.largeBytes; }

void HandBackBeyondKept() {
    if (mallinfo2().fordblks > KeptFreeBytes) malloc_trim(KeptFreeBytes);
}

void Run(int port, StandIn::Options options) {
    KeepLargeBuffers();
    const char* passphrase = std::getenv("MIRREL_PASSPHRASE");
    if (!passphrase || !*passphrase) throw std::runtime_error("set MIRREL_PASSPHRASE to the game's pass phrase");
    Settings::Current().passphrase = passphrase;

    const pid_t parent = getppid();
    const sigset_t stopSignals = BlockStopSignals();
    HttpHost host(port);
    options.baseUrl = host.BaseUrl();
    StandIn standIn(options);

    LargeRequests large;

    std::cout << "listening on " << options.baseUrl << std::endl;
    host.Serve(
        [&](const Incoming& incoming) {
            if (!IsLarge(incoming)) {
                Outgoing answer = standIn.Answer(incoming);
                HandBackBeyondKept();
                return answer;
            }
            large.Began();
            const ScopeExit ended([&large] { large.Ended(); });
            return standIn.Answer(incoming);
        },
        [&] {
            if (large.TakeHandBack()) malloc_trim(0);
            return sigtimedwait(&stopSignals, nullptr, &ParentCheckInterval) > 0 || getppid() != parent;
        });
}

}  // namespace

int main(int argc, char** argv) {
    int port = 8080;
    StandIn::Options options{.contentFolder = Resources::ContentFolder(),
                             .pagesFolder = Worktree::Folder("content/pages")};

    CLI::App app("The stand-in for Mirrel's game and asset servers. Its pass phrase is MIRREL_PASSPHRASE.");
    app.add_option("--port", port, "The loopback port; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--data", options.dataFolder, "Where the state is kept; without it, nothing is");
    app.add_option("--content", options.contentFolder, "The packed content")->capture_default_str();
    app.add_option("--pages", options.pagesFolder, "The web pages")->capture_default_str();
    app.add_option_function<std::uint64_t>("--seed", Random::Seed, "Makes the dice repeatable");
    app.add_flag("--test", options.isTest, "Accepts control lines at /test/control");
    CLI11_PARSE(app, argc, argv);
    // The monkey lives many lives, each a new farm, on one stand-in.
    if (options.isTest) options.senderRules.newAccounts.times = 10'000;

    try {
        Run(port, options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "mirrel-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
