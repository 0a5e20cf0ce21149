#pragma once

// The two load tables. Each shows one load case at a time.

#include "column/input/table/layout.h"
#include "column/input/table/typed_row.h"
#include "column/input/table/verdict.h"
#include "column/model/model.h"

namespace column::input {

enum class LoadGroup {
    Forces,       ///< the first table: `LoadType::Weight` to `LoadType::Temperature`
    Deformations, ///< the second table: imposed and initial deformations
};

struct LoadColumn {
    enum : int { First = 2, Last, Value1, Value2, Factor, CreepShare };
};

/// A row of either table as the chapter reads it.
struct LoadRow {
    int code = 0;  ///< the number of the row's type within its table
    int first = 0; ///< segment, or node
    int last = 0;
    float value1 = 0;
    float value2 = 0;
    float factor = 0;
    float creepShare = 0;
};

/// The column that holds each member, in the order of `LoadColumn`.
[[nodiscard]] const ColumnMap<LoadRow>& loadColumns();

[[nodiscard]] LoadGroup groupOf(const Load& load);
[[nodiscard]] LoadType loadTypeOf(const LoadRow& row, LoadGroup group);
[[nodiscard]] LoadType loadTypeOf(const Row& row, LoadGroup group);

/// The value, 1 or 2, that a load of this type has in a single plane; none when its values do not part by planes.
[[nodiscard]] std::optional<int> valueInPlane(LoadType type, PlaneCode plane);

/// The line load of a single plane.
[[nodiscard]] LoadType lineLoadIn(PlaneCode plane);
[[nodiscard]] PlaneCode otherPlane(PlaneCode plane);

/// The layouts of the first and the second table, without what the model's general data rule out.
[[nodiscard]] TableLayout Inims5(const ColumnModel& model);
[[nodiscard]] TableLayout Inims6(const ColumnModel& model);

/// Fill the first and the second table. The loads of the other table take away from their room.
[[nodiscard]] Table Kvtld5(const LoadCase& loadCase);
[[nodiscard]] Table Kvtld6(const LoadCase& loadCase);

/// Replaces the case's loads of one group by the rows of its table. The forces always stand first, so that the place
/// of a load is its row, by which it is bound.
void Lastzp(const Table& table, LoadGroup group, LoadCase& loadCase);

/// Replaces the target's loads of one group by the source's. False, with nothing changed, when they find no room.
[[nodiscard]] bool Lastkp(const LoadCase& source, LoadGroup group, LoadCase& target);

/// Check the first and the second table.
[[nodiscard]] Verdict Kvtpk5(const Table& table, const ColumnModel& model);
[[nodiscard]] Verdict Kvtpk6(const Table& table, const ColumnModel& model, const LoadCase& loadCase);

}
