/*
 * Runs the test server as a child process and talks to it over HTTP. The constructor forks, starts
 * the program and waits for its first line of output, which tells the address; Control posts to
 * that address, and Stop ends the process and judges its exit.
 */
#include "drive/StandIn.h"

#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>

#include "platform/base/Files.h"
#include "platform/base/Strings.h"

namespace Drive {

namespace {

using namespace Platform;

constexpr std::string_view Greeting = "listening on ";

// Reads byte by byte, so as to take nothing past the line. It also ends when the pipe closes, with
// whatever came until then.
std::string ReadLine(int file) {
    std::string line;
    for (char c = 0; read(file, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

}  // namespace

StandIn::StandIn(const std::string& dataFolder, const std::string& passphrase) {
    const std::string program = Files::ProgramFolder() + "/mirrel-server";
    int output[2];
    if (pipe(output) != 0 || (_process = fork()) < 0) throw std::system_error(errno, std::generic_category(), program);
    if (_process == 0) {
        dup2(output[1], STDOUT_FILENO);
        setenv("MIRREL_PASSPHRASE", passphrase.c_str(), 1);
        execl(program.c_str(), program.c_str(), "--test", "--port", "0", "--seed", "1", "--data", dataFolder.c_str(),
              nullptr);
        // Reached only if the program could not be started. It leaves without running the exit
        // handlers or flushing the buffers copied from the parent.
        _exit(EXIT_FAILURE);
    }

    // Without this the parent would itself keep the pipe open, and a child that dies early would
    // leave ReadLine waiting forever.
    close(output[1]);
    const std::string line = ReadLine(output[0]);
    if (!line.starts_with(Greeting)) throw std::runtime_error(program + " did not start; is it built?");
    _url = line.substr(Greeting.size());
}

StandIn::~StandIn() { Stop(); }

bool StandIn::Stop() {
    if (_process <= 0) return true;
    kill(_process, SIGTERM);
    int status = 0;
    // Clearing the process number makes a later call, such as the destructor's, return at once.
    waitpid(std::exchange(_process, 0), &status, 0);
    // Dying of SIGTERM counts as a failure too: the server has to catch it and exit with 0.
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return true;
    if (WIFSIGNALED(status)) {
        fmt::print("FAILED: the stand-in died of \"{}\"\n", strsignal(WTERMSIG(status)));
    } else {
        fmt::print("FAILED: the stand-in exited with {}; what it printed last tells why\n", WEXITSTATUS(status));
    }
    return false;
}

std::string StandIn::Control(const std::string& line) const {
    // The client wants scheme, host and port with no path, so the URL's last character comes off.
    httplib::Client client(_url.substr(0, _url.size() - 1));
    client.set_tcp_nodelay(true);
    client.set_read_timeout(std::chrono::minutes(1));
    const auto start = std::chrono::steady_clock::now();
    const httplib::Result reply = client.Post("/test/control", line, "text/plain");
    if (!reply) {
        // How long it took tells a stand-in that has gone, which fails at once, from one that is there but silent.
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
        throw std::runtime_error(fmt::format("the stand-in does not answer ({} after {:.1f} s)",
                                             httplib::to_string(reply.error()), waited.count()));
    }
    if (reply->status != 200) throw std::runtime_error("the stand-in refuses: " + reply->body);
    return reply->body;
}

}  // namespace Drive
