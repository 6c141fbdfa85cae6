#pragma once

#include "common/Prelude.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Common::Debug {

// Writes the frame rate and the heap's use into its text once a frame.
class DebugDispMemory : public Component {
public:
    bool _isDisp = true;
    FIELDS(_isDisp);

    // "fps 60.0fps memory: 1024/2048 kb(50.0%)"
    static std::string FpsMemoryLine();
    static std::string FpsMemoryLine(double frameSeconds, std::int64_t allocatedBytes, std::int64_t reservedBytes);

private:
    void OnEnable() override;
    void OnFrame() override;

    Handle<Text> _text;
};

}  // namespace Common::Debug
