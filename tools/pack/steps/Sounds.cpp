#include "pack/Step.h"
#include "pack/sound/Score.h"
#include "pack/sound/Wav.h"
#include "platform/audio/AudioClip.h"

namespace Pack {

namespace {

// Raise it with any change to the synthesiser, or cached sounds stay as they were.
constexpr const char* SynthesiserVersion = "sound 1:";

// Only music is long enough for its size to matter.
std::string Synthesise(const Sound::Score& score) {
    return score.loopLength > 0 ? Sound::CompressedWav(score.Render()) : Sound::PlainWav(score.Render());
}

void PackFile(Packer& packer, const SourceFile& file) {
    for (const Sound::Score& score : Sound::Score::Parse(file.text)) {
        PackedAsset asset;
        if (!score.bundle.empty()) asset.bundle = score.bundle;
        asset.type = AudioClip::FileType;
        asset.name = score.name;
        asset.bytes = packer.Cached(SynthesiserVersion + score.source, [&] { return Synthesise(score); });
        asset.where = file.where + score.line;
        packer.Add(std::move(asset));
    }
}

void PackSounds(Packer& packer) {
    for (const SourceFile& file : packer.TakeFiles("", ".sounds"))
        packer.Try(file.where, [&] { PackFile(packer, file); });
}

const Step Sounds("sounds", Stage::Build, PackSounds);

}  // namespace

}  // namespace Pack
