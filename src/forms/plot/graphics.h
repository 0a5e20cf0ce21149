#pragma once

#include "forms/plot/geometry.h"
#include "forms/texts/text_number.h"
#include "mask/plot/plot.h"
#include "mask/screen/geometry.h"

#include <span>
#include <string_view>

namespace files {
class TextFile;
}

namespace forms {

/// A pen travels in the "$" records. What is drawn has the plot colour and the width chosen with `Grapen`; only a dot
/// takes its pen's colour.
enum class Pen : int { None = -1, Default = 0 };

/// Pen 1 to 8 of the beam programs' pen table.
Pen tablePen(int number);

/// The graphics window covers the text rows 2 to `rows` - 2, from `column` to the right edge.
struct WindowPlace {
    int rows = 0;
    int column = 0;

    constexpr int lastRow() const { return rows - 2; }
};

/// The pixel size of the mask area.
struct ScreenSize {
    int width = 0;
    int height = 0;

    static ScreenSize current();
};

enum class LineStyle { Dashed = 1, DashDotted = 2 };
enum class Direction { Right = 1, Up = 2, Left = 3, Down = 4 };

/// The family's fill styles: 0 none, 2 to 9 rows of dashes, 11 and above solid lines. The spacing counts in
/// 0.514 page units.
struct Fill {
    int style = 0;
    Pen pen = Pen::Default;

    static constexpr Fill dashes(int spacing) { return {spacing}; }
    static constexpr Fill lines(int spacing) { return {10 + spacing}; }
};

/// A scale bar of a diagram, in which `value` is drawn `length` world units long.
struct ScaleBar {
    mask::Pixel at; ///< on the reference screen, counted upward; a negative y counts down from the window's top
    float value = 0;
    float length = 0;
    TextNumber unit = TextNumber::None;
    TextNumber title = TextNumber::None;
};

/// A drawing in world coordinates (`gracom`). It goes to the screen, into a picture file, or as "$" records into a
/// print file, from which `Gramet` makes the picture later; a sketch need not know which:
///
///     graphics.Grawin({.rows = 12, .column = 24});
///     graphics.Winclr();
///     graphics.Grascl({0, length, 0, length / 2});
///     graphics.Gramov({0, 1});
///     graphics.Graplt({length, 1}, pen);
///     graphics.Graclo();
///
/// Nothing is drawn while the world window has no extent. Ground hatching and dimension lines are in symbols.h.
class Graphics {
public:
    /// Draws on the screen, or after `Grawou` into a picture (plot mode 0).
    explicit Graphics(ScreenSize screen = ScreenSize::current());
    /// Writes "$" records (plot mode 2).
    explicit Graphics(files::TextFile& printFile, ScreenSize screen = ScreenSize::current());

    /// Opens the graphics window.
    void Grawin(WindowPlace place);
    /// Opens it for the picture file `path`; with an empty path the picture is only kept in `plot()`.
    void Grawou(std::string_view path, WindowPlace place);
    /// Closes it.
    void Graclo();
    /// Clears and frames it (window 5); a picture gets a box.
    void Winclr();
    /// The size button of the frame shows that the sketch is enlarged.
    void setEnlarged(bool enlarged) { enlarged_ = enlarged; }

    /// Sets the world window.
    void Grascl(Window world);
    /// Sets and returns a world window around `wanted` that has the frame's aspect.
    Window Gramst(Window wanted);
    /// Selects the width of the lines that follow.
    void Grapen(int width);

    /// Makes `point` the current point.
    void Gramov(Point point);
    /// Draws to `point`, clipped to the window.
    void Graplt(Point point, Pen pen);
    /// `Graplt` with a broken line.
    void Grapss(Point point, LineStyle style, Pen pen);
    /// Draws a dot.
    void Grapst(Point point, Pen pen);
    /// `Gramov` to the first point and `Graplt` to the others.
    void polyline(std::initializer_list<Point> points, Pen pen);

    /// Draws a circle as 72 chords.
    void Gracrc(Point centre, float radius, Pen pen, Fill fill = {});
    /// Fills and outlines a polygon of at most 100 corners. `Pen::None` leaves the outline out.
    void Grapfl(std::span<const Point> corners, Pen pen, Fill fill = {});

    /// Writes a text that starts at a world point (mode 2), or so many pixels from the window's top left (mode 1).
    void Gratxt(Point at, std::string_view text, Pen pen, Direction direction = Direction::Right);
    void Gratxt(mask::Pixel at, std::string_view text, Pen pen, Direction direction = Direction::Right);
    /// `Gratxt` for a text of the table.
    void Gratxi(Point at, TextNumber text, Pen pen, Direction direction = Direction::Right);
    void Gratxi(mask::Pixel at, TextNumber text, Pen pen, Direction direction = Direction::Right);
    /// Writes the mark number, which is 0 in all programs.
    void Gramtx(mask::Pixel at, Pen pen, Direction direction = Direction::Right);
    /// Draws a bar for a round value, at most a fifth of the window wide, with its value, unit and title.
    void Grablk(const ScaleBar& bar, Pen pen);

    /// World to page units.
    float Grafbx(float x) const;
    float Grafby(float y) const;
    /// Screen pixels to world units.
    float Grafix(int x) const;
    float Grafiy(int y) const;
    /// World x to a pixel column.
    int Grafnx(float x) const;
    /// Pixels of the 640 x 350 reference screen to those of the real one.
    int Grapix(int x) const;
    int Grapiy(int y) const;

    const Window& world() const { return world_; }
    /// Whether this is a sketch for the list.
    bool writesRecords() const { return target_ == Target::Records; }
    const mask::Plot& plot() const { return plot_; }

private:
    enum class Target { Screen, Picture, Records };

    struct DeviceWindow {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// Writes the record, if records are what this drawing is made of.
    template <typename Record>
    bool recorded(const Record& record);

    void layOut(WindowPlace place, int lastColumn);
    bool canDraw() const;
    Point onPage(Point point) const;
    Point inWorld(mask::Pixel offset) const;
    void write(Point at, std::string_view text, Direction direction);
    void hatch(std::span<const Point> corners, int style);
    void drawDashes(Stretch stretch, float y, int spacing);

    Target target_;
    files::TextFile* printFile_ = nullptr;
    ScreenSize screen_;
    mask::Plot plot_;
    WindowPlace place_;
    bool open_ = false;
    bool enlarged_ = false;
    DeviceWindow device_;
    Window world_;
    Point current_;
};

}
