/*
 * Draws one column at random and fills it chapter by chapter: general data, sections, segments,
 * supports, then load cases. The order matters, because segments pick from the stored sections,
 * supports sit on the nodes of the stored segments, and load rows are checked against the model so
 * far. Table rows pass through addRow, which keeps one when the chapter's check finds no fault in
 * the table that holds it. Numbers come from pick, which works on a FieldRange, the span that a
 * field's format and limits leave.
 */
#include "system/edge_columns.h"

#include "base/code_page.h"
#include "column/input/loads/load_table.h"
#include "column/input/polygon/polygon_tables.h"
#include "column/input/sections/section_table.h"
#include "column/input/segments/segment_table.h"
#include "column/input/supports/foot_spring.h"
#include "column/input/supports/support_table.h"
#include "column/model/material_grades.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace edges {

using namespace column;
using namespace column::input;
using printed::Dice;

// Finds both ends by trial: it writes as many nines before the point as there are characters and
// takes one away until the format accepts the number. For width 6 with 3 places the text for two
// digits is 99.999, which fills the six characters; a minus sign takes one more, so the two ends
// can differ in size.
FieldRange FieldRange::of(int width, int decimals) {
    const mask::NumberFormat format =
        decimals == 0 ? mask::NumberFormat::I(width) : mask::NumberFormat::F(width, decimals);
    // Nines in every place, fewer before the point where they do not fit.
    const auto end = [&](bool negative) {
        for (int digits = width; digits >= 0; --digits) {
            const std::string text = std::string(negative ? "-" : "") + std::string(std::max(digits, 1), '9') +
                                     (decimals > 0 ? "." + std::string(decimals, '9') : "");
            const std::optional<float> value = mask::NumberFormat::read(digits == 0 ? "0" : text);
            if (value && format.rounded(*value) == value)
                return *value;
        }
        return 0.0f;
    };
    return {format, end(true), end(false)};
}

// The limits are counted in steps of the last place, the lower one rounded up and the upper one
// down, so 0.0125 to 0.0375 with 3 places becomes 0.013 to 0.037. The 1e-3 keeps a quotient such
// as 1.00001 from being pushed to the next step by float error. Limits closer than one step can
// leave least above most, which pick has to handle.
FieldRange FieldRange::within(float low, float high) const {
    // Inwards onto the places of the field.
    const double unit = this->unit();
    const auto grid = [&](double value) { return onGrid(static_cast<float>(value * unit)); };
    return {format, std::max(least, grid(std::ceil(low / unit - 1e-3))),
            std::min(most, grid(std::floor(high / unit + 1e-3)))};
}

float FieldRange::unit() const {
    return std::pow(10.0f, -static_cast<float>(format.decimals));
}

float FieldRange::onGrid(float value) const {
    return format.rounded(value).value_or(value);
}

float pick(Dice& dice, const FieldRange& field) {
    const float unit = field.unit();
    // An empty range gives its lower end, which the check of the table then refuses.
    if (field.most < field.least)
        return field.least;
    // Four of the eight outcomes are the special values, and the rest go on to the spread below.
    // The early return above must stay first, as std::clamp is undefined when its lower bound
    // exceeds the upper.
    switch (dice.upTo(8)) {
    case 1: return field.most;
    case 2: return field.least;
    case 3: return std::clamp(unit, field.least, field.most);
    case 4: return std::clamp(0.0f, field.least, field.most);
    default: break;
    }
    // Evenly over the decades, so that small values with all their places come up as often as large ones.
    const bool negative = field.least < 0 && (field.most <= 0 || dice.oneIn(3));
    const float end = negative ? -field.least : field.most;
    if (end <= 0)
        return field.least;
    // From a step of 0.01 to 999.99 there are about 5 decades, and the exponent is drawn over
    // them, so 0.01 to 0.1 is as likely as 100 to 999.99.
    const float decades = std::log10(end / unit);
    const float magnitude = unit * std::pow(10.0f, dice.between(0, decades));
    const float value = field.onGrid((negative ? -1 : 1) * magnitude);
    // Magnitudes start at one step even when the range starts higher. With 1 to 999.99 in steps of
    // 0.01, the draws from the first two decades are raised to 1.
    return std::clamp(value, field.least, field.most);
}

