#pragma once

#include "family/manager/chain_runner.h"

#include <string>
#include <vector>

namespace family::manager {

struct CalculationReport {
    std::string name;
    /// It was calculated in this run, and its whole list is in the PDF.
    bool succeeded = false;
    /// What has become of it, for the user.
    std::string text;
    /// The real path; empty when no PDF was written.
    std::string pdfPath;
};

/// Calculates positions of the current project through the batch program, each after those of them from which it
/// takes loads, and writes their lists as PDF. One that fails does not stop the others. Reports in the given order.
[[nodiscard]] std::vector<CalculationReport> calculate(const ChainRunner& runner,
                                                       const std::vector<std::string>& names);

}
