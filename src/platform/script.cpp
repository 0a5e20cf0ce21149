/*
 * Turns a script's text into a flat list of steps, and picks one program's lines out of a shared
 * file. parseScript converts the text once and hands it line by line to appendLine, which makes a
 * key press of each plain character and cuts out each braced instruction. appendInstruction tries
 * keys first, then mouse words, and leaves the rest to singleStep. An instruction that fits none
 * of them throws ScriptError, so a caller gets the steps of the entire script or none.
 */
#include "platform/script.h"

#include "base/text.h"

#include <algorithm>
#include <map>

namespace platform {

namespace {

using Steps = std::vector<ScriptStep>;
using DialogKind = step::DialogAction::Kind;

// Names match in exact case. The entry for an opening brace lets {{} type one, since a bare one
// starts an instruction.
const std::map<std::string_view, KeyPress> namedKeys{
    {"Enter", {Key::Enter}},
    {"Esc", {Key::Escape}},
    {"Tab", {Key::Tab}},
    {"Backspace", {Key::Backspace}},
    {"Home", {Key::Home}},
    {"End", {Key::End}},
    {"Up", {Key::Up}},
    {"Down", {Key::Down}},
    {"Left", {Key::Left}},
    {"Right", {Key::Right}},
    {"PgUp", {Key::PageUp}},
    {"PgDn", {Key::PageDown}},
    {"Ins", {Key::Insert}},
    {"Del", {Key::Delete}},
    {"F1", {Key::F1}},
    {"F11", {Key::F11}},
    {"F12", {Key::F12}},
    {"Space", {Key::Character, ' '}},
    {"{", {Key::Character, '{'}},
};

const std::map<std::string_view, std::vector<MouseAction>> mouseWords{
    {"Click", {MouseAction::LeftDown, MouseAction::LeftUp}},
    {"RightClick", {MouseAction::RightDown, MouseAction::RightUp}},
    {"MouseDown", {MouseAction::LeftDown}},
    {"MouseMove", {MouseAction::Move}},
    {"MouseUp", {MouseAction::LeftUp}},
};

const std::map<std::string_view, DialogKind> dialogWords{
    {"Set", DialogKind::Set},     {"Choose", DialogKind::Choose},
    {"Row", DialogKind::Row},     {"DoubleClick", DialogKind::DoubleClick},
    {"Press", DialogKind::Press}, {"Cancel", DialogKind::Cancel},
};

/// What stands between a pair of braces.
struct Instruction {
    // The three views point into the script's text and must not outlive it; steps copy what they
    // keep. {Down 3} gives the word "Down" and the argument "3", {Esc} an empty argument.
    explicit Instruction(std::string_view text) : whole(text), word(text.substr(0, text.find(' '))) {
        argument = base::trim(text.substr(word.size()));
    }

    [[noreturn]] void reject() const { throw ScriptError(base::concat("Skript: {", whole, "} ist unbekannt.")); }

    std::vector<int> numbers(std::size_t count) const {
        std::vector<int> values;
        for (const std::string_view text : base::splitWords(argument))
            values.push_back(base::parseInteger(text).value_or(-1));
        // Text that is no number has become -1 and is refused with the negative ones. The size is
        // compared first because the minimum of an empty range is undefined.
        if (values.size() != count || std::ranges::min(values) < 0)
            reject();
        return values;
    }

