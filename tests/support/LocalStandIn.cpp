#include "support/LocalStandIn.h"

#include <gtest/gtest.h>

#include "platform/assets/Resources.h"

namespace Testing {

LocalStandIn::LocalStandIn()
    : _standIn({.contentFolder = Platform::Resources::ContentFolder(), .baseUrl = Url(), .isTest = true}),
      _thread([this] {
          _host.Serve([this](const Server::Incoming& incoming) { return _standIn.Answer(incoming); },
                      [this] {
                          _shouldStop.wait(false);
                          return true;
                      });
      }) {}

LocalStandIn::~LocalStandIn() {
    _shouldStop = true;
    _shouldStop.notify_all();
}

std::string LocalStandIn::Control(const std::string& line) {
    const Server::Outgoing answer = _standIn.Answer({.isPost = true, .path = "/test/control", .body = line});
    EXPECT_EQ(answer.status, 200) << line << ": " << answer.body;
    return answer.body;
}

}  // namespace Testing
