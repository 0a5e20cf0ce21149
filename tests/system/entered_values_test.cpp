// Columns and beams whose values stand at the edges of what the input accepts are stored, read back, calculated and
// listed by the installed programs: every value must come back from the file as it went in, and the list must print
// it as it was entered, to the places that its field has, with its sign, and without asterisks.

#include "base/code_page.h"
#include "base/format.h"
#include "base/text.h"
#include "column/input/supports/foot_spring.h"
#include "column/model/data_set.h"
#include "column/model/defects.h"
#include "column/model/output_flags.h"
#include "system/edge_columns.h"
#include "system/listed_values.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace column;
using namespace listed;
using support::PrintedChapter;
using support::PrintedList;
using support::words;

// addColumn receives this word as the output flags, and checkCalculated expects it back from the
// stored file, so both must use the same constant.
constexpr std::uint32_t inputChapters = 0x3E00;

void checkGeneralData(const PrintedList& list, const ColumnModel& model, Reader& reader) {
    const PrintedChapter& materials = list.chapter("BAUSTOFFE");
    reader.expect(afterEquals(lineOf(materials, "ßR =")), model.concreteStrength, 2, "ßR");
    reader.expect(afterEquals(lineOf(materials, "Eb =")), model.concreteModulus, 0, "Eb");
    reader.expect(afterEquals(lineOf(materials, "ßS =")), model.steelStrength, 0, "ßS");
    const PrintedChapter& assumptions = list.chapter("BERECHNUNGSANNAHMEN");
    // The sign of steelStrainLimit is no part of the printed strain but holds the choice compared
    // next: -5 is expected as 5.00 with ": mit", 5 as 5.00 with ": ohne".
    reader.expect(afterEquals(lineOf(assumptions, "Stahldehnung")), std::abs(model.steelStrainLimit), 2,
                  "max. Stahldehnung");
    // The text is cut at 47 before it becomes UTF-8, where ß takes two bytes and would shift the
    // position. A trimmed line shorter than that makes substr throw.
    reader.expectText(base::toUtf8(base::trim(lineOf(assumptions, "Fließen")).substr(47)),
                      model.steelStrainLimit < 0 ? ": mit" : ": ohne", "Fließen");
    reader.expect(afterEquals(lineOf(assumptions, "Kriechzahl")), model.creepCoefficient, 2, "Kriechzahl");
    const std::string imperfection = lineOf(assumptions, "Ausmitte");
    // A zero e0 may be missing from the list. If the model has one, the comparison is made even
    // without a line; if a line is printed for zero, it must show zero.
    if (model.imperfection > 0 || !imperfection.empty())
        reader.expect(afterEquals(imperfection), model.imperfection, 3, "e0");
}

/// The values of a section in the order of its lines, with their places; those that the list derives are left out.
std::vector<std::pair<float, int>> sectionValues(const Section& section) {
    const ReinforcementLimits limits = section.isDesigned() ? section.limits() : ReinforcementLimits{};
    const std::pair<float, int> least{limits.least, 2}, most{limits.most, 2};
    // The order must match the lines with '=' in the list, because checkSections pairs them by
    // index. The distance of the bars from the edge follows from their span: width 0.40 and
    // barSpanY 0.30 give 0.050.
    if (const RectangleShape* r = section.as<RectangleShape>())
        return {{r->width, 3},
                {r->depth, 3},
                {(r->width - r->barSpanY) / 2, 3},
                {(r->depth - r->barSpanZ) / 2, 3},
                {static_cast<float>(r->barsAlongY), 0},
                {static_cast<float>(r->barsAlongZ), 0},
                least,
                most};
    if (const CircleShape* c = section.as<CircleShape>()) {
        // A ring has one line more than a full circle: its inner diameter comes second and moves
        // the later values down by one. The list shows diameters, so outerRadius 0.25 is expected
        // as 0.500.
        if (c->innerRadius > 0)
            return {{2 * c->outerRadius, 3}, {2 * c->innerRadius, 3}, {c->outerRadius - c->barRadius, 3}, least, most};
        return {{2 * c->outerRadius, 3}, {c->outerRadius - c->barRadius, 3}, least, most};
    }
    if (const GivenValuesShape* g = section.as<GivenValuesShape>())
        return {{g->area, 3}, {g->inertiaY, 4}, {g->inertiaZ, 4}, {g->extentY, 3}, {g->extentZ, 3}};
    // A polygon has only its limits on lines with '='; checkPolygon compares its table.
    return {least, most};
}