    std::string_view whole;
    std::string_view word;
    std::string_view argument;
};

std::optional<KeyPress> keyNamed(std::string_view name) {
    if (const auto key = namedKeys.find(name); key != namedKeys.end())
        return key->second;
    constexpr std::string_view control = "Ctrl+";
    if (name.starts_with(control)) {
        if (const auto key = namedKeys.find(name.substr(control.size())); key != namedKeys.end())
            return KeyPress{.key = key->second.key, .character = key->second.character, .control = true};
    }
    // For an empty name size() - 1 wraps round and substr gives an empty modifier, so the return
    // below comes before back() is called.
    const std::string_view modifier = name.substr(0, name.size() - 1);
    if (modifier != "Alt+" && modifier != "Ctrl+")
        return std::nullopt;
    return KeyPress{.character = base::toLower(name.back()), .alt = modifier == "Alt+", .control = modifier == "Ctrl+"};
}

step::DialogAction dialogAction(DialogKind kind, const Instruction& instruction) {
    if (kind != DialogKind::Set && kind != DialogKind::Choose)
        return {kind, std::string(instruction.argument)};
    // Splits at the first '=', so the value may hold more of them: Faktor=1.5 gives the target
    // "Faktor" and the value "1.5".
    const std::size_t equals = instruction.argument.find('=');
    if (equals == std::string_view::npos)
        instruction.reject();
    return {kind, std::string(instruction.argument.substr(0, equals)),
            std::string(instruction.argument.substr(equals + 1))};
}

ScriptStep singleStep(const Instruction& instruction) {
    const std::string_view word = instruction.word;
    if (const auto kind = dialogWords.find(word); kind != dialogWords.end())
        return dialogAction(kind->second, instruction);
    if (word == "Menu")
        return Event(MenuChoice{instruction.numbers(1).front()});
    if (word == "Close")
        return Event(CloseRequest{});
    if (word == "Wait")
        return step::Wait{instruction.numbers(1).front()};
    if (word == "Yes" || word == "No")
        return step::Answer{word == "Yes"};
    if (word == "Expect")
        return step::Expect{std::string(instruction.argument)};
    if (word == "Screen")
        return step::PrintScreen{};
    instruction.reject();
}

void appendInstruction(Steps& steps, const Instruction& instruction) {
    if (const std::optional<KeyPress> key = keyNamed(instruction.word)) {
        const int count = instruction.argument.empty() ? 1 : instruction.numbers(1).front();
        // {Down 3} adds three equal presses, {Down 0} none.
        steps.insert(steps.end(), count, Event(*key));
    } else if (const auto actions = mouseWords.find(instruction.word); actions != mouseWords.end()) {
        const std::vector<int> cell = instruction.numbers(2);
        // {Click 8 30} becomes two steps, a press and a release, both at row 8, column 30.
        for (const MouseAction action : actions->second)
            steps.emplace_back(step::Mouse{action, cell[0], cell[1]});
    } else {
        steps.push_back(singleStep(instruction));
    }
}

void appendLine(Steps& steps, std::string_view line) {
    while (!line.empty()) {
        if (line.front() != '{') {
            steps.emplace_back(Event(KeyPress{.character = line.front()}));
            line.remove_prefix(1);
            continue;
        }
        // The first closing brace ends the instruction, so an argument cannot contain one, and it
        // must stand on the same line.
        const std::size_t closing = line.find('}');
        if (closing == std::string_view::npos)
            Instruction(line.substr(1)).reject();
        appendInstruction(steps, Instruction(line.substr(1, closing - 1)));
        line.remove_prefix(closing + 1);
    }
}

}

std::string scriptPart(std::string_view file, std::string_view program) {
    std::string part;
    // Empty until the first heading, hence an empty program name selects the lines above it. Where
    // a heading occurs twice, both parts are joined.
    std::string_view heading;
    for (const std::string_view line : base::splitLines(file)) {
        const std::string_view text = base::trim(line);
        if (text.starts_with('[') && text.ends_with(']'))
            heading = text.substr(1, text.size() - 2);
        else if (heading == program)
            part += base::concat(line, '\n');
    }
    return part;
}

std::vector<ScriptStep> parseScript(std::string_view script) {
    // The lines are views of this string, so it must live until the loop ends.
    const std::string text = base::fromUtf8(script);
    Steps steps;
    for (const std::string_view line : base::splitLines(text)) {
        if (!base::trimLeft(line).starts_with('#'))
            appendLine(steps, base::trimLeft(line));
    }
    return steps;
}

}
