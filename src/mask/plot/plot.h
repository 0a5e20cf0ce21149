#pragma once

#include "mask/plot/geometry.h"
#include "mask/plot/metafile.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mask {

class ScreenPlot;

/// The page of every plot, in page units. It stands for the whole mask screen.
inline constexpr PlotWindow plotPage{.left = 0, .right = 240, .bottom = 0, .top = 180};

/// The room that layouts allow a character of size 1, along and across the text, in page units.
inline constexpr float characterPitch = meta::unitFactor;

/// What a plot leaves free of the page, in cells of the mask screen.
struct PlotMargins {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
};

/// Reloads the screen configuration, makes the screen less `margins` its sketch area, and saves it.
void saveSketchArea(PlotMargins margins);

/// The plot layer (`metcom`): draws in page units, into a metafile or at once on the screen.
///
/// Every point and offset is turned about the page's origin by `angle()` before it is used. A program keeps one Plot
/// for all its pictures: pen and line type carry over from one to the next.
class Plot {
public:
    Plot();
    Plot(const Plot&) = delete;
    Plot& operator=(const Plot&) = delete;
    ~Plot();

    /// Starts a picture for the metafile `path`, and makes its window the configuration's sketch area.
    void Metini(std::string_view path, PlotMargins margins);
    /// Starts a picture that is drawn on the screen and recorded nowhere.
    void Metini(PlotMargins margins);
    /// Starts a picture that is only kept in `records()`. It needs neither a screen nor an installation.
    void startInMemory(PlotMargins margins, int rows = 25, int columns = 80);
    /// Ends the picture and writes its file. A failure to write ends the program.
    void Metend();

    /// Records the part of the page that the picture shows.
    void Mscale(const PlotWindow& shown);
    /// Chooses whether later character sizes grow with the plot window.
    void Mcmasz(bool scaled);
    /// Sets the character size (1 is normal) and the direction of texts, counted from `angle()`.
    void Mcsize(float width, float height, float direction);
    /// Chooses the line width, 1 (fine) to 6.
    void Mpen(int pen);
    /// Chooses the line type: 1 solid, 2 dotted, 3 long dashes, 4 dashes, 5 dash and dot.
    void Mltype(int lineType);
    /// Chooses the colour on the screen by its screen-setting number. Metafiles have no use for it.
    void Msetco(int colour);

    /// Makes `point` the current point.
    void Mmove(PlotPoint point);
    /// Draws from the current point to `point`.
    void Mplot(PlotPoint point);
    /// Draws from the current point by `offset`.
    void Miplot(PlotPoint offset);
    /// Draws a dot.
    void Mdot(PlotPoint point);
    /// Draws an open polyline.
    void Mline(std::span<const PlotPoint> points);
    /// Draws a rectangle whose sides are turned about `corner` by the further angle `turn`.
    void Mbox(PlotPoint corner, float width, float height, float turn);
    /// Writes a text at the current point, with a solid line.
    void Mcplot(std::string_view text);
    /// Writes the first `count` characters of `value` under an edit descriptor such as "(F6.2)" or "(I4)".
    void Mcplot(float value, std::string_view descriptor, int count);

    /// The page less the margins.
    [[nodiscard]] const PlotWindow& window() const { return window_; }
    [[nodiscard]] float angle() const { return angle_; }
    /// Changes the angle for points and offsets. Texts follow at the next `Mcsize`.
    void setAngle(float angle) { angle_ = angle; }
    /// What the latest picture has recorded.
    [[nodiscard]] const std::vector<meta::Record>& records() const { return records_; }

protected:
    /// Adds to the picture, unless it is drawn on the screen.
    void record(meta::Record entry);
    /// Gives the character size again, so that texts run at `angle()`.
    void repeatCharacterSize();

private:
    void layOut(PlotMargins margins, int rows, int columns);
    void setDefaults();
    template <typename Record>
    void drawOrRecord(void (ScreenPlot::*draw)(PlotPoint), PlotPoint point);

    std::string path_;
    std::vector<meta::Record> records_;
    std::unique_ptr<ScreenPlot> screen_;
    PlotWindow window_ = plotPage;
    float angle_ = 0;
    float characterWidth_ = 1;
    float characterHeight_ = 1;
    float characterScale_ = 1;
    int pen_ = 0;
    int lineType_ = 0;
};

/// Gives a plot another angle for as long as it lives.
class TurnedFrame {
public:
    TurnedFrame(Plot& plot, float angle) : plot_(plot), former_(plot.angle()) { plot.setAngle(angle); }
    TurnedFrame(const TurnedFrame&) = delete;
    TurnedFrame& operator=(const TurnedFrame&) = delete;
    ~TurnedFrame() { plot_.setAngle(former_); }

private:
    Plot& plot_;
    float former_;
};

}
