#pragma once

#include <fmt/core.h>

#include "server/Exchange.h"

namespace Server {

// A page in the style of those in content/pages. Both texts are HTML.
inline Outgoing Page(std::string_view title, std::string_view body) {
    return {.contentType = "text/html; charset=utf-8",
            .body = fmt::format(R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>{0}</title>)"
                                R"(<link rel="stylesheet" href="/pages/style.css"></head>)"
                                R"(<body><h1>{0}</h1><div class="card">{1}</div></body></html>)",
                                title, body)};
}

}  // namespace Server
