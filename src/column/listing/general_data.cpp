/*
 * Prints two chapters, the materials and the assumptions, out of one text block. Both halves are
 * filled first, each value at a fixed offset from the block's first line, and the block is then
 * printed in two ranges with a heading before each. The names of materials and directions are
 * lines of two further blocks.
 */
#include "base/format.h"
#include "column/listing/chapters.h"
#include "column/listing/layout.h"
#include "column/model/material_grades.h"

#include <cmath>

namespace column {
namespace {

using base::format;

/// The lines that take a value, counted from the block's first.
enum Line {
    Concrete = 2,
    ConcreteModulus = 3,
    Steel = 5,
    StrainLimit = 10,
    Yielding = 11,
    Creep = 12,
    Direction = 14,
    Imperfection = 17,
};

constexpr int lastMaterialLine = 9;

void fillMaterials(TextBlock& table, const TextBlock& names, const ColumnModel& model) {
    // The line before the first name serves a strength that matches no class or grade.
    const int ownValues = names.first() - 1;
    // The steel names follow the concrete names directly, so the name block must have as many
    // concrete lines as `concreteClasses` has entries, or every steel grade gets a wrong name.
    const int firstSteel = names.first() + static_cast<int>(concreteClasses.size());
    const std::optional<int> concrete = concreteClassOf(model);
    const std::optional<int> steel = steelGradeOf(model);

    table.fill(table.first() + Concrete, names.line(concrete ? names.first() + *concrete : ownValues));
    table.fill(table.first() + Concrete, base::formatAsEntered(model.concreteStrength, 5, 2, 2));
    table.fill(table.first() + ConcreteModulus, format("(I7)", model.concreteModulus));
    table.fill(table.first() + Steel, names.line(steel ? firstSteel + *steel : ownValues));
    table.fill(table.first() + Steel, format("(I7)", model.steelStrength));
}

void fillAssumptions(TextBlock& table, const TextBlock& directions, const ColumnModel& model) {
    const int direction = model.planeCode == PlaneCode::YX ? 0 : model.planeCode == PlaneCode::ZX ? 1 : 2;
    // The line's first marker is a letter of its text.
    table.fill(table.first() + StrainLimit, format("(F6.2)", std::abs(model.steelStrainLimit)), 1);
    // The sign of the limit is a switch: -5 prints as 5.00 with "mit", +5 as 5.00 with "ohne".
    table.fill(table.first() + Yielding, model.steelStrainLimit < 0 ? "mit" : "ohne");
    table.fill(table.first() + Creep, base::formatAsEntered(model.creepCoefficient, 5, 2, 1));
    table.fill(table.first() + Direction, directions.line(directions.first() + direction));
    table.fill(table.first() + Imperfection, format("(F6.3)", model.imperfection));
}

}

void Staus1(ListingTexts& texts, const ColumnModel& model) {
    TextBlock table = texts.Ardtxt(Block::GeneralData);
    fillMaterials(table, texts.Ardtxt(Block::MaterialNames), model);
    fillAssumptions(table, texts.Ardtxt(Block::Directions), model);

    emptyLines();
    beginUnit();
    Kapueb(Chapter::Materials);
    table.print(1, lastMaterialLine);
    Kapueb(Chapter::Assumptions);
    // Without a positive imperfection the chapter ends at the direction line, which also drops the
    // two lines between them.
    table.print(lastMaterialLine + 1, table.first() + (model.imperfection > 0 ? Imperfection : Direction));
    endUnit();
}

}
