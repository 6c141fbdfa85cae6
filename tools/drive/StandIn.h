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
    // Sends one control line and gives the answer. A refusal throws.
    std::string Control(const std::string& line) const;

private:
    pid_t _process = 0;
    std::string _url;
};

}  // namespace Drive
