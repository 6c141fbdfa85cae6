/*
 * Formats the frame rate and memory use as one line and, while switched on, writes it to the
 * owner's text each frame. The static functions need no component, so other displays can use the
 * same line.
 */
#include "debug/DebugDispMemory.h"

#include "platform/base/FrameLoop.h"
#include "platform/device/SystemInfo.h"
#include "platform/ui/Text.h"

namespace Common::Debug {

REGISTER_COMPONENT(DebugDispMemory);

std::string DebugDispMemory::FpsMemoryLine(double frameSeconds, std::int64_t allocatedBytes,
                                           std::int64_t reservedBytes) {
    // The check avoids a division by zero when nothing is reserved.
    const double percent = reservedBytes > 0 ? allocatedBytes * 100.0 / reservedBytes : 0.0;
    // A frame of 0.02 seconds gives 50.0fps. The kilobytes are whole numbers, so 1536 bytes show
    // as 1.
    return fmt::format("fps {:.1f}fps memory: {}/{} kb({:.1f}%)", 1.0 / frameSeconds, allocatedBytes / 1024,
                       reservedBytes / 1024, percent);
}

std::string DebugDispMemory::FpsMemoryLine() {
    const SystemInfo::Memory memory = SystemInfo::MemoryInUse();
    return FpsMemoryLine(FrameLoop::LastFrameSeconds(), memory.allocatedBytes, memory.reservedBytes);
}

void DebugDispMemory::OnEnable() { _text = Owner()->Find<Text>("Text"); }

void DebugDispMemory::OnFrame() {
    // Switching _isDisp off leaves the last line standing.
    if (_isDisp && _text) _text->SetText(FpsMemoryLine());
}

}  // namespace Common::Debug
