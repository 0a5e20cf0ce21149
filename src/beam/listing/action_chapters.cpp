// What acts on the beam: loads, supports, and their combinations.

#include "base/format.h"
#include "beam/listing/chapters.h"
#include "beam/listing/combination_label.h"
#include "beam/listing/work_file.h"
#include "beam/sketch/sketches.h"
#include "forms/texts/text_table.h"

namespace beam {
namespace {

// The vertical spring takes ten places from column 42 and so ends at 51, which leaves a gap before
// the load case.
constexpr int loadCaseColumn = 54;

// The row number does double duty: it is printed, and `loadField` turns it into the field whose
// binding is looked up. The rows must therefore follow the order of `model.loads`, with none left
// out before the count.
void writeLoads(PrintFile& file, const Model& model, const project::BindingTable& bindings) {
    // The fields take values of ten characters; a binding's mark stands in the nine on the right. The end value
    // keeps a blank on either side.
    constexpr int valueColumn = 33;
    constexpr int valueWidth = 10;
    constexpr int markWidth = valueWidth - 1;
    // With these widths the value fills columns 33 to 42, its mark 34 to 42, the end value 44 to
    // 53, and the load case starts at 55.
    constexpr int endValueColumn = valueColumn + valueWidth + 1;
    file.Druebe(text::loadsTitle, keptWithTable);
    file.Drtbue(text::loadsHead);
    bool anyBound = false;
    int number = 0;
    for (const Load& load : model.loads) {
        Line row(base::format("(I2,1X,F7.3)", ++number, load.x));
        row.put(20, nameOf(load.kind, text::listedLoadKinds)).put(valueColumn, load.value, valueWidth, 2);
        // The mark has to be put after the value, since a later item overwrites an earlier one.
        if (const std::optional<std::string> mark = project::lw_marke(bindings, loadField(number), markWidth)) {
            row.put(valueColumn + 1, *mark);
            anyBound = true;
        }
        // Only a line load has a second end. Its position goes into columns 12 to 18, the gap left
        // between the start position and the kind.
        if (load.kind == LoadKind::Line)
            row.put(12, load.endX, 7, 3).put(endValueColumn, load.endValue, valueWidth, 2);
        file.Drzeil(row.put(endValueColumn + valueWidth + 1, nameOf(load.loadCase, text::loadCaseNames)));
    }
    // The list of bindings is asked for once, below the whole table. The empty line must come
    // first, because it ends the table; the request itself does not.
    if (anyBound) {
        file.Drleer();
        file.insertBindings();
    }
    file.Drleer();
}

void writeSupports(PrintFile& file, const Model& model) {
    using enum SupportType;
    file.Druebe(text::supportsTitle, keptWithTable);
    file.Drtbue(text::supportsHead);
    int number = 0;
    for (const Support& support : model.supports) {
        Line row(base::formatInteger(++number, 2));
        row.put(5, nameOf(support.type, text::supportTypes)).put(22, support.x, 7, 3);
        // A support with springs gets both values, a pinned one only the rotational spring, a
        // guided one or a hinge only the vertical one. For other types both fields stay blank.
        if (support.type == Pinned || support.type == Springs)
            row.put(31, support.rotationalSpring, 10, 2);
        if (support.type == Guided || support.type == Springs || support.type == Hinge)
            row.put(42, support.verticalSpring, 10, 2);
        file.Drzeil(row.put(loadCaseColumn, nameOf(support.loadCase, text::loadCaseNames)));
    }
    file.Drleer();
}

void writeColumns(PrintFile& file, const Model& model) {
    file.Druebe(text::columnsTitle, keptWithTable);
    file.Drtbue(text::columnsHead);
    for (const Column& column : model.columns) {
        Line row(base::formatInteger(column.supportNumber, 2));
        // Support numbers count from 1, so number 1 reads element 0. A number outside the list
        // leaves the position blank instead of reading past the supports.
        if (column.supportNumber >= 1 && column.supportNumber <= std::ssize(model.supports))
            row.put(6, model.supports[column.supportNumber - 1].x, 7, 3);
        row.put(14, nameOf(column.farEnd, text::columnEnds)).put(27, column.length, 7, 3);
        row.put(35, meganewtons(column.elasticity), 10, 3).put(58, column.area, 7, 3);
        // The field has seven places; the list shows the seventh only where it is not zero.
        row.put(46, base::formatAsEntered(column.inertia, 10, 7, 6));
        file.Drzeil(row);
    }
    file.Drleer();
}

}

// Without loads there is neither table nor sketch. Otherwise the two are switched separately, and
// the sketch brings the title itself if the table is off.
void Olaste(PrintFile& file, const Model& model, const project::BindingTable& bindings) {
    if (model.loads.empty())
        return;
    if (model.output.isOn(Output::Loads))
        writeLoads(file, model, bindings);
    writeSketch(file, model, {text::loadsTitle, Output::Loads, Output::LoadsSketch, Plasta});
}

void Oaufla(PrintFile& file, const Model& model) {
    if (!model.usesSupports())
        return;
    if (model.output.isOn(Output::Supports)) {
        writeSupports(file, model);
        // The columns have no switch of their own: they are listed with the supports, and only
        // where there are some.
        if (!model.columns.empty())
            writeColumns(file, model);
    }
    writeSketch(file, model, {text::supportsTitle, Output::Supports, Output::SupportsSketch, Paufla, 12});
}

// The head is printed even when there are no combinations; the table then has no rows.
void Olfkom(PrintFile& file, const Model& model) {
    if (!model.output.isOn(Output::Combinations))
        return;
    file.Druebe(text::combinationsTitle, keptWithTable);
    file.Drtbue(text::combinationsListHead);
    int number = 0;
    for (const Combination& combination : model.combinations) {
        // The load cases are what is calculated; the stored choice goes stale when the cases in use change.
        Line row(base::formatInteger(++number, 2));
        file.Drzeil(row.put(6, combinationLabel(combination.cases)).put(26, forms::beforeEndMark(combination.name)));
    }
    file.Drleer();
}

}