namespace {

/// Draws rows until `check` passes a table that holds the new row too; a row that never passes is left out.
template <typename Check>
void addRow(Table& table, Check&& check, auto&& drawRow) {
    // The limit ends the search where no row can pass, so the table grows by one row or stays as
    // it was, and a caller that needs to know compares the row count.
    constexpr int attempts = 60;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        table.rows.push_back(drawRow());
        if (!check(table).fault)
            return;
        table.rows.pop_back();
    }
}

int count(Dice& dice, int most) {
    return dice.oneIn(3) ? most : dice.upTo(most);
}

/// A value of a cell as its layout shows it.
float cell(Dice& dice, const ColumnLayout& layout) {
    return layout.fieldWidth > 0 ? pick(dice, FieldRange::of(layout.fieldWidth, layout.decimals)) : 0;
}

void enterGeneralData(Dice& dice, ColumnModel& model) {
    if (dice.oneIn(3)) {
        const ConcreteClass& concrete = concreteClasses.at(dice.upTo(concreteClasses.size()) - 1);
        model.concreteStrength = concrete.strength;
        model.concreteModulus = concrete.modulus;
    } else {
        model.concreteStrength = pick(dice, FieldRange::of(6, 2).within(1, 999.99f));
        model.concreteModulus = pick(dice, FieldRange::of(5, 0).within(1, 99999));
    }
    model.steelStrength = dice.oneIn(3) ? steelGrades.at(dice.upTo(steelGrades.size()) - 1)
                                        : pick(dice, FieldRange::of(4, 0).within(1, 9999));
    model.creepCoefficient = pick(dice, FieldRange::of(4, 2).within(0, 9.99f));
    model.steelStrainLimit = pick(dice, FieldRange::of(4, 2).within(0.01f, 9.99f)) * (dice.oneIn(2) ? -1 : 1);
    model.planeCode = std::array{PlaneCode::YX, PlaneCode::ZX, PlaneCode::Both}.at(dice.upTo(3) - 1);
    model.envelopeFlag = dice.oneIn(2) ? 1 : 0;
    model.imperfection = dice.oneIn(2) ? 0 : pick(dice, FieldRange::of(5, 3).within(0, 9.999f));
}

/// A counter-clockwise polygon of `corners` corners around its centre, with bars on a smaller one inside.
PolygonRecord drawPolygon(Dice& dice, int barCount) {
    const FieldRange y = FieldRange::of(7, 3);
    const int corners = dice.oneIn(3) ? maxCorners - 1 : 2 + dice.upTo(20);
    // The radius grows with the number of corners, so that neighbours stay at least about 2 * pi *
    // 0.05 = 0.31 apart along the circle and don't fall together when they are rounded to 3
    // places.
    const float radius = std::max(pick(dice, y.within(0.05f * corners, 400)), 0.05f * corners);
    // The centre keeps one radius away from both ends of the field, so that the whole outline
    // fits. With ends of -99.999 and 999.999 and a radius of 400 it lies between 300.001 and
    // 599.999.
    const float centreY = y.onGrid(dice.between(y.least + radius, y.most - radius));
    const float centreZ = y.onGrid(dice.between(y.least + radius, y.most - radius));
    std::vector<Corner> outline;
    std::vector<Bar> bars;
    const auto at = [&](int k, int of, float share) {
        const double angle = 2 * std::numbers::pi * k / of;
        return Corner{y.onGrid(centreY + share * radius * static_cast<float>(std::cos(angle))),
                      y.onGrid(centreZ + share * radius * static_cast<float>(std::sin(angle)))};
    };
    for (int k = 0; k < corners; ++k)
        outline.push_back(at(k, corners, 1));
    const FieldRange area = FieldRange::of(7, 3).within(0.001f, 999.999f);
    for (int k = 0; k < barCount; ++k) {
        const Corner place = at(k, barCount, 0.5f);
        bars.push_back({place.y, place.z, pick(dice, area)});
    }
    return support::columns::polygonOf(outline, bars);
}

/// Passes the corner and the insert table of the polygon through their checks, as its editor stores them.
bool enteredOutline(PolygonRecord& polygon) {
    // Both tables are checked before either is stored, and on a fault the caller drops the
    // polygon.
    Table corners = Kvtld7(polygon);
    const Table inserts = Kvtld8(polygon);
    if (Kvtpk7(corners).fault || Kvtpk8(inserts).fault)
        return false;
    storeCorners(corners, polygon);
    storeInserts(inserts, polygon);
    return true;
}

