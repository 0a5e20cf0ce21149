#pragma once

// A foundation beam's printed list read back by what it says, and checked by statics alone.

#include "support/printed_list.h"

#include <map>
#include <string>
#include <vector>

namespace printed {

/// A load as the input table prints it, with the value that a bound load takes.
struct BeamLoad {
    enum Kind { Force, Moment, Line } kind = Force;
    char loadCase = 'S';
    double x = 0, endX = 0;
    double value = 0, endValue = 0; ///< kN, kNm or kN/m
};

/// A load that the list says it takes from a position: where it comes from, what it fetched and what it applied.
struct TakenLoad {
    std::string source;
    int sourceLoadCase = 0;
    double fetched = 0;
    double factor = 0;
    double applied = 0;
};

/// A part as the list prints it: constant, or haunched from its start to its end.
struct PrintedPart {
    double length = 0;     ///< m
    double startWidth = 0; ///< bedded, m
    double endWidth = 0;
};

struct BeamList {
    explicit BeamList(const support::PrintedList& list);

    const support::PrintedList& list;
    std::vector<BeamLoad> loads;
    std::map<std::string, TakenLoad> taken; ///< by the label that stands in the loads table, "V1"
    std::vector<std::string> combinations;  ///< the load cases of each, "SV1"
    std::vector<double> partEnds;           ///< m
    std::vector<PrintedPart> parts;
    double modulus = 0; ///< kN/m3, constant
};

/// Checks every combination's tables against the printed loads: the balance of forces and of moments, the jumps at
/// forces, moments and supports, free ends and hinges, the bedding law, and the extremes against the table.
void checkBeamList(const BeamList& beam, bool soilTakesTension);

}
