/*
 * Builds the input fields of one cross-section, for a table row that either gives dimensions or
 * gives stiffness directly. appendTo puts both groups and the bedded width into the row and
 * switches off what the shape does not use. When a value is taken in a new row, a proposal may
 * fill a dependent value before the caller's own onEnter runs. The object remembers between fields
 * which row has a bedded width of its own, so it must outlive the callbacks that hold it.
 */
#include "beam/input/section_fields.h"

#include "beam/model/materials.h"

#include <utility>

namespace beam {
namespace {

using Entry = SectionFields::Entry;

/// A value of the section, with what else is to happen when it has been taken.
Field valueField(const Entry& entry, int column, std::string_view format, float& value,
                 const std::function<void()>& proposal = {}) {
    // The entry is copied into the callback, but its section is a reference, so the callback still
    // works on the table's own section. The proposal comes first so that entry.onEnter sees the
    // proposed values too.
    return Field::number(inColumn(column), format, value).onEnter([entry, proposal] {
        if (proposal && entry.isNew)
            proposal();
        if (entry.onEnter)
            entry.onEnter();
    });
}

Field dimensionField(const Entry& entry, int column, float& value, const std::function<void()>& proposal = {}) {
    constexpr float leastDimension = 0.1f;
    return valueField(entry, column, "F5.1", value, proposal).atLeast(leastDimension);
}

// Here shown is added to the condition that a field may already have, such as that of the flange.
void append(Fields& fields, Fields more, bool shown) {
    for (Field& field : more)
        fields.push_back(std::move(field).onlyIf(shown));
}

}

Section firstSection(const Model& model) {
    Section section{.elasticity = 10000,
                    .inertia = 0.01f,
                    .width = 100,
                    .height = 50,
                    .flangeWidth = 100,
                    .flangeThickness = 10,
                    .topCover = 5,
                    .bottomCover = 5,
                    .beddedWidth = 100};
    // Under PartialFactor the 10000 stands. Otherwise the concrete's value replaces it, if
    // concreteElasticity has one.
    if (model.materialCode() != DesignCode::PartialFactor)
        section.elasticity = concreteElasticity(model).value_or(section.elasticity);
    return section;
}

// Both groups are appended whatever the shape, so the number and order of a row's fields do not
// change with it.
void SectionFields::appendTo(Fields& fields, const Entry& entry, bool shown) {
    const bool stiffnessIsGiven = entry.shape == SectionShape::Stiffness;
    append(fields, dimensions(entry), shown && !stiffnessIsGiven);
    append(fields, stiffness(entry), shown && stiffnessIsGiven);
    fields.push_back(beddedWidth(entry).onlyIf(shown));
}

// A check with a text complains when its condition is true. For a height of 50, a top cover of 25
// passes and 25.1 does not; a flange thickness of 50 already complains.
Fields SectionFields::dimensions(const Entry& entry) {
    Section& section = entry.section;
    const bool isTee = entry.shape == SectionShape::Tee;
    const bool designs = model_.designCode != DesignCode::None;
    // Serves the width of the underside: the flange width for a tee, the width for other shapes. A
    // tee's width therefore gets an empty proposal.
    const auto followWidth = [this, entry] { proposeBeddedWidth(entry); };
    return {
        dimensionField(entry, 32, section.width, isTee ? std::function<void()>{} : followWidth).help(topics_.width),
        dimensionField(entry, 38, section.flangeWidth, followWidth)
            .help(topics_.flangeWidth)
            .onlyIf(isTee)
            .check([&section] { return section.flangeWidth <= section.width; }, text::flangeTooNarrow),
        dimensionField(entry, 45, section.height).help(topics_.height).check([test = entry.heightCheck] {
            // The further test is optional; without one, nothing is complained of here.
            return test ? test() : std::nullopt;
        }),
        dimensionField(entry, 51, section.flangeThickness)
            .help(topics_.flangeThickness)
            .onlyIf(isTee)
            .check([&section] { return section.flangeThickness >= section.height; }, text::flangeTooThick),
        dimensionField(entry, 58, section.topCover, [&section] { section.bottomCover = section.topCover; })
            .help(topics_.topCover)
            .onlyIf(designs)
            .check([&section] { return section.topCover > section.height / 2; }, text::topCoverTooLarge),
        dimensionField(entry, 65, section.bottomCover)
            .help(topics_.bottomCover)
            .onlyIf(designs)
            .check([&section, isTee] { return isTee && section.bottomCover >= section.flangeWidth; },
                   text::bottomCoverBeyondFlange)
            .check([&section] { return section.bottomCover > section.height / 2; }, text::bottomCoverTooLarge),
    };
}

// These values propose nothing, so only entry.onEnter runs after them.
Fields SectionFields::stiffness(const Entry& entry) const {
    return {
        labelField(inColumn(32), text::elasticityLabel),
        valueField(entry, 42, "F10.1", entry.section.elasticity)
            .help(topics_.elasticity)
            .scaledBy(kilonewtonsPerMeganewton)
            .atLeast(0.1f),
        labelField(inColumn(52), text::inertiaLabel),
        valueField(entry, 60, "F10.6", entry.section.inertia).help(topics_.inertia).atLeast(1.0e-7f),
    };
}

Field SectionFields::beddedWidth(const Entry& entry) {
    // Passed as a proposal, so the row is marked only while it is new.
    const auto markAsOwn = [this, row = entry.row] { rowWithOwnBeddedWidth_ = row; };
    return dimensionField(entry, 72, entry.section.beddedWidth, markAsOwn).help(topics_.beddedWidth);
}

void SectionFields::proposeBeddedWidth(const Entry& entry) {
    // The mark is cleared whether or not it matches, so it holds back one proposal only. If 80 is
    // typed as bedded width in new row 2 and then 60 as width, 80 stays; entering the width once
    // more makes it 60.
    if (std::exchange(rowWithOwnBeddedWidth_, 0) == entry.row)
        return;
    Section& section = entry.section;
    section.beddedWidth = entry.shape == SectionShape::Tee ? section.flangeWidth : section.width;
    presetIfMissing(section.beddedWidth, stripWidth);
}

}
