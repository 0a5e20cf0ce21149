// Makes a sketch metafile from drawing commands. docs/help-and-sketches.md lists them.

#include "data_tool.h"

#include "base/numbers.h"
#include "base/text.h"
#include "mask/plot/metafile.h"

#include <algorithm>
#include <map>

namespace {

using mask::PlotPoint;
using mask::turned;
namespace meta = mask::meta;

/// The words of one command, taken from left to right. A text in double quotes comes last.
class Arguments {
public:
    // Words come from the part before the first quote, and the text runs from there to the last
    // quote, so quotes inside it are kept. With a single quote mark the text stays empty, and
    // text() refuses it. All views point into the line, which must outlive this object.
    explicit Arguments(const tools::SourceLine& line) : line_(line) {
        const std::string_view text = line.text;
        const std::size_t quote = text.find('"');
        words_ = base::splitWords(text.substr(0, quote));
        if (quote != std::string_view::npos && text.rfind('"') > quote)
            quoted_ = text.substr(quote + 1, text.rfind('"') - quote - 1);
    }

    [[nodiscard]] bool more() const { return next_ < words_.size(); }

    std::string_view word() {
        if (!more())
            line_.fail("an argument is missing");
        return words_[next_++];
    }

    /// Takes the next word if it is `keyword`.
    bool option(std::string_view keyword) {
        const bool given = more() && words_[next_] == keyword;
        next_ += given ? 1 : 0;
        return given;
    }

    // Takes one word and returns the value that `choices` gives it. It serves both for the command
    // itself and for named settings such as the pen.
    template <typename Value>
    Value choice(const std::map<std::string_view, Value>& choices) {
        const std::string_view name = word();
        if (!choices.contains(name))
            line_.fail(base::concat('"', name, "\" is unknown"));
        return choices.at(name);
    }

    float number() { return toNumber(word()); }
    // Angles are written in degrees and used in radians from here on.
    float angle() { return base::radians(number()); }

    // The loops in hatch and disc rely on this check: a spacing of 0 would never move on to the
    // next stroke.
    float length() {
        const float value = number();
        if (value <= 0)
            line_.fail("a length must be above 0");
        return value;
    }

    // A point is one word, so it is written without blanks around the comma; "3, 4" would be split
    // into two words.
    PlotPoint point() {
        const std::string_view pair = word();
        const std::size_t comma = pair.find(',');
        if (comma == std::string_view::npos)
            line_.fail(base::concat('"', pair, "\" is no point x,y"));
        return {toNumber(pair.substr(0, comma)), toNumber(pair.substr(comma + 1))};
    }

    /// All that remain, and at least two.
    std::vector<PlotPoint> points() {
        // Elements in braces are evaluated from left to right, so the two points keep the order of
        // the line.
        std::vector<PlotPoint> all{point(), point()};
        while (more())
            all.push_back(point());
        return all;
    }

    // Does not move on in the words, so a command may ask for the text before or after its other
    // arguments.
    [[nodiscard]] std::string_view text() const {
        if (quoted_.empty() || quoted_.size() > meta::longestText)
            line_.fail("a text of 1 to 99 characters in double quotes is missing");
        return quoted_;
    }

private:
    [[nodiscard]] float toNumber(std::string_view word) const {
        const auto value = base::parseReal(word);
        if (!value)
            line_.fail(base::concat('"', word, "\" is no number"));
        return static_cast<float>(*value);
    }

