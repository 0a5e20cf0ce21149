#pragma once

#include <string>
#include <string_view>

// The screen configuration file "bconf": 35 lines of blank-separated numbers, and 100 parameters taken from them.

namespace mask {

/// The mask parameters that have a meaning. The others are carried along and reached as `Parameter{n}`.
enum class Parameter {
    ScreenLeft = 2, ///< the drawing area in pixels
    ScreenBottom = 3,
    ScreenRight = 4,
    ScreenTop = 5,
    SketchLeft = 6, ///< the sketch area in cells
    SketchBottom = 7,
    SketchRight = 8,
    SketchTop = 9,
    Rows = 10,    ///< also the print line count
    Columns = 11, ///< also print control 11
    PrintControl2 = 13,
    PrintControl1 = 14,
    PrintControl10 = 15,
    PrintControl6 = 16,
    StrokeThinningNumerator = 23,
    StrokeThinningDenominator = 24,
    PrintControl13 = 59,
    PrintControl14 = 60,
    ScreenWidthCm = 64,  ///< real
    ScreenHeightCm = 65, ///< real
    PixelFactor = 66,    ///< real: horizontal pixel factor of the resolution class
    PrintControl21 = 67,
    PrintControl23 = 68,
    PrintValue3 = 70,
    PrintValue4 = 71,
    PrintControl25 = 72,
    PrintControl24 = 73,
};

/// Loads the file into the lines and the parameters. A file that cannot be opened ends the program with a message.
void Lbconf();

/// Writes the lines back, whole or not at all.
void Sbconf();

/// Holds `Sbconf` back while it lives: pictures made one after the other each save their sketch area, mostly the same
/// and at the end often the file's own again. `Lbconf` then keeps the lines that are held. `finish` writes them once,
/// if they differ from the file; an exception leaves the file as it was.
class HeldConfiguration {
public:
    HeldConfiguration();
    ~HeldConfiguration();
    HeldConfiguration(const HeldConfiguration&) = delete;
    HeldConfiguration& operator=(const HeldConfiguration&) = delete;

    void finish();

private:
    bool finished_ = false;
};

/// An integer parameter; 0 outside 1 to 100.
int Uwbcx(Parameter parameter);

/// One of the real parameters 64, 65, 66, 77 and 78.
float realParameter(Parameter parameter);

/// Sets a parameter without touching the lines.
void putbpar(Parameter parameter, int value);

/// Sets a parameter and, for 6 to 11, 29 to 33 and 63, its number in the lines. `Sbconf` makes it last.
void setbpar(Parameter parameter, int value);

/// The cells that a sketch is drawn into (parameters 6 to 9).
struct SketchArea {
    int leftColumn = 0;
    int bottomRow = 0;
    int rightColumn = 0;
    int topRow = 0;
};
SketchArea sketchArea();

/// Sets the sketch area and saves the configuration.
void saveSketchArea(SketchArea area);

/// Line 1 to 35 as 80 characters; other numbers read as blank and are not written.
std::string getbcl(int line);
void putbcl(int line, std::string_view text);

}
