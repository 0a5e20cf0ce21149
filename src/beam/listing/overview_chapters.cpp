// The result points and the sketches.

#include "base/format.h"
#include "beam/listing/chapters.h"
#include "beam/sketch/sketches.h"
#include "forms/texts/text_table.h"

namespace beam {
namespace {

using forms::Extqel;

/// Both ends of the beam are always among the result points.
constexpr int beamEnds = 2;

// Every division above `Whole` means that the points were generated, and only then is the division
// named.
void writeDivision(PrintFile& file, Division division) {
    const bool generated = division > Division::Whole;
    file.Drzeil(
        base::concat(Extqel(text::pointsLeadIn), ' ', Extqel(generated ? text::pointsGenerated : text::pointsEntered)));
    if (generated)
        file.Drzeil(base::concat(Extqel(nameOf(division, text::divisions)), "  ", Extqel(text::equalLengths)));
    file.Drleer();
}

void writePoints(PrintFile& file, const std::vector<ResultPoint>& points) {
    const int count = static_cast<int>(points.size());
    // The points run down the left half and then down the right. The rounding up puts an odd one
    // on the left: five points give three rows, with 1 and 4, 2 and 5, and 3 alone.
    const int rows = (count + 1) / 2;
    // Numbers count from 1, the vector from 0. An entry takes 16 columns, so the left one ends
    // well before column 24, where the right one starts.
    const auto entry = [&](int number) { return base::format("(I2,7X,F7.3)", number, points[number - 1].x); };
    file.Drtbue(text::resultPointsListHead);
    for (int number = 1; number <= rows; ++number) {
        Line row(entry(number));
        // In the last row of an odd count the right half has no point; without this test the entry
        // would read past the end.
        if (rows + number <= count)
            row.put(24, entry(rows + number));
        file.Drzeil(row);
    }
    file.Drleer();
}

}

void Ozuber(PrintFile& file, const Model& model) {
    if (model.hasResultPoints != Switch::Yes)
        return;
    if (model.output.isOn(Output::ResultPoints)) {
        file.Druebe(text::resultPointsListTitle, keptWithTable);
        writeDivision(file, model.division);
        // Two points are just the ends of the beam, which need no list. The line about the
        // division is printed all the same.
        if (model.resultPoints.size() != beamEnds)
            writePoints(file, model.resultPoints);
    }
    if (model.resultPoints.size() > beamEnds)
        writeSketch(file, model,
                    {text::resultPointsListTitle, Output::ResultPoints, Output::ResultPointsSketch, Pzupkt});
}

void Ogeome(PrintFile& file, const Model& model) {
    if (!model.output.isOn(Output::SystemSketch))
        return;
    // This sketch has no table that could bring the heading, so it always writes its own. The 28
    // lines leave room for the 23 rows and stay within the limit of 29.
    file.Druebe(text::systemSketchTitle, 28);
    file.picture(23, [&](forms::Graphics& graphics) { Pgeome(graphics, model); });
}

// When the table is on, its chapter has already printed the title, and a second one would repeat
// it.
void writeSketch(PrintFile& file, const Model& model, const ChapterSketch& chapter) {
    if (!model.output.isOn(chapter.sketch))
        return;
    if (!model.output.isOn(chapter.table))
        file.Druebe(chapter.title, keptWithSketch);
    // The references in the lambda are good because `picture` calls it before returning; it must
    // not be stored.
    file.picture(chapter.rows, [&](forms::Graphics& graphics) { chapter.draw(graphics, model); });
}

}
