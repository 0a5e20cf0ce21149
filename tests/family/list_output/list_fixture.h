/*
 * Gives the list tests a position and a growing list text, which they fill with plain and control
 * lines and then have set as a PDF. The text stays in the fixture after setting, so a test can add
 * to it and set it again, or must clear it to start anew. The remaining helpers look for texts in
 * the pages or read the finished PDF back.
 */
#pragma once

#include "base/format.h"
#include "base/text.h"
#include "family/list_output/list_output.h"
#include "files/list_control.h"
#include "support/child_process.h"
#include "support/project.h"

#include <gmock/gmock.h>

namespace family::list_output {

/// Writes a list for the column position "S 1" and sets it.
class ListTest : public support::ProjectTest {
protected:
    using enum files::ListCode;

    // Without the list flag the position would have an input listing only, and writeListPdf would
    // return no PDF path.
    ListTest() {
        project::PlanEntry calculated = planEntry(number);
        calculated.setFile(project::kind::list, true);
        setPlanEntry(number, calculated);
    }

    // A control line is a backslash, three numbers of four characters each and the text, whose
    // length is the third number. "Titel" is thus written as "   5Titel". The default text is one
    // blank, so its length is 1 and not 0.
    void control(files::ListCode code, int subCode = 0, std::string_view text = " ") {
        line(base::format("('\\',I4,I4,I4,A)", code, subCode, base::length(text), text));
    }

    void line(std::string_view text) { list += base::concat(text, '\n'); }

    /// "Zeile 1", "Zeile 2", …
    void lines(int count, std::string_view word = "Zeile") {
        for (int index = 1; index <= count; ++index)
            line(base::concat(word, ' ', std::to_string(index)));
    }

    void picture(std::string_view name, int height = 28) {
        control(PictureSetting, 15, "80 6 8 28 0");
        control(PictureSetting, 99);
        control(PictureHeight, height);
        control(PictureFile, 0, name);
    }

    // Adds no end line. It suits lists that lack their end on purpose and lists that endAndSet has
    // already closed.
    ListDocument setAsItIs(PageNumbering numbering = {}) {
        writeFile(positionFile(number, project::kind::list), list);
        return writeListPdf(*project::projread(), {number, planEntry(number)}, numbering);
    }

    // The end line stays in the list, so a second call leaves two of them.
    ListDocument endAndSet(PageNumbering numbering = {}) {
        control(EndOfList);
        return setAsItIs(numbering);
    }

    /// In UTF-8.
    static std::vector<std::string> textsOf(const platform::Page& page) {
        std::vector<std::string> texts;
        for (const platform::PageText& text : page.texts)
            texts.push_back(base::toUtf8(text.text));
        return texts;
    }

    /// Counted from 1; 0 when no page has the text.
    static int pageOf(const ListDocument& set, const std::string& text) {
        // The text must equal a whole text of the page; a part of one does not count.
        for (int page = 0; const platform::Page& contents : set.document.pages) {
            if (++page; std::ranges::count(textsOf(contents), text) > 0)
                return page;
        }
        return 0;
    }

    /// What an independent reader finds in the PDF, with its complaints.
    static std::string readBack(const ListDocument& set) {
        return support::ChildProcess({"pdftotext", "-layout", set.pdfPath, "-"}).finish().output;
    }

    // Initialised before the constructor's body runs, which already needs the number.
    int number = addPosition("S 1", "K.517", "data");
    std::string list;
};

}
