/*
 * Converts between the loads of a load case and the rows of its two tables, and defines the layout
 * and the checks of both. Kvtld5 and Kvtld6 fill the tables, Inims5 and Inims6 describe their row
 * types, Kvtpk5 and Kvtpk6 look for the first fault, and Lastzp writes the rows back. The model
 * keeps both groups in one list, so each write rebuilds that list from the edited group and the
 * untouched one, forces first. Row codes start at 1 in each table, and `typeOffset` translates
 * them to `LoadType`.
 */
#include "column/input/loads/load_table.h"

#include <algorithm>
#include <utility>

namespace column::input {
namespace {

using Column = LoadColumn;
using Loads = std::vector<Load>;

/// The row types of the second table count from 1 again.
constexpr int typeOffset(LoadGroup group) {
    // Code 1 of the second table is thus the type directly after `Temperature`. This relies on the
    // order of the enumeration, as does `groupOf`.
    return group == LoadGroup::Forces ? 0 : static_cast<int>(LoadType::Temperature);
}

bool actsAtOnePlace(LoadType type) {
    return type == LoadType::Vertical || type == LoadType::Horizontal || type == LoadType::Moment ||
           Load{type}.actsAtNode();
}

/// What distinguishes one type of load in the table.
struct TypeDescription {
    LoadType type;
    int emphasis;
    float factor;
    float creepShare;
};

RowType rowTypeOf(const TypeDescription& description, LoadGroup group, const ColumnModel& model) {
    const LoadType type = description.type;
    const ColumnLayout value = group == LoadGroup::Forces ? ColumnLayout{9, 8, 2} : ColumnLayout{9, 7, 4};
    const ColumnLayout place{4, 2, 0, 1};
    RowType rowType{.columns = {{2, 2, 0, cellOf(static_cast<int>(type) - typeOffset(group))},
                                place,
                                place,
                                value,
                                value,
                                {8, 4, 2, description.factor},
                                {8, 4, 2, description.creepShare}},
                    .emphasis = description.emphasis};
    // A load at one place has no end of range to enter; `loadOf` fills it in from the first.
    if (actsAtOnePlace(type))
        rowType.column(Column::Last).hide();
    // Without a creep coefficient the column's layout is replaced by one that keeps just the
    // leading 8, so no preset share remains.
    if (model.creepCoefficient == 0)
        rowType.column(Column::CreepShare) = {8};
    if (model.planeCode != PlaneCode::Both) {
        const PlaneCode unused = otherPlane(model.planeCode);
        // The value that belongs to the plane not calculated is hidden. With plane YX the unused
        // plane is ZX: a moment has value 1 there and loses Value1, while a horizontal load has
        // value 2 there and loses Value2. Types without a value per plane keep both columns.
        if (const std::optional<int> valueNo = valueInPlane(type, unused))
            rowType.column(*valueNo == 1 ? Column::Value1 : Column::Value2).hide();
        // Of the two line loads tied to a plane, the one in the unused plane cannot be chosen.
        rowType.offered = type != lineLoadIn(unused);
    }
    return rowType;
}

TableLayout layoutOf(LoadGroup group, std::initializer_list<TypeDescription> types, const ColumnModel& model) {
    TableLayout layout{group == LoadGroup::Forces ? Mask::Loads : Mask::Deformations, {12, 35}, 12};
    for (const TypeDescription& description : types)
        layout.types.push_back(rowTypeOf(description, group, model));
    return layout;
}

Loads loadsOf(const LoadCase& loadCase, LoadGroup group) {
    Loads loads;
    // The order of the loads is kept, because the place of a force is also its row number for the
    // bindings.
    std::ranges::copy_if(loadCase.loads, std::back_inserter(loads),
                         [group](const Load& load) { return groupOf(load) == group && load.type != LoadType::None; });
    return loads;
}

int countOf(const LoadCase& loadCase, LoadGroup group) {
    return static_cast<int>(loadsOf(loadCase, group).size());
}

Table tableOf(const LoadCase& loadCase, LoadGroup group, int maxRows) {
    Table table{.maxRows = maxRows};
    for (const Load& load : loadsOf(loadCase, group)) {
        // The model has no separate entry for a weight: a vertical load with a nonzero first value
        // is shown as one. A load stored as `Vertical` with value1 25 and value2 0 becomes a
        // Weight row with 25 in its first value. `loadOf` is the way back.
        const LoadType type = load.type == LoadType::Vertical && load.value1 != 0 ? LoadType::Weight : load.type;
        table.rows.push_back(loadColumns().write({.code = static_cast<int>(type) - typeOffset(group),
                                                  .first = load.firstSegment,
                                                  .last = load.lastSegment,
                                                  .value1 = load.value1,
                                                  .value2 = load.value2,
                                                  .factor = load.loadFactor,
                                                  .creepShare = load.permanentFactor}));
    }
    return table;
}

Load loadOf(const LoadRow& row, LoadGroup group) {
    Load load{.type = loadTypeOf(row, group),
              .firstSegment = row.first,
              .lastSegment = row.last,
              .value1 = row.value1,
              .value2 = row.value2,
              .loadFactor = row.factor,
              .permanentFactor = row.creepShare};
    // This must come before the weight is turned into `Vertical` below. A weight spans a range of
    // segments, and under its new type it would lose its last segment.
    if (actsAtOnePlace(load.type))
        load.lastSegment = load.firstSegment;
    // The weight and the single force are two rows in the table, but the two values of one type in the model.
    if (load.type == LoadType::Vertical)
        load.value1 = 0;
    // The order of these two steps matters. Were the weight converted first, it would pass as
    // `Vertical` in the step above and have its value1 set to 0.
    if (load.type == LoadType::Weight) {
        load.type = LoadType::Vertical;
        load.value2 = 0;
    }
    return load;
}

// Puts the given loads in place of one group and takes the other group from the load case. The
// result is a new list, so the caller can assign it to the same case it was built from.
Loads merged(const Loads& loads, LoadGroup group, const LoadCase& loadCase) {
    const bool areForces = group == LoadGroup::Forces;
    Loads all = areForces ? loads : loadsOf(loadCase, LoadGroup::Forces);
    const Loads deformations = areForces ? loadsOf(loadCase, LoadGroup::Deformations) : loads;
    all.insert(all.end(), deformations.begin(), deformations.end());
    return all;
}

// The load factor must be above 0, whereas a creep share of exactly 0 is accepted.
std::optional<Fault> faultOfFactors(const LoadRow& row, int number) {
    return firstBroken(number, {positive(row.factor, Column::Factor, "Lastfaktor"),
                                {row.creepShare >= 0, Message::NegativeCreepShare, Column::CreepShare}});
}

std::optional<Fault> faultOfForce(const LoadRow& row, int number, int segmentCount) {
    const int first = row.first;
    const bool atNode = actsAtOnePlace(loadTypeOf(row, LoadGroup::Forces));
    // For a load at one place the row's own last segment is ignored. With last equal to first, the
    // range checks below cannot fail on a column that the user does not see.
    const int last = atNode ? first : row.last;
    if (const std::optional<Fault> fault =
            firstBroken(number, {positive(first, Column::First, atNode ? "Knoten" : "Abschn. von")}))
        return fault;
    if (const std::optional<Fault> fault = faultOfFactors(row, number))
        return fault;
    return firstBroken(number, {{first <= segmentCount, Message::NoSuchSegment, Column::First},
                                {last <= segmentCount, Message::NoSuchSegment, Column::Last},
                                {first <= last, Message::RangeReversed, Column::Last}});
}

std::optional<Fault> faultOfInitialDeformation(const LoadRow& row, int number, const ColumnModel& model) {
    const int first = row.first;
    const int last = row.last;
    const std::optional<Fault> fault =
        firstBroken(number, {positive(first, Column::First, "Abschn. von"),
                             positive(last, Column::Last, "Abschn. bis"),
                             {first <= last, Message::RangeReversed, Column::Last},
                             {last <= model.segmentCount(), Message::NoSuchSegment, Column::Last}});
    // The element count is looked up only after the place is known to be valid, since `segment`
    // needs an existing number. It matters just for a bow within a single segment: a bow from
    // segment 2 to 3 passes without it, one from 2 to 2 needs at least two elements there.
    if (fault || loadTypeOf(row, LoadGroup::Deformations) != LoadType::Bow || first != last)
        return fault;
    return firstBroken(number, {{model.segment(first).elements >= 2, Message::BowNeedsElements, typeColumn}});
}

std::optional<Fault> faultOfImposedDeformation(const LoadRow& row, int number, const ColumnModel& model) {
    const int node = row.first;
    const std::optional<Fault> fault =
        firstBroken(number, {positive(node, Column::First, "Knoten"),
                             {node <= model.segmentCount() + 1, Message::NoSuchNode, Column::First}});
    // The supports may be read only for a node that exists, so a bad number has to return here.
    if (fault)
        return fault;
    const Supports& held = model.supports(node);
    const bool alongY = loadTypeOf(row, LoadGroup::Deformations) == LoadType::ImposedY;
    const bool canMove = (alongY ? held.displacementY : held.displacementZ) == rigidSupport;
    const bool canTurn = (alongY ? held.rotationY : held.rotationZ) == rigidSupport;
    // Value 1 is a displacement and value 2 a rotation. Each may differ from 0 only where the
    // support is rigid in that direction, because elsewhere nothing imposes the movement. A value
    // of 0 passes at any support.
    return firstBroken(number, {{canMove || row.value1 == 0, Message::DisplacementNeedsRigidSupport, Column::First},
                                {canTurn || row.value2 == 0, Message::RotationNeedsRigidSupport, Column::First}});
}

// Tells whether a force counts as bending when the model has an imperfection. Temperature counts
// too, since just the weight, the vertical force and the axial line load are excluded.
bool bends(const LoadRow& row) {
    const LoadType type = loadTypeOf(row, LoadGroup::Forces);
    return type != LoadType::Weight && type != LoadType::Vertical && type != LoadType::LineAxial;
}

}

LoadGroup groupOf(const Load& load) {
    // A comparison by enumeration order, so a new type of force has to stand before or at
    // `Temperature` in `LoadType`.
    return load.type <= LoadType::Temperature ? LoadGroup::Forces : LoadGroup::Deformations;
}

const ColumnMap<LoadRow>& loadColumns() {
    static const ColumnMap<LoadRow> columns{member<&LoadRow::code>(),      member<&LoadRow::first>(),
                                            member<&LoadRow::last>(),      member<&LoadRow::value1>(),
                                            member<&LoadRow::value2>(),    member<&LoadRow::factor>(),
                                            member<&LoadRow::creepShare>()};
    return columns;
}

LoadType loadTypeOf(const LoadRow& row, LoadGroup group) {
    return LoadType{row.code + typeOffset(group)};
}

LoadType loadTypeOf(const Row& row, LoadGroup group) {
    return loadTypeOf(loadColumns().read(row), group);
}

// Expects a single plane. `Both` would be treated like ZX here, which is why `rowTypeOf` tests for
// it beforehand.
std::optional<int> valueInPlane(LoadType type, PlaneCode plane) {
    switch (type) {
    case LoadType::Horizontal:
    case LoadType::Temperature:
    case LoadType::ImposedY:
    case LoadType::Inclination:
    case LoadType::Bow: return plane == PlaneCode::YX ? 1 : 2;
    // Moments and imposed deformations along Z number their values the other way round: in plane
    // YX a moment is value 2, a horizontal load value 1.
    case LoadType::Moment:
    case LoadType::ImposedZ: return plane == PlaneCode::YX ? 2 : 1;
    default: return std::nullopt;
    }
}

LoadType lineLoadIn(PlaneCode plane) {
    return plane == PlaneCode::YX ? LoadType::LineYX : LoadType::LineZX;
}

PlaneCode otherPlane(PlaneCode plane) {
    return plane == PlaneCode::YX ? PlaneCode::ZX : PlaneCode::YX;
}

TableLayout Inims5(const ColumnModel& model) {
    constexpr float factor = 1.75f;
    constexpr float share = 0.7f;
    TableLayout layout = layoutOf(LoadGroup::Forces,
                                  {{LoadType::Weight, 2, factor, 1},
                                   {LoadType::Vertical, 2, factor, share},
                                   {LoadType::Horizontal, 2, factor, share},
                                   {LoadType::Moment, 8, factor, share},
                                   {LoadType::LineYX, 13, factor, share},
                                   {LoadType::LineZX, 13, factor, share},
                                   {LoadType::LineAxial, 13, factor, share},
                                   {LoadType::Temperature, 2, 1, 0}},
                                  model);
    layout.readTypeTexts(Mask::LoadNames, Mask::LoadCodes, Mask::LoadHeads);

    RowType& weight = layout.type(static_cast<int>(LoadType::Weight));
    // A new weight row reaches to the last segment of the column.
    weight.column(Column::Last).initial = cellOf(model.segmentCount());
    weight.column(Column::Value1).initial = 25;
    weight.column(Column::Value2).hide();

    // The force is the load's second value, and stands where the other rows have their first.
    RowType& force = layout.type(static_cast<int>(LoadType::Vertical));
    // Value1 is emptied and its width is added to Factor, so that the columns after the force stay
    // aligned with those of the other rows.
    force.column(Column::Factor).width += std::exchange(force.column(Column::Value1), {}).width;
    return layout;
}

TableLayout Inims6(const ColumnModel& model) {
    TableLayout layout = layoutOf(LoadGroup::Deformations,
                                  {{LoadType::ImposedY, 3, 1, 0.7f},
                                   {LoadType::ImposedZ, 3, 1, 0.7f},
                                   {LoadType::Inclination, 3, 1, 1},
                                   {LoadType::Bow, 3, 1, 1}},
                                  model);
    layout.readTypeTexts(Mask::DeformationNames, Mask::DeformationCodes, Mask::DeformationHeads);
    for (const LoadType initial : {LoadType::Inclination, LoadType::Bow})
        layout.type(static_cast<int>(initial) - typeOffset(LoadGroup::Deformations)).offered = model.imperfection == 0;
    return layout;
}

Table Kvtld5(const LoadCase& loadCase) {
    // Both groups share `maxLoads`, so each deformation already present takes one row from this
    // table.
    return tableOf(loadCase, LoadGroup::Forces, maxLoads - countOf(loadCase, LoadGroup::Deformations));
}

Table Kvtld6(const LoadCase& loadCase) {
    // At least one place is kept back for a force: with no forces yet, the table offers `maxLoads`
    // - 1 rows.
    return tableOf(loadCase, LoadGroup::Deformations, maxLoads - std::max(countOf(loadCase, LoadGroup::Forces), 1));
}

void Lastzp(const Table& table, LoadGroup group, LoadCase& loadCase) {
    Loads loads;
    for (const LoadRow& row : loadColumns().read(table))
        loads.push_back(loadOf(row, group));
    // `merged` reads the other group from the case before the assignment replaces its list.
    loadCase.loads = merged(loads, group, loadCase);
}

bool Lastkp(const LoadCase& source, LoadGroup group, LoadCase& target) {
    Loads loads = merged(loadsOf(source, group), group, target);
    // The size is tested on the merged copy, so a refusal leaves the target as it was.
    if (std::ssize(loads) > maxLoads)
        return false;
    target.loads = std::move(loads);
    return true;
}

Verdict Kvtpk5(const Table& table, const ColumnModel& model) {
    const std::vector<LoadRow> rows = loadColumns().read(table);
    for (int number = 1; number <= std::ssize(rows); ++number) {
        if (const std::optional<Fault> fault = faultOfForce(rows[number - 1], number, model.segmentCount()))
            return *fault;
    }
    // An empty table also fails here, because `none_of` is true for no rows. The fault names no
    // place, as no single row is to blame.
    if (model.imperfection != 0 && std::ranges::none_of(rows, bends))
        return Fault{Message::ImperfectionNeedsBending};
    return {};
}

Verdict Kvtpk6(const Table& table, const ColumnModel& model, const LoadCase& loadCase) {
    const std::vector<LoadRow> rows = loadColumns().read(table);
    for (int number = 1; number <= std::ssize(rows); ++number) {
        const LoadRow& row = rows[number - 1];
        // Both checks share one signature, so the row's type picks the function: imposed
        // deformations act at a node, inclination and bow over a range of segments.
        const auto faultOfPlace =
            loadOf(row, LoadGroup::Deformations).actsAtNode() ? faultOfImposedDeformation : faultOfInitialDeformation;
        if (const std::optional<Fault> fault = faultOfFactors(row, number))
            return *fault;
        if (const std::optional<Fault> fault = faultOfPlace(row, number, model))
            return *fault;
    }
    // An empty table is a fault only if the case has no forces either. The first table's check
    // does not test for an empty case, so it is caught here.
    if (table.rows.empty() && countOf(loadCase, LoadGroup::Forces) == 0)
        return Fault{Message::NoLoads, Place{}};
    return {};
}

}