// What the list prints for one section, split by the kind of line. An entry of values stays empty
// where '=' is followed by no readable number, so the later ones keep their index.
struct ListedSection {
    std::vector<std::optional<double>> values; ///< of the lines with '='
    std::vector<std::string> rows;             ///< of a polygon's table
};

// Goes through the chapter once and gives each line to the section headed last. Lines before the
// first heading are dropped, and a repeated heading goes on filling the same entry.
std::map<int, ListedSection> listedSections(const PrintedList& list) {
    std::map<int, ListedSection> sections;
    // Stays valid while further sections are inserted, since std::map does not move its elements.
    ListedSection* current = nullptr;
    bool inPolygonTable = false;
    for (const std::string& line : list.chapter("QUERSCHNITTE").lines) {
        if (line.starts_with("Querschnitt")) {
            // An unreadable number becomes 0, which matches no section, because checkSections
            // counts from 1.
            current = &sections[static_cast<int>(number(words(line).at(1)).value_or(0))];
            inPolygonTable = false;
        } else if (line.find("[cm") != std::string::npos) {
            // The table's heading switches the row mode on and is skipped itself, or it would
            // count as the first row.
            inPolygonTable = true;
            continue;
        }
        if (!current)
            continue;
        if (line.find('=') != std::string::npos) {
            // Values printed below the table must not be taken for its rows.
            inPolygonTable = false;
            current->values.push_back(afterEquals(line));
        } else if (inPolygonTable) {
            current->rows.push_back(line);
        }
    }
    return sections;
}

// Corners and bars share the rows side by side, so the longer of the two sets their number: 4
// listed corners and 6 bars need 6 rows, the last two with bars alone.
void checkPolygon(const std::vector<std::string>& rows, const PolygonRecord& polygon, Reader& reader) {
    // The last stored corner has no row: a cornerCount of 5 expects 4 corners in the list. The
    // count must be at least 1 for the subtraction to give a valid length.
    const std::span<const Corner> corners = polygon.corners().first(polygon.cornerCount - 1);
    const std::span<const Bar> bars = polygon.bars();
    reader.expect(static_cast<double>(rows.size()), static_cast<double>(std::max(corners.size(), bars.size())), 0,
                  "rows of the polygon");
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::string& row = rows[k];
        if (k < corners.size()) {
            reader.expect(number(base::columns(row, 14, 21)), corners[k].y, 3, "corner y");
            reader.expect(number(base::columns(row, 22, 29)), corners[k].z, 3, "corner z");
        }
        if (k < bars.size()) {
            // Fixed columns are needed here, because a row beyond the last corner has an empty
            // left half, which would shift the positions of words.
            reader.expect(number(base::columns(row, 33, 40)), bars[k].y, 3, "bar y");
            reader.expect(number(base::columns(row, 41, 48)), bars[k].z, 3, "bar z");
            reader.expect(number(base::columns(row, 49, 60)), bars[k].area, 3, "bar area");
        }
    }
}

void checkSections(const PrintedList& list, const support::columns::ColumnPosition& position, Reader& reader) {
    const std::map<int, ListedSection> listed = listedSections(list);
    for (int sectionNo = 1; const Section& section : position.model.sections) {
        const std::string what = "section " + std::to_string(sectionNo);
        // The number is raised during the lookup, so from here on the section being checked is
        // sectionNo - 1.
        const auto found = listed.find(sectionNo++);
        if (found == listed.end()) {
            reader.expect(std::nullopt, sectionNo - 1, 0, what);
            continue;
        }
        const std::vector<std::pair<float, int>> expected = sectionValues(section);
        for (std::size_t k = 0; k < expected.size(); ++k) {
            // A value that the list lacks still goes to the comparison, as an empty one, so a list
            // that breaks off early is noticed.
            const std::optional<double> printed =
                k < found->second.values.size() ? found->second.values[k] : std::nullopt;
            reader.expect(printed, expected[k].first, expected[k].second, what + " value " + std::to_string(k + 1));
        }
        if (const PolygonShape* polygon = section.as<PolygonShape>())
            checkPolygon(found->second.rows, *Rdpoly(position.polygons, polygon->polygonNo), reader);
    }
}

