#pragma once

#include <any>
#include <source_location>

#include "common/Prelude.h"

namespace Common::Debug {

// The developers' log: lines to the engine log with colour tags, a view log for the overlay, a dated file
// and screenshots.
class Logs {
public:
    NAMED_MEMBER_ENUM(Color, int, Black, White, Cyan, Blue, Navy, Teal, Green, Lime, Yellow, Orange, Red, Brown,
                      Magenta, Purple, Grey, Silver, System, Error);

    static constexpr int ViewLineMax = 500;
    static constexpr int ViewLogMax = 15000;

    // Lines added to the view log; the overlay's clear button also raises it.
    static inline int LogCount = 0;
    // The debug log also writes to the console.
    static inline bool IsConsoleLog = true;

    // A text goes to the view log as well; anything else (an empty `any` included) only to the engine log.
    static void Console(const std::any& obj, Color color = Color::White, bool isView = true,
                        bool isViewCallFunction = false, std::source_location caller = std::source_location::current());
    // Kept silent: errors go through the engine log's own handler.
    static void ConsoleError(const std::any&) {}
    static void ConsoleFormat(const std::string& format, const std::vector<std::any>& args);
    static void Assert(bool condition, const std::string& assertText);
    static void AssertFormat(bool condition, const std::string& format, const std::vector<std::string>& args);
    static void ReleaseAssert(bool, const std::string&) {}

    static void _AddViewLog(std::string addLine);
    // The tail of the view log, from a line start, that the overlay shows.
    static std::string GetLastLog();
    static std::string& log() { return _log; }

    // Appends a line to the day's file. Throws when the folder or the file cannot be written.
    static void WriteFile(const std::string& lineString);
    static void ScreenShot();

    static bool IsWritePrint() { return false; }
    static std::string _OutputPath();
    static std::string _DateString();

    // The engine-log text of a line, as Console writes it.
    static std::string ColorTag(const std::string& line, Color color);

private:
    static inline std::string _log;
    static inline bool _isViewTag = true;
};

}  // namespace Common::Debug
