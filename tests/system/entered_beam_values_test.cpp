// Foundation beams whose values stand at the edges of what the input accepts are stored, read back, calculated and
// listed by the installed programs: every value must come back from the file as it went in, and the list must print
// it as it was entered, to the places that its field has, with its sign, and without asterisks.

#include "beam/model/defects.h"
#include "beam/model/materials.h"
#include "beam/model/model_file.h"
#include "project/installation/program_pairs.h"
#include "system/edge_beams.h"
#include "system/listed_values.h"

#include <gmock/gmock.h>

namespace {

using namespace beam;
using namespace listed;
using support::PrintedList;

/// All rows of a chapter's tables, in their order.
std::vector<std::string> rowsOf(const PrintedList& list, std::string_view heading) {
    // Joins the tables of the chapter into one run of rows, so that row k can be held against
    // entry k of the model even where the chapter is split over several tables.
    std::vector<std::string> rows;
    for (const support::PrintedTable& table : list.chapter(heading).tables) {
        for (const std::string& row : support::filled(table.rows))
            rows.push_back(row);
    }
    return rows;
}

// Columns count from 1 and both ends belong to the field, so 62 to 66 is five characters. The
// result is empty where no number is found, and it is left to the reader to judge that.
std::optional<double> at(std::string_view row, int first, int last) {
    return number(base::columns(row, first, last));
}

/// A section's row as the parts table lays it out: a stiffness, or the dimensions in cm.
void checkSection(const std::string& row, SectionShape shape, const Section& section, bool designs, Reader& reader,
                  const std::string& what) {
    reader.expect(at(row, 62, 66), section.beddedWidth, 1, what + " bedded width");
    if (shape == SectionShape::Stiffness) {
        // The list shows E in a unit a thousand times larger than the model's, so 30000000 is
        // compared as 30000.0.
        reader.expect(at(row, 24, 36), section.elasticity / 1000, 1, what + " E");
        reader.expect(at(row, 41, 50), section.inertia, 6, what + " I");
        return;
    }
    reader.expect(at(row, 23, 27), section.width, 1, what + " b");
    reader.expect(at(row, 36, 40), section.height, 1, what + " d");
    if (shape == SectionShape::Tee) {
        reader.expect(at(row, 29, 33), section.flangeWidth, 1, what + " bm");
        reader.expect(at(row, 42, 46), section.flangeThickness, 1, what + " du");
    }
    if (designs) {
        reader.expect(at(row, 49, 53), section.topCover, 1, what + " d1");
        reader.expect(at(row, 55, 59), section.bottomCover, 1, what + " d2");
    }
}

/// The rows that the parts table shows, in its order: constant parts by dimensions, then by stiffness, then the two
/// ends of each haunched part alike.
struct PartRow {
    // 0 marks the second row of a haunched part, its end, for which no length is compared.
    int number;
    // Both pointers lead into the model given to expectedPartRows, which must outlive the rows and
    // keep its parts and haunches in place.
    const Part* part;
    const Section* section;
};

std::vector<PartRow> expectedPartRows(const Model& model) {
    std::vector<PartRow> rows;
    // Goes through all parts four times, once for each group in the order of the list. With part 1
    // haunched by dimensions, part 2 constant by stiffness and part 3 constant by dimensions, the
    // rows are 3, 2, 1 and then 0 for the end of part 1.
    for (const bool haunched : {false, true}) {
        for (const bool stiffness : {false, true}) {
            // Restarts at 1 in each pass and counts skipped parts as well, since haunchOf looks a
            // part up by its position in the whole model.
            for (int number = 1; const Part& part : model.parts) {
                const Haunch* haunch = model.haunchOf(number);
                if (part.isHaunched() == haunched && (part.shape == SectionShape::Stiffness) == stiffness) {
                    rows.push_back({number, &part, haunched ? &haunch->start : &part.section});
                    if (haunched)
                        rows.push_back({0, &part, &haunch->end});
                }
                ++number;
            }
        }
    }
    return rows;
}

void checkParts(const PrintedList& list, const Model& model, Reader& reader) {
    const std::vector<std::string> rows = rowsOf(list, "Balkenabschnitte");
    const std::vector<PartRow> expected = expectedPartRows(model);
    eachRow(reader, rows, expected, "rows of the parts", "part row",
            [&](const std::string& row, const PartRow& partRow, const std::string& what) {
                const auto [number, part, section] = partRow;
                if (number > 0)
                    reader.expect(at(row, 4, 9), part->length, 3, what + " length");
                checkSection(row, part->shape, *section, model.designCode != DesignCode::None, reader, what);
            });
}

void checkModuli(const PrintedList& list, const Model& model, Reader& reader) {
    const std::vector<std::string> rows = rowsOf(list, "Bettungsmodul");
    // The counts are compared on their own, as the loop below stops at the shorter of the two and
    // would pass over missing rows in silence.
    reader.expect(static_cast<double>(rows.size()), static_cast<double>(model.profiles.size()), 0, "bedding points");
    for (std::size_t k = 0; k < std::min(rows.size(), model.profiles.size()); ++k) {
        const Profile& profile = model.profiles[k];
        const std::string what = "bedding point " + std::to_string(k + 1);
        reader.expect(at(rows[k], 6, 12), profile.x, 3, what + " x");
        // A modulus belongs to the stretch between two points, so the first point has none on its
        // left and the last none on its right. Of three points, the first is checked on the right,
        // the second on both sides, the third on the left.
        if (k > 0) {
            reader.expect(at(rows[k], 17, 25), profile.modulusLeft[0], 1, what + " left min ks");
            reader.expect(at(rows[k], 43, 51), profile.modulusLeft[1], 1, what + " left max ks");
        }
        if (k + 1 < model.profiles.size()) {
            reader.expect(at(rows[k], 29, 37), profile.modulusRight[0], 1, what + " right min ks");
            reader.expect(at(rows[k], 55, 63), profile.modulusRight[1], 1, what + " right max ks");
        }
    }
}

// Trailing blanks are cut from the model's name and from the printed one alike, as the list can't
// tell them from the padding of its column.
std::string layerName(const SoilLayer& layer) {
    return base::toUtf8(base::trimRight(visibleText(layer.name)));
}

void checkLayers(const PrintedList& list, const Model& model, Reader& reader) {
    // The depths stand in blocks of five profiles, each with a row for every layer.
    const std::vector<std::string> depths = rowsOf(list, "Bodenprofile");
    const std::size_t layers = model.layers.size();
    // Adding 4 before the division rounds up to full blocks: 7 profiles with 3 layers need (7 + 4)
    // / 5 = 2 blocks and so 6 rows.
    reader.expect(static_cast<double>(depths.size()), static_cast<double>((model.profiles.size() + 4) / 5 * layers), 0,
                  "rows of the profiles");
    // The test for layers in the condition also guards the remainder and the division by it in the
    // body.
    for (std::size_t k = 0; k < depths.size() && layers > 0; ++k) {
        const std::size_t layer = k % layers;
        // With 3 layers, k = 4 is layer index 1 in the second block, where first is 4 / 3 * 5 = 5,
        // so of 7 profiles it shows the 6th and 7th. The last block may hold fewer than five.
        for (std::size_t i = 0, first = k / layers * 5; i < 5 && first + i < model.profiles.size(); ++i) {
            const int column = 26 + 8 * static_cast<int>(i);
            reader.expect(at(depths[k], column, column + 6), model.profiles[first + i].layerDepth[layer], 3,
                          "depth of layer " + std::to_string(layer + 1) + " at profile " +
                              std::to_string(first + i + 1));
        }
    }
    const std::vector<std::string> values = rowsOf(list, "Bodenkennwerte");
    eachRow(reader, values, model.layers, "rows of the layers", "layer",
            [&](const std::string& row, const SoilLayer& layer, const std::string& what) {
                reader.expectText(base::toUtf8(base::trimRight(base::columns(row, 4, 23))), layerName(layer),
                                  what + " name");
                reader.expect(at(row, 27, 38), layer.modulus[0], 1, what + " min Es");
                reader.expect(at(row, 41, 52), layer.modulus[1], 1, what + " max Es");
                reader.expect(at(row, 54, 63), layer.unitWeight, 2, what + " unit weight");
            });
}

void checkSupports(const PrintedList& list, const Model& model, Reader& reader) {
    const std::vector<std::string> rows = rowsOf(list, "Auflager");
    eachRow(reader, rows, model.supports, "supports", "support",
            [&](const std::string& row, const Support& support, const std::string& what) {
                reader.expect(at(row, 22, 28), support.x, 3, what + " x");
                // A spring is compared where the type has one: pinned supports the rotational,
                // guided ones and hinges the vertical, Springs both. For other types x is all that
                // is compared.
                if (support.type == SupportType::Pinned || support.type == SupportType::Springs)
                    reader.expect(at(row, 31, 40), support.rotationalSpring, 2, what + " rotational spring");
                if (support.type == SupportType::Guided || support.type == SupportType::Springs ||
                    support.type == SupportType::Hinge)
                    reader.expect(at(row, 42, 51), support.verticalSpring, 2, what + " vertical spring");
            });
    if (model.columns.empty())
        return;
    const std::vector<std::string> columns = rowsOf(list, "Stiele");
    eachRow(reader, columns, model.columns, "columns", "column",
            [&](const std::string& row, const Column& column, const std::string& what) {
                reader.expect(at(row, 27, 33), column.length, 3, what + " length");
                reader.expect(at(row, 35, 44), column.elasticity / 1000, 1, what + " E");
                reader.expect(at(row, 46, 55), column.inertia, 7, what + " I");
                reader.expect(at(row, 58, 64), column.area, 3, what + " A");
            });
}

void checkLoads(const PrintedList& list, const Model& model, Reader& reader) {
    const std::vector<std::string> rows = rowsOf(list, "Belastung");
    eachRow(reader, rows, model.loads, "loads", "load",
            [&](const std::string& row, const Load& load, const std::string& what) {
                reader.expect(at(row, 4, 10), load.x, 3, what + " x");
                reader.expect(at(row, 33, 42), load.value, 2, what + " value");
                // A line load has a second end; for other kinds those columns aren't read.
                if (load.kind == LoadKind::Line) {
                    reader.expect(at(row, 12, 18), load.endX, 3, what + " end x");
                    reader.expect(at(row, 44, 53), load.endValue, 2, what + " end value");
                }
            });
}

void checkCombinations(const PrintedList& list, const Model& model, Reader& reader) {
    const std::vector<std::string> rows = rowsOf(list, "Lastfallkombinationen");
    eachRow(reader, rows, model.combinations, "combinations", "combination",
            [&](const std::string& row, const Combination& combination, const std::string& what) {
                // A row that ends before column 26 has an empty name; without the length test
                // substr would throw on a row shorter than 25 characters.
                const std::string_view listed = row.size() >= 26 ? std::string_view(row).substr(25) : "";
                reader.expectText(base::toUtf8(base::trimRight(listed)),
                                  base::toUtf8(base::trimRight(visibleText(combination.name))), what + " name");
            });
}

void checkResultPoints(const PrintedList& list, const Model& model, Reader& reader) {
    // Two columns of numbered places, the first half on the left.
    std::map<int, std::optional<double>> listed;
    // Points are collected by their printed number, so it doesn't matter that reading row by row
    // jumps between the halves. The left half has its number in columns 1 to 2 and x in 10 to 16,
    // the right half in 24 to 25 and 33 to 39. A half without a number, such as the last one of an
    // odd count, is passed over.
    for (const std::string& row : rowsOf(list, "Zusatzpunkte")) {
        for (const int first : {1, 24}) {
            if (const std::optional<double> number = at(row, first, first + 1))
                listed[static_cast<int>(*number)] = at(row, first + 9, first + 15);
        }
    }
    // Two points are the ends of the beam, which go without saying.
    const std::size_t shown = model.resultPoints.size() == 2 ? 0 : model.resultPoints.size();
    reader.expect(static_cast<double>(listed.size()), static_cast<double>(shown), 0, "result points");
    if (shown == 0)
        return;
    for (int number = 1; const ResultPoint& point : model.resultPoints) {
        const auto found = listed.find(number);
        reader.expect(found == listed.end() ? std::nullopt : found->second, point.x, 3,
                      "result point " + std::to_string(number));
        ++number;
    }
}

void checkDesignData(const PrintedList& list, const Model& model, Reader& reader) {
    if (model.designCode == DesignCode::None)
        return;
    const PrintedChapter& chapter = list.chapter("Bemessungsangaben");
    if (model.designCode == DesignCode::GlobalFactor) {
        reader.expect(number(base::columns(lineOf(chapter, "Sicherheitsfaktor"), 18, 40)), model.safetyFactor, 2,
                      "safety factor");
        // A class number past the end of the table stands for a grade of one's own, and then the
        // last word of the concrete line is compared with that grade.
        if (model.concreteClass > std::ssize(globalFactorConcreteGrades))
            reader.expect(number(words(lineOf(chapter, "Beton")).back()), model.concreteGrade, 1, "own grade");
    }
    if (model.designCode != DesignCode::PartialFactor)
        return;
    // Takes what follows the last colon. In a line without one rfind gives npos, npos + 1 is 0 and
    // the whole line is read; an empty line gives no value.
    const auto afterColon = [&](std::string_view label) {
        const std::string line = lineOf(chapter, label);
        return line.empty() ? std::nullopt : number(line.substr(line.rfind(':') + 1));
    };
    if (model.partialFactor.strut == PartialFactorOptions::Strut::Given)
        reader.expect(afterColon("Winkel der Druckstreben"), model.partialFactor.strutAngle, 2, "strut angle");
    reader.expect(afterColon("Winkel der Bügel"), model.partialFactor.stirrupAngle, 2, "stirrup angle");
}

void checkList(const PrintedList& list, const Model& model, Reader& reader) {
    checkDesignData(list, model, reader);
    checkParts(list, model, reader);
    // The bedding comes either from soil layers or from moduli, and the list is searched for the
    // chapters that belong to the one in use.
    if (model.usesSoilLayers())
        checkLayers(list, model, reader);
    else
        checkModuli(list, model, reader);
    if (model.usesSupports() && !model.supports.empty())
        checkSupports(list, model, reader);
    checkLoads(list, model, reader);
    checkCombinations(list, model, reader);
    checkResultPoints(list, model, reader);
}

class EnteredBeamValuesTest : public listed::EnteredPositionsTest {};

TEST_F(EnteredBeamValuesTest, BeamsAreStoredAndListedAsEntered) {
    Tally tally;
    // Runs before the calculation: draws the beam, tests it and its round trip through the file
    // format in memory, then adds it as a position. It returns the position's number with the
    // model, which the check later takes as what was entered.
    const auto enter = [&](unsigned seed, const std::string& name) -> std::optional<std::pair<int, Model>> {
        printed::Dice dice(seed);
        const std::optional<Model> model = edges::edgeBeam(dice);
        if (!model) {
            ADD_FAILURE() << "seed " << seed << " draws no beam that passes the checks";
            return std::nullopt;
        }
        EXPECT_EQ(findDefect(*model), std::nullopt) << "seed " << seed;
        const std::optional<LoadedModel> read = Datinp(Datout(*model));
        EXPECT_TRUE(read && read->model == *model) << "seed " << seed;
        return std::pair{addPosition(name, project::beamPair.code, Datout(*model)), *model};
    };
    const auto check = [](unsigned seed, int number, const Model& model, Reader& reader) {
        // The calculation leaves the input as it was entered.
        const std::optional<LoadedModel> stored = Datinp(readFile(positionFile(number, project::kind::data)));
        EXPECT_TRUE(stored && stored->model == model) << "seed " << seed;
        checkList(PrintedList(readFile(positionFile(number, project::kind::list))), model, reader);
    };
    calculateInBatches<Model>("B", tally, enter, check);
    std::printf("%d beams, %d listed values compared, %d faults, %d beams without a list\n", tally.positions,
                tally.values, tally.faults, tally.unlisted);
}

}