    const tools::SourceLine& line_;
    std::vector<std::string_view> words_;
    std::size_t next_ = 0;
    std::string_view quoted_;
};

// In radians. Two equal points give the direction 0.
float directionOf(PlotPoint offset) {
    return std::atan2(offset.y, offset.x);
}

// Turns each command into metafile records, which are kept in order until metafile() encodes them.
// The character size and the line type persist from one command to the next.
class Sketch {
public:
    void run(const tools::SourceLine& line) {
        static const std::map<std::string_view, void (Sketch::*)(Arguments&)> commands{
            {"picture", &Sketch::picture},
            {"pen", &Sketch::pen},
            {"style", &Sketch::style},
            {"colour", &Sketch::colour},
            {"size", &Sketch::size},
            {"line", &Sketch::line},
            {"polygon", &Sketch::polygon},
            {"box", &Sketch::box},
            {"hatch", &Sketch::hatch},
            {"ground", &Sketch::ground},
            {"circle", &Sketch::circle},
            {"disc", &Sketch::disc},
            {"arc", &Sketch::arc},
            {"moment", &Sketch::moment},
            {"arrow", &Sketch::arrow},
            {"text", &Sketch::text},
            {"dimension", &Sketch::dimension}};
        Arguments arguments(line);
        const auto command = arguments.choice(commands);
        // Both errors are caught by one comparison. With no records yet, anything but "picture"
        // fails; afterwards "picture" itself fails, since it has left records behind.
        if (records_.empty() != (command == &Sketch::picture))
            line.fail("a sketch begins with \"picture\", and has only one");
        (this->*command)(arguments);
        // Can be tested only after the command has run, because each command takes as many words
        // as it needs.
        if (arguments.more())
            line.fail("there are too many arguments");
    }

    [[nodiscard]] std::string metafile() const { return meta::encode(records_); }

private:
    // The window runs from 0 to the given width and height, so later commands can record their
    // coordinates as written; only the page size is converted.
    void picture(Arguments& arguments) {
        const float width = arguments.length();
        const float height = arguments.length();
        add(meta::Size{width / meta::unitFactor, height / meta::unitFactor});
        add(meta::Window{{0, width, 0, height}});
        add(meta::ScaleMode{1});
    }

    void pen(Arguments& arguments) {
        add(meta::Pen{arguments.choice<int>({{"fine", 1}, {"medium", 4}, {"heavy", 6}})});
    }

    void style(Arguments& arguments) {
        // Remembered as well as recorded, so that write() can return to it after a text.
        lineType_ = arguments.choice<int>({{"solid", 1}, {"dotted", 2}, {"dashed", 4}, {"dash-dot", 5}});
        add(meta::LineType{lineType_});
    }

    /// The two readers share no number for black, so a sketch draws its black parts before the first colour.
    void colour(Arguments& arguments) {
        add(meta::Colour{arguments.choice<int>(
            {{"navy", 1}, {"green", 2}, {"teal", 3}, {"maroon", 4}, {"grey", 8}, {"blue", 9}, {"red", 12}})});
    }

    // Adds no record. The width also sets the scale of arrowheads, ground strokes and dimension
    // marks, so it affects more than the texts that follow.
    void size(Arguments& arguments) { characterWidth_ = arguments.length(); }

    void line(Arguments& arguments) { draw(arguments.points()); }

    void polygon(Arguments& arguments) {
        std::vector<PlotPoint> corners = arguments.points();
        // Repeats the first corner, as draw() does not close a figure.
        corners.push_back(corners.front());
        draw(corners);
    }

    // The points are any two opposite corners.
    void box(Arguments& arguments) {
        const PlotPoint a = arguments.point();
        const PlotPoint b = arguments.point();
        draw({a, {b.x, a.y}, b, {a.x, b.y}, a});
    }

