#pragma once

#include "common/Localize.h"
#include "common/Prelude.h"
#include "data/response/MirrelException.h"

// The ways in which the server refuses a request at system level.
namespace MrlApp::Scenes::Global {

// The session is over. The player reads a fixed text, whatever the server wrote.
class APISessionException : public MirrelException {
public:
    std::string Message() const override {
        return fmt::format(fmt::runtime(Localize("\n{}\nタイトルに戻ります。")), Localize(_reason));
    }

protected:
    APISessionException(Types::ResponseCode code, std::string message, const char* reason)
        : MirrelException(code, std::move(message)), _reason(reason) {}

private:
    const char* _reason;
};

struct APIMaintenanceException : APISessionException {
    explicit APIMaintenanceException(std::string message)
        : APISessionException(Types::ResponseCode::MaintenanceMode, std::move(message),
                              "ただいまメンテナンス中です。") {}
};

struct APIAppVersionUpdateException : APISessionException {
    explicit APIAppVersionUpdateException(std::string message)
        : APISessionException(Types::ResponseCode::AppVersionUpdate, std::move(message),
                              "アプリの新しいバージョンがあります。") {}
};

struct APIDataVersionUpdateException : APISessionException {
    explicit APIDataVersionUpdateException(std::string message)
        : APISessionException(Types::ResponseCode::DataVersionUpdate, std::move(message), "新しいデータがあります。") {}
};

struct APISvkeyException : APISessionException {
    explicit APISvkeyException(std::string message)
        : APISessionException(Types::ResponseCode::SvkeyError, std::move(message), "他の端末でログインされました。") {}
};

// The player reads the server's own message.
struct APIMessageException : MirrelException {
    APIMessageException(int code, std::string message) : MirrelException(code, std::move(message)) {}

    std::string Message() const override { return OrgMessage(); }
};

// The player reads only the code; the message goes into the error report.
struct APIWarningException : MirrelException {
    APIWarningException(int code, std::string_view message)
        : MirrelException(code, Strings::Replace(message, "\\n", "")) {}
};

// A reply that cannot be what any server meant, such as one without its header. The player reads a plain sentence;
// what was wrong goes to the log and into the error report.
struct APIBrokenReplyException : APIWarningException {
    static constexpr auto Text = "通信データが不正です";

    explicit APIBrokenReplyException(std::string_view detail) : APIWarningException(ErrorGeneral, detail) {}

    std::string Message() const override { return Localize(Text); }
};

}  // namespace MrlApp::Scenes::Global
