/*
 * Checks that the Japanese text in the program's own sources has English in the catalogue, and
 * that log lines and exception texts come out in English. The first test rests on a small scanner:
 * the sources under engine and src are listed, LiteralsOf splits each file into string literals,
 * HasJapanese picks the relevant ones, and what remains is looked up among the entries of the
 * built-in text asset. The other tests call Localize, read the log catalogue from the worktree, or
 * raise exceptions through Log and compare standard error with what a receiver gets.
 */
#include <filesystem>
#include <regex>

#include "Worktree.h"
#include "common/EnglishTexts.h"
#include "common/Localize.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace Testing {

namespace {

using namespace Platform;
using MrlApp::EnglishTexts;
using MrlApp::Localize;

// What marks a literal that no player reads, in a comment on the line where it begins or on a line of its own just
// above.
constexpr std::string_view NeverShown = "never shown";

struct Literal {
    std::string where;
    std::string text;
    bool isNeverShown = false;
};

// By Unicode block: CJK punctuation with hiragana and katakana, then the unified ideographs, then
// the full-width and half-width forms. A full-width exclamation mark alone therefore counts as
// Japanese.
bool IsJapanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// One such character is enough, so a literal that mixes Latin and Japanese counts as a whole.
bool HasJapanese(std::string_view text) { return std::ranges::any_of(Utf8::Decode(text), IsJapanese); }

bool IsIdentifierCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The value of an ordinary literal's body: the escapes that the code uses.
std::string Unescape(std::string_view body) {
    std::string text;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // A backslash that ends the body has nothing to escape and is kept as it is.
        if (body[i] != '\\' || i + 1 == body.size()) {
            text += body[i];
            continue;
        }
        const char escape = body[++i];
        switch (escape) {
            case 'n': text += '\n'; break;
            case 't': text += '\t'; break;
            case 'u':
            case 'U': {
                const std::size_t digits = escape == 'u' ? 4 : 8;
                text += Utf8::Encode(std::u32string(
                    1, static_cast<char32_t>(std::stoul(std::string(body.substr(i + 1, digits)), nullptr, 16))));
                i += digits;
                break;
            }
            // An escaped quote or backslash gives the character itself.
            default: text += escape;
        }
    }
    return text;
}