Row designedRow(Dice& dice, SectionType type) {
    const FieldRange length = FieldRange::of(6, 3).within(0.001f, 99.999f);
    Row row;
    row[typeColumn] = cellOf(type);
    const float outer = pick(dice, length);
    row[SectionColumn::Width] = outer;
    switch (type) {
    case SectionType::Rectangle:
        row[SectionColumn::Depth] = pick(dice, length);
        // A cover reaches at most the middle of the section. Where half the width is less than one
        // step, the range is empty, pick gives 0.001 and the check of the table decides.
        row[SectionColumn::CoverY] = pick(dice, length.within(0.001f, outer / 2));
        row[SectionColumn::CoverZ] = pick(dice, length.within(0.001f, row[SectionColumn::Depth] / 2));
        row[SectionColumn::BarsAlongY] = cellOf(1 + dice.upTo(dice.oneIn(3) ? 49 : 9));
        row[SectionColumn::BarsAlongZ] = cellOf(1 + dice.upTo(dice.oneIn(3) ? 49 : 9));
        break;
    case SectionType::Ring:
        // The ring needs its inner diameter before the shared cover line, which limits the cover
        // to half the wall's double thickness: 1.000 outside and 0.600 inside leave at most 0.200.
        row[SectionColumn::InnerDiameter] = pick(dice, length.within(0.001f, outer));
        [[fallthrough]];
    case SectionType::Circle:
        row[SectionColumn::Cover] = pick(dice, length.within(0.001f, (outer - row[SectionColumn::InnerDiameter]) / 2));
        break;
    default: break;
    }
    const FieldRange ratio = FieldRange::of(5, 2);
    row[SectionColumn::LowerRatio] = pick(dice, ratio);
    row[SectionColumn::UpperRatio] = pick(dice, ratio.within(row[SectionColumn::LowerRatio], ratio.most));
    row[SectionColumn::MinimumSteel] = dice.oneIn(4) ? pick(dice, FieldRange::of(4, 1)) : cellOf(dice.upTo(3) - 1);
    return row;
}

Row givenValuesRow(Dice& dice) {
    Row row;
    row[typeColumn] = cellOf(SectionType::GivenValues);
    row[SectionColumn::Area] = pick(dice, FieldRange::of(6, 3).within(0.001f, 99.999f));
    for (const int column : {SectionColumn::InertiaY, SectionColumn::InertiaZ})
        row[column] = pick(dice, FieldRange::of(7, 4).within(0.0001f, 99.9999f));
    for (const int column : {SectionColumn::ExtentY, SectionColumn::ExtentZ})
        row[column] = pick(dice, FieldRange::of(5, 3).within(0.001f, 9.999f));
    row[SectionColumn::MinimumSteel] = cellOf(dice.upTo(3) - 1);
    return row;
}

void enterSections(Dice& dice, support::columns::ColumnPosition& position) {
    Table table{.maxRows = maxSections};
    PolygonMask polygons;
    const int sections = count(dice, maxSections);
    for (int number = 1; number <= sections; ++number) {
        const auto type = SectionType{dice.upTo(5)};
        if (type == SectionType::Polygon && polygons.count() < maxPolygons) {
            PolygonRecord polygon = drawPolygon(dice, dice.oneIn(4) ? maxBars : dice.upTo(12));
            const int polygonNo = static_cast<int>(polygons.count()) + 1;
            // The number is added to a copy, since the check of the row is given the new polygon's
            // number while the real mask may change only once the row is kept.
            PolygonMask entered = polygons;
            entered.set(polygonNo);
            if (!enteredOutline(polygon))
                continue;
            const int rows = table.rowCount();
            addRow(
                table, [&](const Table& all) { return Kvtpk2(all, entered); },
                [&] {
                    Row row = designedRow(dice, SectionType::Polygon);
                    row[SectionColumn::PolygonNo] = cellOf(polygonNo);
                    return row;
                });
            // addRow doesn't report success, so the row count tells it. Polygon and mask are
            // stored together here, so a refused polygon leaves its number to the next one and the
            // numbers have no gaps.
            if (table.rowCount() > rows) {
                storePolygon(position.polygons, polygonNo, polygon);
                polygons = entered;
            }
            continue;
        }
        addRow(
            table, [&](const Table& all) { return Kvtpk2(all, polygons); },
            [&] { return type == SectionType::GivenValues ? givenValuesRow(dice) : designedRow(dice, type); });
    }
    // With all rows refused the table would be empty, yet the segments need a section to refer to,
    // so a 0.3 by 0.3 rectangle is put in.
    if (table.rows.empty())
        table.rows.push_back(Kvtld2({support::columns::rectangle(0.3f, 0.3f)}).rows.front());
    Zapis(table, position.model.sections);
}

