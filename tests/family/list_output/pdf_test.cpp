/*
 * Checks the PDF file itself: its text as a separate reader sees it, its cross-reference table,
 * its name and folder, and that no outdated or half-written file remains after a failure. Several
 * tests set a list once, then change the disk, the list or the plan entry and set it again to see
 * what becomes of the earlier PDF. The last two go through the whole program with command-line
 * arguments and look at what the host has shown, printed or reported.
 */
#include "family/list_output/program.h"
#include "list_fixture.h"
#include "platform/drives.h"

#include <filesystem>

namespace family::list_output {
namespace {

using namespace testing;
using ListPdf = ListTest;

TEST_F(ListPdf, AReaderGetsTheTextBackInItsColumns) {
    control(TableHead);
    line("Nr │   Länge        N"_cp);
    control(TableRows);
    line(" 1 │    4.50  -1200.5"_cp);
    line(" 2 │   12.25     -3.0"_cp);
    control(TableEnd);
    // Parentheses and the backslash delimit and escape strings in a PDF, and here they are not
    // balanced. The Greek letters and signs must also come back as the right characters.
    line("Maß (a\\b)) σ ≤ 5 N/mm² ε φ 20°"_cp);
    lines(70);

    const std::string text = readBack(endAndSet());
    EXPECT_THAT(text, AllOf(Not(HasSubstr("Error")), HasSubstr("Seite 2"), HasSubstr("Zeile 70")));
    // Phi has two forms in Unicode, and the reader may return either.
    EXPECT_THAT(text, ContainsRegex(R"(Maß \(a\\b\)\) +σ +≤ +5 N/mm² +ε +(φ|ϕ) +20°)"));
    // Counts bytes from the start of the line to the end of the word. The rule between the columns
    // takes several bytes, but equally many in both rows, so the ends of right-aligned numbers can
    // be compared.
    const auto endColumn = [&text](std::string_view word) {
        const std::size_t at = text.find(word);
        return static_cast<double>(at - text.rfind('\n', at) + word.size());
    };
    EXPECT_NEAR(endColumn("4.50"), endColumn("12.25"), 1);
    EXPECT_NEAR(endColumn("-1200.5"), endColumn("-3.0"), 1);
}

TEST_F(ListPdf, TheCrossReferencesLeadToTheirObjects) {
    lines(70);
    const std::string pdf = *platform::readRealFile(endAndSet().pdfPath);
    // The last startxref, which has nine letters, is followed by the offset of the table.
    const std::size_t table = std::stoul(pdf.substr(pdf.rfind("startxref") + 9));
    const std::vector<std::string_view> entries = base::splitLines(std::string_view(pdf).substr(table));
    ASSERT_EQ(entries.at(0), "xref");
    // The lines are "xref", the range, the entry of object 0 and then the others, so object n
    // stands at n + 2. With five objects the trailer is at 8, the loop ends with 6, and the range
    // must read "0 6", which includes object 0.
    std::size_t object = 1;
    for (; entries.at(object + 2) != "trailer"; ++object)
        EXPECT_THAT(pdf.substr(std::stoul(std::string(entries[object + 2]))),
                    StartsWith(std::to_string(object) + " 0 obj"));
    EXPECT_EQ(entries[1], "0 " + std::to_string(object));
}

TEST_F(ListPdf, NamesCannotLeaveTheirFolderOrMeetEachOther) {
    endAndSet();
    // A slash and a leading dot are escaped, and so is the percent sign itself. Otherwise "A/B"
    // and "A%2FB" would both become "A%2FB" and one PDF would replace the other. The project name
    // ".." is treated the same way as a folder.
    for (const auto& [name, file] :
         {std::pair("S 1", "S 1"), std::pair("../../x", "%2E.%2F..%2Fx"), std::pair("A/B", "A%2FB"),
          std::pair("A%2FB", "A%252FB"), std::pair("Stütze", "Stütze")}) {
        project::ListedPosition position{number, planEntry(number)};
        position.entry.name = base::fromUtf8(name);
        EXPECT_EQ(writeListPdf({'C', 1, ".."}, position, {}).pdfPath,
                  installation.folder() + "/pdf/%2E./" + file + ".pdf");
    }
}

TEST_F(ListPdf, AnEarlierPdfNeverPassesForTheNewOne) {
    const std::string path = endAndSet().pdfPath;
    // Does not write the list file again, as setAsItIs would. That write would meet the fault
    // first, and later it would bring back the list that was removed.
    const auto setAgain = [this] { return writeListPdf(*project::projread(), {number, planEntry(number)}, {}); };
    {
        const platform::WriteFault fullDisk(1);
        EXPECT_THAT(setAgain().faults, ElementsAre(HasSubstr("kann nicht geschrieben werden")));
        // The earlier PDF must be gone even though the new one could not be written; its reader
        // would take it for the new one.
        EXPECT_FALSE(platform::readRealFile(path));
    }
    ASSERT_TRUE(setAgain().isWhole());
    ASSERT_FALSE(platform::removeFiles(positionFile(number, project::kind::list)));
    EXPECT_THAT(setAgain().faults, ElementsAre(HasSubstr("Die Liste fehlt")));
    EXPECT_FALSE(platform::readRealFile(path));
}

TEST_F(ListPdf, AWriteThatFailsWithinALargePdfLeavesNeitherItNorTheEarlierOne) {
    // Some megabytes, which go to the file in several pieces.
    lines(20'000);
    const std::string path = endAndSet().pdfPath;
    {
        // The file is created and then written: the fourth call writes its third piece.
        const platform::WriteFault fullDisk(4);
        EXPECT_THAT(writeListPdf(*project::projread(), {number, planEntry(number)}, {}).faults,
                    ElementsAre(HasSubstr("kann nicht geschrieben werden")));
    }
    EXPECT_FALSE(platform::readRealFile(path));
    // The folder must be empty, so a partly written file under another name may not remain either.
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(path).parent_path()));
}

TEST_F(ListPdf, AnInputListingIsShownButNeverPassesForTheResultsAmongThePdfs) {
    const std::string path = endAndSet().pdfPath;
    ASSERT_TRUE(platform::readRealFile(path));
    // Without the list flag the same file counts as an input listing. It is set and has pages, but
    // gets no path, and the PDF of the earlier results is removed.
    project::PlanEntry inputOnly = planEntry(number);
    inputOnly.setFile(project::kind::list, false);
    setPlanEntry(number, inputOnly);

    const ListDocument set = writeListPdf(*project::projread(), {number, inputOnly}, {});
    EXPECT_TRUE(set.isWhole());
    EXPECT_THAT(set.document.pages, Not(IsEmpty()));
    EXPECT_EQ(set.pdfPath, "");
    EXPECT_FALSE(platform::readRealFile(path));
}

int run(const std::vector<std::string>& arguments) {
    return Zurn32(arguments);
}

TEST_F(ListPdf, TheProgramShowsOrPrintsWithTheStoredPageNumbers) {
    endAndSet();
    // The page numbers are stored, not passed as arguments, and must come out as "Seite 40" in the
    // print.
    RW_Page_dbs({.firstPage = 40});
    EXPECT_EQ(run({"/s", "K517", "/prj", "C:\\HALLE", "/pos", "S 1"}), 0);
    EXPECT_THAT(host.printed(), IsEmpty());
    // Names the same project by another path, and the position in two arguments, as a name with a
    // blank arrives when it is not quoted.
    EXPECT_EQ(run({"/p", "/prj", "c:\\W1", "/pos", "S", "1"}), 0);
    EXPECT_THAT(host.previewed(), SizeIs(1));
    EXPECT_THAT(textsOf(host.printed().at(0).pages.at(0)), Contains("Seite 40"));
    EXPECT_EQ(messageTexts(), "");
}

TEST_F(ListPdf, TheProgramFailsWithAReasonAndPrintsNothing) {
    lines(3);
    setAsItIs();
    // Each case gets one step further than the one before: no project given, an unknown project,
    // an unknown position, and at last a list without its end.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"/p", "/pos", "S 1"}, "Aufruf"},
        {{"/p", "/prj", "C:\\TURM", "/pos", "S 1"}, "Projekt C:\\TURM"},
        {{"/p", "/prj", "C:\\HALLE", "/pos", "S 2"}, "keine Position S 2"},
        {{"/p", "/prj", "C:\\HALLE", "/pos", "S 1"}, "unvollständig"},
    };
    for (const auto& [arguments, reason] : cases) {
        EXPECT_NE(run(arguments), 0);
        EXPECT_THAT(messageTexts(), HasSubstr(reason));
    }
    EXPECT_THAT(host.printed(), IsEmpty());
}

}
}
