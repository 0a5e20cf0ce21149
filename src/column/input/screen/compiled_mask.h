#pragma once

// The masks that kvtmsk has compiled, and the windows made from them.

#include "mask/screen/cell.h"

#include <string>
#include <vector>

namespace column::input {

enum class Mask {
    GeneralData = 2,
    Sections = 4,
    PolygonWindow = 5,
    SectionNames = 6,
    SectionCodes = 7,
    SectionHeads = 8,
    Segments = 11,
    FootSpringWindow = 12,
    Supports = 13,
    Loads = 15,
    CopyLoadsWindow = 16,
    LoadNames = 17,
    LoadCodes = 18,
    LoadHeads = 19,
    Deformations = 20,
    CopyDeformationsWindow = 21,
    DeformationNames = 22,
    DeformationCodes = 23,
    DeformationHeads = 24,
    Corners = 25,
    Inserts = 26,
    OutputScope = 27,
    OutputScopeButtons = 28,
    DeleteCaseWindow = 29,
};

struct CompiledMask {
    mask::CellArea area;            ///< as its key line gives it
    std::vector<std::string> lines; ///< as wide as the area, and at most as many as it is high

    /// Counted from 0; blank beyond the lines that could be read.
    [[nodiscard]] std::string line(int index) const;
};

/// Reads a mask. A failure is shown, and what could be read is returned.
[[nodiscard]] CompiledMask Rdctxt(Mask number);

/// Shows a mask at its place, with its title framed.
void Outmsk(Mask number);

/// Frames a window of the mask's size and place, draws its title, and returns its cells. Of the other lines only
/// those of the polygon and the foot-spring window are written. The caller saves what lies below.
mask::CellArea Winauf(Mask number);

}
