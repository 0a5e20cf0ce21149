#pragma once

// What all result lists share.

#include "beam/analysis/results.h"
#include "beam/listing/print_file.h"
#include "beam/texts.h"

namespace beam {

/// The lines of the progress box below those of the calculation's `Counter`s.
inline constexpr ProgressLine inputListingProgress{text::calculationProgress.size(), 8};
inline constexpr ProgressLine resultListProgress{text::calculationProgress.size(), 9};
inline constexpr ProgressLine printingProgress{text::calculationProgress.size(), 10};

/// Deflections are calculated in m and listed in cm.
constexpr float centimetres(float metres) {
    return metres * 100;
}

/// The result lists of one calculation while they are written.
struct Report {
    Report(PrintFile& file, const Results& results) : file(file), results(results), model(results.model) {}

    /// Whether the output scope asks for this list of a combination.
    bool wants(const CombinationResults& combination, CombinationOutput list) const;

    /// Writes a chapter heading that ends with the number of a combination.
    void Drueb3(forms::TextNumber heading, int keptLines, int number);

    /// Counts a finished list in the progress box.
    void countList() { Anzeig(resultListProgress, ++listCount); }

    PrintFile& file;
    const Results& results;
    const Model& model;
    int listCount = 0;
};

/// A row that begins with its place along the beam, as the rows of all tables of results do.
Line rowAt(float x);

}
