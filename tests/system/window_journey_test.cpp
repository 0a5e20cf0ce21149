// From the first key to the printed page: the real programs in real windows on a virtual display.

#include "base/text.h"
#include "support/child_process.h"
#include "support/project.h"

#include <gmock/gmock.h>

#include <regex>

namespace {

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
    press(managerWindow, "Escape");
    expectEnd();
}

}
