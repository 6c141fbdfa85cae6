#include "platform/base/Log.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/base/FrameLoop.h"
#include "platform/base/Listeners.h"
#include "platform/base/OwnerThread.h"
#include "platform/base/ThrowTrace.h"

namespace Platform::Log {

namespace {

std::atomic<bool> isEnabled = true;
std::atomic<bool> isVerbose = false;
std::atomic<Wording> wording = nullptr;
thread_local bool isDelivering = false;

struct Message {
    LogType type;
    std::string text;
    std::string trace;
};

// The receivers are the game's: what another thread writes (the stand-in inside a test) waits for the game's thread,
// which takes it up at its next message or frame. Bounded, for a game's thread that no longer steps.
constexpr std::size_t MostWaiting = 1000;
std::mutex waitingLock;
std::vector<Message> waiting;
// Without a game's thread, as in the stand-in, whichever thread writes delivers, one at a time.
std::mutex deliveryLock;

Listeners<const std::string&, const std::string&, LogType>& Receivers() {
    static Listeners<const std::string&, const std::string&, LogType> receivers;
    return receivers;
}

// An exception's message, which its thrower may have left as a literal of the code.
std::string Worded(const std::string& text) {
    const Wording words = wording.load();
    if (!words) return text;
    try {
        return words(text);
    } catch (const std::exception&) {
        return text;
    }
}

void Deliver(const Message& message) {
    isDelivering = true;
    Receivers()(message.text, message.trace, message.type);
    isDelivering = false;
}

void DeliverWaiting() {
    if (isDelivering) return;
    std::vector<Message> taken;
    {
        const std::scoped_lock lock(waitingLock);
        taken.swap(waiting);
    }
    if (taken.empty()) return;
    const std::scoped_lock lock(deliveryLock);
    for (const Message& message : taken) Deliver(message);
}

// After the transfers, whose peer may have written while the game waited for them.
const FrameSystem WaitingMessages(FramePhase::Input, DeliverWaiting, DeliverWaiting, 1);

void Write(LogType type, const std::string& text, const std::string& trace = {}) {
    const bool isException = type == LogType::Exception;
    if (isVerbose || isException)
        fmt::print(stderr, "[{}] {}\n{}", EnumName(type), isException ? Worded(text) : text, trace);
    // A receiver that logs, or throws, must not come back to itself.
    if (isDelivering || !(isEnabled || isException)) return;
    if (OwnerThread::IsAnothers()) {
        const std::scoped_lock lock(waitingLock);
        if (waiting.size() < MostWaiting) waiting.push_back({type, text, trace});
        return;
    }
    DeliverWaiting();
    const std::scoped_lock lock(deliveryLock);
    Deliver({type, text, trace});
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
