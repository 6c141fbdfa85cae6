/*
 * Checks playback through channels and through the output device, the reading of sound files, and
 * the scores that sounds are rendered from. Channel tests step the engine and compare positions
 * with game time. The device test lets SDL write to a file on its own thread, waits by the count
 * of mixed samples, and then finds the tone again in that file. The score tests need neither
 * engine nor device.
 */
#include <filesystem>
#include <span>
#include <thread>

#include "pack/sound/Score.h"
#include "pack/sound/Wav.h"
#include "platform/audio/AudioChannel.h"
#include "platform/base/Files.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Pack::Sound;

const Samples HalfSecond(AudioOutput::SampleRate / 2);

using AudioTest = EngineTest;

TEST_F(AudioTest, AChannelFollowsGameTimeWithOrWithoutADevice) {
    // SDL reads the driver's name when audio is opened, so this has to be set before Open. The
    // first round of the loop runs without a device, as the short circuit below skips Open.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    for (const bool hasDevice : {false, true}) {
        ASSERT_TRUE(!hasDevice || AudioOutput::Open());
        const auto channel = SceneObject::Create("speaker")->AddComponent<AudioChannel>();
        channel->clip = Make<AudioClip>(CompressedWav(HalfSecond));
        channel->Play(0.25f);
        EXPECT_TRUE(channel->IsPlaying());
        Step(30);
        // The argument of Play is a delay: after 30 frames, or 0.5 s, the clip is 0.25 s in. It
        // ends at 0.75 s, frame 45, so 16 more frames are enough. IsPlaying is already true during
        // the delay.
        EXPECT_NEAR(channel->PlayPosition(), 0.25, 0.001);
        Step(16);
        EXPECT_FALSE(channel->IsPlaying());

        channel->loop = true;
        // A one-shot ends after its half second although loop is set; only Play goes by that flag.
        channel->PlayOneShot(Make<AudioClip>(PlainWav(HalfSecond)));
        EXPECT_TRUE(channel->IsPlaying());
        Step(31);
        EXPECT_FALSE(channel->IsPlaying());

        channel->Play();
        Step(40);
        // 40 frames are 2/3 s, and one whole turn of 1/2 s leaves 1/6 s.
        EXPECT_NEAR(channel->PlayPosition(), 1 / 6.0, 0.001);
        channel->Stop();
        EXPECT_FALSE(channel->IsPlaying());
    }
    AudioOutput::Close();
}

