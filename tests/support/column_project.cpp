/*
 * Writes column positions into a test project file by file: the input data, the polygon companion,
 * the load bindings and the plan entry that says which files a position has. Adding a column
 * creates the position and then takes the same path as changing one, so both end with input and no
 * results.
 */
#include "support/column_project.h"

#include "base/format.h"
#include "column/model/data_set.h"
#include "family/load_transfer/bind_file.h"
#include "platform/drives.h"
#include "project/installation/program_pairs.h"
#include "project/position/current_position.h"

namespace support {

namespace kind = project::kind;

int ColumnProjectTest::addColumn(std::string_view name, columns::ColumnPosition position, std::uint32_t outputFlags) {
    const int number = addPosition(name, project::columnPair.code, "");
    changeColumn(number, std::move(position), outputFlags);
    return number;
}

void ColumnProjectTest::changeColumn(int number, columns::ColumnPosition position, std::uint32_t outputFlags) {
    position.model.outputFlags = outputFlags;
    writeFile(positionFile(number, kind::data), column::Kvtwr(position.model));
    const column::PolygonMask used = column::usedPolygons(position.model);
    if (used.any())
        writeFile(positionFile(number, kind::companion), column::encodePolygonCompanion(position.polygons, used));
    for (const int result : {kind::list, kind::reactionText, kind::reactions})
        platform::removeFiles(positionFile(number, result));
    // I4.4 pads the number to four digits, so position 7 gives the pattern dat0007.1* behind the
    // project directory.
    platform::removeFiles(base::format("(A,'dat',I4.4,A)", projectDirectory, number, ".1*"));

    // Read, changed and put back, so that whatever else the entry holds survives. The companion
    // flag follows the same test as the write above.
    project::PlanEntry entry = planEntry(number);
    entry.setFile(kind::companion, used.any());
    entry.setFile(kind::list, false);
    setPlanEntry(number, entry);
}

void ColumnProjectTest::bindVerticalLoad(int number, int loadNo, std::string_view source, double factor) {
    const std::string file = positionFile(number, kind::bindings);
    // The whole list is read and written again, so repeated calls add up. With two bindings
    // present, the new one gets number 3.
    std::vector<family::LoadBinding> bindings = family::LoadBindSerializeData(file).content;
    bindings.push_back({.field = {1, loadNo, 1},
                        .number = static_cast<int>(bindings.size()) + 1,
                        .fieldKind = family::FieldKind::Force,
                        .source = std::string(source),
                        .reaction = {.kind = family::ReactionKind::AxialForce},
                        .factor = factor});
    EXPECT_EQ(family::LoadBindSerializeData(file, bindings), family::TransferStatus::Ok);
}

void ColumnProjectTest::makeCurrent(int number) {
    session->position = project::positionOf({number, planEntry(number)}, project::columnPair.title);
}

PrintedList ColumnProjectTest::listOf(int number) {
    return PrintedList(readFile(positionFile(number, kind::list)));
}

}
