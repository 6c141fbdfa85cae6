#include "platform/base/Log.h"

#include <fmt/core.h>

#include <cstdio>

#include "platform/base/Listeners.h"
#include "platform/base/ThrowTrace.h"

namespace Platform::Log {

namespace {

bool isEnabled = true;
bool isVerbose = false;
bool isDelivering = false;
Wording wording = nullptr;

Listeners<const std::string&, const std::string&, LogType>& Receivers() {
    static Listeners<const std::string&, const std::string&, LogType> receivers;
    return receivers;
}

// An exception's message, which its thrower may have left as a literal of the code.
std::string Worded(const std::string& text) {
    if (!wording) return text;
    try {
        return wording(text);
    } catch (const std::exception&) {
        return text;
    }
}

void Write(LogType type, const std::string& text, const std::string& trace = {}) {
    const bool isException = type == LogType::Exception;
    if (isVerbose || isException)
        fmt::print(stderr, "[{}] {}\n{}", EnumName(type), isException ? Worded(text) : text, trace);
    // A receiver that logs, or throws, must not come back to itself.
    if (isDelivering || !(isEnabled || isException)) return;
    isDelivering = true;
    Receivers()(text, trace, type);
    isDelivering = false;
}

}  // namespace

void Info(const std::string& text) { Write(LogType::Log, text); }
void Warning(const std::string& text) { Write(LogType::Warning, text); }
void Error(const std::string& text) { Write(LogType::Error, text); }

void Exception(std::exception_ptr error) {
    std::string text = "unknown exception";
    std::string trace;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        text = exception.what();
        trace = ThrowTrace(dynamic_cast<const void*>(&exception));
    } catch (...) {
    }
    Write(LogType::Exception, text, trace);
}

void SetEnabled(bool value) { isEnabled = value; }
void SetVerbose(bool value) { isVerbose = value; }
void SetWording(Wording value) { wording = value; }

Ref<Job> AddReceiver(Receiver receiver) { return Receivers().Add(receiver); }
void RemoveReceiver(const Receiver& receiver) { Receivers().Remove(receiver); }

}  // namespace Platform::Log
