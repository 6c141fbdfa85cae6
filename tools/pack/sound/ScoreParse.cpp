/*
 * Reads the text that describes sounds into scores. The text is cut into statements that remember
 * their line, and these are read strictly in order, because each one can depend on those before
 * it. A bundle or folder applies to the sounds that follow, while chords and voices belong to the
 * latest sound. Voices read the chords to learn how long to repeat and what their degrees mean, so
 * the chords must come first. Any problem ends the whole parse with a DataError for the current
 * statement's line.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "pack/sound/Score.h"
#include "platform/base/Errors.h"
#include "platform/base/Math.h"
#include "platform/base/Strings.h"

namespace Pack::Sound {

using namespace Platform;

namespace {

constexpr int Octave = 12;
constexpr float LongestSeconds = 300;

struct Chord {
    // Semitones above C.
    int root;
    bool isMinor;
};

// Serves for one text: the scores are moved out at the end, and the other state is not reset.
class Parser {
public:
    std::vector<Score> Parse(std::string_view text) {
        for (const auto& [line, statement] : _Statements(text)) {
            _line = line;
            _Read(statement);
        }
        return std::move(_scores);
    }

private:
    using Words = std::span<const std::string>;

    // The settings of one voice and how far it has come, in steps. Each voice starts at 0, so the
    // voices of a sound play together.
    struct Voice {
        const Instrument* instrument = nullptr;
        float volume = 1;
        int octave = 3;
        float position = 0;
    };

    // A line that begins with a bar line goes on from the one before; ";" ends a statement too.
    static std::vector<std::pair<int, std::string>> _Statements(std::string_view text) {
        std::vector<std::pair<int, std::string>> statements;
        int number = 0;
        for (const std::string& rawLine : Strings::Split(text, '\n')) {
            ++number;
            // Comments go before the split, so a ";" inside one ends nothing. Without a comment,
            // find gives npos and the whole line is kept.
            for (const std::string& piece : Strings::Split(rawLine.substr(0, rawLine.find("//")), ';')) {
                const std::string statement = Strings::Trim(piece);
                // The joined statement keeps the number of its first line, and errors in a
                // continuation are reported there.
                if (statement.starts_with('|') && !statements.empty()) {
                    statements.back().second += " " + statement;
                } else if (!statement.empty()) {
                    statements.emplace_back(number, statement);
                }
            }
        }
        return statements;
    }

    [[noreturn]] void _Fail(std::string_view problem, std::string_view word) const {
        throw DataError(fmt::format("{} \"{}\"", problem, word), _line);
    }

    float _Positive(std::string_view word) const {
        const auto number = Strings::ParseFloat(word);
        // A NaN would slip through the comparison with 0, so finiteness is tested on its own.
        if (!number || !std::isfinite(*number) || *number <= 0) _Fail("expected a number above 0, not", word);
        return *number;
    }

    // The value of "key=value", if the word has that key.
    std::optional<float> _Option(std::string_view word, std::string_view key) const {
        // Another key gives nullopt, so the caller can try the next one. The right key with a bad
        // value, such as "tempo=0", throws at once.
        if (!word.starts_with(std::string(key) + "=")) return std::nullopt;
        return _Positive(word.substr(key.size() + 1));
    }

    void _Read(const std::string& statement) {
        const std::size_t colon = statement.find(':');
        const auto head = Strings::Words(statement.substr(0, colon));
        // Without a colon the whole statement is the head. Requiring two words here lets the
        // headings use head[1] without a test of their own.
        if (head.size() < 2 && colon == statement.npos) _Fail("expected a name after", statement);
        if (colon == statement.npos) {
            _ReadHeading(head);
        } else if (head.empty() || _scores.empty()) {
            _Fail("a voice needs a sound and an instrument:", statement);
        } else if (const auto body = Strings::Words(statement.substr(colon + 1)); head[0] == "chords") {
            // The bar length is the last word of the head, as in "chords 4: C Am". If it is left
            // out, that word is "chords" itself, which is refused as no number.
            _ReadChords(_Positive(head.back()), body);
        } else {
            _ReadVoice(head, body);
        }
        // Comes after the reading, so that the heading of a new sound is added to that sound and
        // not to the one before.
        if (!_scores.empty()) _scores.back().source += statement + ";";
    }

    void _ReadHeading(Words head) {
        if (head[0] == "sound") {
            _BeginSound(head);
        } else if (head[0] == "bundle") {
            _bundle = head[1];
        } else if (head[0] == "folder") {
            _folder = head[1];
        } else {
            _Fail("unknown statement", head[0]);
        }
    }

    void _BeginSound(Words head) {
        // Chords do not carry over from one sound to the next. Until it gets its own, the new
        // sound has a loop length of 0 and is played once.
        _chords.clear();
        Score& score = _scores.emplace_back();
        // The folder is put in front as it is written, with no separator added: "birds/" and "owl"
        // make "birds/owl".
        score.name = _folder + head[1];
        score.bundle = Strings::Replace(_bundle, "*", head[1]);
        score.line = _line;
        for (const std::string& word : head.subspan(2)) {
            if (const auto tempo = _Option(word, "tempo")) {
                score.tempo = *tempo;
            } else if (const auto level = _Option(word, "level")) {
                score.level = std::min(*level, 1.f);
            } else if (word == "echo") {
                score.hasEcho = true;
            } else {
                _Fail("unknown option", word);
            }
        }
    }

    void _ReadChords(float barLength, Words body) {
        _barLength = barLength;
        for (std::string_view word : body) {
            if (word == "|") continue;
            // Takes the note off the front of `word`, so only the kind of chord is left: "F#m"
            // gives the root 6 and leaves "m".
            const int root = _TakeNoteName(word);
            if (!word.empty() && word != "m") _Fail("unknown kind of chord", word);
            _chords.push_back({root, word == "m"});
        }
        // Four chords in bars of 8 steps make a loop of 32. A length above 0 is also what makes
        // the sound a loop.
        _scores.back().loopLength = barLength * _chords.size();
    }

    void _ReadVoice(Words head, Words body) {
        Voice voice{Instrument::Find(head[0])};
        if (!voice.instrument) _Fail("unknown instrument", head[0]);
        for (const std::string& word : head.subspan(1)) {
            if (const auto octave = _Option(word, "octave")) {
                // Fractions are cut off and the result is kept in range, so 0.5 becomes 1 and 9
                // becomes 8.
                voice.octave = Clamp(TruncateToInt(*octave), 1, 8);
            } else {
                // Any word that is not an octave must be the volume, so a misspelt option fails
                // here as no number.
                voice.volume = _Positive(word);
            }
        }

        // Under chords a voice repeats until they are over.
        const float loopLength = _scores.back().loopLength;
        do {
            for (const std::string& word : body) _ReadStep(voice, word);
            // A body without steps, such as one of bar lines alone, would never advance, and the
            // loop would not end.
            if (voice.position == 0) _Fail("no notes for", head[0]);
        } while (voice.position < loopLength);
        // The repeats must fill the chords exactly. Under 32 steps, a body of 8 is read four
        // times; one of 12 gets to 36 and fails.
        if (loopLength > 0 && voice.position != loopLength) _Fail("the chords end in the middle of", head[0]);
    }

    void _ReadStep(Voice& voice, std::string_view word) {
        if (word == "|") {
            // Bar lines are checked only under chords, as there is no bar length otherwise. With
            // bars of 4, position 8 is fine, while position 7 is reported as bar 2.
            if (_chords.empty() || std::fmod(voice.position, _barLength) == 0) return;
            _Fail(fmt::format("bar {} has the wrong length for", FloorToInt(voice.position / _barLength) + 1),
                  voice.instrument->name);
        }

        const std::size_t star = word.find('*');
        const float length = star == word.npos ? 1 : _Positive(word.substr(star + 1));
        Score& score = _scores.back();
        // Tested before any note is added, and in every repeat, so it also bounds what long chords
        // can produce. At 600 steps a minute the limit is 3000 steps.
        if ((voice.position + length) * 60 / score.tempo > LongestSeconds) _Fail("too long a sound", score.name);

        // "C4+E4*2" makes two notes with the same start and a length of 2. A "-" adds no note, but
        // the position below still moves on, which makes it a rest.
        for (const std::string& tone : Strings::Split(word.substr(0, star), '+')) {
            if (tone == "-") continue;
            // "C4>G4" has two ends. With no ">" the front and the back are the same word, so the
            // pitch stays level.
            const auto ends = Strings::Split(tone, '>');
            score.notes.push_back({voice.instrument, voice.volume, voice.position, length, _Pitch(voice, ends.front()),
                                   _Pitch(voice, ends.back())});
        }
        voice.position += length;
    }

    // "F#4", or a degree of the bar's chord.
    int _Pitch(const Voice& voice, std::string_view word) const {
        if (const auto degree = Strings::ParseInt(word)) {
            // Pairs of a degree and its semitones above the root, for a major chord.
            constexpr std::pair<int, int> Degrees[] = {{1, 0}, {3, 4}, {5, 7}, {8, 12}, {10, 16}, {12, 19}};
            const auto found = std::ranges::find(Degrees, *degree, &std::pair<int, int>::first);
            if (_chords.empty() || found == std::end(Degrees)) _Fail("no chord has the degree", word);
            // The chord is the one whose bar holds the start of the note. The remainder keeps the
            // index valid when a voice runs past the last chord, before _ReadVoice rejects it.
            const Chord& chord = _chords[FloorToInt(voice.position / _barLength) % _chords.size()];
            const bool isMinorThird = chord.isMinor && found->second % Octave == 4;
            // The third is a semitone lower in minor, in degree 10 as well as in 3. Degree 3 of Am
            // in octave 3 is 48 + 9 + 4 - 1 = 60, the same as "C4".
            return (voice.octave + 1) * Octave + chord.root + found->second - isMinorThird;
        }

        std::string_view rest = word;
        const int semitone = _TakeNoteName(rest);
        const auto octave = Strings::ParseInt(rest);
        if (!octave || *octave < 0 || *octave > 8) _Fail("expected an octave in", word);
        return (*octave + 1) * Octave + semitone;
    }

    int _TakeNoteName(std::string_view& word) const {
        // The place of a letter is its semitone, and the blanks stand for the black keys: F is at
        // 5 and G at 7.
        constexpr std::string_view Semitones = "C D EF G A B";
        const std::size_t natural = word.empty() ? Semitones.npos : Semitones.find(word.front());
        if (natural == Semitones.npos) _Fail("unknown note", word);
        word.remove_prefix(1);
        const int accidental = word.starts_with('#') - word.starts_with('b');
        if (accidental != 0) word.remove_prefix(1);
        // May leave the octave: "Cb" gives -1 and "B#" gives 12. Added to the octave's start this
        // still comes out right, as "B#3" is 48 + 12 = 60.
        return static_cast<int>(natural) + accidental;
    }

    std::vector<Score> _scores;
    std::string _bundle;
    std::string _folder;
    std::vector<Chord> _chords;
    float _barLength = 0;
    int _line = 0;
};

}  // namespace

std::vector<Score> Score::Parse(std::string_view text) { return Parser().Parse(text); }

}  // namespace Pack::Sound
