#pragma once

// The print file ARB2. A listing is first written here, as lines of 72 columns among which "$" lines are commands and
// sketches; `Ausdru` then turns it into the position's print list.

#include "beam/listing/progress_box.h"
#include "files/file.h"
#include "forms/plot/graphics.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace project {
class Session;
}

namespace beam {

/// A number in the form Fw.d, with fewer decimals where all d do not fit, and in the form Ew.d where not even the whole
/// number does: a beam standing on a few centimetres of its end, or held against a lifting force by a stub of soil
/// beyond a support, deflects by metres or more and presses the soil by more than 10,000 kN/m2.
std::string fittedFixed(float value, int width, int decimals);

/// A print line that is put together by columns. A later item overwrites an earlier one.
class Line {
public:
    Line() = default;
    explicit Line(std::string_view start) : text_(start) {}

    Line& put(int column, std::string_view item);
    Line& put(int column, forms::TextNumber item);
    /// A number in the form Fw.d.
    Line& put(int column, float value, int width, int decimals);

    operator std::string_view() const { return text_; }

private:
    std::string text_;
};

class PrintFile {
public:
    /// Begins ARB2 afresh.
    PrintFile();

    /// Writes a print line.
    void Drzeil(std::string_view line);
    void Drzeil(forms::TextNumber line);
    /// Ends an open table and keeps the next `lines` lines, at most 29, on one page.
    void Drfrei(int lines);
    /// Ends an open table and writes an empty line.
    void Drleer();
    /// Writes a sub-heading that stays with the `keptLines` after it.
    void Drueb2(forms::TextNumber heading, int keptLines);
    /// Writes a chapter heading that stays with the `keptLines` after it.
    void Druebe(forms::TextNumber heading, int keptLines);
    void Druebe(std::string_view heading, int keptLines);
    /// Opens a table with its underlined head, which a new page repeats.
    void Drtbue(forms::TextRange head);
    void Drtbue(std::span<const std::string> head, int leastRuleEnd = 0);

    /// Writes the marker that may stand before a table row. It asks for nothing.
    void markRow();
    /// Asks for the listing of the load bindings at this place.
    void insertBindings();
    /// Ends the input listing; the results follow.
    void beginResults();
    /// Writes a picture of `rows` screen rows, followed by two empty lines.
    void picture(int rows, const std::function<void(forms::Graphics&)>& draw);

    /// Closes the file and prints it into the print list, showing the hundreds of lines in the progress box. Frees the
    /// session's binding table, and returns the number of pictures.
    int Ausdru(project::Session& session, ProgressLine progress);

private:
    files::TextFile file_;
};

}
