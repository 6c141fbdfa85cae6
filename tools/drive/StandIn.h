#pragma once

#include <sys/types.h>

#include <string>

namespace Drive {

// A mirrel-server process in test mode, for as long as this lives.
class StandIn {
public:
    StandIn(const std::string& dataFolder, const std::string& passphrase);
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn();

    const std::string& Url() const { return _url; }
    // Ends it, and says whether it ended well: a sanitizer's report at its exit, or a crash before, fails the run
    // as the game's would. Only the first call asks.
    bool Stop();
    // Sends one control line and gives the answer. A refusal throws.
    std::string Control(const std::string& line) const;

private:
    pid_t _process = 0;
    std::string _url;
};

}  // namespace Drive
