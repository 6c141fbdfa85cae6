/*
 * Sends debug text to the console, to a log kept in memory for viewing, and to files. Console adds
 * the caller and a colour, and puts text into the view log on request; failed asserts go to the
 * view log alone. Entries are shortened as they are added, and GetLastLog gives the newest part of
 * them. Log files and screenshots are written on their own and do not touch the view log.
 */
#include "core/Logs.h"

#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/render/Window.h"

namespace Common::Debug {

namespace {

// "void A::B::Run(int)" gives "A::B . Run"; a free function has no type before the dot.
std::string CallerName(const std::source_location& caller) {
    // Unnamed namespaces are left out, as they hold the name's only parenthesis before its parameters.
    const std::string full = Strings::Replace(caller.function_name(), "(anonymous namespace)::", "");
    // Only a view, so the string it looks into has to stay a named local.
    std::string_view name = full;
    // With no parenthesis, rfind gives npos and substr keeps the whole name.
    name = name.substr(0, name.rfind('('));
    if (const auto space = name.rfind(' '); space != name.npos) name.remove_prefix(space + 1);
    const auto scope = name.rfind("::");
    if (scope == name.npos) return fmt::format(" . {}", name);
    return fmt::format("{} . {}", name.substr(0, scope), name.substr(scope + 2));
}

}  // namespace

std::string Logs::ColorTag(const std::string& line, Color color) {
    switch (color) {
        case Color::Error: return "<color=#ff4080>" + line + "</color>";
        case Color::System: return "<color=#66dd44>" + line + "</color>";
        // Other colours go into the tag under their enumerator's name, so that name must be one
        // the tag's reader knows.
        default: return fmt::format("<color={}>{}</color>", EnumName(color), line);
    }
}

void Logs::Console(const std::any& obj, Color color, bool isView, bool isViewCallFunction,
                   std::source_location caller) {
    // With the console off, the view log gets nothing from here either; asserts still reach it.
    if (!IsConsoleLog) return;
    const std::string prefix =
        isViewCallFunction ? fmt::format("[<color=#7cfc00>{}</color>]\n", CallerName(caller)) : std::string();
    // Given a pointer, any_cast returns null on a mismatch instead of throwing. It matches exact
    // types only, so a string_view counts as neither of these two.
    const auto* text = std::any_cast<std::string>(&obj);
    const auto* literal = std::any_cast<const char*>(&obj);
    if (!text && !literal) {
        // Values other than text are logged without colour and stay out of the view log even with
        // isView set. A type not tried here shows as an empty text after the prefix.
        std::string shown;
        if (const auto* number = std::any_cast<int>(&obj)) shown = std::to_string(*number);
        if (const auto* number = std::any_cast<double>(&obj)) shown = fmt::format("{}", *number);
        if (const auto* number = std::any_cast<float>(&obj)) shown = fmt::format("{}", *number);
        if (const auto* number = std::any_cast<std::int64_t>(&obj)) shown = std::to_string(*number);
        if (const auto* flag = std::any_cast<bool>(&obj)) shown = *flag ? "True" : "False";
        Log::Info(prefix + shown);
        return;
    }
    const std::string line = prefix + (text ? *text : std::string(*literal));
    // Exactly one of the two view checks applies, so the line is added once, before or after
    // colouring as _isViewTag says.
    if (isView && !_isViewTag) _AddViewLog(line);
    const std::string colored = ColorTag(line, color);
    if (isView && _isViewTag) _AddViewLog(colored);
    Log::Info(colored);
}

void Logs::ConsoleFormat(const std::string&, const std::vector<std::any>& args) {
    if (!IsConsoleLog) return;
    // The colour is looked for and, as the text itself, not written.
    std::ignore = std::ranges::find_if(args, [](const std::any& arg) { return arg.type() == typeid(Color); });
}

void Logs::Assert(bool condition, const std::string& assertText) {
    if (!condition) _AddViewLog(assertText);
}

void Logs::AssertFormat(bool condition, const std::string& format, const std::vector<std::string>& args) {
    if (condition) return;
    std::string filled = format;
    // The doubled braces are literal ones, so index 0 looks for "{0}": "{0} of {1}" with "3" and
    // "5" becomes "3 of 5".
    for (int i = 0; i < CountOf(args); ++i) filled = Strings::Replace(filled, fmt::format("{{{}}}", i), args[i]);
    _AddViewLog(filled);
}

void Logs::_AddViewLog(std::string addLine) {
    // Counted in characters, not bytes, so the cut cannot split a multibyte one. The dots come on
    // top of the maximum.
    if (Utf8::Length(addLine) > ViewLineMax) addLine = Utf8::Substring(addLine, 0, ViewLineMax) + " ...";
    _log += addLine + "\n";
    ++LogCount;
}

std::string Logs::GetLastLog() {
    const int length = Utf8::Length(_log);
    if (length <= ViewLogMax) return _log;
    // The tail may begin inside a line, so all up to its first break is dropped. With a maximum of
    // 7, "abc\ndefg\n" has the tail "c\ndefg\n" and gives "defg\n"; a tail without a break is
    // returned whole.
    const std::string tail = Utf8::Substring(_log, length - ViewLogMax);
    const auto lineBreak = tail.find('\n');
    return lineBreak == tail.npos ? tail : tail.substr(lineBreak + 1);
}

std::string Logs::_OutputPath() { return Device::DataFolder() + "/AppData/"; }

std::string Logs::_DateString() { return DateTime::Local(Clock::UnixSeconds()).Format("yyyy/MM/dd HH:mm::ss"); }

void Logs::WriteFile(const std::string& lineString) {
    // The local date is part of the name, so lines are appended to one file for each day.
    const std::string file = _OutputPath() + "Log" + DateTime::Local(Clock::UnixSeconds()).Format("yyyyMMdd") + ".txt";
    Files::Append(file, lineString + "\n");
}

void Logs::ScreenShot() {
    const std::string name = "SS_" + DateTime::Local(Clock::UnixSeconds()).Format("yyyy_MM_dd_HHmmss") + ".png";
    // Goes straight into the data folder, not into the AppData folder below it that WriteFile
    // uses.
    Window::ScreenshotOfOpen(Device::DataFolder() + "/" + name);
}

}  // namespace Common::Debug
