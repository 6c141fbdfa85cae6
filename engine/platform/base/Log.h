#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/base/Enum.h"
#include "platform/base/Job.h"

namespace Platform {

NAMED_ENUM(LogType, int, Error, Assert, Warning, Log, Exception);

namespace Log {

using Receiver = Callback<void(const std::string& text, const std::string& trace, LogType type)>;

void Info(const std::string& text);
void Warning(const std::string& text);
void Error(const std::string& text);
// An exception that nobody caught. It reaches the receivers even while the log is switched off.
void Exception(std::exception_ptr error);

// While off, Info, Warning and Error reach no receiver.
void SetEnabled(bool isEnabled);
// Copies every message to standard error, whether the log is on or off. Exceptions always go there.
void SetVerbose(bool isVerbose);
// How an exception's message reads on standard error, where people read it; the receivers get it as it was raised.
using Wording = std::string (*)(std::string_view text);
void SetWording(Wording wording);

Ref<Job> AddReceiver(Receiver receiver);
void RemoveReceiver(const Receiver& receiver);

}  // namespace Log

// Runs the function. An exception ends it and goes to the log.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace Platform
