#pragma once

#include <fstream>
#include <set>
#include <string>

#include "common/Prelude.h"
#include "platform/audio/AudioClip.h"

namespace Drive {

using namespace Platform;

// With --listen: SDL's disk driver writes what each life of the game plays to `life-N.raw` in the folder (16-bit
// mono samples at the device's rate), frames keep to the device's clock, and `marks.tsv` there tells, by the sample
// that the device had taken then, when each step ran, each scene came and went, each music began and each clip
// started to sound; `clips/` there holds each clip that sounded, as its WAV file.
class Listening {
public:
    // Empties the folder's recordings, before the first life.
    static void Prepare(const std::string& folder);

    Listening(const std::string& folder, int life);
    Listening(const Listening&) = delete;
    ~Listening();

    // Waits until the device has played up to the frame about to run.
    void Pace();
    // After a frame: what has changed in it.
    void Look();
    void Mark(std::string_view kind, std::string_view what);

private:
    void _Started(const Ref<AudioClip>& clip, bool loops, float volume);

    std::string _folder;
    std::ofstream _file;
    int _life;
    std::int64_t _firstFrame;
    std::set<std::string> _scenes;
    int _music = 0;
    Ref<Job> _watchStarts;
    Ref<Job> _watchStops;
};

}  // namespace Drive
