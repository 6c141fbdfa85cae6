/*
 * Escapes and unescapes text for addresses, and takes addresses apart, compares their form and
 * joins them. Schemes and fragments are cut from the plain string, while validity, origins and
 * relative links are left to curl's URL parser. Unusable input is reported as false, an empty
 * string or nullopt, not as an exception of its own.
 */
#include "platform/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <locale>
#include <memory>

#include "platform/base/Strings.h"

namespace Platform::Url {

namespace {

// The classic locale keeps the answer the same on every machine and admits ASCII only, so UTF-8 is
// escaped byte by byte: é becomes %C3%A9.
bool IsAlphanumericOr(char c, std::string_view others) {
    return std::isalnum(c, std::locale::classic()) || others.find(c) != others.npos;
}

std::string EscapeAllBut(std::string_view text, std::string_view kept) {
    std::string escaped;
    for (const char c : text) {
        if (IsAlphanumericOr(c, kept)) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::optional<char> LeadingEscape(std::string_view text) {
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // Both digits must be used up: "%4x" stops at the x and is no escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

using Parsed = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// A null byte is refused because c_str() would silently cut the address there. A handle that
// already holds an address takes a relative one as a link from it, which Resolve relies on.
bool Apply(const Parsed& parsed, const std::string& url) {
    return url.find('\0') == url.npos &&
           curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
}

}  // namespace

// Spaces are kept at first and replaced last, when a real plus is already %2B: "a+b c" becomes
// "a%2Bb+c".
std::string Escape(std::string_view text) { return Strings::Replace(EscapeAllBut(text, "-._~ "), " ", "+"); }

std::string EscapePath(std::string_view path) { return EscapeAllBut(path, "-._~/"); }

std::string Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto escaped = LeadingEscape(text);
        // A percent sign without two hex digits is copied as it stands, so "100%" survives.
        plain += escaped.value_or(text[0] == '+' ? ' ' : text[0]);
        text.remove_prefix(escaped ? 3 : 1);
    }
    return plain;
}

std::string Scheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == url.npos) return {};
    const std::string scheme(url.substr(0, colon));
    // A colon further on is not taken for the end of a scheme: "/a:b" fails on its slash and gives
    // an empty string.
    return std::ranges::all_of(scheme, [](char c) { return IsAlphanumericOr(c, "+-."); }) ? scheme : "";
}

std::string SchemeSpecificPart(std::string_view url) {
    const std::string scheme = Scheme(url);
    if (!scheme.empty()) url.remove_prefix(scheme.size() + 1);
    return std::string(url.substr(0, url.find('#')));
}

bool IsWeb(std::string_view url) {
    const std::string scheme = Strings::ToLower(Scheme(url));
    return (scheme == "http" || scheme == "https") && Apply({curl_url(), curl_url_cleanup}, std::string(url));
}

std::string Origin(std::string_view url) {
    if (!IsWeb(url)) return {};
    const Parsed parsed(curl_url(), curl_url_cleanup);
    if (!Apply(parsed, std::string(url))) return {};
    const auto part = [&](CURLUPart which, unsigned flags) -> std::optional<std::string> {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), which, &text, flags) != CURLUE_OK) return std::nullopt;
        // The holder frees curl's string once it has been copied.
        return std::string(std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get());
    };
    const auto scheme = part(CURLUPART_SCHEME, 0);
    const auto host = part(CURLUPART_HOST, 0);
    const auto port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port) return {};
    return Strings::ToLower(*scheme) + "://" + Strings::ToLower(*host) + ":" + *port;
}

std::optional<std::string> Resolve(const std::string& base, const std::string& link) {
    if (!Scheme(link).empty()) return link;
    if (link.empty() || link.starts_with('#')) return base.substr(0, base.find('#')) + link;

    const Parsed parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (!Apply(parsed, base) || !Apply(parsed, link) || curl_url_get(parsed.get(), CURLUPART_URL, &text, 0)) {
        return std::nullopt;
    }
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

}  // namespace Platform::Url