// The string literals of a C++ source, adjacent ones joined, with the line each begins on.
std::vector<Literal> LiteralsOf(const std::string& path, const std::string& source) {
    std::vector<Literal> literals;
    const std::vector<std::string> lines = Strings::Split(source, '\n');
    // Line numbers count from 1 but the vector from 0, so lines[line - 1] is the line itself and
    // lines[line - 2] the one above. The upper line counts only if it starts with a comment; a
    // mark trailing after code there belongs to that code.
    const auto isMarked = [&](int line) {
        const auto isCommentAbove = [&] { return line > 1 && Strings::Trim(lines[line - 2]).starts_with("//"); };
        return Strings::Contains(lines[line - 1], NeverShown) ||
               (isCommentAbove() && Strings::Contains(lines[line - 2], NeverShown));
    };
    int line = 1;
    // A failed find returns npos, which is also past the end, so this one check catches both a
    // missing terminator and a scan that ran off the source.
    const auto require = [&](std::size_t at) {
        if (at >= source.size()) throw std::runtime_error(fmt::format("{}:{}: cannot read this line", path, line));
        return at;
    };
    // Whether only blanks stand between the last literal and here.
    bool continues = false;
    for (std::size_t i = 0; i < source.size();) {
        const char c = source[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (source.compare(i, 2, "//") == 0) {
            // Stops on the newline, not behind it, so that the next turn counts the line. Comments
            // leave continues alone: two literals with only a comment between them are still
            // joined.
            i = source.find('\n', i);
            if (i == std::string::npos) break;
        } else if (source.compare(i, 2, "/*") == 0) {
            const std::size_t end = require(source.find("*/", i));
            line += static_cast<int>(std::count(source.begin() + i, source.begin() + end, '\n'));
            i = end + 2;
        } else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(source[i - 1])) &&
                                  IsIdentifierCharacter(source[i + 1]))) {
            // A character; a quote between digits separates them.
            std::size_t end = i + 1;
            while (source[require(end)] != '\'') end += source[end] == '\\' ? 2 : 1;
            // Jumping over the whole character keeps a double quote inside it from opening a
            // string.
            i = end + 1;
            continues = false;
        } else if (c == '"') {
            std::string text;
            std::size_t end = 0;
            const bool isRaw = i > 0 && source[i - 1] == 'R';
            if (isRaw) {
                const std::size_t open = require(source.find('(', i));
                // The delimiter stands between the quote and the parenthesis: R"x(abc)x" ends at
                // )x" and gives abc. Nothing in a raw body is unescaped.
                const std::string close = ")" + source.substr(i + 1, open - i - 1) + "\"";
                end = require(source.find(close, open));
                text = source.substr(open + 1, end - open - 1);
                end += close.size();
            } else {
                // A backslash takes the character after it along, so an escaped quote does not end
                // the literal.
                end = i + 1;
                while (source[require(end)] != '"') end += source[end] == '\\' ? 2 : 1;
                text = Unescape(std::string_view(source).substr(i + 1, end - i - 1));
                ++end;
            }
            if (continues) {
                // A joined literal keeps the position of its first part, and a mark at one part
                // covers the whole.
                literals.back().text += text;
                literals.back().isNeverShown = literals.back().isNeverShown || isMarked(line);
            } else {
                literals.push_back({fmt::format("{}:{}", path, line), text, isMarked(line)});
            }
            // Counted only after isMarked has looked at the line where the literal begins; a raw
            // one can span several.
            line += static_cast<int>(std::count(source.begin() + i, source.begin() + end, '\n'));
            i = end;
            continues = true;
        } else {
            // Blanks keep the chain open, while a comma, for example, makes the next literal a new
            // one.
            if (!std::isspace(static_cast<unsigned char>(c))) continues = false;
            ++i;
        }
    }
    return literals;
}

// The layer's and the game's.
std::vector<Literal> JapaneseLiteralsOfTheCode() {
    const std::filesystem::path worktree = Worktree::Folder("src").parent_path();
    std::vector<std::filesystem::path> paths;
    for (const char* tree : {"engine", "src"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(worktree / tree)) {
            const auto extension = file.path().extension();
            if (file.is_regular_file() && (extension == ".cpp" || extension == ".h")) paths.push_back(file.path());
        }
    }
    // The directory iterator promises no order; sorting keeps the report the same from run to run.
    std::ranges::sort(paths);
    std::vector<Literal> found;
    for (const auto& path : paths) {
        const std::string name = std::filesystem::relative(path, worktree).string();
        for (Literal& literal : LiteralsOf(name, *Files::Read(path))) {
            if (HasJapanese(literal.text)) found.push_back(std::move(literal));
        }
    }
    return found;
}

TEST(LocalizeTest, EveryJapaneseLiteralOfTheCodeHasItsEnglishOrIsNeverShown) {
    const auto asset = Resources::BuiltIn()->Load<TextAsset>(EnglishTexts::AssetName);
    ASSERT_TRUE(asset);
    std::set<std::string> literals;
    const auto texts = FromJson<EnglishTexts>(asset->text);
    for (const auto& entry : texts->Entries) literals.insert(entry.literal);

    const std::vector<Literal> found = JapaneseLiteralsOfTheCode();
    // A scan that found next to nothing would leave the list of missing texts empty and pass, so a
    // minimum is asked for first.
    ASSERT_GT(found.size(), 100u);
    std::vector<std::string> missing;
    for (const Literal& literal : found) {
        // The comparison is exact and on unescaped text, so a line break in a literal must be a
        // real one in the entry. Only the message turns it back into \n, to keep one line for each
        // literal.
        if (!literal.isNeverShown && !literals.contains(literal.text))
            missing.push_back(fmt::format("{}: {}", literal.where, Strings::Replace(literal.text, "\n", "\\n")));
    }
    EXPECT_THAT(missing, testing::IsEmpty())
        << "Give each its English in content/texts/english/, or mark it // " << NeverShown << "\n"
        << Strings::Join(missing, "\n");
}

