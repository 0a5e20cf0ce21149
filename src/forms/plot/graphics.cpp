/*
 * Turns sketch calls in world coordinates into strokes on a page or, for a print file, into record
 * lines. A drawing method with a record of its own first offers its arguments to `recorded` and
 * ends there if that returns true. Otherwise points go through `onPage` from the world window to
 * page units, and the strokes go to `plot_`. `Grawin` or `Grawou` has to come first, because
 * `layOut` sets the device window and opens the drawing; `Grascl` or `Gramst` then sets the world
 * window that the conversions divide by. World window and current point are members that outlast
 * `Graclo`.
 */
#include "forms/plot/graphics.h"

#include "base/array.h"
#include "base/numbers.h"
#include "files/file.h"
#include "forms/plot/graph_records.h"
#include "forms/texts/text_table.h"
#include "forms/windows/screen_windows.h"
#include "mask/screen/colours.h"
#include "mask/screen/configuration.h"

#include <algorithm>
#include <utility>

namespace forms {
namespace {

constexpr ScreenSize referenceScreen{640, 350};
constexpr float screenAspect = 13.7f / 18.0f;
constexpr float printAspect = 12.9f / 21.5f;

constexpr int plotColour = static_cast<int>(mask::Setting::Plot);
constexpr int solidLine = 1;
constexpr int dashedLine = 4;
constexpr int dashDottedLine = 5;

/// Page units.
constexpr float hatchSpacing = 0.5142857f;
constexpr int firstSolidStyle = 11;

template <typename Code>
constexpr int code(Code value) {
    return static_cast<int>(value);
}

record::Anchor anchor(mask::Pixel at) {
    return {.x = at.x, .y = at.y, .mode = record::Anchor::pixelMode};
}

mask::PlotMargins marginsOf(WindowPlace place) {
    return {.left = static_cast<float>(place.column - 1),
            .right = 1,
            .bottom = static_cast<float>(mask::screenRows - place.lastRow()),
            .top = 1};
}

/// Lines keep clear of the frame.
mask::PlotWindow insideFrame(mask::PlotWindow window) {
    window.bottom += 1.0f;
    window.top -= 1.1f;
    return window;
}

bool isFinite(Point point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// True also for a line that runs along the border.
bool liesBeyondOneSide(Point from, Point to, const mask::PlotWindow& window) {
    // This is only a quick rejection. A slanting line that passes outside a corner of the window
    // gets through and is left to `mask::Ochkvec`.
    return std::max(from.x, to.x) <= window.left || std::min(from.x, to.x) >= window.right ||
           std::max(from.y, to.y) <= window.bottom || std::min(from.y, to.y) >= window.top;
}

float angleOf(Direction direction) {
    constexpr float halfTurn = 3.1415925f;
    switch (direction) {
    case Direction::Up: return halfTurn / 2;
    case Direction::Left: return halfTurn;
    case Direction::Down: return 3 * halfTurn / 2;
    // Takes `Right` and also numbers outside the enumeration, since replayed records cast their
    // direction without a range check.
    default: return 0;
    }
}

std::string barLabel(float value) {
    if (value < 0.01f)
        return std::string(base::trimLeft(base::formatExponent(value, 10, 2)));
    // Larger values get fewer decimals: 5 becomes "5.0", 0.5 becomes "0.50" and 0.05 becomes
    // "0.050".
    const int decimals = value >= 1 ? 1 : value >= 0.1f ? 2 : 3;
    return std::string(base::trimLeft(base::formatFixed(value, 10, decimals)));
}

/// The factor of the series 1, 5, 10, 50 ... (upward) or 1, 1/2, 1/10, 1/20 ... (downward), last doubled if that fits
/// too, which makes a bar of `pixels` as long as `room` allows.
float barFactor(float pixels, int room) {
    // With 300 pixels and room for 100, the first loop goes from 1 to 1/2 (150) and 1/10 (30), and
    // the second doubles to 1/5 (60). With 10 pixels and room for 128, the second loop goes to 5
    // and then 10. `pixels` must be positive: a negative value would keep the second loop running
    // for ever.
    float factor = 1;
    for (bool halve = true; pixels * factor > room; halve = !halve)
        factor /= halve ? 2 : 5;
    while (2 * pixels * factor <= room) {
        if (5 * pixels * factor <= room)
            factor *= 5;
        if (2 * pixels * factor <= room)
            factor *= 2;
    }
    return factor;
}

}

Pen tablePen(int number) {
    constexpr base::Array1<int, 8> pens{{15, 14, 12, 10, 9, 13, 9, 15}};
    return Pen{pens[number]};
}

ScreenSize ScreenSize::current() {
    // The parameters give the last pixel, so a right edge of 639 makes a width of 640.
    return {mask::Uwbcx(mask::Parameter::ScreenRight) + 1, mask::Uwbcx(mask::Parameter::ScreenBottom) + 1};
}

Graphics::Graphics(ScreenSize screen) : target_(Target::Screen), screen_(screen) {}

// Only the address of the print file is kept, so the file has to outlive this object.
Graphics::Graphics(files::TextFile& printFile, ScreenSize screen)
    : target_(Target::Records), printFile_(&printFile), screen_(screen) {}

template <typename Record>
bool Graphics::recorded(const Record& record) {
    // The result tells the caller whether the call is dealt with: true means a line was written
    // and nothing is to be drawn, false means nothing was written.
    if (!writesRecords())
        return false;
    if constexpr (std::is_same_v<Record, std::string_view>)
        printFile_->writeLine(base::padded(record, record::lineLength));
    else
        printFile_->writeLine(record::toLine(record));
    return true;
}

void Graphics::Grawin(WindowPlace place) {
    layOut(place, mask::screenColumns);
    // `readWindow` expects the start line and then the `Open` record. The plot is still started,
    // in memory, so that conversions such as `Grafbx` have a page window while records are
    // written.
    if (recorded(record::blockStart)) {
        recorded(record::Open{place.rows, place.column});
        plot_.startInMemory(marginsOf(place));
        return;
    }
    // Brings an object back to the screen that `Grawou` had turned to a picture.
    target_ = Target::Screen;
    plot_.Metini(marginsOf(place));
}

void Graphics::Grawou(std::string_view path, WindowPlace place) {
    target_ = Target::Picture;
    // A picture ends one text column earlier than a screen window.
    layOut(place, mask::screenColumns - 1);
    if (path.empty())
        plot_.startInMemory(marginsOf(place));
    else
        plot_.Metini(path, marginsOf(place));
}

void Graphics::layOut(WindowPlace place, int lastColumn) {
    // Whole pixels per text cell; a remainder of the division is dropped. With cells of 8 by 14
    // pixels, 12 rows and column 24, the window starts at x = 185, y = 15 and is 9 * 14 - 3 = 123
    // pixels high.
    const int cellWidth = screen_.width / mask::screenColumns;
    const int cellHeight = screen_.height / mask::screenRows;
    place_ = place;
    open_ = true;
    device_ = {.x = cellWidth * (place.column - 1) + 1,
               .y = cellHeight + 1,
               .width = (lastColumn - place.column + 1) * cellWidth - 2,
               .height = (place.lastRow() - 1) * cellHeight - 3};
}

void Graphics::Graclo() {
    // Without records, a second call does nothing, because `Metend` runs only while the window is
    // open.
    if (!recorded(record::blockEnd) && open_)
        plot_.Metend();
    open_ = false;
}

// Leaves no record. `replayBlock` calls it itself after opening the picture, so the box appears
// there without one.
void Graphics::Winclr() {
    if (!open_)
        return;
    if (target_ == Target::Screen) {
        drawSketchFrame(place_, enlarged_);
    } else if (target_ == Target::Picture) {
        const mask::PlotWindow box = insideFrame(plot_.window());
        plot_.Mbox({box.left, box.bottom}, box.width(), box.height(), 0);
    }
}

void Graphics::Grascl(Window world) {
    // The window is also kept while recording, because `world()` and the conversions must answer
    // in that mode too.
    recorded(record::Scale{world});
    world_ = world;
}

Window Graphics::Gramst(Window wanted) {
    // The record holds the window asked for, not the fitted one. The replay fits it again for a
    // picture, with the same `printAspect` used here while recording, so the sketch gets back the
    // window its picture will have.
    recorded(record::FittedScale{{wanted}});
    world_ = fittedToAspect(wanted, target_ == Target::Screen ? screenAspect : printAspect);
    return world_;
}

void Graphics::Grapen(int width) {
    if (!recorded(record::LineWidth{width}) && open_)
        plot_.Mpen(width);
}

void Graphics::Gramov(Point point) {
    if (!recorded(record::Move{point}))
        current_ = point;
}

void Graphics::Graplt(Point point, Pen pen) {
    if (recorded(record::Line{point, code(pen)}))
        return;
    // The current point moves on even if the line turns out to be invisible; otherwise the next
    // line would start from an outdated point.
    const Point from = onPage(std::exchange(current_, point));
    const Point to = onPage(point);
    const mask::PlotWindow window = insideFrame(plot_.window());
    // The finite test comes before the side test, whose comparisons a NaN coordinate could slip
    // through.
    if (!canDraw() || !isFinite(from) || !isFinite(to) || liesBeyondOneSide(from, to, window))
        return;
    if (const auto visible = mask::Ochkvec({from, to}, window)) {
        plot_.Msetco(plotColour);
        plot_.Mline(std::array{visible->from, visible->to});
    }
}

void Graphics::Grapss(Point point, LineStyle style, Pen pen) {
    if (recorded(record::BrokenLine{point, code(style), code(pen)}) || !open_)
        return;
    // A style other than these two is drawn solid. The line type is set back afterwards, so that
    // later lines do not come out broken.
    if (style == LineStyle::Dashed)
        plot_.Mltype(dashedLine);
    else if (style == LineStyle::DashDotted)
        plot_.Mltype(dashDottedLine);
    Graplt(point, pen);
    plot_.Mltype(solidLine);
}

void Graphics::Grapst(Point point, Pen pen) {
    if (recorded(record::Dot{{point, code(pen)}}))
        return;
    // A `Graplt` that follows starts at the dot.
    current_ = point;
    if (canDraw() && isFinite(onPage(point))) {
        plot_.Msetco(code(pen));
        plot_.Mdot(onPage(point));
    }
}

void Graphics::polyline(std::initializer_list<Point> points, Pen pen) {
    for (const Point& point : points) {
        // The first point is recognised by its address, so a later point with equal coordinates,
        // as in a closed outline, is still drawn to. There is no record for the whole: it becomes
        // one `Move` and several `Line` records.
        if (&point == points.begin())
            Gramov(point);
        else
            Graplt(point, pen);
    }
}

void Graphics::Gracrc(Point centre, float radius, Pen pen, Fill fill) {
    if (recorded(record::Circle{centre, radius, code(pen), code(fill.pen), fill.style}))
        return;
    constexpr int degreesPerChord = 5;
    std::vector<Point> corners;
    Gramov({centre.x + radius, centre.y});
    // Starts at the rightmost point and turns by 5 degrees, so 360 / 5 = 72 corners arise and the
    // last one closes the circle.
    for (int degrees = degreesPerChord; degrees <= 360; degrees += degreesPerChord) {
        corners.push_back(centre + mask::turned({radius, 0}, base::radians(degrees)));
        Graplt(corners.back(), pen);
    }
    // `Grapfl` lays the hatching and then goes round the outline once more.
    if (fill.style != 0)
        Grapfl(corners, pen, fill);
}

void Graphics::Grapfl(std::span<const Point> corners, Pen pen, Fill fill) {
    // Has to come before the record is written: the replay reads as many corner lines as the
    // record announces, so the count and the lines must agree.
    corners = corners.first(std::min<std::size_t>(corners.size(), record::mostCorners));
    if (recorded(record::Polygon{static_cast<int>(corners.size()), code(pen), code(fill.pen), fill.style})) {
        for (const Point& corner : corners)
            recorded(record::Corner{{corner}});
        return;
    }
    if (corners.empty() || !canDraw())
        return;
    hatch(corners, fill.style);
    plot_.Mltype(solidLine);
    // The hatching is already done here; only the outline is left out, and the current point stays
    // where it was.
    if (code(pen) < 0)
        return;
    Gramov(corners.front());
    for (const Point& corner : corners.subspan(1))
        Graplt(corner, pen);
    Graplt(corners.front(), pen);
}

void Graphics::hatch(std::span<const Point> corners, int style) {
    // Style 12 gives solid lines with spacing 2, style 9 gives dashes with spacing 9. Styles 0, 1,
    // 10 and negative ones fill nothing.
    const bool solid = style >= firstSolidStyle;
    const int spacing = solid ? style - 10 : style;
    if (!solid && (spacing < 2 || spacing > 9))
        return;

    std::vector<Point> polygon(corners.size());
    std::ranges::transform(corners, polygon.begin(), [this](Point corner) { return onPage(corner); });
    // The lines are counted from the lowest corner, so one unusable corner spoils the whole area.
    if (!std::ranges::all_of(polygon, isFinite))
        return;
    const auto [lowest, highest] = std::ranges::minmax(polygon, {}, &Point::y);
    const mask::PlotWindow& window = plot_.window();
    const float step = spacing * hatchSpacing;
    // The count is at least 1, so no line runs through the lowest corner itself. For an area that
    // begins below the window the lines outside are skipped: with style 2 the step is about 1.03,
    // and from 0 to a window bottom of 5 the fifth line, at 5.14, is the first.
    const float firstLine = std::max(1.0f, std::ceil((window.bottom - lowest.y) / step));
    const float bottom = std::max(lowest.y + firstLine * step, window.bottom);

    plot_.Msetco(plotColour);
    for (float y = bottom; y <= std::min(highest.y, window.top); y += step) {
        for (const Stretch& inside : stretchesInside(polygon, y)) {
            if (!solid)
                drawDashes(inside, y, spacing);
            else if (inside.right > window.left && inside.left < window.right)
                plot_.Mline(std::array{Point{std::max(inside.left, window.left), y},
                                       Point{std::min(inside.right, window.right), y}});
        }
    }
}

/// The dashes stand on one grid for the whole window, so that neighbouring areas fit together.
void Graphics::drawDashes(Stretch stretch, float y, int spacing) {
    const mask::PlotWindow& window = plot_.window();
    constexpr int dashesPerWindow = 320;
    const float dash = window.width() / dashesPerWindow;
    // A dash fills one of 320 places. With spacing 2 it is followed by three empty ones. A dash
    // that does not fit wholly into the stretch is dropped, not shortened.
    for (int place = 0; place < dashesPerWindow; place += 2 * spacing) {
        const float x = window.left + place * dash;
        if (stretch.left <= x && x + dash <= stretch.right)
            plot_.Mline(std::array{Point{x, y}, Point{x + dash, y}});
    }
}

void Graphics::Gratxt(Point at, std::string_view text, Pen pen, Direction direction) {
    // The text follows on a line of its own, padded with blanks, so the record carries the length
    // by which the replay finds its end.
    if (recorded(record::Text{{at}, code(pen), code(direction), Strlen(text)}))
        recorded(beforeEndMark(text));
    else
        write(at, text, direction);
}

void Graphics::Gratxt(mask::Pixel at, std::string_view text, Pen pen, Direction direction) {
    if (recorded(record::Text{anchor(at), code(pen), code(direction), Strlen(text)}))
        recorded(beforeEndMark(text));
    else
        write(inWorld(at), text, direction);
}

// The record carries the number and not the words, so the text is looked up when the record is
// replayed.
void Graphics::Gratxi(Point at, TextNumber text, Pen pen, Direction direction) {
    if (!recorded(record::NumberedText{{at}, code(text), code(pen), code(direction)}))
        write(at, Extqel(text), direction);
}

void Graphics::Gratxi(mask::Pixel at, TextNumber text, Pen pen, Direction direction) {
    if (!recorded(record::NumberedText{anchor(at), code(text), code(pen), code(direction)}))
        write(inWorld(at), Extqel(text), direction);
}

void Graphics::Gramtx(mask::Pixel at, Pen pen, Direction direction) {
    if (!recorded(record::Mark{at.x, at.y, code(pen), code(direction)}))
        write(inWorld(at), "0", direction);
}

void Graphics::write(Point at, std::string_view text, Direction direction) {
    if (!canDraw() || !isFinite(onPage(at)))
        return;
    plot_.Mmove(onPage(at));
    plot_.Mcsize(0.9f, 1.3f, angleOf(direction));
    plot_.Msetco(plotColour);
    plot_.Mcplot(beforeEndMark(text));
}

void Graphics::Grablk(const ScaleBar& bar, Pen pen) {
    if (recorded(record::Bar{bar.at.x, bar.at.y, bar.value, bar.length, code(bar.unit), code(bar.title), code(pen)}))
        return;
    // For a value of 250 drawn 5 units long the decade is 100 and its length 2 units. Below 1 the
    // exponent is cut towards zero, so 0.05 gives 0.1.
    const float decade = std::pow(10.0f, std::trunc(std::log10(bar.value)));
    const float decadeLength = bar.length / (bar.value / decade);
    const float decadePixels = (Grafbx(decadeLength) - Grafbx(0)) / mask::plotPage.width() * (screen_.width - 2);
    const int room = device_.width / 5;
    // Also catches a value of zero or less, whose logarithm leaves no usable length, and keeps
    // negative pixels away from `barFactor`.
    if (!canDraw() || !std::isnormal(decadePixels) || decadePixels < 0 || room < 1)
        return;
    // If 100 takes 30 pixels and 100 are free, the factor is 2: the bar stands for 200 and is 60
    // pixels long.
    const float factor = barFactor(decadePixels, room);
    const float length = decadeLength * factor;

    const int left = Grapix(bar.at.x);
    const int aboveBottom = Grapiy(bar.at.y) + (bar.at.y < 0 ? device_.height - Grapiy(20) : 0);
    const Point start{Grafix(left + Grapix(5)), Grafiy(device_.y + device_.height - aboveBottom)};
    const Point end{start.x + length, start.y};
    const Point tick{0, length / 20};
    polyline({start + tick, start, end, end + tick}, pen);

    // Text pixels count downward from the window's top, so subtracting puts the value above the
    // bar and the title above the value.
    const int labelY = device_.height - aboveBottom - Grapiy(8);
    Gratxt(mask::Pixel{left + Grapix(5), labelY}, barLabel(decade * factor) + ' ' + Extqel(bar.unit), pen);
    Gratxi(mask::Pixel{left, labelY - Grapiy(12)}, bar.title, pen);
}

float Graphics::Grafbx(float x) const {
    // Measured from the right edge: with a page window from 20 to 120 and a world from 0 to 10, x
    // = 5 gives 120 - 10 * 5 = 70.
    return plot_.window().right - plot_.window().width() / world_.width() * (world_.right - x);
}

float Graphics::Grafby(float y) const {
    return plot_.window().top - plot_.window().height() / world_.height() * (world_.top - y);
}

float Graphics::Grafix(int x) const {
    return world_.left + (static_cast<float>(x) - device_.x) / device_.width * world_.width();
}

float Graphics::Grafiy(int y) const {
    // Pixel rows grow downward and world y upward, hence the minus: the window's lower edge gives
    // `bottom`, its upper edge `top`.
    return world_.bottom - (static_cast<float>(y) - device_.y - device_.height) / device_.height * world_.height();
}

int Graphics::Grafnx(float x) const {
    return base::truncated(Grafbx(x) / mask::plotPage.width() * (screen_.width - 2));
}

int Graphics::Grapix(int x) const {
    // Adding a half rounds to the nearest pixel: on a screen 800 wide, 3 becomes 3.75 and then 4.
    return base::truncated(static_cast<float>(screen_.width) / referenceScreen.width * x + 0.5f);
}

int Graphics::Grapiy(int y) const {
    return base::truncated(static_cast<float>(screen_.height) / referenceScreen.height * y + 0.5f);
}

bool Graphics::canDraw() const {
    // `isnormal` refuses zero, infinite and NaN extents, by which the conversions would otherwise
    // divide or multiply.
    return open_ && std::isnormal(world_.width()) && std::isnormal(world_.height());
}

Point Graphics::onPage(Point point) const {
    return {Grafbx(point.x), Grafby(point.y)};
}

Point Graphics::inWorld(mask::Pixel offset) const {
    return {Grafix(device_.x + offset.x), Grafiy(device_.y + offset.y)};
}

}
