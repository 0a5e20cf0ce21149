/*
 * Writes all result lists of one calculation into the print file in their fixed order and then has
 * the file printed. Genout leads from the section values through the lists of each combination to
 * those of the envelope. One Report goes through the combination and envelope lists and carries
 * the count for the progress box.
 */
#include "beam/results/result_lists.h"

#include "base/format.h"
#include "beam/listing/chapters.h"
#include "beam/results/design_lists.h"
#include "beam/results/diagrams.h"
#include "beam/results/force_tables.h"
#include "files/list_control.h"

#include <algorithm>

namespace beam {
namespace {

/// The springs that stand for the columns.
void Ostiel(PrintFile& file, const Model& model) {
    // Leaving before the title keeps an empty table out of the list.
    if (!model.usesSupports() || model.columns.empty() || !model.output.isOn(Output::SectionValues))
        return;
    file.Druebe(text::columnSpringsTitle, keptWithTable);
    file.Drtbue(text::columnSpringsHead);
    for (const Column& column : model.columns) {
        const Support& support = model.supports[column.supportNumber - 1];
        Line row(base::format("(I2,2X,F7.3)", column.supportNumber, support.x));
        row.put(14, nameOf(column.farEnd, text::columnEnds));
        file.Drzeil(row.put(31, support.rotationalSpring, 10, 2).put(43, support.verticalSpring, 10, 2));
    }
    file.Drleer();
}

Line partRow(const Model& model, int number) {
    const Part& part = model.part(number);
    return Line(base::format("(I2,1X,F7.3)", number, part.length)).put(13, nameOf(part.shape, text::listedShapes));
}

// Adds to whatever the row already holds, so it works on a part's row and on an empty one alike.
Line withStiffness(Line row, const Section& section) {
    return row.put(24, meganewtons(section.elasticity), 13, 3).put(43, section.inertia, 9, 6);
}

/// E and I of the parts and haunches.
void Oemtma(PrintFile& file, const Model& model) {
    if (!model.output.isOn(Output::SectionValues) || !hasConcreteSections(model))
        return;
    file.Druebe(text::sectionValuesTitle, keptWithTable);

    const auto isConstantConcrete = [](const Part& part) {
        return !part.isHaunched() && part.shape != SectionShape::Stiffness;
    };
    // Without this test a beam whose parts are all haunched would get a title and a head with no
    // rows.
    if (std::ranges::any_of(model.parts, isConstantConcrete)) {
        file.Drueb2(text::constantPartsTitle, keptWithTable);
        file.Drtbue(text::sectionValuesHead);
        for (int number = 1; number <= std::ssize(model.parts); ++number) {
            if (!model.part(number).isHaunched())
                file.Drzeil(withStiffness(partRow(model, number), model.part(number).section));
        }
        file.Drleer();
    }
    if (!model.haunches.empty()) {
        constexpr int endColumn = 26;
        file.Drueb2(text::haunchedPartsTitle, keptWithTable);
        file.Drtbue(text::sectionValuesHead);
        for (const Haunch& haunch : model.haunches) {
            // Column 26 lies inside the field of E, which starts at 24 and is 13 wide. The mark is
            // put after the number and needs a blank there, which values up to 999999.999 leave.
            file.Drzeil(withStiffness(partRow(model, haunch.partNumber), haunch.start).put(endColumn, "L"));
            // Starts from an empty line, since number, length and shape already stand in the row
            // of the left end.
            file.Drzeil(withStiffness(Line(), haunch.end).put(endColumn, "R"));
        }
        file.Drleer();
    }
}

/// The lists of every combination.
void Oschni(Report& report) {
    for (const CombinationResults& combination : report.results.combinations) {
        Oschnu(report, combination);
        Oaufkr(report, combination);
        report.countList();
        Oschgr(report, combination);
        Obemer(report, combination);
    }
}

}

int Genout(project::Session& session, PrintFile& file, const Results& results) {
    Report report(file, results);
    // The counter moves five times here and once for each combination, so three combinations bring
    // it to 8.
    report.countList();
    Ostiel(file, results.model);
    report.countList();
    Oemtma(file, results.model);
    report.countList();
    Oschni(report);
    report.countList();
    Oextre(report);
    drawEnvelopeDiagrams(report);
    report.countList();
    Oextbe(report);

    // Comes after the last list, because it handles the file as a whole and yields the number of
    // pictures for the caller. The end mark follows the printed lists.
    const int pictureCount = file.Ausdru(session, printingProgress);
    files::Zeilzn(files::ListCode::EndOfList);
    return pictureCount;
}

}
