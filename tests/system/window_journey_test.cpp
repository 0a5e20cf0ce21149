// From the first key to the printed page: the real programs in real windows on a virtual display.

#include "base/text.h"
#include "column/model/data_set.h"
#include "support/child_process.h"
#include "support/project.h"

#include <gmock/gmock.h>

#include <regex>

namespace {

using testing::ElementsAre;
using testing::Field;

class WindowJourney : public support::ProjectTest {
protected:
    void start(const std::string& name) { program_.emplace(display_.on({support::programPath(name)})); }

    /// Waits for the window whose title holds this, and presses these keys, named as X names them, in it.
    void press(const std::string& title, std::string_view keys) {
        display_.focus(title);
        std::vector<std::string> command{"key"};
        for (const std::string_view key : base::splitWords(keys))
            command.emplace_back(key);
        display_.xdotool(command);
    }

    void expectEnd() {
        const support::ProcessResult result = program_->finish();
        EXPECT_EQ(result.status, 0) << result.output;
    }

    /// The largest number that the pattern's group finds in the position's PDF.
    double largestInPdf(const std::string& position, const std::string& pattern) const {
        const std::string pdf = installation.folder() + "/pdf/HALLE/" + position + ".pdf";
        const std::string text = support::ChildProcess({"pdftotext", "-layout", pdf, "-"}).finish().output;
        const std::regex row(pattern);
        double largest = 0;
        for (std::sregex_iterator match(text.begin(), text.end(), row), end; match != end; ++match)
            largest = std::max(largest, std::stod((*match)[1]));
        EXPECT_GT(largest, 0) << text;
        return largest;
    }

    /// Escape asks whether the manager is to end.
    void quitManager() {
        press(managerWindow, "Escape");
        press("^Tessora$", "Return");
        expectEnd();
    }

    static column::ColumnModel storedColumn() {
        return column::Kvtrd(readFile(positionFile(1, project::kind::data))).value();
    }

    static constexpr const char* columnWindow = "TH. II. O.";
    static constexpr const char* beamWindow = "FUNDAMENTBALKEN";
    static constexpr const char* managerWindow = "Projektverwaltung";

private:
    support::VirtualDisplay display_;
    std::optional<support::ChildProcess> program_;
};

TEST_F(WindowJourney, AColumnAndTheBeamThatCarriesItAreTypedCalculatedAndPrinted) {
    // A stub 30/30, 1 m high, of B 25 and BSt 500 under 1200 kN.
    start("ralk1");
    press(columnWindow, "1 Return S 1 Return Return Next Return");
    press(columnWindow, "Next Return");
    press(columnWindow, "Return 0 comma 3 Return 0 comma 3 Return Next Return");
    press(columnWindow, "1 Return Next Return Next Return");
    press(columnWindow, "Return v Return Return 1 2 0 0 Return Next Return Next Return Return");
    press(columnWindow, "3 Return S 1 Return alt+b alt+r");
    press("Position S1 - Druckvorschau", "Escape");
    expectEnd();

    // At 2 per mille the steel carries 420 MN/m², and the safety factor is 2.1.
    const double columnSteel = (2.1 * 1200 - 0.3 * 0.3 * 17500) / 420000 * 1e4;
    EXPECT_NEAR(largestInPdf("S1", R"((?:oben|unten) +\d +(\d+\.\d\d) +\d +\d)"), columnSteel, 0.01 * columnSteel);

    // A beam 100/80, 2 m long, with the column in its middle.
    start("mivo1");
    press(beamWindow, "1 Return F 1 Return Return Next Return");
    press(beamWindow, "Return Next Return");
    press(beamWindow, "Return 2 Return Return Return 1 0 0 Return 8 0 Return Return Return Return Next Return");
    press(beamWindow, "Return Return Return Return Return Return Return");
    press(beamWindow, "Return Return 1 Return ctrl+l");
    press("bernahme$", "Return");
    press(beamWindow, "Return Next Return");
    press(beamWindow, "Return Return Return Next Return Return Return Return");
    press(beamWindow, "3 Return F 1 Return alt+b alt+r");
    press("Position F1 - Druckvorschau", "Escape");
    expectEnd();

    // So short a beam is rigid on this soil: M = N L / 8. The lever arm is 0.95 d, the safety factor 1.75.
    const double beamSteel = 1.75 * (1200 * 2.0 / 8) / (0.95 * 0.75) / 500000 * 1e4;
    EXPECT_NEAR(largestInPdf("F1", R"(1\.000 +\d+\.\d\d +(\d+\.\d\d) _)"), beamSteel, 0.02 * beamSteel);

    // The manager opens a position, and comes back when that is saved.
    start("rzman");
    press(managerWindow, "Return");
    press(columnWindow, "8 Return");
    quitManager();
}

TEST_F(WindowJourney, NothingTypedIsLostToAMessageAListABatchOrTheDescription) {
    // A column with an imperfection, typed at full speed: the message about a bending load must not take a key.
    // The support at the head is chosen with the arrow keys.
    start("ralk1");
    press(columnWindow, "1 Return S 1 Return Return Next Return Next Up 0 comma 0 1 Return Next Return "
                        "Return 0 comma 3 Return 0 comma 3 Return Next Return 1 Return Next Return "
                        "Down Down Return 5 0 0 Return Next Return "
                        "Return v Return Return 1 2 0 0 Return Return Return Return h Return Return 1 0 Return "
                        "Next Return Next Return Return Escape");
    expectEnd();
    const column::ColumnModel typed = storedColumn();
    EXPECT_EQ(typed.imperfection, 0.01f);
    EXPECT_EQ(typed.headSupports.displacementY, -500);
    ASSERT_EQ(typed.loadCases.size(), 1u);
    EXPECT_THAT(typed.loadCases[0].loads,
                ElementsAre(Field(&column::Load::value2, 1200), Field(&column::Load::value1, 10)));

    // Saved only temporarily, it stays so through a batch, which passes it by.
    start("rzman");
    press(managerWindow, "Return");
    press(columnWindow, "1 Return Escape");
    press("^Eingabe abgebrochen$", "Return");
    press(managerWindow, "Tab Tab Tab Tab space");
    press("^Berechnung$", "Return");
    EXPECT_TRUE(planEntry(1).isInterrupted());
    EXPECT_EQ(storedColumn(), typed);

    // The description is changed through the manager.
    press(managerWindow, "Return");
    press(columnWindow, "Prior A c h s e space B Return Next Return 8 Return");
    quitManager();
    EXPECT_THAT(readFile(positionFile(1, project::kind::description)), testing::StartsWith("Achse B"));
    EXPECT_EQ(storedColumn(), typed);
}

}
