#pragma once

#include <string>

namespace Server {

struct Incoming {
    bool isPost = false;
    // Decoded, with its leading "/" and without the query.
    std::string path;
    std::string body;
    // The sender's, as the connection tells it.
    std::string address = {};
};

struct Outgoing {
    enum class Delivery { Whole, Dropped, Stalled, Dripped };

    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    Delivery delivery = Delivery::Whole;
    // Sent as the Location header when not empty.
    std::string location;
    // Between two drips.
    double dripSeconds = 0;
};

}  // namespace Server