    /// In a frame turned by 45 degrees the strokes are horizontal, and join the edges' crossings in pairs.
    void hatch(Arguments& arguments) {
        constexpr float slant = base::pi / 4;
        const float spacing = arguments.length();
        std::vector<PlotPoint> corners = arguments.points();
        // Turned back by 45 degrees, so each stroke has one fixed y. The ends are turned forward
        // again when drawn.
        for (PlotPoint& corner : corners)
            corner = turned(corner, -slant);
        const auto [lowest, highest] = std::ranges::minmax(corners, {}, &PlotPoint::y);
        // The first stroke lies half a spacing inside. For heights from 0 to 10 and a spacing of
        // 4, strokes fall at 2 and 6.
        for (float y = lowest.y + spacing / 2; y < highest.y; y += spacing) {
            std::vector<float> crossings;
            // Starting from the last corner includes the edge that closes the outline.
            PlotPoint from = corners.back();
            for (const PlotPoint to : corners) {
                // A corner exactly on the stroke counts as above it, so the crossings of a closed
                // outline come in an even number. A level edge never passes the test, which also
                // keeps the division below from dividing by 0.
                if ((from.y < y) != (to.y < y))
                    crossings.push_back(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y));
                from = to;
            }
            std::ranges::sort(crossings);
            // Pairs entry with exit, so notches stay empty: crossings at 1, 3, 6 and 8 give
            // strokes from 1 to 3 and from 6 to 8.
            for (std::size_t exit = 1; exit < crossings.size(); exit += 2)
                draw({turned({crossings[exit - 1], y}, slant), turned({crossings[exit], y}, slant)});
        }
    }

    // The strokes lie on the negative y side of the line's own frame, so a line drawn from left to
    // right has them below, and swapping the points changes the side. With size 3 the step is 2,
    // and a line of length 7 gets strokes at 2, 4 and 6.
    void ground(Arguments& arguments) {
        const PlotPoint from = arguments.point();
        const PlotPoint to = arguments.point();
        const float direction = directionOf(to - from);
        const float step = characterWidth_ * 2 / 3;
        draw({from, to});
        for (float along = step; along <= std::hypot(to.x - from.x, to.y - from.y); along += step)
            draw({from + turned({along, 0}, direction), from + turned({along - step, -step}, direction)});
    }

    void circle(Arguments& arguments) {
        const PlotPoint centre = arguments.point();
        drawArc(centre, arguments.length(), 0, 2 * base::pi);
    }

    /// The format cannot fill, so rings closer than a pixel do it.
    void disc(Arguments& arguments) {
        constexpr float ringSpacing = 0.1f;
        const PlotPoint centre = arguments.point();
        // Works inwards, so the outermost ring has exactly the given radius. As length() refuses
        // 0, there is at least one ring.
        for (float radius = arguments.length(); radius > 0; radius -= ringSpacing)
            drawArc(centre, radius, 0, 2 * base::pi);
    }

    void arc(Arguments& arguments) { readAndDrawArc(arguments); }

    // The arrowhead sits at the end of the arc. Its direction comes from a point one character
    // width back along the arc: with radius 10 and width 2.5 that is 0.25 radians before the end.
    // The sign of the sweep decides which way is back.
    void moment(Arguments& arguments) {
        const meta::Arc drawn = readAndDrawArc(arguments);
        const auto at = [&](float angle) { return drawn.centre + turned({drawn.radiusX, 0}, angle); };
        const float end = drawn.start + drawn.sweep;
        drawArrowhead(at(end - std::copysign(characterWidth_ / drawn.radiusX, drawn.sweep)), at(end));
    }

    void arrow(Arguments& arguments) {
        const std::vector<PlotPoint> points = arguments.points();
        draw(points);
        // The head follows the last segment. points() guarantees two points, so the last but one
        // exists.
        drawArrowhead(points[points.size() - 2], points.back());
    }

    void text(Arguments& arguments) {
        const PlotPoint at = arguments.point();
        // The keyword must come before the angle, because any word still left after it is read as
        // the angle. Without a keyword the text starts at the point.
        const float anchor = arguments.option("centre") ? 0.5f : arguments.option("right") ? 1 : 0;
        write(arguments.text(), at, arguments.more() ? arguments.angle() : 0, anchor);
    }

