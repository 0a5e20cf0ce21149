#include "column/input/supports/support_table.h"

namespace column::input {
namespace {

using Column = SupportColumn;

int restraints(const Table& table, int displacement, int rotation) {
    int count = 0;
    for (const Row& row : table.rows)
        count += (row[displacement] != 0) + (row[rotation] != 0);
    return count;
}

}

TableLayout Inims4(const ColumnModel& model) {
    const int inYX = model.bendsInYX() ? 10 : 0;
    const int inZX = model.bendsInZX() ? 10 : 0;
    const RowType type{{{10, inYX}, {11, inZX}, {11, inZX}, {11, inYX}}};
    return {.background = Mask::Supports, .origin = {8, 35}, .pageLength = 16, .types = {type}};
}

Table Kvtld4(const ColumnModel& model) {
    Table table{.maxRows = model.segmentCount() + 1};
    for (int node = 1; node <= table.maxRows; ++node) {
        const Supports& supports = model.supports(node);
        table.rows.push_back(
            {{supports.displacementY, supports.displacementZ, supports.rotationY, supports.rotationZ}});
    }
    return table;
}

void Zapis(const Table& table, ColumnModel& model) {
    for (int node = 1; node <= table.rowCount(); ++node) {
        const Row& row = table.row(node);
        model.supports(node) = {row[Column::DisplacementY], row[Column::DisplacementZ], row[Column::RotationY],
                                row[Column::RotationZ]};
    }
}

Verdict Kvtpk4(const Table& table, PlaneCode planes) {
    if (planes != PlaneCode::ZX && restraints(table, Column::DisplacementY, Column::RotationZ) < 2)
        return Fault{Message::UnsupportedInY, Place{1, Column::DisplacementY}};
    if (planes != PlaneCode::YX && restraints(table, Column::DisplacementZ, Column::RotationY) < 2)
        return Fault{Message::UnsupportedInZ, Place{1, Column::DisplacementZ}};
    return {};
}

float springValue(float stiffness) {
    if (stiffness == 0)
        return -0.001f;
    return std::abs(stiffness) == 1 ? -1.001f * stiffness : -stiffness;
}

}