void checkSegments(const PrintedList& list, const ColumnModel& model, Reader& reader) {
    const std::vector<std::string> rows = support::filled(list.chapter("ABSCHNITTE").tables.at(0).rows);
    reader.expect(static_cast<double>(rows.size()), model.segmentCount(), 0, "segments");
    for (std::size_t k = 0; k < std::min(rows.size(), model.segments.size()); ++k) {
        const Segment& segment = model.segments[k];
        const std::vector<std::string> row = words(rows[k]);
        const std::string what = "segment " + std::to_string(k + 1);
        reader.expect(number(row.at(1)), segment.length, 3, what + " length");
        reader.expect(number(row.at(2)), segment.sectionNo, 0, what + " section");
        reader.expect(number(row.at(3)), segment.elements, 0, what + " elements");
        // Equal zone bounds mean no staggering: 1.5 to 1.5 expects "nein", 1.5 to 2 expects "ja".
        reader.expectText(row.at(4), segment.zoneFrom != segment.zoneTo ? "ja" : "nein", what + " staggered");
        // Counted from the end of the row, the offsets are found however many words stand between
        // the staggering and them.
        reader.expect(number(row.at(row.size() - 2)), segment.offsetY, 3, what + " offset y");
        reader.expect(number(row.back()), segment.offsetZ, 3, what + " offset z");
    }
}

// One column of the support table: the member of Supports that it prints, its bending plane and
// its place in the row. isRotation decides how enteredSupport names a stiffness.
struct SupportColumn {
    float Supports::*value;
    bool isRotation;
    bool inPlaneYX;
    int start;
    int width;
};

// displacementY shares the YX plane with rotationZ, displacementZ the other plane with rotationY.
// Start 16 and width 8 cover columns 16 to 23, both included.
constexpr SupportColumn supportColumns[] = {{&Supports::displacementY, false, true, 16, 8},
                                            {&Supports::displacementZ, false, false, 28, 9},
                                            {&Supports::rotationY, true, false, 45, 9},
                                            {&Supports::rotationZ, true, true, 57, 9}};

/// What the engineer entered for a support, as the list names its kind, and the stiffness where it has one.
std::pair<std::string, std::optional<float>> enteredSupport(float stored, bool isRotation) {
    // Rigid and free are exact values and must be sorted out before the sign is looked at. The
    // rest are stiffnesses: a displacement of 5000 is a "Kopplung" of 5000, one of -5000 a "Feder"
    // of 5000, and a rotation of -800 a "Drehfeder" of 800.
    if (stored == rigidSupport)
        return {"starr", std::nullopt};
    if (stored == 0)
        return {"frei", std::nullopt};
    if (isRotation)
        return {"Drehfeder", -stored};
    return stored > 0 ? std::pair{std::string("Kopplung"), std::optional(stored)}
                      : std::pair{std::string("Feder"), std::optional(-stored)};
}

void checkNode(const std::vector<std::string>& rows, const ColumnModel& model, int nodeNo, Reader& reader) {
    const std::string what = "node " + std::to_string(nodeNo);
    for (const SupportColumn& column : supportColumns) {
        // A plane in which the column does not bend is not compared, whatever the model holds for
        // it.
        if (column.inPlaneYX ? !model.bendsInYX() : !model.bendsInZX())
            continue;
        const auto [kind, stiffness] = enteredSupport(model.supports(nodeNo).*column.value, column.isRotation);
        // A node's first row names the kinds, its second holds the stiffnesses. If a row is
        // missing, empty text is compared instead of reading past the end.
        const std::string_view kindRow = rows.empty() ? std::string_view() : std::string_view(rows[0]);
        reader.expectText(base::trim(base::columns(kindRow, column.start, column.start + column.width - 1)), kind,
                          what + " kind");
        // Below 1e9 the whole number counts: 1234.6 is expected as 1235. Above that the ratio of
        // printed to entered must be 1.00, since 1.2346e9 printed as 1.235e9 could not match digit
        // by digit.
        if (stiffness) {
            const std::string valueRow = rows.size() > 1 ? rows[1] : "";
            const std::optional<double> printed = number(base::columns(valueRow, column.start, column.start + 8));
            // Only a spring that a footing gives passes nine digits; the list gives it to four figures.
            if (std::abs(*stiffness) < 1e9f)
                reader.expect(printed, std::round(*stiffness), 0, what + " stiffness");
            else
                reader.expect(printed ? std::optional(*printed / *stiffness) : std::nullopt, 1, 2, what + " stiffness");
        }
    }
}

