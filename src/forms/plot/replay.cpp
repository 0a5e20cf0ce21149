/*
 * Turns a block of record lines from a print file back into calls on a `Graphics` that draws a
 * picture file. `replayBlock` reads the window line, opens and frames the picture, hands the lines
 * up to the end line to `Replay` and closes the picture. `Replay` shares the print file with that
 * loop, because text and polygon records are followed by further lines that it has to take itself.
 * `Gramet` does this for the next picture of a session and then enters its size and name in the
 * list settings.
 */
#include "forms/plot/replay.h"

#include "files/list_control.h"
#include "forms/plot/graph_records.h"
#include "mask/print/print_lines.h"
#include "mask/screen/cell.h"
#include "project/chain/position_list.h"

#include <algorithm>

namespace forms {
namespace {

constexpr WindowPlace wholeScreen{.rows = mask::screenRows, .column = 2};

/// A block without a usable window gets the largest.
WindowPlace readWindow(files::TextFile& printFile) {
    std::optional<std::string> line = printFile.readLine();
    // Start lines are skipped, so it does not matter whether the caller has already read the one
    // that opens the block.
    while (line && startsPicture(*line))
        line = printFile.readLine();
    // At the end of the file an empty line stands in for the record.
    const auto open = record::fromLine<record::Open>(line.value_or(""));
    // Four rows are the least, as they put the last row at 2, the window's first. Two rows more
    // than the screen has put it on the screen's last row. The column limit leaves a picture at
    // least two columns.
    if (!open || open->rows < 4 || open->rows > mask::screenRows + 2 || open->column < 1 ||
        open->column >= mask::screenColumns - 1)
        return wholeScreen;
    return {open->rows, open->column};
}

class Replay {
public:
    Replay(files::TextFile& printFile, Graphics& graphics) : printFile_(printFile), graphics_(graphics) {}

    void play(std::string_view line) {
        using namespace record;
        // The line after a text record is its text, whether or not the record can be read.
        if (line.starts_with(Text::tag))
            text_ = base::padded(printFile_.readLine().value_or(""), lineLength);
        playAs<Scale, FittedScale, LineWidth, Move, Line, Dot, BrokenLine, Circle, Polygon, Text, NumberedText, Mark,
               Bar>(line);
    }

private:
    template <typename Record, typename... Others>
    void playAs(std::string_view line) {
        // The record types are tried in turn and the first that can read the line draws it. A line
        // that none can read is passed over.
        if (const auto record = record::fromLine<Record>(line))
            draw(*record);
        else if constexpr (sizeof...(Others) > 0)
            playAs<Others...>(line);
    }

    void draw(const record::Scale& scale) { graphics_.Grascl(scale.world); }
    void draw(const record::FittedScale& scale) { graphics_.Gramst(scale.world); }
    void draw(const record::LineWidth& line) { graphics_.Grapen(line.width); }
    void draw(const record::Move& move) { graphics_.Gramov(move.to); }
    void draw(const record::Line& line) { graphics_.Graplt(line.to, Pen{line.pen}); }
    void draw(const record::Dot& dot) { graphics_.Grapst(dot.to, Pen{dot.pen}); }
    void draw(const record::BrokenLine& line) { graphics_.Grapss(line.to, LineStyle{line.style}, Pen{line.pen}); }
    void draw(const record::Mark& mark) {
        graphics_.Gramtx({mark.x, mark.y}, Pen{mark.pen}, Direction{mark.direction});
    }

    void draw(const record::Circle& circle) {
        graphics_.Gracrc(circle.centre, circle.radius, Pen{circle.pen}, {circle.fillStyle, Pen{circle.fillPen}});
    }

    void draw(const record::Polygon& polygon) {
        std::vector<Point> corners;
        // Takes as many lines as the record announces, so that corners are not played as records.
        // An unreadable corner is left out, but if the file ends early the whole polygon is
        // dropped.
        for (int read = 0; read < polygon.corners; ++read) {
            const std::optional<std::string> line = printFile_.readLine();
            if (!line)
                return;
            if (const auto corner = record::fromLine<record::Corner>(*line))
                corners.push_back(corner->to);
        }
        graphics_.Grapfl(corners, Pen{polygon.pen}, {polygon.fillStyle, Pen{polygon.fillPen}});
    }

    void draw(const record::Text& text) {
        // `play` has put the padded text line into `text_` before this runs. The length cuts off
        // the padding but keeps blanks that belong to the text. A negative length counts as 0; as
        // an unsigned size it would take the whole line.
        const std::string characters = text_.substr(0, std::max(text.length, 0));
        at(text.at, [&](auto start) { graphics_.Gratxt(start, characters, Pen{text.pen}, Direction{text.direction}); });
    }

    void draw(const record::NumberedText& text) {
        at(text.at, [&](auto start) {
            graphics_.Gratxi(start, TextNumber{text.number}, Pen{text.pen}, Direction{text.direction});
        });
    }

    void draw(const record::Bar& bar) {
        graphics_.Grablk({{bar.x, bar.y}, bar.value, bar.length, TextNumber{bar.unit}, TextNumber{bar.title}},
                         Pen{bar.pen});
    }

    // `write` is called with either a `Point` or a `Pixel`, which selects the matching overload of
    // `Gratxt` or `Gratxi`. A mode other than the world mode counts as pixels.
    static void at(const record::Anchor& anchor, const auto& write) {
        if (anchor.mode == record::Anchor::worldMode)
            write(anchor.world);
        else
            write(mask::Pixel{anchor.x, anchor.y});
    }

    files::TextFile& printFile_;
    Graphics& graphics_;
    // The line that followed the latest text record, kept between `play` and `draw`.
    std::string text_;
};

/// The list output program reads the picture's size from two lines of the screen configuration.
void placeInList(WindowPlace place, std::string_view pictureName) {
    using files::ListCode;
    constexpr int printSizeLine = 15;
    constexpr int sketchAreaLine = 5;
    constexpr int endOfSettings = 99;
    files::Zeilzn(ListCode::PictureSetting, printSizeLine, base::format("(6I3)", 80, 10, 10, place.lastRow(), 0));
    files::Zeilzn(ListCode::PictureSetting, sketchAreaLine,
                  base::format("(6I3)", place.column, place.rows, 79, 3, mask::screenRows, mask::screenColumns));
    files::Zeilzn(ListCode::PictureSetting, endOfSettings);
    files::Zeilzn(ListCode::PictureHeight, place.lastRow());
    files::Zeilzn(ListCode::PictureFile, 0, pictureName);
}

}

bool startsPicture(std::string_view line) {
    return line.starts_with(record::blockStart);
}

void Gramet(project::Session& session, files::TextFile& printFile, int& pictureCount) {
    mask::Fnwz7("  ");
    const files::PictureFile picture = project::Pofnz(session);
    Graphics graphics;
    // `replayBlock` is an argument here, so the picture is drawn and closed before its size and
    // name go into the list.
    placeInList(replayBlock(printFile, graphics, picture.path), picture.name);
    ++pictureCount;
}

WindowPlace replayBlock(files::TextFile& printFile, Graphics& graphics, std::string_view path) {
    // The window line must be taken before the loop, which would not find a record to draw in it.
    const WindowPlace place = readWindow(printFile);
    graphics.Grawou(path, place);
    graphics.Winclr();
    Replay replay(printFile, graphics);
    // A block without an end line runs to the end of the file, and the picture is still closed.
    for (auto line = printFile.readLine(); line && !line->starts_with(record::blockEnd); line = printFile.readLine())
        replay.play(*line);
    graphics.Graclo();
    return place;
}

}
