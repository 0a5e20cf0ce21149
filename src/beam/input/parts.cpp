/*
 * Lets the engineer enter the parts of the beam and then their haunches. `Abschn` runs `editParts`
 * and `editHaunches` in turn and afterwards renews an existing division of the beam. `PartTable`
 * supplies the rows, with `nextPart` as the proposal for a new one, and sees to it that entries
 * and insertions do not exceed `maxHaunches` haunched parts. `matchHaunchesToParts` follows each
 * run of the table, so it is done before the haunch mask opens.
 */
#include "beam/input/dependent_rows.h"
#include "beam/input/haunches.h"
#include "beam/input/result_points.h"
#include "beam/input/section_fields.h"
#include "beam/sketch/sketches.h"
#include "forms/windows/messages.h"

#include <algorithm>

namespace beam {
namespace {

Part nextPart(const Model& model) {
    if (model.parts.empty())
        return {PartKind::Constant, SectionShape::Rectangle, 5, firstSection(model)};
    // Copies the last part but replaces what would not do as a proposal: `Stiffness` turns into a
    // rectangle, a strip gets `stripWidth`, and a tee whose flange is narrower than its width gets
    // half the flange. A flange of 0.4 with a width of 0.6 thus gives a width of 0.2.
    Part part = model.parts.back();
    if (part.shape == SectionShape::Stiffness)
        part.shape = SectionShape::Rectangle;
    if (part.shape == SectionShape::Strip)
        part.section.width = stripWidth;
    if (part.shape == SectionShape::Tee && part.section.flangeWidth < part.section.width)
        part.section.width = part.section.flangeWidth / 2;
    return part;
}

class PartTable {
public:
    explicit PartTable(Model& model) : model_(model), sections_(model, help::partSection) {}

    Outcome run() {
        return QLMSK2(forms::List<Part>{.layout = {.title = {{8, 5}, text::partsTitle},
                                                   .headings = {{{14, 9}, text::partsHeadGroups},
                                                                {{15, 4}, text::partsHeadNames},
                                                                {{16, 8}, text::partsHeadUnits},
                                                                {{17, 4}, text::headRule}},
                                                   .sketch = {{partsSketchPlace, sketchOf(Pabsch, model_)}},
                                                   .help = help::partsTable},
                                        .entries = model_.parts,
                                        .capacity = maxParts,
                                        .fields = [this](Part& part, Row row) { return fields(part, row); },
                                        .nextEntry = [this] { return nextPart(model_); },
                                        .hooks = {.mayInsert = [this](int row) { return mayDouble(row); },
                                                  .inserted = [this](int row) { afterPartInserted(model_, row); },
                                                  .deleted = [this](int row) { afterPartDeleted(model_, row); }}});
    }

private:
    Fields fields(Part& part, Row row) {
        // A new row may have taken the haunch over from the row above it.
        if (part.kind == PartKind::Unset || (row.isNew && isOneHaunchTooMany(part, row)))
            part.kind = PartKind::Constant;

        Fields fields{
            Field::shown(inColumn(4), "I2", row.number),
            Field::number(inColumn(7), "F6.3", part.length)
                .help(help::partLength)
                .atLeast(0.001f)
                .atMost(100)
                .redraws(),
            Field::choice(inColumn(15), text::yesNo, part.kind)
                .help(help::partKind)
                .check([this, &part, row] { return isOneHaunchTooMany(part, row); }, text::tooManyHaunches,
                       Complaint::Weight::Refusal),
            shapeField(part, row),
        };
        sections_.appendTo(fields,
                           {.section = part.section, .shape = part.shape, .row = row.number, .isNew = row.isNew},
                           !part.isHaunched());
        return fields;
    }

    Field shapeField(Part& part, Row row) const {
        // Only a shape with dimensions can be designed. A part that has none still shows what it is.
        constexpr int shapesWithDimensions = static_cast<int>(SectionShape::Tee);
        const bool designs = model_.designCode != DesignCode::None;
        // With a design code the choice ends at `Tee`, otherwise it covers the whole list.
        // `listed` reaches further when the part already has a later shape, so that its name can
        // be shown although it is not offered.
        const int offered = designs ? shapesWithDimensions : text::sectionShapes.size();
        const int listed = std::max(offered, static_cast<int>(part.shape));
        // The mask for `offering` has one bit per offered shape: with 3 shapes, (1 << 3) - 1 is 7.
        return Field::choice(inColumn(20), text::sectionShapes.leading(listed), part.shape)
            .help(help::sectionShape)
            .offering((1u << offered) - 1)
            .onChange([&part, row] {
                if (row.isNew && part.shape == SectionShape::Strip)
                    part.section.width = stripWidth;
            })
            .redraws([](forms::Graphics& graphics, int /*row*/) { Pschni(graphics); });
    }

    bool isOneHaunchTooMany(const Part& part, Row row) const {
        // A new row is counted on top of the parts in the model, hence the extra 1. With the limit
        // just reached, a stored haunched part still passes while a new one does not.
        return part.isHaunched() && haunchedPartCount(model_) + (row.isNew ? 1 : 0) > maxHaunches;
    }

    bool mayDouble(int row) const {
        const bool doublesHaunch = row <= std::ssize(model_.parts) && model_.part(row).isHaunched();
        // Inserting at a haunched part adds one more haunch, so the count has to be below the
        // limit beforehand. A part without a haunch, or a row behind the last part, adds none and
        // is let through.
        if (!doublesHaunch || haunchedPartCount(model_) < maxHaunches)
            return true;
        forms::Winerr(text::tooManyHaunches);
        return false;
    }

    Model& model_;
    SectionFields sections_;
};

Outcome editParts(Model& model) {
    while (true) {
        const Outcome outcome = afterVisit(model, InputMask::Parts, PartTable(model).run());
        // Done however the table was left, Escape included, so that the haunches follow parts
        // changed before that.
        matchHaunchesToParts(model);
        if (outcome != Outcome::Accepted || !model.parts.empty())
            return outcome;
        forms::Winerr(text::enterPart);
    }
}

}

InputEnd Abschn(Model& model) {
    const Outcome outcome = editInTurn(model, {editParts, editHaunches});
    // The parts may have changed whatever the outcome, so the division is renewed after Escape
    // too. Without parts there is nothing to divide.
    if (model.division != Division::None && !model.parts.empty())
        renewDivision(model);
    return endOfChapter(outcome);
}

}