void checkSupports(const PrintedList& list, const ColumnModel& model, Reader& reader) {
    const PrintedChapter& chapter = list.chapter("LAGERUNG");
    std::vector<std::vector<std::string>> nodes;
    for (const std::string& row : support::filled(chapter.tables.at(0).rows)) {
        // Text in columns 1 to 15 opens a node, and the rows below belong to it. Rows with "Fund."
        // or "s.unten" are kept out, as they could take the place of the stiffness row that
        // checkNode expects second.
        if (!base::isBlank(base::columns(row, 1, 15)))
            nodes.push_back({row});
        else if (row.find("Fund.") == std::string::npos && row.find("s.unten") == std::string::npos && !nodes.empty())
            nodes.back().push_back(row);
    }
    // Nodes bound the segments, so 3 segments need 4 nodes.
    reader.expect(static_cast<double>(nodes.size()), model.segmentCount() + 1, 0, "nodes");
    for (int nodeNo = 1; nodeNo <= std::min<int>(std::ssize(nodes), model.segmentCount() + 1); ++nodeNo)
        checkNode(nodes[nodeNo - 1], model, nodeNo, reader);

    const FootSpring& footing = model.footSpring;
    const std::string modulus = lineOf(chapter, "Steifemodul");
    if (modulus.empty())
        return;
    const auto sides =
        std::ranges::find_if(chapter.lines, [](const std::string& line) { return line.starts_with("Fundament"); });
    // The sides stand on the line below the one that starts with "Fundament". Both steps are
    // checked against the end before anything is read.
    const std::string sideRow = sides != chapter.lines.end() && sides + 1 != chapter.lines.end() ? *(sides + 1) : "";
    reader.expect(number(base::columns(sideRow, 27, 32)), footing.sideY, 3, "footing b");
    reader.expect(number(base::columns(sideRow, 44, 49)), footing.sideZ, 3, "footing d");
    reader.expect(afterEquals(modulus), footing.beddingModulus, 0, "footing modulus");
}

/// A printed line of a load: the first of each load holds its place and factors.
struct LoadLine {
    // Points into the load case given to expectedLines, which must outlive this line.
    const Load* load;
    bool first;
    float value;
};

// Decides two things: these entries come after the other loads in the list, and their values have
// 4 places instead of 2.
bool isDeformation(const Load& load) {
    return load.actsAtNode() || load.isPreDeformation();
}

/// Which values of a load the list shows: those that are not zero, and both of a line load or of a pre-deformation's
/// second value.
std::vector<LoadLine> expectedLines(const LoadCase& loadCase) {
    std::vector<LoadLine> lines;
    // Two passes give the order of the list: loads first, then deformations, each group as
    // entered.
    for (const bool deformations : {false, true}) {
        for (const Load& load : loadCase.loads) {
            if (load.type == LoadType::None || isDeformation(load) != deformations)
                continue;
            const bool lineLoad =
                load.type == LoadType::LineYX || load.type == LoadType::LineZX || load.type == LoadType::LineAxial;
            const bool first = lineLoad || load.value1 != 0;
            const bool second = lineLoad || load.isPreDeformation() || load.value2 != 0;
            if (first)
                lines.push_back({&load, true, load.value1});
            // The second value opens the load when the first is not shown: a single load with 0
            // and 5 gives one line, which then carries the place and factors.
            if (second)
                lines.push_back({&load, !first, load.value2});
        }
    }
    return lines;
}

void checkLoadLine(const std::string& row, const LoadLine& line, const ColumnModel& model, Reader& reader,
                   const std::string& what) {
    const Load& load = *line.load;
    reader.expect(afterEquals(row), line.value, isDeformation(load) ? 4 : 2, what + " value");
    if (!line.first)
        return;
    // Three words are a range that ends with the last segment; otherwise only the first segment is
    // compared.
    const std::vector<std::string> range = words(base::columns(row, 17, 26));
    reader.expect(range.empty() ? std::nullopt : number(range.front()), load.firstSegment, 0, what + " from");
    if (range.size() == 3)
        reader.expect(number(range.back()), load.lastSegment, 0, what + " to");
    reader.expect(number(base::columns(row, 54, 57)), load.loadFactor, 2, what + " load factor");
    if (model.creepCoefficient != 0)
        reader.expect(number(base::columns(row, 58, 65)), load.permanentFactor, 2, what + " creep share");
}

