/*
 * Writes a finished design table with the footnotes that its rows call for, and drops repeated
 * rows.
 */
#include "beam/results/design_table.h"

#include "beam/texts.h"

#include <algorithm>

namespace beam {
namespace {

forms::TextNumber textOf(Footnote footnote) {
    switch (footnote) {
    case Footnote::CompressionSteel: return text::compressionSteelNote;
    case Footnote::OverReinforced: return text::overReinforcedNote;
    case Footnote::Haunch: return text::haunchNote;
    case Footnote::ContinuousBars: return text::continuousBarsNote;
    case Footnote::WideRectangle: return text::wideRectangleNote;
    case Footnote::ShearBeyondRange: return text::shearBeyondRangeNote;
    case Footnote::NoResult: break;
    }
    return text::noResultNote;
}

}

void DesignTable::dropRepeatedRows() {
    // std::unique compares neighbours only, so the rows A, A, B, A become A, B, A.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
}

void DesignTable::write(PrintFile& file) const {
    // A copy, as write is const and may add NoResult when a row holds a `*`. The set prints that
    // note once, however many rows do.
    std::set<Footnote> notes = footnotes;
    file.Drtbue(head);
    for (const std::string& row : rows) {
        file.Drzeil(row);
        if (row.find('*') != std::string::npos)
            notes.insert(Footnote::NoResult);
    }
    if (!notes.empty())
        file.Drleer();
    for (const Footnote note : notes)
        file.Drzeil(textOf(note));
    file.Drleer();
}

}