TEST(LocalizeTest, ALiteralShowsItsEnglishAndOneWithoutEntryStandsAsItIs) {
    EXPECT_EQ(Localize("はい"), "Yes");
    EXPECT_EQ(Localize("通信に失敗しました\nもう一度接続を試みますか？"),
              "Could not reach the server.\nTry to connect again?");
    // Without an entry the text comes back unchanged, which the log test below uses to tell
    // whether an entry exists.
    EXPECT_EQ(Localize("まだ訳のない言葉"), "まだ訳のない言葉");
    EXPECT_EQ(Localize(""), "");
}

// The log reads in sentences, not as fields of code: no word or number glued by a colon to what follows it, and the
// lines that the code writes in its own words go through the catalogue too.
TEST(LocalizeTest, TheLogReadsInSentences) {
    const auto catalogue = Files::Read(Worktree::Folder("content/texts/english/log.tsv"));
    ASSERT_TRUE(catalogue);
    // Matches a letter, digit or closing brace, a colon and then anything but a space: "w:{}" is
    // caught, "width: {}" is not.
    const std::regex glued(R"([A-Za-z0-9}]:[^ ])");
    int lines = 0;
    for (const std::string& line : Strings::Split(*catalogue, '\n')) {
        const auto tab = line.find('\t');
        // Comment lines and lines without a tab hold no entry; of the rest, only what follows the
        // first tab is checked.
        if (line.starts_with('#') || tab == std::string::npos) continue;
        ++lines;
        EXPECT_FALSE(std::regex_search(line.substr(tab + 1), glued)) << line;
    }
    // Keeps the loop from passing on a catalogue in which it found hardly an entry.
    EXPECT_GT(lines, 20);
    for (const char* literal :
         {"DownloadImagePath:", "スクロールページ加算:{}:{}", "w:{}/h:{}", "UrlSchemeReceiver:CheckScheme"}) {
        SCOPED_TRACE(literal);
        EXPECT_NE(Localize(literal), literal);
        EXPECT_FALSE(std::regex_search(Localize(literal), glued));
    }
}

// What reaches standard error reads in English; the receivers, whose report goes to the server, get it as raised.
TEST(LocalizeTest, AnExceptionOnStandardErrorReadsInEnglish) {
    const struct {
        std::exception_ptr error;
        std::string raised;
        std::string english;
    } cases[] = {
        {std::make_exception_ptr(std::runtime_error("シリアライズエラー")), "シリアライズエラー",
         "Serialization error"},
        {std::make_exception_ptr(DataError("Tuto 未実装UIオブジェクト抽出カテゴリ")),
         "Tuto 未実装UIオブジェクト抽出カテゴリ", "Tutorial target category not implemented"},
        {std::make_exception_ptr(std::runtime_error("まだ訳のない言葉")), "まだ訳のない言葉", "まだ訳のない言葉"},
    };
    for (const auto& one : cases) {
        std::string received;
        // The callback writes to a local of this turn, so the receiver has to be stopped before
        // the turn ends.
        const Ref<Job> receiver =
            Log::AddReceiver([&received](const std::string& text, const std::string&, LogType) { received = text; });
        testing::internal::CaptureStderr();
        Log::Exception(one.error);
        const std::string written = testing::internal::GetCapturedStderr();
        receiver->Stop();
        // Only the beginning is compared, as more may follow the first line.
        EXPECT_TRUE(written.starts_with("[Exception] " + one.english + "\n")) << written;
        EXPECT_EQ(received, one.raised);
    }
}

}  // namespace

}  // namespace Testing