    // Each end gets a tick across the line and a slanting stroke through it. The text is centred
    // on the side of positive y in the line's own frame, so swapping the points moves it to the
    // other side and turns it round.
    void dimension(Arguments& arguments) {
        const PlotPoint from = arguments.point();
        const PlotPoint to = arguments.point();
        const float direction = directionOf(to - from);
        const float reach = characterWidth_ / 2;
        // `half` is given in the line's own frame and reaches equally far to both sides of
        // `middle`.
        const auto mark = [&](PlotPoint middle, PlotPoint half) {
            draw({middle - turned(half, direction), middle + turned(half, direction)});
        };
        draw({from, to});
        for (const PlotPoint end : {from, to}) {
            mark(end, {0, reach});
            mark(end, {reach * 2 / 3, reach * 2 / 3});
        }
        const PlotPoint middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
        write(arguments.text(), middle + turned({0, reach}, direction), direction, 0.5f);
    }

    void add(meta::Record record) { records_.push_back(std::move(record)); }

    // Needs at least one point. The first is a move, so n points give n - 1 strokes.
    void draw(const std::vector<PlotPoint>& points) {
        add(meta::MoveTo{points.front()});
        for (std::size_t next = 1; next < points.size(); ++next)
            add(meta::LineTo{points[next]});
    }

    // The sign of the sweep gives the sense of the arc, and angles are not reduced to one turn: 90
    // to 0 sweeps by -90 degrees, and 350 to 10 by -340, not 20.
    meta::Arc drawArc(PlotPoint centre, float radius, float start, float end) {
        const meta::Arc drawn{
            .centre = centre, .radiusX = radius, .radiusY = radius, .start = start, .sweep = end - start};
        add(drawn);
        return drawn;
    }

    meta::Arc readAndDrawArc(Arguments& arguments) {
        const PlotPoint centre = arguments.point();
        const float radius = arguments.length();
        // Read in a statement of its own, since two reads within one call could happen in either
        // order.
        const float start = arguments.angle();
        return drawArc(centre, radius, start, arguments.angle());
    }

    // A closed triangle whose back corners lie one character width behind the tip and a third of
    // it to each side. With size 3, a tip at 10,0 reached from the left has corners at 7,1 and
    // 7,-1.
    void drawArrowhead(PlotPoint from, PlotPoint tip) {
        const float direction = directionOf(tip - from);
        const auto barb = [&](float side) {
            return tip + turned({-characterWidth_, side * characterWidth_ / 3}, direction);
        };
        draw({tip, barb(1), barb(-1), tip});
    }

    /// `anchor` is the share of the text's width that lies before `at`.
    void write(std::string_view text, PlotPoint at, float direction, float anchor) {
        // The readers give a character 0.254 page units for each unit of the recorded size.
        const float recordedWidth = characterWidth_ * 10 / meta::unitFactor;
        constexpr float heightPerWidth = 1.2f;
        // Each character counts as equally wide. Four characters of width 2.5 take 10, so a
        // centred text starts 5 before `at`.
        const float width = characterWidth_ * static_cast<float>(text.size());
        add(meta::TextStyle{recordedWidth, recordedWidth * heightPerWidth, direction});
        add(meta::MoveTo{at - turned({anchor * width, 0}, direction)});
        // A stroke font is drawn with the current line type.
        if (lineType_ != 1)
            add(meta::LineType{1});
        add(meta::Text{base::length(text), std::string(text)});
        if (lineType_ != 1)
            add(meta::LineType{lineType_});
    }

    std::vector<meta::Record> records_;
    // In the sketch's own units; this value holds until the first "size" command.
    float characterWidth_ = 2.5f;
    int lineType_ = 1;
};

void convert(const tools::Job& job) {
    Sketch sketch;
    for (const tools::SourceLine& line : job.lines) {
        // Unlike the drawing commands themselves, remarks and blank lines never reach Sketch, so
        // they may also stand before "picture". A remark may be indented.
        if (!base::isBlank(line.text) && !base::trimLeft(line.text).starts_with("//"))
            sketch.run(line);
    }
    tools::writeOutput(job.outputs.front(), sketch.metafile());
}

}

int main(int argc, char** argv) {
    return tools::runConverter(argc, argv, convert);
}
