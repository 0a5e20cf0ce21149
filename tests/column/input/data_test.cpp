// The masks, help texts and sketches that the code asks for exist and fit their places.

#include "base/records.h"
#include "chapter_test.h"
#include "column/input/loads/load_table.h"
#include "column/input/polygon/polygon_tables.h"
#include "column/input/screen/sketch_button.h"
#include "column/input/sections/section_table.h"
#include "column/input/segments/segment_table.h"
#include "column/input/supports/support_table.h"
#include "column/mask_compiler/mask_files.h"
#include "mask/help/help_index.h"
#include "platform/drives.h"

#include <set>

namespace column::input {
namespace {

using InputData = ChapterTest;

// Rdctxt tells its faults through messages, so the empty message text at the end shows that none
// of these masks was reported as faulty.
TEST_F(InputData, EveryMaskLiesOnTheScreenAboveTheStatusLine) {
    for (const int number : {2, 4, 5, 11, 12, 13, 15, 16, 20, 21, 25, 26, 27, 29}) {
        const CompiledMask shown = Rdctxt(Mask{number});
        EXPECT_GT(shown.area.rows, 0) << number;
        // When the mask file runs short, Rdctxt still returns the lines it has, so the number of
        // lines is held against the height of the area.
        EXPECT_EQ(std::ssize(shown.lines), shown.area.rows) << number;
        // Rows and columns count from 1. The last row must stay above statusRow, while the last
        // column may be screenColumns itself.
        EXPECT_TRUE(shown.area.row >= 1 && shown.area.lastRow() < mask::statusRow) << number;
        EXPECT_TRUE(shown.area.column >= 1 && shown.area.lastColumn() <= mask::screenColumns) << number;
    }
    EXPECT_EQ(messageTexts(), "");
}

TEST_F(InputData, NoLineIsWiderThanItsMask) {
    const std::string maskFile = readFile(masks::maskFileName);
    for (int number = 1; number <= masks::maxMasks; ++number) {
        const masks::IndexEntry entry = masks::IndexEntry::find(readFile(masks::indexName), number).value();
        for (int line = 0; line < entry.height; ++line) {
            // The record is read raw, because Rdctxt cuts a line to the mask's width: with width 4
            // it gives "erst" for "erste", and a line that is too wide would go unnoticed.
            const std::string_view text = base::directRecord(maskFile, entry.firstRecord + line, 80).value();
            EXPECT_LE(base::trimmedLength(text), entry.width) << number << ": " << text;
        }
    }
}

TEST_F(InputData, EveryTableFindsItsCellsFreeInItsMask) {
    for (const TableLayout& layout :
         {Inims2(), Inims3(), Inims4(model), Inims5(model), Inims6(model), Inims7(), Inims8()}) {
        const CompiledMask background = Rdctxt(layout.background);
        // Table rows are screen rows, but line() counts from the top of the mask: row 12 in a mask
        // that starts at row 5 asks for line(7).
        for (int row = layout.origin.row; row < layout.origin.row + layout.pageLength; ++row)
            EXPECT_TRUE(base::isBlank(background.line(row - background.area.row))) << row;
        // The field in the last row and last column lies farthest from the table's origin, so its
        // start is the one tested for each row type.
        for (const RowType& type : layout.types)
            EXPECT_TRUE(
                background.area.contains(layout.fieldArea({layout.pageLength, type.columnCount()}, type).origin()));
    }
}

TEST_F(InputData, EveryRowTypeHasItsOwnLetterAndCodeAndAHead) {
    for (const TableLayout& layout : {Inims2(), Inims5(model), Inims6(model)}) {
        std::set<char> letters;
        std::set<std::string> codes;
        for (const RowType& type : layout.types) {
            // Letters are compared in upper case, so "h" and "H" count as one. Two types that
            // share a letter leave the set smaller than the list of types, which the size check
            // below catches.
            letters.insert(base::toUpper(base::characterAt(type.name, type.emphasis)));
            codes.insert(type.code);
            // The code has to fill the type column exactly, neither shorter nor longer than the
            // field.
            EXPECT_EQ(base::length(type.code), type.column(typeColumn).fieldWidth);
            EXPECT_THAT(type.head,
                        testing::AllOf(testing::SizeIs(4), Not(testing::Contains(testing::Truly(base::isBlank)))));
        }
        EXPECT_FALSE(letters.contains(' '));
        EXPECT_EQ(letters.size(), layout.types.size());
        EXPECT_EQ(codes.size(), layout.types.size());
    }
}

TEST_F(InputData, EveryButtonOfTheOutputScopeFitsAndHasItsOwnHotkey) {
    std::set<char> hotkeys;
    for (int item = 1; const std::string& line : Rdctxt(Mask::OutputScopeButtons).lines) {
        hotkeys.insert(base::toUpper(line.at(line.find('&') + 1)));
        // The "&" that marks the hotkey is not counted as text. A button of items 9 to 12 may thus
        // have 18 characters in the file, any other one 36.
        EXPECT_LE(base::trimmedLength(line) - 1, item >= 9 && item <= 12 ? 17 : 35) << line;
        ++item;
    }
    EXPECT_EQ(hotkeys.size(), 24u);
}

TEST_F(InputData, EveryMessageAndHelpTextHasAWindowOnTheScreen) {
    const std::string index = readFile("kvthelp.num");
    // These numbers are skipped before the index is asked, so it need not hold entries for them.
    const std::set unused{16, 17, 19, 29, 40};
    for (int number = 1; number <= static_cast<int>(Message::NegativeUpperBound); ++number) {
        if (unused.contains(number))
            continue;
        const mask::HelpIndexEntry entry = mask::HelpIndexEntry::find(index, number).value();
        const mask::HelpWindow& window = entry.window;
        EXPECT_GT(entry.firstLine, 0) << number;
        EXPECT_EQ(window.height, entry.lastLine - entry.firstLine + 1) << number;
        // Position plus size names the first cell behind the window. Column 61 with width 20 gives
        // 81 and just fits, as does row 20 with height 5, which ends on row 24.
        EXPECT_TRUE(window.column + window.width <= 81 && window.row + window.height <= 25) << number;
    }
}

TEST_F(InputData, EveryChapterShowsItsHelpAndItsSketch) {
    const auto helpThenSketch = [](std::string_view heading) {
        return base::concat("{F1}{Expect ", heading, "}{Press OK}{Alt+S}{Esc}");
    };
    model.loadCases = {firstLoadCase()};
    run(Kvtms1, helpThenSketch("ALLGEMEINE DATEN"));
    run(editSections, helpThenSketch("QUERSCHNITTE"));
    run(editSegments, helpThenSketch("ABSCHNITTE"));
    run(editSupports, helpThenSketch("LAGERUNG"));
    run(editLoads, helpThenSketch("LASTEN"));
    run(editDeformationsOnwards, helpThenSketch("ZWANG"));
    // The chapter runs a second time with an imperfection, so that its help and sketch are tried
    // in both states of the model.
    model.imperfection = 0.02f;
    run(editDeformationsOnwards, helpThenSketch("ZWANG"));
    EXPECT_EQ(messageTexts(), "");

    // The button does look for the sketch.
    platform::removeFiles(fileNameOf(Sketch::ImposedDeformations));
    host.play("{Alt+S}");
    // With the file gone, asking for the sketch ends the program. endOf catches that end and hands
    // over its status for comparison.
    EXPECT_EQ(endOf([&] { editDeformationsOnwards(*session, draft); }).status, platform::failureStatus);
}

TEST_F(InputData, EveryFieldOfASectionRowShowsTheChaptersHelp) {
    model.sections = {{.shape = RectangleShape{0.4f, 0.5f, 0.3f, 0.4f, 2, 2, {0.4f, 9}}}};
    // Each pass opens the chapter anew and presses {Enter} once for each field to be passed: field
    // 3 takes three before {F1}.
    for (int field = 0; field < 10; ++field) {
        std::string script;
        for (int step = 0; step < field; ++step)
            script += "{Enter}";
        run(editSections, script + "{F1}{Expect QUERSCHNITTE}{Press OK}{Esc}");
    }
    EXPECT_EQ(messageTexts(), "");
}

TEST_F(InputData, AFaultyMaskFileIsReportedAndGivesWhatItHas) {
    std::string index;
    // The entry for mask 2 promises three lines of width 4, but the file written below has only
    // two records, the second of them starting with "C".
    masks::IndexEntry{.firstRecord = 1, .width = 4, .height = 3, .column = 1, .row = 1}.store(index, 2);
    writeFile(masks::indexName, index);
    writeFile(masks::maskFileName, base::padded("erste", 80) + base::padded("C Kommentar", 80));
    // "erste" is cut to the width of 4, and the "C" record does not show up as a line, so one line
    // is left of the promised three.
    EXPECT_THAT(Rdctxt(Mask::GeneralData).lines, testing::ElementsAre("erst"));
    EXPECT_THAT(Rdctxt(Mask::Sections).lines, testing::IsEmpty());
    platform::removeFiles(masks::indexName);
    Outmsk(Mask::GeneralData);
    EXPECT_EQ(messageTexts(), "### RDCTXT : TEXTDATEI ZU WENIG ZEILEN MSKNR= 2\n"
                              "### RDCTXT : LESEFEHLER INDEXDATEI: IOSTAT= 2\n");
}

}
}
