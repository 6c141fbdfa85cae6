#include "drive/SaveLock.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string_view>
#include <system_error>

#include <fmt/core.h>

namespace Drive {

namespace {

// A program of its own, since SQLite's state does not survive a fork: a second connection made in a forked copy of
// the game would share the game's view of the locks, and take none.
constexpr const char* Program = "sqlite3";
constexpr std::string_view Taking = "BEGIN EXCLUSIVE;\nSELECT 'held';\n";

}  // namespace

SaveLock::SaveLock(const std::string& path) {
    if (!path.empty()) Hold(path);
}

SaveLock::~SaveLock() { LetGo(); }

void SaveLock::Hold(const std::string& path) {
    if (_release >= 0) throw std::runtime_error("the save is locked already");
    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    _process = fork();
    if (_process < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (_process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        execlp(Program, Program, "-bail", path.c_str(), nullptr);
        std::_Exit(EXIT_FAILURE);
    }
    close(input[0]);
    close(output[1]);
    // It holds the lock until its input ends.
    _release = input[1];
    std::string answer;
    if (write(_release, Taking.data(), Taking.size()) == static_cast<ssize_t>(Taking.size())) {
        for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) answer += c;
    }
    close(output[0]);
    if (answer != "held") {
        LetGo();
        throw std::runtime_error(fmt::format("{} could not lock {}", Program, path));
    }
}

void SaveLock::LetGo() {
    if (_release < 0) return;
    close(std::exchange(_release, -1));
    waitpid(std::exchange(_process, -1), nullptr, 0);
}

}  // namespace Drive
