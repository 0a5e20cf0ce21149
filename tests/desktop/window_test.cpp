// The real window on a virtual display, with real keys and clicks.

#include "platform/installation.h"
#include "support/child_process.h"
#include "support/installation.h"

#include <gmock/gmock.h>

#include <ctime>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Runs the probe program on a virtual display of its own. A test starts it with a command, focuses
// its window by title, sends input through xdotool and reads what the probe prints.
class Desktop : public support::InstallationTest {
protected:
    void start(const std::string& command) {
        probe.emplace(display.on({platform::programFolder() + "/probe", command}));
    }

    /// Waits until a window of this title has the keyboard, and gives its number.
    std::string focus(const std::string& title) {
        // The title is a pattern, so several windows may match, with one number on each line. Only
        // the first is kept, which needs at least one line break in the output.
        std::string window = display.xdotool({"search", "--sync", "--onlyvisible", "--name", title});
        window.resize(window.find('\n'));
        display.xdotool({"windowfocus", "--sync", window});
        return window;
    }

    std::vector<std::string> nextLines(std::size_t count) {
        std::vector<std::string> lines;
        // The end of the probe's output is entered once as "(end)" and stops the loop, so missing
        // events show up as a mismatch in the list instead of further reads.
        while (lines.size() < count && (lines.empty() || lines.back() != "(end)"))
            lines.push_back(probe->readLine().value_or("(end)"));
        return lines;
    }

    // Declared before the probe and so destroyed after it: the display outlasts the program that
    // draws on it.
    support::VirtualDisplay display;
    std::optional<support::ChildProcess> probe;
};

/// The probe reports an event as its kind and its key, a typed character by its code.
class Window : public Desktop {
protected:
    void SetUp() override {
        start("events");
        // Input may be sent only after this line. Reading it here also keeps it out of the events
        // that the tests expect.
        ASSERT_EQ(probe->readLine(), "ready");
        window = focus("Tessora - Probe");
    }

    void click(int x, int y, const std::string& button = "1") {
        display.xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", button});
    }

    std::string window;
};

TEST_F(Window, KeysArriveAsTheMasksEvents) {
    display.xdotool({"key", "a", "Z", "udiaeresis", "ssharp", "at", "Tab", "Next", "F1", "F11", "Return", "KP_Enter"});
    // The characters have the codes of code page 437, not of Unicode: ü is 129 and ß is 225.
    EXPECT_THAT(nextLines(11),
                ElementsAre("character 97", "character 90", "character 129", "character 225", "character 64", "key Tab",
                            "key PageDown", "key Help", "save", "key Enter", "key Enter"));
    // This key makes the probe end by itself, with status 0.
    display.xdotool({"key", "numbersign"});
    EXPECT_EQ(probe->finish().status, 0);
}

TEST_F(Window, AltBelongsToTheMaskAndNotToTheMenuBar) {
    // D, B and H begin the menus' titles.
    display.xdotool({"key", "alt+e", "alt+d", "alt+b", "alt+h", "alt+z", "alt+1", "Alt_L", "Down", "x"});
    EXPECT_THAT(nextLines(8), ElementsAre("hotkey E", "hotkey D", "hotkey B", "hotkey H", "hotkey Z", "hotkey 1",
                                          "key Down", "character 120"));
}

TEST_F(Window, TwoHundredKeysWithoutDelayAllArriveInOrder) {
    std::string text;
    // Ten times these 20 characters. The runs "fff" and "000" show that quick repeated presses are
    // kept, although the repeats of a held letter are dropped.
    while (text.size() < 200)
        text += "Schifffahrt 1000,11 ";
    display.xdotool({"type", "--delay", "0", text});

    std::string received;
    // The code follows the last space of the line. An "(end)" has no space and gives the character
    // 0, which makes the texts differ.
    for (const std::string& line : nextLines(text.size()))
        received += static_cast<char>(std::atoi(line.substr(line.rfind(' ') + 1).c_str()));
    EXPECT_EQ(received, text);
}

