#pragma once

#include <string_view>

namespace column {

/// The kinds of load. The numbers are the row types of the two load tables (1 to 8, and 9 to 12 less 8).
enum class LoadType {
    Weight = 1,  ///< "E ": only a row type of the input, which stores it as `Vertical`
    Vertical,    ///< "V ": unit weight in kN/m3 over the range; force in kN on top of each segment of it
    Horizontal,  ///< "H ": forces along y and along z, kN
    Moment,      ///< "M ": moments about y and about z, kNm
    LineYX,      ///< "LX": line load in the Y-X plane, along y, at the top and at the bottom of the range, kN/m
    LineZX,      ///< "LY": the same in the Z-X plane, along z
    LineAxial,   ///< "LZ": the same downwards
    Temperature, ///< "DT": difference between the faces across y and across z, K
    ImposedY,    ///< "ZX": displacement along y in m and rotation about y in rad of a rigid support
    ImposedZ,    ///< "ZY": displacement along z and rotation about z
    Inclination, ///< "V1": initial inclination towards y and towards z, rad
    Bow,         ///< "V2": rise of an initial parabola towards y and towards z, m
    None,        ///< "  ", and any code that is none of the above
};

/// The load type of a two-character code.
LoadType Iord(std::string_view code);

/// The two-character code of a load type.
std::string_view Ltyp(LoadType type);

struct Load {
    LoadType type = LoadType::None;
    /// The range of segments, counted from 1 at the head. A concentrated load acts on top of each of them.
    /// An imposed deformation holds a node here instead, which may be the foot: one more than the last segment.
    int firstSegment = 0;
    int lastSegment = 0;
    float value1 = 0;
    float value2 = 0;
    float loadFactor = 0;      ///< factor of the second-order calculation
    float permanentFactor = 0; ///< factor of the creep cycle

    bool actsAtNode() const { return type == LoadType::ImposedY || type == LoadType::ImposedZ; }
    bool isPreDeformation() const { return type == LoadType::Inclination || type == LoadType::Bow; }
    bool covers(int segmentNo) const { return firstSegment <= segmentNo && segmentNo <= lastSegment; }

    /// Makes this the same load in the other bending plane.
    void exchangePlanes();

    bool operator==(const Load&) const = default;
};

}
