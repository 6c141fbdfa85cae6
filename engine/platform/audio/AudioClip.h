#pragma once

#include <string>

#include "platform/scene/Asset.h"

namespace Platform {

// A sound, kept as its WAV file. It is decoded only when a device first plays it.
class AudioClip : public Asset {
public:
    static constexpr const char* FileType = "sound";

    // Throws DataError when the bytes are no WAV file.
    explicit AudioClip(std::string wavFile);

    // In seconds.
    float Length() const { return _length; }
    const std::string& WavFile() const { return _file; }

private:
    friend class AudioOutput;

    std::string _file;
    float _length = 0;
    Ref<Object> _decoded;
};

}  // namespace Platform