void checkLoads(const PrintedList& list, const ColumnModel& model, Reader& reader) {
    for (int caseNo = 1; caseNo <= model.loadCaseCount(); ++caseNo) {
        const LoadCase& loadCase = model.loadCases[caseNo - 1];
        const PrintedChapter& chapter = list.chapter("BELASTUNG, LASTFALL " + std::to_string(caseNo));
        const std::string what = "load case " + std::to_string(caseNo);
        // The label with its colon has 12 characters and a blank follows, so the name begins at
        // 13.
        if (!loadCase.name.isBlank())
            reader.expectText(base::toUtf8(base::trim(lineOf(chapter, "Bezeichnung:").substr(13))),
                              base::toUtf8(base::trim(loadCase.name.view())), what + " name");
        std::vector<std::string> rows;
        // Rows without '=' hold no load value and would upset the pairing by index with
        // expectedLines.
        for (const std::string& row : support::filled(chapter.tables.at(0).rows)) {
            if (row.find('=') != std::string::npos)
                rows.push_back(row);
        }
        const std::vector<LoadLine> lines = expectedLines(loadCase);
        reader.expect(static_cast<double>(rows.size()), static_cast<double>(lines.size()), 0, what + " lines");
        for (std::size_t k = 0; k < std::min(rows.size(), lines.size()); ++k)
            checkLoadLine(rows[k], lines[k], model, reader, what + " line " + std::to_string(k + 1));
    }
}

// Follows a position through three stages: encoded and decoded in memory, stored again by the
// calculation, and printed in the list.
class EnteredValuesTest : public listed::EnteredPositionsTest {
protected:
    /// The file keeps every value as it was entered.
    static void checkStored(const support::columns::ColumnPosition& position, unsigned seed) {
        const ColumnModel& model = position.model;
        EXPECT_EQ(findDefect(model), std::nullopt) << "seed " << seed;
        EXPECT_EQ(Kvtrd(Kvtwr(model)), model) << "seed " << seed;
        // Only polygons that a section uses are encoded, so only these are compared after reading.
        const PolygonMask used = usedPolygons(model);
        const std::optional<Polygons> read = decodePolygonCompanion(encodePolygonCompanion(position.polygons, used));
        ASSERT_TRUE(read) << "seed " << seed;
        for (int polygonNo = 1; polygonNo <= maxPolygons; ++polygonNo) {
            if (used.test(polygonNo)) {
                EXPECT_EQ(Rdpoly(*read, polygonNo), Rdpoly(position.polygons, polygonNo)) << "seed " << seed;
            }
        }
    }

    /// The calculation stores the position again with its areas and result points: every entered value stays.
    static void checkCalculated(int number, ColumnModel entered, unsigned seed) {
        const std::optional<ColumnModel> stored = Kvtrd(readFile(positionFile(number, project::kind::data)));
        ASSERT_TRUE(stored) << "seed " << seed;
        // The calculation writes the point count and the areas, so these are taken from the stored
        // model and the comparison covers all the rest. entered is a copy; the caller's position
        // stays as it was.
        entered.outputFlags = inputChapters;
        entered.resultPointCount = stored->resultPointCount;
        for (std::size_t k = 0; k < entered.sections.size() && k < stored->sections.size(); ++k)
            entered.sections[k].sectionArea = stored->sections[k].sectionArea;
        EXPECT_EQ(*stored, entered) << "seed " << seed;
    }

    static void checkList(const PrintedList& list, const support::columns::ColumnPosition& position, Reader& reader) {
        const ColumnModel& model = position.model;
        checkGeneralData(list, model, reader);
        checkSections(list, position, reader);
        checkSegments(list, model, reader);
        checkSupports(list, model, reader);
        checkLoads(list, model, reader);
    }
};

TEST_F(EnteredValuesTest, ColumnsAreStoredAndListedAsEntered) {
    using support::columns::ColumnPosition;
    Tally tally;
    const auto enter = [&](unsigned seed, const std::string& name) -> std::optional<std::pair<int, ColumnPosition>> {
        // Each column gets new dice from its own seed, so the seed in a failure message leads back
        // to it.
        printed::Dice dice(seed);
        ColumnPosition position = edges::edgeColumn(dice);
        checkStored(position, seed);
        const int number = addColumn(name, position, inputChapters);
        return std::pair{number, std::move(position)};
    };
    // Needs the data file and the list that the calculation leaves, so it can only follow it.
    const auto check = [&](unsigned seed, int number, const ColumnPosition& position, Reader& reader) {
        checkCalculated(number, position.model, seed);
        checkList(PrintedList(readFile(positionFile(number, project::kind::list))), position, reader);
    };
    calculateInBatches<ColumnPosition>("E", tally, enter, check);
    std::printf("%d columns, %d listed values compared, %d faults, %d columns without a list\n", tally.positions,
                tally.values, tally.faults, tally.unlisted);
}

}
