/*
 * Records what one life of the game plays and writes timed marks beside it, so that sounds can be
 * matched with steps, scenes and music. The constructor points SDL at a file and opens the device,
 * and the device's count of samples taken then serves as the clock for every mark. Around each
 * frame, Journey calls Pace before the game's work and Look after it, while clips report
 * themselves through the output's start and stop events.
 */
#include "drive/Listening.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "core/sound/MrlSoundManager.h"
#include "drive/Journey.h"
#include "platform/audio/AudioOutput.h"
#include "platform/base/Files.h"

namespace Drive {

namespace {

using MrlApp::Scenes::Global::MrlSoundManager;

// A device that has taken nothing for this long has stopped: better to fail than to wait for ever.
constexpr auto StallLimit = std::chrono::seconds(5);

namespace fs = std::filesystem;

}  // namespace

// Has to run before the first life, because lives append to the marks. Only files that a recording
// makes are removed: `life-1.raw` goes, `notes.raw` stays.
void Listening::Prepare(const std::string& folder) {
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name == "marks.tsv" || (name.starts_with("life-") && name.ends_with(".raw"))) fs::remove(entry.path());
    }
    fs::remove_all(folder + "/clips");
    fs::create_directories(folder + "/clips");
}

Listening::Listening(const std::string& folder, int life)
    : _folder(folder), _file(folder + "/marks.tsv", std::ios::app), _life(life), _firstFrame(Time::Frame()) {
    if (!_file) throw std::system_error(errno, std::generic_category(), folder + "/marks.tsv");
    // Each life opens the device afresh, and the driver starts its file afresh.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    // Both variables must be set before the device opens, which is when SDL reads them.
    setenv("SDL_DISKAUDIOFILE", fmt::format("{}/life-{}.raw", folder, life).c_str(), 1);
    if (!AudioOutput::Open()) throw Failure("--listen: SDL's disk sound driver does not open");
    // Both callbacks hold `this`, so the destructor stops them.
    _watchStarts = AudioOutput::OnStart().Add(
        [this](const Ref<AudioClip>& clip, bool loops, float volume) { _Started(clip, loops, volume); });
    _watchStops = AudioOutput::OnStop().Add(
        [this](const Ref<AudioClip>& clip) { Mark("stop", fs::path(clip->name).filename().string()); });
    Mark("life", "");
}

Listening::~Listening() {
    // A life that is killed leaves through _Exit and has no such mark.
    Mark("end", "");
    _watchStarts->Stop();
    _watchStops->Stop();
}

void Listening::Pace() {
    // Multiplying before dividing keeps rounding from adding up. At 22050 samples and 60 frames a
    // second, frame 2 is due at 735, where 367 a frame would give 734.
    const std::int64_t due = (Time::Frame() - _firstFrame) * AudioOutput::SampleRate / Time::FramesPerSecond;
    auto lastMove = std::chrono::steady_clock::now();
    for (std::int64_t seen = AudioOutput::MixedSamples(); seen < due;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::int64_t now = AudioOutput::MixedSamples();
        if (now != seen) {
            seen = now;
            // The limit runs from the last movement, so a slow device may take longer in all as
            // long as it keeps moving.
            lastMove = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - lastMove > StallLimit) {
            throw Failure("--listen: the sound device has stopped taking samples");
        }
    }
}

void Listening::Look() {
    std::set<std::string> scenes;
    for (const auto& scene : Scene::All()) {
        if (scene && scene != Scene::Persistent()) scenes.insert(scene->Name());
    }
    // Arrivals are written before departures: a change from A to B in one frame gives `+B`, then
    // `-A`. Scenes that share a name count as one.
    for (const std::string& name : scenes) {
        if (!_scenes.contains(name)) Mark("scene", "+" + name);
    }
    for (const std::string& name : _scenes) {
        if (!scenes.contains(name)) Mark("scene", "-" + name);
    }
    _scenes = std::move(scenes);

    const auto sound = MrlSoundManager::Instance();
    const int music = sound ? sound->NowBgmNo() : 0;
    // Zero stands for no music, also while there is no sound manager, and is written as `-`. The
    // exchange makes a mark only when the number changes.
    if (std::exchange(_music, music) != music) Mark("music", music ? MrlSoundManager::GetBgmName(music) : "-");
}

void Listening::Mark(std::string_view kind, std::string_view what) {
    // Flushed, so that the marks of a life that dies are there.
    _file << fmt::format("{}\t{}\t{}\t{}\t{}\n", _life, AudioOutput::MixedSamples(), Time::Frame(), kind, what)
          << std::flush;
}

// Each clip is kept beside the recording too, to measure what was heard against what was meant.
void Listening::_Started(const Ref<AudioClip>& clip, bool loops, float volume) {
    const std::string name = fs::path(clip->name).filename();
    // The tab inside the text gives these marks a sixth column, the volume; other kinds have five.
    Mark(loops ? "loop" : "sound", fmt::format("{}\t{:.2f}", name, volume));
    const std::string file = fmt::format("{}/clips/{}.wav", _folder, name);
    // Written at the first start only; later starts under that name, in later lives too, find the
    // file there.
    if (!fs::exists(file)) Files::Write(file, clip->WavFile());
}

}  // namespace Drive