TEST_F(Window, AHeldLetterIsTypedOnceAndAHeldArrowRepeats) {
    display.xdotool({"keydown", "a", "sleep", "1.2", "keyup", "a", "keydown", "Up", "sleep", "1.2", "keyup", "Up"});
    // Had the held letter repeated, the second line would be another 97. The arrow may repeat more
    // often than this; further lines stay unread.
    EXPECT_THAT(nextLines(4), ElementsAre("character 97", "key Up", "key Up", "key Up"));
}

TEST_F(Window, ClicksAndMenuCommandsArrive) {
    click(300, 200);
    click(500, 200, "3");
    // The third mouse button, the right one in X, is reported as click 2, and of the position only
    // x is given.
    EXPECT_THAT(nextLines(2), ElementsAre("click 1 300", "click 2 500"));

    click(20, 10);
    // The click opens a menu; the pauses let it open and close. The final letter shows that the
    // keyboard is back with the mask afterwards.
    display.xdotool({"sleep", "0.5", "key", "Down", "Return", "sleep", "0.5", "key", "a"});
    EXPECT_THAT(nextLines(2), ElementsAre("save", "character 97"));
}

TEST_F(Window, UmlautsSurviveTheClipboard) {
    display.xdotool({"key", "ctrl+c", "ctrl+v"});
    EXPECT_EQ(probe->readLine(), "pasted Maß");
}

TEST_F(Window, InputDuringACalculationIsDiscarded) {
    display.xdotool({"key", "exclam", "sleep", "0.2", "key", "a", "F11"});
    EXPECT_THAT(nextLines(2), ElementsAre("busy", "idle"));
    // Had the two keys sent during the calculation only been delayed, they would arrive before
    // this one.
    display.xdotool({"key", "b"});
    EXPECT_EQ(probe->readLine(), "character 98");
}

TEST_F(Window, WaitingForAKeySleeps) {
    clockid_t clock{};
    // This clock counts the processor time of the probe, not of the test, and the function returns
    // its error number directly.
    ASSERT_EQ(::clock_getcpuclockid(probe->id(), &clock), 0);
    const auto processorTime = [clock] {
        timespec time{};
        ::clock_gettime(clock, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    // Lets the work of starting up settle before measuring. After that, 30 ms in 3 s allows about
    // 1 % of one processor, which a polling loop would exceed.
    std::this_thread::sleep_for(500ms);
    const auto before = processorTime();
    std::this_thread::sleep_for(3s);
    EXPECT_LT(processorTime() - before, 30ms);
}

TEST_F(Desktop, ADialogAndAQuestionAreAnsweredByKeys) {
    start("dialog");
    // The anchors keep out windows whose titles merely contain the word.
    focus("^Probe$");
    display.xdotool({"key", "1", "comma", "5", "Tab", "Down", "Tab", "Down", "Return"});
    EXPECT_EQ(probe->readLine(), "button 0, 1,5 x Q, row 1");
    focus("^Frage$");
    display.xdotool({"key", "Escape", "Return"});
    // The first line has already been read, so the output holds just the answer. Had Escape
    // answered, it would not be "yes".
    EXPECT_EQ(probe->finish().output, "yes\n") << "Escape must not answer the question";
}

TEST_F(Desktop, ATableComesBackWithTheSizeAndPlaceItHad) {
    start("table");
    const auto frameOf = [this] {
        const std::string window = focus("^Tabelle$");
        const std::string frame = display.xdotool({"getwindowgeometry", window});
        // The number belongs to one window and changes when the table is opened again, so only
        // position and size can be compared.
        return frame.substr(frame.find('\n')); // without the window's number
    };
    const std::string first = frameOf();
    display.xdotool({"key", "Return"});
    // Waiting for this line makes sure that the first table is gone, or the next search could find
    // it again.
    ASSERT_EQ(probe->readLine(), "closed");
    EXPECT_EQ(frameOf(), first) << "the longer rows must not widen it";
    display.xdotool({"key", "Return"});
    EXPECT_EQ(probe->finish().output, "closed\n");
}

}
