// probe events | dialog | table | write NAME SIZE | chain PROGRAM ARGUMENT… | start PROGRAM ARGUMENT… | echo ARGUMENT…
// | throw | sleep MILLISECONDS
//
// With PROBE_HOSTS=1 it does the work of the probe that it chains to or starts itself.

#include "base/text.h"
#include "files/opener.h"
#include "mask/window/events.h"
#include "mask/window/window.h"
#include "platform/process.h"
#include "programs/program_main.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>
#include <utility>

namespace {

using programs::Arguments;

// Joins the texts, turns them from the code page into UTF-8 and writes one line. The flush matters
// when the output is a pipe: a program that is chained to replaces this process, and text still in
// the buffer would be lost with it.
template <typename... Texts>
void report(const Texts&... texts) {
    std::puts(base::toUtf8(base::concat(texts...)).c_str());
    std::fflush(stdout);
}

// The key's number is the index, so the names have to stand in the order of the EditKey values. A
// value beyond the 17 names makes at() throw.
std::string_view nameOf(mask::EditKey key) {
    constexpr std::array<std::string_view, 17> names{"Enter", "Escape", "Tab",      "Backspace", "Insert", "Delete",
                                                     "Home",  "End",    "TextEnd",  "Left",      "Right",  "Up",
                                                     "Down",  "PageUp", "PageDown", "Help",      "Unknown"};
    return names.at(static_cast<std::size_t>(key));
}

/// One line for each event but ticks and mouse moves; a typed character by its code.
struct describe {
    // An empty text means that the event gets no line; reportEvents() drops it.
    std::string operator()(mask::Tick) const { return ""; }
    std::string operator()(mask::EditKey key) const { return base::concat("key ", nameOf(key)); }
    std::string operator()(mask::TypedCharacter typed) const {
        // The detour over unsigned char keeps codes above 127 positive: "ä" is reported as 132,
        // not as -124.
        return base::concat("character ", std::to_string(static_cast<unsigned char>(typed.character)));
    }
    std::string operator()(mask::Hotkey hotkey) const { return base::concat("hotkey ", hotkey.letter); }
    std::string operator()(const mask::PastedText& pasted) const { return base::concat("pasted ", pasted.text); }
    std::string operator()(mask::NewBinding binding) const {
        return binding == mask::NewBinding::Reaction ? "binding reaction" : "binding value";
    }
    std::string operator()(mask::ProjectChange) const { return "project"; }
    std::string operator()(mask::SaveRequest) const { return "save"; }

