/*
 * Feeds scripted keys, commands and mouse actions to the headless host and checks what the mask
 * layer makes of them. The fixture opens a window with iniqwwin before each test; a test then
 * plays a script or posts key presses, and waitevent translates them into WindowEvent values.
 * Commands that open a program dialog go through the registered ProgramServices object, whose
 * answer decides whether an event follows. Effects that are no events are read from the host
 * afterwards, such as the clipboard, dialogs and layout.
 */
#include "mask/window/window.h"

#include "base/text.h"
#include "mask/services.h"
#include "mask/window/events.h"
#include "platform/ini.h"
#include "support/installation.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace mask;
using platform::Key;
using testing::ElementsAre;

/// A program's dialogs, which answer as the test says. Without a project dialog, no project is changed.
class Dialogs : public ProgramServices {
public:
    explicit Dialogs(
        std::function<int()> binding, std::function<int()> project = [] { return 0; })
        : binding_(std::move(binding)), project_(std::move(project)) {
        // The dialogs are reached through this registration, so the object has to stay alive while
        // the test waits for events.
        useServices(*this);
    }

    bool changeProject() override { return project_() != 0; }
    int chooseBinding() override { return binding_(); }

private:
    std::function<int()> binding_;
    std::function<int()> project_;
};

class Window : public support::InstallationTest {
protected:
    Window() { iniqwwin({.title = "Probe  V1.0", .programCode = "K.603"}); }

    /// The events that the rest of the script makes.
    static std::vector<WindowEvent> events(std::string_view fieldText = {}) {
        // Declared outside the lambda because the loop has no exit of its own: it ends when
        // waitevent throws at the end of the script, and the events gathered until then must
        // survive that.
        std::vector<WindowEvent> all;
        runUntilScriptEnds([&] {
            while (true)
                all.push_back(waitevent(fieldText));
        });
        return all;
    }
};

TEST_F(Window, KeysAndCommandsGiveTheEventsThatTheMasksKnow) {
    using enum EditKey;
    const std::pair<std::string_view, WindowEvent> cases[] = {
        {"Ä", TypedCharacter{"Ä"_cp[0]}},
        {"/", TypedCharacter{'/'}},
        {"{Enter}", Enter},
        {"{Esc}", Escape},
        {"{Backspace}", Backspace},
        {"{Tab}", Tab},
        {"{Del}", Delete},
        {"{PgUp}", PageUp},
        {"{Ctrl+Right}", TextEnd},
        {"{F1}", Help},
        {"{Alt+F}", Hotkey{'F'}},
        {"{Alt+Z}", Hotkey{'Z'}},
        {"{Alt+Y}", Hotkey{'Y'}},
        {"{Alt+1}", Hotkey{'1'}},
        {"{Alt+0}", Hotkey{'0'}},
        {"{Alt+ß}", Hotkey{"ß"_cp[0]}},
        {"{Alt+,}", Unknown},
        {"{Close}", Escape},
        {"{Menu 108}", Escape},
        {"{Menu 111}", Help},
        {"{F11}", SaveRequest{}},
        {"{Wait 500}", Tick{}},
    };
    for (const auto& [script, expected] : cases) {
        host.play(script);
        // A list of one element also fails on a second event, so each script must give its event
        // exactly once.
        EXPECT_THAT(events(), ElementsAre(expected)) << script;
    }
}

TEST_F(Window, EqualSpellingsOfAKeyGiveEqualEvents) {
    using platform::KeyPress;
    // The presses come in pairs that must give the same event: small and capital letter, keypad
    // and main digit, then Left and Enter with and without Ctrl.
    host.post(KeyPress{.character = 'f', .alt = true});
    host.post(KeyPress{.character = 'F', .alt = true});
    host.post(KeyPress{.character = '7', .alt = true, .keypad = true});
    host.post(KeyPress{.character = '7', .alt = true});
    host.post(KeyPress{.key = Key::Left, .control = true});
    host.post(KeyPress{.key = Key::Left});
    host.post(KeyPress{.key = Key::Enter, .control = true});
    host.post(KeyPress{.key = Key::Enter});
    const std::vector<WindowEvent> all = events();
    ASSERT_EQ(all.size(), 8u);
    for (std::size_t pair = 0; pair < all.size(); pair += 2)
        EXPECT_EQ(all[pair], all[pair + 1]) << pair;
    EXPECT_EQ(all[0], WindowEvent(Hotkey{'F'}));
    EXPECT_EQ(all[2], WindowEvent(Hotkey{'7'}));
}

TEST_F(Window, HeldCharactersGreyedCommandsAndAnEmptyClipboardGiveNothing) {
    // The dialog would answer with a real choice, so a Ctrl+L that got through would show up as an
    // event.
    const Dialogs dialogs([] { return 1; });
    menusave(false);
    menuenab(Command::LoadTransfer, false);
    EXPECT_FALSE(host.isEnabled(118));
    // Of the held keys Down alone may repeat; a held character, Enter or Backspace is dropped.
    // That one Down is the single event expected below.
    for (const Key key : {Key::Character, Key::Enter, Key::Backspace, Key::Down})
        host.post(platform::KeyPress{.key = key, .character = 'a', .repeated = true});
    host.play("{F11}{Menu 118}{Ctrl+L}{Ctrl+V}{Ctrl+X}{Menu 114}");
    EXPECT_THAT(events(), ElementsAre(WindowEvent(EditKey::Down)));
}

