/*
 * Turns a comic page's text into balloons, and a picture entry into its link, position and item.
 * Parse goes line by line: marker lines go to ReadMarker, which records them on the open balloon,
 * and other lines pass through FillReferences into its message. Both steer one line counter, and
 * reaching its limit closes the balloon. The helpers throw DataError on malformed data, which
 * abandons the whole page, and nothing is kept between calls.
 */
#include "quests/comic/ComicScript.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/user/UserData.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/Template.h"

namespace MrlApp::Scenes::Quest::ComicScript {

namespace {

// Also the value that a "#-" marker writes into the counter to end a balloon early.
constexpr int LinesPerBalloon = 3;

int ReadInt(std::string_view text, std::string_view what) {
    const auto number = Strings::ParseInt(text);
    if (!number) throw DataError(fmt::format("comic: {} \"{}\" is no number", what, text));
    return *number;
}

// Keeps empty pieces and returns at least one, even for empty text, so callers may read pieces[0]
// unchecked. "a::b" gives "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return pieces;
        start = end + 1;
    }
}

// The position of a marker: the third character of the part before any ":".
int MarkerPosition(const std::u32string& firstPiece) {
    if (firstPiece.size() < 3) throw DataError("comic: a marker has no position");
    // Counted in characters, not bytes, so a full-width "＃" takes one place just as "#" does. Only
    // one digit is read: "#m2:Gull" gives 2, and "#m12" gives 1.
    const char32_t digit = firstPiece[2];
    if (digit < U'0' || digit > U'9') throw DataError("comic: a marker's position is no digit");
    return static_cast<int>(digit - U'0');
}

std::string ReplaceAll(std::string line, const std::string& from, const std::string& to) {
    return Strings::Replace(line, from, to);
}

// "%(n)" is the player's name and "%(i1234)" an item's. Each is the shortest "%(" ... ")".
std::string FillReferences(std::string line, const References& references) {
    // Collects the references before replacing any, so text that is filled in is not itself
    // searched for new ones.
    std::vector<std::string> matches;
    for (std::size_t at = line.find("%("); at != std::string::npos; at = line.find("%(", at)) {
        const std::size_t close = line.find(')', at + 2);
        // An unclosed "%(" ends the search and stays in the text as written.
        if (close == std::string::npos) break;
        matches.push_back(line.substr(at, close - at + 1));
        at = close + 1;
    }
    for (const std::string& match : matches) {
        const char kind = match.size() > 2 ? match[2] : '\0';
        if (kind == 'n') {
            line = ReplaceAll(line, match, Platform::TextLayout::Literal(references.nickname));
        } else if (kind == 'i') {
            const std::size_t digits = match.find_first_of("0123456789");
            if (digits == std::string::npos) throw DataError("comic: an item reference has no number");
            // In "%(i1234)" the digits start at 3 and end at 7, which cuts out "1234". The closing
            // bracket ensures that an end is found.
            const std::size_t end = match.find_first_not_of("0123456789", digits);
            const int itemId = ReadInt(match.substr(digits, end - digits), "item");
            // Item 0 is never looked up; its reference stays in the line.
            if (itemId != 0) line = ReplaceAll(line, match, references.itemName(itemId));
        }
    }
    return line;
}

void ReadMarker(ComicData& balloon, const std::string& line, const std::u32string& characters, int& counter) {
    // Parse has already checked that there are two characters. Only ASCII is lower-cased, because
    // tolower is undefined for values beyond an unsigned char; "#M2" thus works like "#m2".
    const char32_t kind =
        characters[1] < 128 ? static_cast<char32_t>(std::tolower(static_cast<int>(characters[1]))) : characters[1];
    const std::vector<std::string> pieces = Split(line, ':');
    // Decoded only when a marker asks for it, so "#-" and "#s" need no position and do not throw
    // for lacking one.
    const auto position = [&] { return MarkerPosition(Utf8::Decode(pieces[0])); };
    switch (kind) {
        case U'-': counter = LinesPerBalloon; break;
        case U'm': {
            const int at = position();
            // Position 0 is still recorded as a popup but leaves the name alone. For other
            // positions a missing ":" clears the name.
            if (at != 0) balloon.m_name = pieces.size() > 1 ? pieces[1] : std::string();
            balloon.AddPopup(at);
            break;
        }
        case U'h': balloon.AddHide(position()); break;
        case U'r': balloon.AddReverse(position()); break;
        case U'e': {
            const int at = position();
            // A face for position 0, or without a readable number, is ignored, though a bad
            // position still throws. "#e2:5" adds emotion 5 at position 2.
            if (at == 0 || pieces.size() < 2) break;
            if (const auto emotion = Strings::ParseInt(pieces[1])) balloon.AddEmotion(at, *emotion);
            break;
        }
        // Takes the rest of the line whole, colons included: "#sbell" names "bell".
        case U's': balloon.AddSE(Utf8::Substring(line, 2)); break;
        // An unknown marker is dropped and never shown as text.
        default: break;
    }
}

}  // namespace

std::vector<ComicData> Parse(const std::string& message, int comicId, int pageNo, const References& references) {
    std::vector<ComicData> balloons;
    if (message.empty()) return balloons;
    std::optional<ComicData> current;
    int counter = 0;
    const auto close = [&] {
        // A balloon without text is discarded along with its markers, so markers after the last
        // text line have no effect.
        if (current && !current->m_msg.empty()) balloons.push_back(std::move(*current));
        current.reset();
    };
    for (const std::string& line : Split(message, '\n')) {
        if (!current) {
            current = ComicData{.m_commicId = comicId, .m_pageNo = pageNo};
            counter = 0;
        }
        const std::u32string characters = Utf8::Decode(line);
        // Guards the reads of the first two characters here and in ReadMarker. Blank lines are
        // skipped and do not count towards the three.
        if (characters.size() < 2) continue;
        if (characters[0] == U'#' || characters[0] == U'＃') {
            ReadMarker(*current, line, characters, counter);
        } else {
            const std::string text = FillReferences(line, references);
            if (!text.empty()) {
                // SetMsg replaces the message and adds the line break, so the earlier text is
                // passed in again: "A" then "B" gives "A\nB\n".
                current->SetMsg(current->m_msg + text);
                ++counter;
            }
        }
        // Four text lines make one balloon of three and another of one, which the call after the
        // loop closes.
        if (counter >= LinesPerBalloon) close();
    }
    close();
    return balloons;
}

// "gull@2@15" gives link "gull", position 2 and item 15. Missing parts stay 0, and pieces after
// the third are ignored.
Picture ParsePicture(const std::string& entry) {
    const std::vector<std::string> pieces = Split(entry, '@');
    Picture picture{.linkName = pieces[0]};
    if (pieces.size() > 1) picture.position = ReadInt(pieces[1], "position");
    if (pieces.size() > 2) picture.itemId = ReadInt(pieces[2], "item id");
    return picture;
}

}  // namespace MrlApp::Scenes::Quest::ComicScript
