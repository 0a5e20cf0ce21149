#pragma once

#include "platform/event.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What a user does, written down for the headless host. A script is UTF-8. Its characters are typed as they stand;
// line ends, the blanks that begin a line, and lines that begin with '#' are skipped. All else stands in braces:
//
//   {Enter} {Esc} {Tab} {Backspace} {Home} {End} {Up} {Down} {Left} {Right} {PgUp} {PgDn} {Ins} {Del} {Space}
//   {F1} {F11} {F12} {Alt+E} {Ctrl+V} {Ctrl+Right} {{}      a key; {Down 3} presses it three times
//   {Click 8 30} {RightClick 8 30}             a click on row 8, column 30
//   {MouseDown 8 30} {MouseMove 9 30} {MouseUp 9 30}
//   {Menu 118} {Close}                         a menu command; the window's close box
//   {Wait 1500}                                so many milliseconds pass, with their ticks
//   {Yes} {No}                                 answers a question
//   {Set Faktor=1.5} {Choose Position=S 1}     changes the dialog's field of that label
//   {Row S 1} {DoubleClick S 1}                the table's row that has a cell with this text
//   {Press OK} {Cancel}                        the dialog's button of that label; its close box
//   {Expect Stütze}                            the screen, or the open dialog, must show this text
//   {Screen}                                   prints the screen to the standard output

namespace platform {

/// The script cannot be read, does not fit what the program shows, or has run out.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The program waits for input and the script has no more.
struct ScriptEnded : ScriptError {
    using ScriptError::ScriptError;
};

namespace step {

struct Mouse {
    MouseAction action;
    int row;
    int column;
};

struct Wait {
    int milliseconds;
};

struct Answer {
    bool yes;
};

struct DialogAction {
    enum class Kind { Set, Choose, Row, DoubleClick, Press, Cancel };
    Kind kind;
    std::string target;
    std::string value;
};

struct Expect {
    std::string text;
};

struct PrintScreen {};

struct Call {
    std::function<void()> function;
};

}

using ScriptStep = std::variant<Event, step::Mouse, step::Wait, step::Answer, step::DialogAction, step::Expect,
                                step::PrintScreen, step::Call>;

/// Throws `ScriptError` for a script that cannot be read.
std::vector<ScriptStep> parseScript(std::string_view script);

/// A script file serves a whole chain: a line such as "[ralk2]" begins that program's part. Gives the part of this
/// program, or for an empty name the lines before the first heading.
[[nodiscard]] std::string scriptPart(std::string_view file, std::string_view program);

}
