#pragma once

// A column's printed list read back by what it says, and checked by statics alone.

#include "support/printed_list.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace printed {

struct ColumnLoad {
    std::string type; ///< as printed: "Vertikallast", "Streckenlast z" …
    int firstSegment = 0, lastSegment = 0;
    std::map<std::string, double> values; ///< by their printed symbol: "V", "Hy", "oben" …
    double factor = 0;
};

/// The rows of the reactions at the foot; the second-order ones only where the case's factors agree.
struct FootReactions {
    double n = 0, my = 0, mz = 0, qy = 0, qz = 0;
    std::optional<double> addedMy, addedMz, secondMy, secondMz;
};

struct DesignRow {
    int segment = 0;
    struct Value {
        int designClass = 0;
        std::optional<double> area; ///< cm2
        bool overNine = false;      ///< the mark #
    };
    std::vector<Value> orders; ///< first, and second where there is one
};

struct ColumnCase {
    std::vector<ColumnLoad> loads;
    std::optional<FootReactions> foot;
    bool warnedOnFirstPage = false;
    bool proved = false;     ///< by its verdict line
    bool compressed = false; ///< everywhere in first order
    /// The imperfection of wy (bending by Mz), of wz (by My) runs against the first-order deflection, as the list says.
    bool againstY = false, againstZ = false;
    std::vector<DesignRow> design;
};

struct ColumnList {
    explicit ColumnList(const support::PrintedList& list);

    struct Section {
        double area = 0;                ///< m2
        double least = 0, greatest = 0; ///< reinforcement ratios, %
        /// Where the axial force acts: a polygon's centroid from its first corner, by its printed corners; else the
        /// column's axis. m.
        double centroidY = 0, centroidZ = 0;
        std::vector<std::pair<double, double>> corners;
        int polygons = 0;
        bool askew = false; ///< its principal axes are not y and z
    };
    struct Segment {
        double length = 0;
        int section = 0;
    };
    const support::PrintedList& list;
    std::map<int, Section> sections;
    std::vector<Segment> segments;
    bool cantilever = false; ///< a free head, no support between it and the foot, and no offset
    /// Which planes are calculated: a load along y bends in the first, and gives Qy and Mz.
    bool alongY = true, alongZ = true;
    std::vector<ColumnCase> cases;
};

/// Checks every case's foot forces against its printed loads, the second order against the first, the steel against
/// its bounds, and the verdicts against the first page.
void checkColumnList(const ColumnList& column);

}