    std::string operator()(mask::MouseChange) const {
        // The event is taken as a mere signal; place and button are asked for here. With neither
        // the left nor the right button it counts as a move and stays silent.
        const auto [position, button] = mask::mousestate();
        if (button != mask::MouseButton::Left && button != mask::MouseButton::Right)
            return "";
        return base::concat("click ", std::to_string(static_cast<int>(button)), ' ', std::to_string(position.x));
    }
};

/// Reports every event but ticks and mouse moves. "!" starts a calculation of one second, "#" ends the program.
int reportEvents() {
    mask::iniqwwin({.title = "Probe", .programCode = "K.517"});
    platform::host().text({24, 38}, "Stütze ╔═╦═╗ 12.50 kN/m²"_cp, platform::black);
    for (bool ready = false;;) {
        const mask::WindowEvent event = mask::waitevent("Maß"_cp);
        if (std::holds_alternative<mask::Tick>(event)) {
            // exchange() hands back the old value, so the first tick reports "ready" and later
            // ones find it true and say nothing. The tick shows that the window is waiting for
            // input.
            if (!std::exchange(ready, true))
                report("ready");
        } else if (event == mask::WindowEvent(mask::TypedCharacter{'#'})) {
            return 0;
        } else if (event == mask::WindowEvent(mask::TypedCharacter{'!'})) {
            report("busy");
            platform::host().pause(1000);
            platform::host().showProgress();
            // Events reach the visitor after "#" and "!" have been taken out above, so these two
            // characters never appear as a "character" line.
            report("idle");
        } else if (const std::string line = std::visit(describe{}, event); !line.empty()) {
            report(line);
        }
    }
}

int runDialog() {
    using platform::FieldKind;
    // The order of the fields is relied on below: 0 is Faktor, 1 is Lastfall and 2 is Wert, which
    // onChange fills in and the report prints.
    platform::Dialog dialog{
        .title = "Probe",
        .text = "Alle Teile eines Dialogs",
        .lines = {std::string("┌─ Träger ─┐"_cp), std::string("└──────────┘"_cp)},
        .picture = {{.size = {300, 100},
                     .lines = {{{150, 90}, {290, 10}, 12, 2}, {{150, 90}, {290, 90}, 1, 1, 0xFF00}},
                     .texts = {{.at = {170, 70}, .text = "l = 5 m", .angle = 30}}}},
        .fields = {{.kind = FieldKind::Edit, .label = "Faktor"},
                   {.kind = FieldKind::Choice, .label = "Lastfall", .items = {"G", "Q"}, .selected = 0},
                   {.label = "Wert"}},
        .table = {{.headings = {"Position", "Art"},
                   .rows = {{"S 1", std::string("Stütze"_cp)}, {"B 1", "Balken"}},
                   .selected = 0}},
        .buttons = {{"OK"}, {"Abbrechen"}},
        .onChange = [](platform::Dialog& shown, platform::DialogChange) {
            // With "0.5" in Faktor and the first choice selected, Wert becomes "0.5 x G". at()
            // throws if the selection does not name one of the items.
            shown.fields[2].text = shown.fields[0].text + " x " + shown.fields[1].items.at(shown.fields[1].selected);
        }};
    // The dialog object is read again after the call, so the report shows the state in which it
    // was left. A dialog closed without a button is reported as button -1.
    const std::optional<int> button = platform::host().runDialog(dialog);
    report("button ", std::to_string(button.value_or(-1)), ", ", dialog.fields[2].text, ", row ",
           std::to_string(dialog.table->selected));
    report(platform::host().showMessage({platform::MessageKind::Question, "Frage", "Weiter?"}) ? "yes" : "no");
    return 0;
}

/// Shows a table twice, the second time with far longer rows, as the manager does after a calculation.
int runTableTwice() {
    // Each pass builds a new dialog and reports "closed" after it, so a reader of the output knows
    // when the first table is gone and the wider one is due.
    for (const std::string_view description : {"kurz", "eine Beschreibung, die weit breiter ist als die erste und als "
                                                       "das ganze Fenster, in dem die Tabelle zuerst stand"}) {
        platform::Dialog dialog{.title = "Tabelle",
                                .table = {{.headings = {"Position", "Beschreibung", "Stand"},
                                           .rows = {{"S 1", std::string(description), "berechnet"}}}},
                                .buttons = {{"OK"}}};
        platform::host().runDialog(dialog);
        report("closed");
    }
    return 0;
}

// Carries out one command; its words are checked by at(), so a missing one throws
// std::out_of_range. The commands up to "write" return before the process number is printed, while
// chain, start and echo print it first. An unknown command ends up like echo.
int run(project::Session& /*session*/, const Arguments& arguments) {
    const std::string& command = arguments.at(0);
    if (command == "events")
        return reportEvents();
    if (command == "dialog")
        return runDialog();
    if (command == "table")
        return runTableTwice();
    if (command == "throw")
        throw std::runtime_error(std::string("Stütze knickt"_cp));
    // usleep counts in microseconds: "350" becomes 350000.
    if (command == "sleep") {
        ::usleep(static_cast<useconds_t>(std::stoi(arguments.at(1))) * 1000);
        return 0;
    }
    if (command == "write") {
        // Writes as many "x" as the third word says, so "write arb1 10" leaves ten of them in
        // arb1.
        files::writeFile(files::Directory::Current, arguments.at(1), std::string(std::stoi(arguments.at(2)), 'x'));
        return 0;
    }
    // The process number comes before chaining or starting, so the output shows whether the next
    // program went on in this process or in another.
    report("process ", std::to_string(::getpid()));
    if (command == "chain")
        platform::chainTo({arguments.at(1), {arguments.begin() + 2, arguments.end()}});
    // The status of the started program becomes this one's own, which lets a failure pass up
    // through nested starts. value() throws if there is none.
    if (command == "start")
        return platform::runAndWait({arguments.at(1), {arguments.begin() + 2, arguments.end()}}).value();
    for (const std::string& argument : arguments)
        report('<', argument, '>');
    return 0;
}

}

int main(int argc, char** argv) {
    // The command is looked at before runProgram() gets the arguments, because the need for a user
    // has to be stated in that call. "events" cannot do without one; the other commands run
    // without a display too.
    const bool needsUser = argc > 1 && std::string_view(argv[1]) == "events";
    // The span passed on below points at this local object and does not own it, so it has to live
    // until runProgram() returns.
    const programs::Program probe{.name = "probe", .traits = {}, .body = run};
    const bool hosts = platform::environmentValue("PROBE_HOSTS") == "1";
    // The empty span leaves the probe without any program that it could host.
    return programs::runProgram(
        argc, argv, {.attendance = needsUser ? programs::Attendance::Required : programs::Attendance::Optional}, run,
        hosts ? std::span(&probe, 1) : std::span<const programs::Program>());
}