void enterSegments(Dice& dice, ColumnModel& model) {
    const ColumnMap<SegmentRow>& columns = segmentColumns();
    Table table{.maxRows = maxSegments};
    const int segments = count(dice, maxSegments);
    const FieldRange offset = FieldRange::of(6, 3);
    for (int number = 1; number <= segments; ++number) {
        // The check gets a copy because it changes the table that it is given; the rows here keep
        // what was drawn until the final check below.
        addRow(
            table, [&](Table all) { return Kvtpk3(all, model.sectionCount()); },
            [&] {
                return columns.write({.length = pick(dice, FieldRange::of(7, 3).within(0.001f, 999.999f)),
                                      .sectionNo = dice.upTo(model.sectionCount()),
                                      .elements = dice.upTo(maxSegmentElements),
                                      .stepped = dice.oneIn(3),
                                      .continued = dice.oneIn(3),
                                      .offsetY = pick(dice, offset),
                                      .offsetZ = pick(dice, offset)});
            });
    }
    // The check clears, with a warning, what cannot apply, as the chapter does before it stores the table.
    if (!table.rows.empty())
        std::ignore = Kvtpk3(table, model.sectionCount());
    model.segments = Zapis(table, model.segments);
}

/// A support value as its field stores it: free, rigid, a spring, a coupling, or a rotational spring of either sign.
float supportValue(Dice& dice, bool isRotation) {
    const FieldRange stiffness = FieldRange::of(7, 0).within(1, 9999999);
    switch (dice.upTo(4)) {
    case 1: return 0;
    case 2: return rigidSupport;
    case 3: return springValue(pick(dice, stiffness) * (isRotation && dice.oneIn(3) ? -1 : 1));
    default: return isRotation ? springValue(pick(dice, stiffness)) : pick(dice, stiffness);
    }
}

/// A footing from which the foot's rotational spring about `axis` follows.
void deriveFootSpring(Dice& dice, ColumnModel& model, Axis axis) {
    FootSpring& footing = model.footSpring;
    const FieldRange side = FieldRange::of(6, 3).within(0.001f, 99.999f);
    // One footing serves both axes. The second call finds the flag of the first and reuses its
    // sides and bedding modulus, as new ones would no longer agree with the spring already stored.
    if (!footing.derivedAboutY && !footing.derivedAboutZ) {
        footing.sideY = pick(dice, side);
        footing.sideZ = pick(dice, side);
        footing.beddingModulus = pick(dice, FieldRange::of(7, 0).within(1, 9999999));
    }
    (axis == Axis::Y ? footing.derivedAboutY : footing.derivedAboutZ) = true;
    Supports& foot = model.supports(model.segmentCount() + 1);
    (axis == Axis::Y ? foot.rotationY : foot.rotationZ) = springValue(Getelc(footing, axis));
}

void enterSupports(Dice& dice, ColumnModel& model) {
    constexpr int attempts = 60;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Works on a copy, so that failed attempts leave no trace; if all 60 fail, the model keeps
        // the supports that it had.
        ColumnModel tried = model;
        for (int node = 1; node <= tried.segmentCount() + 1; ++node) {
            Supports& supports = tried.supports(node);
            supports = {supportValue(dice, false), supportValue(dice, false), supportValue(dice, true),
                        supportValue(dice, true)};
        }
        // Has to follow the loop above, which would overwrite the rotational springs derived here.
        for (const Axis axis : {Axis::Y, Axis::Z}) {
            if (dice.oneIn(4))
                deriveFootSpring(dice, tried, axis);
        }
        if (!Kvtpk4(Kvtld4(tried), tried.planeCode).fault) {
            model = tried;
            return;
        }
    }
}

