/*
 * Plays scripted operator input against the project manager's window and checks what it shows,
 * asks and leaves on disk. A test adds positions to the fixture's project, then queues input with
 * host.play and checks with host.then. The queue runs in order inside runWindow(), so it has to be
 * filled before that call; the dialogs and messages recorded by the host are compared afterwards.
 * The last test calls initialise() without a window.
 */
#include "family/manager/window.h"

#include "family/manager/initialisation.h"
#include "platform/drives.h"
#include "project/installation/program_pairs.h"
#include "project/installation/projects.h"
#include "support/project.h"

#include <gmock/gmock.h>

namespace family::manager {
namespace {

using namespace project;
using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;

class ManagerWindowTest : public support::ProjectTest {
protected:
    // Looks at the dialog open at that moment, so it belongs inside host.then. The label has to
    // equal that of an existing button, with _cp where it holds an umlaut.
    bool isEnabled(std::string_view label) const {
        const auto& buttons = host.openDialog()->buttons;
        return std::ranges::find(buttons, label, &platform::DialogButton::label)->enabled;
    }
};

TEST_F(ManagerWindowTest, ShowsEachPositionWithItsStateAndOffersWhatCanBeDone) {
    PlanEntry calculated = planEntry(addPosition("S1", columnPair.code, "data"));
    calculated.setFile(kind::list, true);
    calculated.authorship.modified = "03/11/2026 09:41:07";
    setPlanEntry(1, calculated);
    // The table shows the first line that has text, without its indentation. The blank line before
    // it and the second line do not appear.
    writeFile(positionFile(1, kind::description), "\n  Achse A\nzweite Zeile\n");
    PlanEntry unfinished = planEntry(addPosition("F1", beamPair.code, "data"));
    unfinished.control(Control::Interrupted) = 1;
    unfinished.authorship.owner = "bert";
    setPlanEntry(2, unfinished);
    addPosition("D1", "K.999", "data");
    PlanEntry unproved = planEntry(addPosition("S2", columnPair.code, "data"));
    unproved.setFile(kind::list, true);
    unproved.control(Control::Unproved) = 1;
    setPlanEntry(4, unproved);
    // The same flags under another code: S2 shows "berechnet, nicht nachgewiesen", but D2 with
    // K.999 just "berechnet".
    unproved.name = "D2";
    unproved.code = "K.999";
    setPlanEntry(addPosition("D2", "K.999", "data"), unproved);

    host.then([&] { EXPECT_TRUE(isEnabled("Berechnen")); });
    host.play("{Row F1}").then([&] { EXPECT_TRUE(isEnabled("Ändern"_cp) && !isEnabled("Berechnen")); });
    host.play("{Row D1}").then([&] { EXPECT_FALSE(isEnabled("Ändern"_cp)); });
    host.play("{Press Beenden}");
    EXPECT_EQ(runWindow(), 0);

    EXPECT_THAT(host.dialogs().back().table->rows,
                ElementsAre(ElementsAre("S1", "Stütze"_cp, "Achse A", "berechnet", "03.11.2026 09:41", ""),
                            ElementsAre("F1", "Fundamentbalken", "", "zwischengespeichert", _, "bert"),
                            ElementsAre("D1", "K.999", "", "nicht berechnet", _, ""),
                            ElementsAre("S2", "Stütze"_cp, "", "berechnet, nicht nachgewiesen", _, ""),
                            ElementsAre("D2", "K.999", "", "berechnet", _, "")));
}

TEST_F(ManagerWindowTest, CreatesAProjectAndChangesBackToTheOther) {
    addPosition("S1", columnPair.code, "data");
    // Three names for one opened dialog: halle collides with HALLE although the case differs, a/b
    // holds a forbidden character, Brücke is accepted. A refusal leaves the dialog open, as the
    // script does not press Neues Projekt again.
    host.play("{Press Neues Projekt}{Set Name=halle}{Press Anlegen}{Set Name=a/b}{Press Anlegen}"
              "{Set Name=Brücke}{Press Anlegen}{Expect noch leer}");
    host.then([&] {
        EXPECT_EQ(projread(), (Project{'C', 2, std::string("Brücke"_cp)}));
        EXPECT_FALSE(isEnabled("Berechnen"));
    });
    host.play("{Choose Projekt=HALLE (C:)}{Expect S1}{Press Beenden}");
    runWindow();

    EXPECT_EQ(projread()->name, "HALLE");
    EXPECT_THAT(messageTexts(), testing::AllOf(HasSubstr("schon ein Projekt"), HasSubstr("ohne die Zeichen")));
}

TEST_F(ManagerWindowTest, DoesNotApplyAButtonToAnotherProjectThanTheOneShown) {
    addPosition("S1", columnPair.code, "data");
    host.play("{Press Neues Projekt}{Set Name=TURM}{Press Anlegen}{Choose Projekt=HALLE (C:)}");
    // Makes number 2, TURM, the current project while the window still shows HALLE. Berechnen must
    // then refuse, and the window changes to the empty TURM.
    host.then([] { EXPECT_TRUE(projwrite('C', 2)); }).play("{Press Berechnen}{Expect noch leer}{Press Beenden}");
    runWindow();
    EXPECT_THAT(messageTexts(), HasSubstr("das Projekt gewechselt"));
    EXPECT_FALSE(platform::fileExists("STAP"));
}

TEST_F(ManagerWindowTest, AsksOverItsTableBeforeEscapeOrTheCloseBoxEndsIt) {
    host.play("{Cancel}{Expect Alle berechnen}{No}{Expect Projektverwaltung}{Cancel}{Yes}");
    EXPECT_EQ(runWindow(), 0);
    // Steps left over would mean that the window had ended before the second question was
    // answered.
    EXPECT_EQ(host.stepsLeft(), 0u);
    ASSERT_EQ(host.messages().size(), 2u);
    EXPECT_THAT(host.messages().back().text, HasSubstr("beenden?"));
}

TEST_F(ManagerWindowTest, InitialisingAgainRenewsOnlyTheProgramsOwnData) {
    addPosition("S1", columnPair.code, "data");
    const std::string planList = plannh().bytes();
    // Has to be read before the file is overwritten below, because this is the content that
    // initialise() must bring back.
    const std::string masks = readFile("..\\HORZ.MSK");
    const std::string ini = installation.folder() + "/ini/tessora.ini";
    writeFile("..\\HORZ.MSK", "outdated");
    writeFile("bconf", "my colours");
    ASSERT_FALSE(platform::replaceRealFile(ini, "my window"));

    EXPECT_FALSE(initialise(FirstProject::Examples));
    EXPECT_EQ(readFile("..\\HORZ.MSK"), masks);
    EXPECT_EQ(readFile("bconf"), "my colours");
    EXPECT_EQ(platform::readRealFile(ini), "my window");
    EXPECT_EQ(plannh().bytes(), planList);
}

}
}
