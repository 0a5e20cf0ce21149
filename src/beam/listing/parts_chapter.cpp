/*
 * Lists the parts of the beam and draws their sketches. Constant and haunched parts are collected
 * separately, and each collection sorts its rows into a table of dimensions and one of
 * stiffnesses, as the two need different columns. Rows are gathered before anything is written, so
 * that empty tables and their titles can be left out.
 */
#include "base/format.h"
#include "beam/listing/chapters.h"
#include "beam/sketch/sketches.h"

#include <algorithm>

namespace beam {
namespace {

/// The rows of one kind of part, for the table of dimensions and for that of given stiffnesses.
struct PartTables {
    std::vector<Line> dimensions;
    std::vector<Line> stiffnesses;

    // The row arrives with its start filled in and is taken by value, so that it can be completed
    // here. Only the bedded width, at column 62, is common to both tables.
    void add(Line row, SectionShape shape, const Section& section, const Model& model) {
        row.put(62, section.beddedWidth, 5, 1);
        if (shape == SectionShape::Stiffness) {
            stiffnesses.push_back(row.put(24, meganewtons(section.elasticity), 13, 3).put(41, section.inertia, 10, 6));
            return;
        }
        row.put(23, section.width, 5, 1).put(36, section.height, 5, 1);
        // Flange fields stay blank for other shapes.
        if (shape == SectionShape::Tee)
            row.put(29, section.flangeWidth, 5, 1).put(42, section.flangeThickness, 5, 1);
        // The concrete covers matter only to the design, so they are not listed without one.
        if (model.designCode != DesignCode::None)
            row.put(49, section.topCover, 5, 1).put(55, section.bottomCover, 5, 1);
        dimensions.push_back(row);
    }
};

// Number and length fill columns 1 to 9, and the shape follows at 11.
Line rowStart(int number, const Part& part) {
    return Line(base::format("(I2,1X,F6.3)", number, part.length)).put(11, nameOf(part.shape, text::listedShapes));
}

PartTables constantParts(const Model& model) {
    PartTables tables;
    for (int number = 1; number <= std::ssize(model.parts); ++number) {
        const Part& part = model.part(number);
        // A haunched part has no single section to show; `haunchedParts` lists it with both its
        // ends.
        if (!part.isHaunched())
            tables.add(rowStart(number, part), part.shape, part.section, model);
    }
    return tables;
}

PartTables haunchedParts(const Model& model) {
    constexpr int endColumn = 21;
    PartTables tables;
    for (const Haunch& haunch : model.haunches) {
        // A haunch may name a part that does not exist if the checks were skipped. It is left out,
        // as there is no length or shape to print.
        if (haunch.partNumber < 1 || haunch.partNumber > std::ssize(model.parts))
            continue;
        const Part& part = model.part(haunch.partNumber);
        // Each haunch gives two rows, L for the start and R for the end. Number, length and shape
        // stand only in the first, but both rows go to the same table, because both are sorted by
        // the shape of the part.
        tables.add(rowStart(haunch.partNumber, part).put(endColumn, "L"), part.shape, haunch.start, model);
        tables.add(Line().put(endColumn, "R"), part.shape, haunch.end, model);
    }
    return tables;
}

void writeTable(PrintFile& file, forms::TextRange head, const std::vector<Line>& rows) {
    if (rows.empty())
        return;
    file.Drtbue(head);
    for (const Line& row : rows) {
        file.markRow();
        file.Drzeil(row);
    }
    file.Drleer();
}

void writeTables(PrintFile& file, forms::TextNumber title, const PartTables& tables) {
    if (tables.dimensions.empty() && tables.stiffnesses.empty())
        return;
    file.Drueb2(title, keptWithTable);
    writeTable(file, text::dimensionsHead, tables.dimensions);
    // Below a table of dimensions the short head is enough; standing alone, the stiffnesses need
    // the full one.
    writeTable(file, tables.dimensions.empty() ? text::stiffnessHead : text::shortStiffnessHead, tables.stiffnesses);
}

}

void Oabsch(PrintFile& file, const Model& model) {
    if (model.output.isOn(Output::Parts)) {
        file.Druebe(text::partsTitle, 20);
        writeTables(file, text::constantPartsTitle, constantParts(model));
        writeTables(file, text::haunchedPartsTitle, haunchedParts(model));
    }
    // The sketches do not depend on the table, so they can be printed without it and carry their
    // own headings.
    if (!model.output.isOn(Output::PartsSketch))
        return;
    if (hasConcreteSections(model)) {
        file.Druebe(text::sectionShapesTitle, keptWithSketch);
        file.picture(sketchRows, Pschni);
    }
    // A single part has no division to show.
    if (model.parts.size() > 1) {
        file.Druebe(text::partsTitle, 19);
        file.picture(15, [&](forms::Graphics& graphics) { Pabsch(graphics, model); });
    }
}

bool hasConcreteSections(const Model& model) {
    return std::ranges::any_of(model.parts, [](const Part& part) { return part.shape != SectionShape::Stiffness; });
}

}