// What the device plays can be measured only if its count of samples is the place in what it wrote.
TEST_F(AudioTest, TheDeviceCountsTheSamplesThatItWrites) {
    std::string folder = testing::TempDir() + "audio-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const std::string file = folder + "/written.raw";
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), true);
    // Many times faster than real time.
    setenv("SDL_DISKAUDIODELAY", "1", true);
    // An ASSERT in a lambda returns from the lambda only, so after a time-out the test fails but
    // still runs on to close the device.
    const auto playUntil = [](std::int64_t samples) {
        for (int i = 0; i < 5000 && AudioOutput::MixedSamples() < samples; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_GE(AudioOutput::MixedSamples(), samples);
    };

    std::vector<std::string> told;
    const auto watchStarts = AudioOutput::OnStart().Add([&told](const Ref<AudioClip>& clip, bool loops, float volume) {
        told.push_back(fmt::format("{} {} {}", clip->name, loops ? "loops" : "once", volume));
    });
    const auto watchStops =
        AudioOutput::OnStop().Add([&told](const Ref<AudioClip>& clip) { told.push_back("stop " + clip->name); });
    ASSERT_TRUE(AudioOutput::Open());
    playUntil(10'000);
    // The tone is not zero from its first sample on, so the first sample in the file that is not
    // zero marks its start.
    const auto tone = Make<AudioClip>(PlainWav(Samples(AudioOutput::SampleRate / 10, 0.5f)));
    tone->name = "tone";
    // The mixer goes on while the clip is decoded and started, by many buffers on a slow machine.
    const std::int64_t startedAfter = AudioOutput::MixedSamples();
    const AudioOutput::Voice once = AudioOutput::Start(tone, false, 1);
    const std::int64_t startedBefore = AudioOutput::MixedSamples();
    playUntil(startedBefore + 10'000);
    // It has ended by itself.
    AudioOutput::Stop(once);
    AudioOutput::Stop(AudioOutput::Start(tone, true, 0.5f));
    AudioOutput::Close();
    // Read after Close, when nothing is mixed any more, so the count and the length of the file
    // belong together.
    const std::int64_t counted = AudioOutput::MixedSamples();
    // The watchers write to the local list by reference and must be stopped before it goes.
    watchStarts->Stop();
    watchStops->Stop();
    unsetenv("SDL_DISKAUDIODELAY");

    const std::string written = Files::Read(file).value();
    std::filesystem::remove_all(folder);
    const auto samples = std::span(reinterpret_cast<const std::int16_t*>(written.data()), written.size() / 2);
    // The device writes silence of its own until the mixer has opened, however long a busy machine takes; from the
    // first buffer mixed on, the count is the place in what it wrote, to the sample.
    const std::int64_t beforeTheMixer = CountOf(samples) - counted;
    EXPECT_GE(beforeTheMixer, 0);
    EXPECT_EQ(beforeTheMixer % 512, 0);
    const auto first = std::ranges::find_if(samples, [](std::int16_t sample) { return sample != 0; });
    ASSERT_NE(first, samples.end());
    // In the first buffer mixed after it started.
    EXPECT_GE(first - samples.begin() - beforeTheMixer, startedAfter);
    // The count was read just before and just after Start, so the tone's place in the mixed
    // samples must lie between the two.
    EXPECT_LE(first - samples.begin() - beforeTheMixer, startedBefore);
    // Stopping the voice that had already ended reports nothing; the one stop belongs to the
    // looping voice.
    EXPECT_THAT(told, testing::ElementsAre("tone once 1", "tone loops 0.5", "stop tone"));
}

TEST_F(AudioTest, ADamagedFileIsAnError) {
    const std::string file = PlainWav(HalfSecond);
    // Cuts the file at several depths; 11 bytes, for one, fall just short of the 12-byte RIFF
    // header.
    for (const int size : {0, 11, 30, 500}) EXPECT_THROW(Make<AudioClip>(file.substr(0, size)), DataError) << size;
}

TEST(ScoreTest, RepeatsAVoiceThroughTheChords) {
    const Score score =
        Score::Parse("sound a tempo=240\nchords 2: C F#m\nharp octave=4: 1 3\nflute: Bb4>C5*2\n| -*2").at(0);
    std::vector<int> pitches;
    for (const Score::Note& note : score.notes) pitches.push_back(note.pitch);
    // The harp plays degrees 1 and 3 of each chord: C4 and E4 (60, 64), then F#4 and A4 (66, 69).
    // The flute's slide counts as one note with its starting pitch, 70, and its rest adds none.
    EXPECT_THAT(pitches, testing::ElementsAre(60, 64, 66, 69, 70));
    // Two chords of two beats make four beats, which at tempo 240 last one second.
    EXPECT_EQ(CountOf(score.Render()), AudioOutput::SampleRate);
}

TEST(ScoreTest, NamesTheLineOfAMistake) {
    for (const std::string voice : {"kazoo: C4", "harp: H4", "harp: C", "harp: C4*0", "harp: 1", "harp:",
                                    "harp: C4*1e9", "chords 2: C C; harp: C4 | C4*3", "chords 2: C C; harp: C4*3"}) {
        try {
            Score::Parse("sound a\n" + voice);
            ADD_FAILURE() << voice;
        } catch (const DataError& error) {
            EXPECT_EQ(error.Line(), 2) << voice;
        }
    }
}

}  // namespace
}  // namespace Testing
