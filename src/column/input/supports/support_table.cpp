/*
 * Turns the supports of the column's nodes into table rows and back, lays the table out and checks
 * that the nodes hold the column. Filling, storing and checking go through one column map, so a
 * column number stands for the same member in all three. A plane that is not calculated loses its
 * fields but not its cells: its values still travel to the table and back.
 */
#include "column/input/supports/support_table.h"

namespace column::input {
namespace {

using Column = SupportColumn;

/// The nodes that are held against the displacement or the rotation of one plane, each counted once for each.
int restraints(const std::vector<Supports>& nodes, float Supports::*displacement, float Supports::*rotation) {
    int count = 0;
    for (const Supports& node : nodes)
        count += (node.*displacement != 0) + (node.*rotation != 0);
    return count;
}

}

const ColumnMap<Supports>& supportColumns() {
    static const ColumnMap<Supports> columns{member<&Supports::displacementY>(), member<&Supports::displacementZ>(),
                                             member<&Supports::rotationY>(), member<&Supports::rotationZ>()};
    return columns;
}

TableLayout Inims4(const ColumnModel& model) {
    const int inYX = model.bendsInYX() ? 10 : 0;
    const int inZX = model.bendsInZX() ? 10 : 0;
    // With the origin in column 35 the first field fills 35 to 44; the second column is one wider
    // than its field, which begins at 46.
    const RowType type{{{10, inYX}, {11, inZX}, {11, inZX}, {11, inYX}}};
    return {.background = Mask::Supports, .origin = {8, 35}, .pageLength = 16, .types = {type}};
}

Table Kvtld4(const ColumnModel& model) {
    Table table{.maxRows = model.segmentCount() + 1};
    for (int node = 1; node <= table.maxRows; ++node)
        table.rows.push_back(supportColumns().write(model.supports(node)));
    return table;
}

void Zapis(const Table& table, ColumnModel& model) {
    for (int node = 1; node <= table.rowCount(); ++node)
        model.supports(node) = supportColumns().read(table.row(node));
}

Verdict Kvtpk4(const Table& table, PlaneCode planes) {
    const std::vector<Supports> nodes = supportColumns().read(table);
    // Any value but 0 counts, and a single node held in both displacement and rotation is enough:
    // 1 + 1 = 2.
    if (planes != PlaneCode::ZX && restraints(nodes, &Supports::displacementY, &Supports::rotationZ) < 2)
        return Fault{Message::UnsupportedInY, Place{1, Column::DisplacementY}};
    if (planes != PlaneCode::YX && restraints(nodes, &Supports::displacementZ, &Supports::rotationY) < 2)
        return Fault{Message::UnsupportedInZ, Place{1, Column::DisplacementZ}};
    return {};
}

// The sign is turned, so 250 gives -250; 0 gives -0.001 and 1 gives -1.001.
float springValue(float stiffness) {
    if (stiffness == 0)
        return -0.001f;
    return std::abs(stiffness) == 1 ? -1.001f * stiffness : -stiffness;
}

}