Row loadRow(Dice& dice, const TableLayout& layout, const ColumnModel& model) {
    int type = 0;
    // Draws again until the type is one that the layout offers, so at least one must be offered or
    // the loop doesn't end.
    do {
        type = dice.upTo(static_cast<int>(layout.types.size()));
    } while (!layout.type(type).offered);
    const RowType& rowType = layout.type(type);
    // Places run to one past the segments, the foot node. With 5 segments, place 3 and a draw of
    // 4, last is min(6, 5) = 5. Place 6 gives a last of 5, before its first, which is left to the
    // check unless the row has no field for last.
    const int place = dice.upTo(model.segmentCount() + 1);
    LoadRow row{.code = type,
                .first = place,
                .last = std::min(place + dice.upTo(model.segmentCount()) - 1, model.segmentCount()),
                .value1 = cell(dice, rowType.column(LoadColumn::Value1)),
                .value2 = cell(dice, rowType.column(LoadColumn::Value2)),
                .factor = pick(dice, FieldRange::of(4, 2).within(0.01f, 9.99f)),
                .creepShare = cell(dice, rowType.column(LoadColumn::CreepShare))};
    row.creepShare = std::abs(row.creepShare);
    if (rowType.column(LoadColumn::Last).fieldWidth == 0)
        row.last = row.first;
    return loadColumns().write(row);
}

/// Twenty characters of German text, umlauts included, or none.
base::FixedText<20> caseName(Dice& dice) {
    constexpr std::string_view words[] = {"Wind ",  "Schnee ", "Anprall ", "Größtlast ", "Übergröße ", "Zwängung ",
                                          "Ä-Ö-Ü ", "ß ",      "1.5*G+Q ", "(a) ",       "[b] ",       "x=y/2 "};
    std::string name;
    // Counts characters, not bytes: "Übergröße " has 10 characters but 13 bytes in UTF-8, so
    // counting bytes would stop too early.
    while (base::length(base::fromUtf8(name)) < 20)
        name += words[dice.upTo(std::size(words)) - 1];
    return dice.oneIn(6) ? base::FixedText<20>() : base::FixedText<20>(base::fromUtf8(name));
}

void enterLoads(Dice& dice, LoadCase& loadCase, const ColumnModel& model) {
    Table forces = Kvtld5(loadCase);
    const TableLayout forceLayout = Inims5(model);
    // Leaves five of maxLoads rows free, enough for the deformations below, of which at most four
    // are drawn.
    const int forceRows = dice.oneIn(3) ? maxLoads - 5 : dice.upTo(8);
    for (int row = 0; row < forceRows && forces.rowCount() < forces.maxRows; ++row)
        addRow(
            forces, [&](const Table& all) { return Kvtpk5(all, model); },
            [&] { return loadRow(dice, forceLayout, model); });
    // The forces must be in the load case before the deformations are checked, as that check is
    // given the load case too.
    Lastzp(forces, LoadGroup::Forces, loadCase);

    Table deformations = Kvtld6(loadCase);
    const TableLayout deformationLayout = Inims6(model);
    const int deformationRows = dice.upTo(5) - 1;
    for (int row = 0; row < deformationRows && deformations.rowCount() < deformations.maxRows; ++row)
        addRow(
            deformations, [&](const Table& all) { return Kvtpk6(all, model, loadCase); },
            [&] { return loadRow(dice, deformationLayout, model); });
    Lastzp(deformations, LoadGroup::Deformations, loadCase);
}

}

support::columns::ColumnPosition edgeColumn(Dice& dice) {
    support::columns::ColumnPosition position;
    ColumnModel& model = position.model;
    enterGeneralData(dice, model);
    enterSections(dice, position);
    enterSegments(dice, model);
    enterSupports(dice, model);
    const int cases = count(dice, maxLoadCases);
    for (int caseNo = 1; caseNo <= cases; ++caseNo) {
        LoadCase loadCase{.name = caseName(dice), .impactCase = dice.oneIn(4) ? 1 : 0};
        enterLoads(dice, loadCase, model);
        // A case whose rows were all refused is dropped, so the column can have fewer cases than
        // were counted.
        if (!loadCase.loads.empty())
            model.loadCases.push_back(std::move(loadCase));
    }
    return position;
}

}