TEST_F(Window, TheProjectAndBindingDialogsPostWhatWasChosen) {
    // Taken from the back, so the dialogs answer 0, 1, 0, 3, -2. A 0 posts nothing; 1 gives the
    // project change, 3 the reaction and -2 the fixed value. The list holds one answer for each
    // command in the script; a command added there needs another here, as back() must not be
    // called on an empty vector.
    std::vector<int> answers{-2, 3, 0, 1, 0};
    const auto nextAnswer = [&] {
        const int answer = answers.back();
        answers.pop_back();
        return answer;
    };
    const Dialogs dialogs(nextAnswer, nextAnswer);
    host.play("{F12}{Menu 119}{Ctrl+L}{Ctrl+L}{Menu 120}");
    EXPECT_THAT(events(), ElementsAre(WindowEvent(ProjectChange{}), WindowEvent(NewBinding::Reaction),
                                      WindowEvent(NewBinding::FixedValue)));
}

TEST_F(Window, CopyTakes79CharactersAndPaste80) {
    host.play("{Ctrl+C}");
    // Copying is handled inside waitevent and gives no event. Of the 80 characters in the field,
    // 79 reach the clipboard.
    EXPECT_THAT(events(std::string(80, 'c')), testing::IsEmpty());
    EXPECT_EQ(host.clipboardText(), std::string(79, 'c'));

    host.setClipboardText(std::string(100, 'p'));
    host.play("{Ctrl+V}");
    EXPECT_EQ(waitevent(), WindowEvent(PastedText{std::string(80, 'p')}));
}

TEST_F(Window, EachHelpCommandOpensItsPage) {
    host.play("{Menu 112}{Ctrl+I}{Menu 115}{Menu 126}{Menu 127}");
    EXPECT_THAT(events(), testing::IsEmpty());
    std::vector<std::string> titles;
    for (const platform::Dialog& dialog : host.dialogs())
        titles.push_back(base::toUtf8(dialog.title));
    // Five commands open four dialogs; the remaining one shows a message instead, with the program
    // code that the fixture passed to iniqwwin.
    EXPECT_THAT(titles, ElementsAre("Tastenbelegung", "Lastübernahme", "Fundamentbalken", "Projekte und Positionen"));
    EXPECT_THAT(messageTexts(), testing::HasSubstr("K.603"));
}

TEST_F(Window, TheLeftButtonCountsWhenPressedAndTheRightWhenReleased) {
    using enum MouseButton;
    host.play("{MouseMove 2 3}{MouseDown 2 3}{MouseMove 2 3}{MouseUp 2 3}{RightClick 2 3}");
    // One state for each mouse event of the script: the move, the press, the move with the button
    // held, the release, and then the two halves of the right click, of which the press still
    // counts as None.
    for (const MouseButton button : {Moved, Left, Left, None, None, Right}) {
        EXPECT_EQ(waitevent(), WindowEvent(MouseChange{}));
        EXPECT_EQ(mousestate(), (MouseState{{30, 45}, button}));
    }
    // No event came in between, so reading the state has used up the right click. It is reported
    // once.
    EXPECT_EQ(mousestate().button, None);
}

TEST_F(Window, ASmallScreenLowersTheResolutionForGood) {
    writeFile("bconf", "1\n2\n3\n4\nfifth   \n");
    // The taller screen in the middle must not bring the higher resolution back. The cell of 10 by
    // 24 fits 80 times across 800 and 25 times down 600.
    for (const int height : {768, 1024, 700}) {
        host.setScreenSize({1280, height});
        iniqwwin({});
        EXPECT_EQ(tes_mqw().resolutionClass, 2);
        EXPECT_EQ(host.window()->layout.area, (platform::Size{800, 600}));
        EXPECT_EQ(host.window()->layout.cell(), (platform::Size{10, 24}));
    }
    const std::string configuration = readFile("bconf");
    // The third line holds the last pixels of the 800 by 600 area, 599 and 799. The blanks after
    // "fifth" are gone, and the short file has been filled up to 35 lines.
    EXPECT_THAT(configuration, testing::StartsWith("1\n2\n0 599 799 0\n   1.000\nfifth\n \n"));
    EXPECT_EQ(base::splitLines(configuration).size(), 35u);
}

TEST_F(Window, AMissingSizeStillGivesAWindow) {
    platform::IniFile settings("tessora.ini");
    settings.set("Graphic", "xpixels", "0");
    ASSERT_FALSE(settings.save());
    // The constructor's call ran before the setting was changed, so the window is opened again
    // after saving. A width of 0 must end as 640.
    iniqwwin({});
    EXPECT_EQ(tes_mqw().layout.grid, (platform::Size{640, 750}));
}

}
