/*
 * Draws columns into metafiles, reads the files back and checks what stands on the page: texts,
 * curve values, arrow directions and labels that cover one another. Most tests pass a built or
 * random column to the fixture, which calculates it, has its pictures written and keeps the table
 * that names them; the records of a file then give lines, arcs and labels to measure. Random
 * columns come from fixed seeds, so a reported seed and column can be drawn again. A few tests at
 * the end call the functions for loads, support marks, axes and units directly.
 */
#include "column/drawing/pictures.h"

#include "base/text.h"
#include "column/analysis/calculation.h"
#include "column/drawing/diagram_units.h"
#include "column/drawing/drafting.h"
#include "column/drawing/segment_loads.h"
#include "column/drawing/system_picture.h"
#include "column/model/output_flags.h"
#include "mask/plot/world/taken_places.h"
#include "platform/drives.h"
#include "support/column_models.h"
#include "support/drawn.h"
#include "support/project.h"

namespace column::drawing {
namespace {

using namespace support::columns;
using mask::Drawn;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// Keeps the results and the picture table of the column drawn last. Each draw replaces both and
// writes to the same position number, so a test must read what it needs from one column before it
// draws the next.
class ColumnPictures : public support::ProjectTest {
protected:
    /// Calculates the column, and draws everything as position 12.
    void draw(ColumnPosition position) {
        using enum OutputFlag;
        // The flags are added to those the model already has, in the fixture's own copy of the
        // position; the caller's model keeps its flags.
        for (const OutputFlag flag : {SectionPicture, SystemPicture, LoadPictures, ResultDiagrams})
            position.model.outputFlags |= static_cast<std::uint32_t>(flag);
        results = calculateColumn(position.model, position.polygons);
        // The results go into the model before the pictures are made, because Stmet is given that
        // model as well as the cases.
        enterResults(position.model, results);
        table = Stmet(projectDirectory, 12, position.model, position.polygons, results.cases);
    }

    /// The column that the random sequence of `seed` gives as its `column`th, counting from 0.
    void drawRandom(unsigned seed, int column) {
        // The columns before the wanted one have to be generated too, since each takes its numbers
        // from the same sequence: {22, 37} discards 37 columns and draws the next. This is the
        // column that a loop over seed 22 reports as column 37.
        std::mt19937 random(seed);
        for (int skipped = 0; skipped < column; ++skipped)
            randomColumn(random);
        draw(randomColumn(random));
    }

    // Names one column of a random sequence. A change to how randomColumn uses its generator makes
    // these pairs stand for other columns, which may no longer show the crowding they were picked
    // for.
    struct RandomColumn {
        unsigned seed;
        int column;
    };

    // Needs only the file name of the picture. A damaged file is reported without ending the test,
    // and the records that could be read are still returned.
    static Drawn read(const Picture& picture) {
        const mask::meta::Metafile file = mask::meta::parse(readFile(base::concat(projectDirectory, picture.fileName)));
        EXPECT_FALSE(file.damaged) << picture.fileName;
        return Drawn(file.records);
    }

    /// Those that hold a drawing, but for the sections and views.
    std::vector<Picture> pictureFiles() const {
        std::vector<Picture> all{table.system};
        for (const CasePictures& pictures : table.cases)
            all.insert(all.end(),
                       {pictures.loadsY, pictures.loadsZ, pictures.loadsX, pictures.diagramsYX, pictures.diagramsZX});
        // Drops the notices and the pictures that were not made, so what is left can be read and
        // has a drawing in it.
        std::erase_if(all, [](const Picture& picture) { return picture.content != PictureContent::Drawn; });
        return all;
    }

    /// Of every picture drawn.
    void expectClear(const std::string& column) {
        // The section picture is added after the filter, so it is read whatever its content; that
        // holds because draw always asks for it.
        std::vector<Picture> pictures = pictureFiles();
        pictures.push_back(table.geometry);
        for (const Picture& picture : pictures) {
            // Every overlapping pair is reported, not just the first, so one run shows all clashes
            // of a column.
            for (const auto& [first, second] : read(picture).overlappingLabels())
                ADD_FAILURE() << column << ", " << picture.fileName << ": " << testing::PrintToString(first) << " and "
                              << testing::PrintToString(second);
        }
    }

    ColumnResults results;
    PictureTable table;
};

/// Each seed runs on its own, so that many columns stay quick.
class ColumnPicturesOfSeed : public ColumnPictures, public testing::WithParamInterface<unsigned> {};

// A post of 4 m without loads; each test adds the loads, planes or supports it is about.
ColumnBuilder post() {
    return ColumnBuilder().segment(4, rectangle(0.4f, 0.5f), 4);
}

/// Whether the two lines cross at a point inside both.
bool crossProperly(mask::PlotSegment a, mask::PlotSegment b) {
    // Positive on one side of the line from `from` to `to`, negative on the other and zero on it.
    // Two lines cross properly if each has the ends of the other on opposite sides, so both
    // products are negative; a mere touch gives zero and does not count. For (0,0)-(2,0) and
    // (1,-1)-(1,1) the sides are -2 and 2, then 2 and -2, so both products are -4.
    const auto side = [](PlotPoint from, PlotPoint to, PlotPoint point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    return side(a.from, a.to, b.from) * side(a.from, a.to, b.to) < 0 &&
           side(b.from, b.to, a.from) * side(b.from, b.to, a.to) < 0;
}

TEST_F(ColumnPictures, AreNumberedInTheirOrderAndNoticesTakeANumberToo) {
    draw(post().vertical(300).horizontal(10, 0).loadCase("Wind").horizontal(0, 5).build());

    // Cuts the eight characters "dat0012." off each name and marks a notice with a minus, so one
    // string shows both the numbers and the kinds of a case.
    const auto kinds = [](const CasePictures& pictures) {
        std::string text;
        for (const Picture& picture :
             {pictures.loadsY, pictures.loadsZ, pictures.loadsX, pictures.diagramsYX, pictures.diagramsZX})
            text += picture.fileName.substr(8) + (picture.content == PictureContent::Notice ? "- " : "+ ");
        return text;
    };
    // The numbers run through geometry and system, then the loads of all cases, then the diagrams
    // of all cases. With two cases that is 2 + 2 · 3 + 2 · 2 = 12, and the second case has its
    // loads from 106 but its diagrams from 111.
    EXPECT_EQ(table.geometry.fileName, "dat0012.101");
    EXPECT_EQ(table.system.fileName, "dat0012.102");
    EXPECT_EQ(kinds(table.cases[0]), "103+ 104- 105+ 109+ 110- ");
    EXPECT_EQ(kinds(table.cases[1]), "106- 107+ 108- 111- 112+ ");
    EXPECT_EQ(table.count, 12);
    EXPECT_THAT(read(table.cases[1].loadsY).texts(),
                ElementsAre("Belastung Y-Richtung LF Nr. 2", "KEINE BELASTUNG VORHANDEN"));
}

TEST_F(ColumnPictures, AreMadeOnlyForThePlanesAndFlagsChosen) {
    ColumnPosition position = post().planes(PlaneCode::ZX).horizontal(0, 5).build();
    position.model.outputFlags = 0;
    EXPECT_EQ(Stmet(projectDirectory, 12, position.model, {}, {}).count, 0);
    // Has to come before the draw below, which writes files of this very pattern.
    EXPECT_TRUE(platform::findFiles(base::concat(projectDirectory, "dat0012.*")).empty());

    draw(position);
    EXPECT_FALSE(table.cases[0].loadsY.exists() || table.cases[0].diagramsYX.exists());
    // Geometry, system, the loads in z and along the axis, and one sheet of diagrams; both planes
    // would give 7.
    EXPECT_EQ(table.count, 5);
    EXPECT_THAT(read(table.system).texts(), AllOf(Contains("Z-X EBENE: SYSTEM"), Not(Contains("Y-X EBENE: SYSTEM"))));
}

TEST_F(ColumnPictures, AnUnreadablePolygonLeavesItsLabelAndNoResults) {
    // The force acts along y, so the Y-X diagrams would have something to show; the notice below
    // therefore stems from the missing results and not from a missing load.
    ColumnPosition position = ColumnBuilder().segment(4, lShape(0.6f, 0.5f, 0.2f)).horizontal(10, 0).build();
    position.polygons.clear();
    draw(position);

    EXPECT_THAT(read(table.geometry).texts(), AllOf(Contains("SCHNITT 1"), Contains("4.00"), Not(Contains("B"))));
    EXPECT_EQ(table.cases[0].diagramsYX.content, PictureContent::Notice);
    EXPECT_THAT(read(table.cases[0].diagramsYX).texts(), ElementsAre("Y-X Ebene:", "KEINE ERGEBNISSE VORHANDEN"));
}

TEST_F(ColumnPictures, SectionsAreDrawnOnceWithTheirDimensionsAndOffsets) {
    // Used by the first and the third segment, so its picture must appear once although the column
    // has three segments.
    const Section oneBarASide = rectangle(0.45f, 0.65f, 0.05f, {.alongY = 1});
    ColumnPosition position = ColumnBuilder()
                                  .segment(2, oneBarASide)
                                  .offset(0.12f, 0)
                                  .segment(3, circle(0.8f, 0.3f))
                                  .segment(1.5f, oneBarASide)
                                  .build();
    position.model.outputFlags = static_cast<std::uint32_t>(OutputFlag::SectionPicture);
    const Drawn picture = read(Stmet(projectDirectory, 12, position.model, {}, {}).geometry);

    EXPECT_THAT(picture.texts(), Contains("SCHNITT 1").Times(1));
    EXPECT_THAT(picture.texts(), Contains("12").Times(1)) << "the offset shows in one elevation";
    // Section dimensions are in centimetres and lengths in metres: 35 and 55 are the sides of 45
    // and 65 less 5 at either edge, and 6.50 is the sum 2 + 3 + 1.5.
    EXPECT_THAT(picture.texts(),
                IsSupersetOf({"45", "35", "65", "55", "80", "30", "70", "2.00", "3.00", "1.50", "6.50"}));
    EXPECT_GT(picture.label("SCHNITT 1").at.y, picture.label("SCHNITT 2").at.y);
}

/// The value at a height of the picture, read off the labels of the axis as an engineer would.
float valueOnAxis(const Drawn& picture, std::string_view unit, float y) {
    // Relies on the order of drawing: the two labels just before the unit are the highest two
    // values of the axis. Their distance gives the scale, and half a character is taken off
    // because a label is placed by its lower edge while its value belongs to its middle. With 10
    // at height 50 and 0 at height 40, a point at 45 plus half a character reads 5. The unit must
    // be on the picture with two numbers before it.
    const auto unitLabel = std::ranges::find(picture.labels, unit, &Drawn::Label::text);
    const Drawn::Label& top = unitLabel[-1];
    const Drawn::Label& below = unitLabel[-2];
    const auto valueOf = [](const Drawn::Label& label) { return static_cast<float>(*base::parseReal(label.text)); };
    const float perUnit = (valueOf(top) - valueOf(below)) / (top.at.y - below.at.y);
    return valueOf(top) + (y - mask::characterPitch / 2 - top.at.y) * perUnit;
}

TEST_F(ColumnPictures, DiagramsShowTheValuesOfACantilever) {
    draw(ColumnBuilder().segment(4, elasticRectangle(0.4f, 0.5f), 4).horizontal(10, 20).build());

    // At 3 m from the head, where the leader of the label "Th. I" starts: w = H (2 l³ - 3 l² x + x³) / 6 EI.
    const float shape = (2 * 64 - 3 * 16 * 3 + 27) / (6 * 30e6f);
    // The moments at 3 m are 10 · 3 = 30 and 20 · 3 = 60, with the signs of the diagrams. In the
    // deflections the bracket is 128 - 144 + 27 = 11, and each plane divides by its own moment of
    // inertia: 0.5 · 0.4³ / 12 in y, 0.4 · 0.5³ / 12 in z.
    const struct {
        Picture picture;
        std::array<std::pair<std::string_view, float>, 3> values;
    } planes[] = {
        {table.cases[0].diagramsYX,
         {{{"Mz[kNm]", -30}, {"Qy[kN]", -10}, {"Wy[m]", 10 * shape / (0.5f * 0.064f / 12)}}}},
        {table.cases[0].diagramsZX, {{{"My[kNm]", 60}, {"Qz[kN]", -20}, {"Wz[m]", 20 * shape / (0.4f * 0.125f / 12)}}}},
    };
    for (const auto& plane : planes) {
        const Drawn picture = read(plane.picture);
        auto label = picture.labels.begin();
        for (const auto& [unit, value] : plane.values) {
            ASSERT_THAT(picture.texts(), Contains(unit));
            // The search goes on from the label found last, so the three values must be listed in
            // the order in which the diagrams are drawn: moment, shear force, deflection.
            label = std::ranges::find(label + 1, picture.labels.end(), "Th. I", &Drawn::Label::text);
            const auto leader =
                std::ranges::find_if(picture.lines, [&](auto line) { return isNear(line.to, label->at); });
            // The leader ends at the label and starts on the curve, so its start gives the height
            // to read; without one there is nothing to dereference below.
            ASSERT_NE(leader, picture.lines.end());
            EXPECT_NEAR(valueOnAxis(picture, unit, leader->from.y), value, std::abs(value) * 0.02f) << unit;
        }
        EXPECT_THAT(picture.texts(), Contains("Th.II").Times(3));
        EXPECT_THAT(picture.texts(), Contains("4.00").Times(1)) << "one dimension line serves all three";
    }
}

TEST_F(ColumnPictures, ArrowsPointTheWayThatTheHeadMoves) {
    for (const float sign : {1.0f, -1.0f}) {
        // Case 0 holds only the moments and case 1 only the forces, so each picture has one kind
        // of arrow to find. Both signs are drawn, so an arrow that always points the same way
        // fails.
        draw(post().moment(sign * 20, sign * 20).loadCase("H").horizontal(sign * 10, sign * 10).build());
        for (const Direction direction : {Direction::Y, Direction::Z}) {
            const auto picture = [&](int index) {
                return read(direction == Direction::Y ? table.cases[index].loadsY : table.cases[index].loadsZ);
            };
            // The expected direction is taken from the calculated first-order deflection of the
            // head, so the pictures are held against the results and not against a sign convention
            // written down here.
            const auto headRises = [&](int index) {
                const OrderResult& head = results.cases[index].points.front().firstOrder;
                return (direction == Direction::Y ? head.wy : head.wz) > 0;
            };
            // The head lies at the left, so a clockwise moment lifts it. That arrow has its head at its start.
            const mask::meta::Arc arc = picture(0).arcs.back();
            const Drawn moment = picture(0);
            const PlotPoint arcStart = mask::meta::chordPoints(arc).front();
            EXPECT_EQ(std::ranges::any_of(moment.lines, [&](auto line) { return isNear(line.from, arcStart); }),
                      headRises(0));

            // The shaft is found from its label: its lower end lies 6.54 to the left and it is 8
            // high. It must be there first, or a missing stroke at its upper end could mean a
            // misplaced arrow instead of one that points down.
            const Drawn force = picture(1);
            const PlotPoint foot = force.label("10.0 kN").at - PlotPoint{6.54f, 0};
            const PlotPoint upperEnd = foot + PlotPoint{0, 8};
            ASSERT_TRUE(force.hasLine(foot, upperEnd));
            EXPECT_EQ(force.hasLine(upperEnd, upperEnd + PlotPoint{1, -2}), headRises(1));
        }
    }
}

TEST_F(ColumnPictures, AnyColumnGivesPicturesThatStayOnTheirPage) {
    std::mt19937 random(7);
    for (int column = 0; column < 20; ++column) {
        draw(randomColumn(random));
        // The numbers run without gaps and count the notices too, so every file of this column is
        // read. The bound is this column's count because an earlier column with more load cases
        // may have left files with higher numbers.
        for (int kind = 101; kind < 101 + table.count; ++kind) {
            const Drawn picture = read({.fileName = "dat0012." + std::to_string(kind)});
            const auto isOnPage = [](mask::PlotSegment line) { return mask::plotPage.contains(line.to); };
            EXPECT_TRUE(std::ranges::all_of(picture.lines, isOnPage)) << "column " << column << ", picture " << kind;
        }
    }
}

TEST_F(ColumnPictures, TheNamesOfTheCurvesStayClearOfEveryOtherLabel) {
    // Seed 11 crowds the names together; the others lower a name into the gap of the dimension labels below.
    for (const unsigned seed : {11u, 21u, 22u, 23u, 30u}) {
        // A fresh generator for each seed keeps the reported column number valid for drawRandom.
        std::mt19937 random(seed);
        for (int column = 0; column < 40; ++column) {
            draw(randomColumn(random));
            for (const CasePictures& pictures : table.cases) {
                for (const Picture& diagrams : {pictures.diagramsYX, pictures.diagramsZX}) {
                    if (diagrams.content != PictureContent::Drawn)
                        continue;
                    for (const auto& [first, second] : read(diagrams).overlappingLabels()) {
                        // Only pairs with the name of a curve count here; the tests below take up
                        // all other pairs.
                        if (first.text.starts_with("Th.") || second.text.starts_with("Th."))
                            ADD_FAILURE()
                                << "seed " << seed << ", column " << column << ", " << diagrams.fileName << ": "
                                << testing::PrintToString(first) << " and " << testing::PrintToString(second);
                    }
                }
            }
        }
    }
}

TEST_F(ColumnPictures, NoTwoLabelsOfAnyPictureCoverOneAnother) {
    // Short segments beside long ones, each with loads at its head, put close numbers and values side by side.
    ColumnBuilder crowded;
    for (const float length : {5.0f, 0.2f, 0.2f, 5.0f, 0.2f})
        crowded.segment(length, rectangle(0.4f, 0.5f), 2);
    crowded.load(LoadType::LineZX, 1, 5, 2.4f, 3.5f);
    // Segments are numbered from 1. Vertical, horizontal and moment loads at each of the five
    // heads compete for room with the line load that runs over all of them.
    for (int segmentNo = 1; segmentNo <= 5; ++segmentNo)
        crowded.vertical(381, segmentNo).horizontal(14, 9, segmentNo).moment(469, 52, segmentNo);
    draw(crowded.build());
    expectClear("crowded column");

    for (const unsigned seed : {3u, 7u, 11u}) {
        std::mt19937 random(seed);
        for (int column = 0; column < 40; ++column) {
            draw(randomColumn(random));
            expectClear(base::concat("seed ", std::to_string(seed), ", column ", std::to_string(column)));
        }
    }
}

TEST_P(ColumnPicturesOfSeed, LeaveNoTwoLabelsCoveringOneAnother) {
    std::mt19937 random(GetParam());
    for (int column = 0; column < 40; ++column) {
        draw(randomColumn(random));
        expectClear(base::concat("column ", std::to_string(column)));
    }
}

// None of these seeds repeats the 3, 7 and 11 of the test above. GoogleTest names the instances by
// their place in this list, so a seed put in the middle renames all that follow; add new ones at
// the end.
INSTANTIATE_TEST_SUITE_P(Random, ColumnPicturesOfSeed,
                         testing::Values(21u, 22u, 23u, 24u, 25u, 26u, 27u, 28u, 29u, 30u, 37u, 39u, 41u, 47u, 54u, 69u,
                                         71u, 76u, 81u, 130u, 203u, 255u, 320u, 322u, 329u, 375u, 470u, 494u));

TEST_F(ColumnPictures, TheLetterOfASectionsYAxisStaysClearOfTheRaisedLabelsOfItsDimensions) {
    for (const unsigned seed : {3u, 7u, 11u}) {
        std::mt19937 random(seed);
        for (int column = 0; column < 40; ++column) {
            draw(randomColumn(random));
            // Looks only at pairs with the letter y, so a failure points to this clash alone.
            for (const auto& [first, second] : read(table.geometry).overlappingLabels()) {
                if (first.text == "y" || second.text == "y")
                    ADD_FAILURE() << "seed " << seed << ", column " << column << ": " << testing::PrintToString(first)
                                  << " and " << testing::PrintToString(second);
            }
        }
    }
}

TEST_F(ColumnPictures, TheCutOfAShortLowestSegmentStaysClearOfTheLettersOfTheFootsAxes) {
    for (const float lowest : {0.2f, 0.4f, 0.8f}) {
        draw(ColumnBuilder().segment(6, rectangle(0.4f, 0.5f), 4).segment(lowest, rectangle(0.4f, 0.5f), 4).build());
        EXPECT_THAT(read(table.geometry).overlappingLabels(), testing::IsEmpty()) << lowest << " m";
    }
}

TEST_F(ColumnPictures, CrowdedSideViewsFindEveryLabelAPlaceOfItsOwn) {
    // Close cuts and offsets take every place over a chain; in the last, a chain takes the places beside the letter B.
    const RandomColumn crowded[] = {{22, 37}, {24, 19}, {25, 6}, {27, 10}, {30, 37}};
    for (const auto [seed, column] : crowded) {
        drawRandom(seed, column);
        EXPECT_THAT(read(table.geometry).overlappingLabels(), testing::IsEmpty()) << seed << ", " << column;
    }
}

TEST_F(ColumnPictures, TheLabelsOfTheViewsAndSectionsStayOffTheEdgesOfTheConcrete) {
    // Offsets under a short head and beside a narrow segment, a letter of the foot's axes by the edge of a wide lowest
    // segment, and a raised digit of a section's chain that would reach up onto its edge.
    const RandomColumn crossing[] = {{54, 33}, {71, 0}, {21, 5}};
    for (const auto [seed, column] : crossing) {
        drawRandom(seed, column);
        const Drawn picture = read(table.geometry);
        // Unlike the tests for overlapping labels, this one holds the labels against the drawn
        // outlines: a label may be clear of all others and still be cut by an edge.
        EXPECT_THAT(picture.labelsCrossedBy(picture.outlines), testing::IsEmpty()) << seed << ", " << column;
    }
}

TEST_F(ColumnPictures, ATemperatureStaysClearOfTheLabelsOfTheValueAxisAndOfTheFoot) {
    // Columns whose temperature at the head stands level with the axis's zero, or whose temperature at the foot
    // would run into the upright label of the foot on every row below it.
    const RandomColumn crowded[] = {{26, 26}, {22, 0}, {23, 36}, {24, 14}};
    for (const auto [seed, column] : crowded) {
        drawRandom(seed, column);
        for (const Picture& picture : {table.cases[0].loadsY, table.cases[0].loadsZ}) {
            // A load picture without loads holds only a notice, with neither a value axis nor a
            // foot to crowd.
            if (picture.content != PictureContent::Drawn)
                continue;
            EXPECT_THAT(read(picture).overlappingLabels(), testing::IsEmpty())
                << seed << ", " << column << ", " << picture.fileName;
        }
    }
}

TEST_F(ColumnPictures, TheSymbolOfAFootSpringLeavesItsNumberAndTheLabelOfTheFootLegible) {
    ColumnPosition position = post().planes(PlaneCode::ZX).vertical(100).horizontal(0, 5).build();
    // Three of the foot's supports are rigid and one has a finite stiffness, which is what brings
    // the spring symbol into the picture. Nothing is calculated; the system is drawn from the
    // model alone.
    position.model.segments.back().jointSupports = {rigidSupport, rigidSupport, -250000, rigidSupport};
    position.model.outputFlags = static_cast<std::uint32_t>(OutputFlag::SystemPicture);
    const Drawn picture = read(Stmet(projectDirectory, 12, position.model, {}, {}).system);

    // Gathers the ends of all lines and points along all arcs, so the check below covers every
    // stroke of the picture and not just those of the spring.
    std::vector<PlotPoint> strokes;
    for (const mask::PlotSegment& line : picture.lines)
        strokes.insert(strokes.end(), {line.from, line.to});
    for (const mask::meta::Arc& arc : picture.arcs)
        std::ranges::copy(mask::meta::chordPoints(arc), std::back_inserter(strokes));
    // Upright, the label's letters stand to the left of where it begins.
    const float footLabel = picture.label("Stützenfuß"_cp).at.x;
    for (const PlotPoint point : strokes)
        EXPECT_LT(point.x, footLabel - mask::characterPitch);

    // The number of the foot stands outside the spiral, not inside its turns.
    const PlotPoint number = picture.label("2").at;
    for (const mask::meta::Arc& arc : picture.arcs) {
        // The point of the digit's square that lies closest to the centre of the arc: each
        // coordinate of the centre is limited to the extent of the square. If even this point is
        // farther away than the larger radius, the whole digit lies outside.
        const PlotPoint nearest{std::clamp(arc.centre.x, number.x, number.x + mask::characterPitch),
                                std::clamp(arc.centre.y, number.y, number.y + mask::characterPitch)};
        EXPECT_GT(std::hypot(nearest.x - arc.centre.x, nearest.y - arc.centre.y), std::max(arc.radiusX, arc.radiusY));
    }
}

TEST(SegmentLoads, AreSummedAsTheCalculationAppliesThem) {
    ColumnModel model = ColumnBuilder()
                            .segment(2, rectangle(0.4f, 0.4f))
                            .segment(3, rectangle(0.4f, 0.4f))
                            .load(LoadType::LineYX, 1, 2, 10, 20)
                            .load(LoadType::Horizontal, 1, 2, 5, 0)
                            .load(LoadType::Temperature, 2, 2, 0, -15)
                            .load(LoadType::LineAxial, 2, 2, 1, 2)
                            .load(LoadType::Vertical, 1, 2, 32, 100)
                            .load(LoadType::Inclination, 1, 2, 0.005f, 0.005f)
                            .build()
                            .model;
    // The weight is taken from this stored area and not from the sides: 32 · 0.125 = 4 per metre,
    // where 0.4 · 0.4 would give 5.12.
    model.sections[0].sectionArea = 0.125f;
    const auto loads = [&](Direction direction) { return segmentLoads(model, model.loadCases[0], direction); };

    // The line load runs over both segments, 5 m together, so at the joint after 2 m it is 10 + 10
    // · 2 / 5 = 14. Along the axis the second segment adds 1 and 2 to the weight of 4, giving 5
    // and 6. The inclination shows up in none of the three directions.
    EXPECT_THAT(loads(Direction::Y), ElementsAre(SegmentLoad{10, 14, 5}, SegmentLoad{14, 20, 5}));
    EXPECT_THAT(loads(Direction::Z), ElementsAre(SegmentLoad{}, SegmentLoad{.temperature = -15}));
    EXPECT_THAT(loads(Direction::X), ElementsAre(SegmentLoad{4, 4, 100}, SegmentLoad{5, 6, 100}));
}

TEST(SupportMarks, FollowTheSupportValuesAndThePlace) {
    using enum NodePlace;
    using enum mask::SupportSymbol;
    // Zero is free and -1 rigid for a displacement. The same values give different symbols by
    // place: {-1, 0} slides at the head but is pinned at the foot, and a clamp is turned by half a
    // circle at the foot. A positive spring value adds the letter K, a negative one does not.
    const struct {
        float displacement, rotation;
        NodePlace place;
        mask::SupportMark mark;
    } cases[] = {
        {-1, 0, Head, {Sliding}},
        {-1, -1, Head, {Clamped}},
        {-1, -1, Foot, {Clamped, base::pi}},
        {-1, 0, Foot, {Pinned, upward}},
        {-1, -900, Joint, {SlidingWithRotationalSpring}},
        {-2500, -1, Joint, {Spring}},
        {2500, -900, Joint, {SpringWithRotationalSpring, 0, 'K'}},
        {0, -1, Joint, {RotationalSpring}},
        {0, -1, Foot, {PinnedWithRotationalSpring, upward}},
    };
    for (const auto& [displacement, rotation, place, expected] : cases) {
        const mask::SupportMark mark = supportMark(displacement, rotation, place).value();
        EXPECT_EQ(std::tie(mark.symbol, mark.turn, mark.letter),
                  std::tie(expected.symbol, expected.turn, expected.letter))
            << displacement << ' ' << rotation;
    }
    // A head that is free in both senses gets no mark at all.
    EXPECT_FALSE(supportMark(0, 0, Head));
}

TEST_F(ColumnPictures, TheAxisSymbolOfADiagramStandsClearOfItsCurves) {
    // A cantilever's moments grow from the head, so their zero line runs along the top where the symbol would stand.
    draw(ColumnBuilder().segment(6, rectangle(0.4f, 0.5f), 6).vertical(300).horizontal(10, 15).build());
    constexpr float arm = 10;
    constexpr float shortestCurvePart = 3; ///< page units; an arrowhead's strokes are shorter
    for (const Picture& picture : {table.cases[0].diagramsYX, table.cases[0].diagramsZX}) {
        const Drawn drawn = read(picture);
        // The moment diagram's symbol is the first drawn.
        const Drawn::Label letter = drawn.label("x");
        {
            // The letter x stands beside the tip of the arrow along the column.
            const PlotPoint origin = letter.at - PlotPoint{arm + 2.032f, 1};
            const PlotPoint tips[] = {origin + PlotPoint{arm, 0}, origin + PlotPoint{0, arm}};
            for (const PlotPoint tip : tips) {
                for (const mask::PlotSegment line : drawn.lines) {
                    // The base and the frame run level; the moments of a cantilever slope from the head.
                    const bool level = line.from.y == line.to.y;
                    // Leaves out level lines, which belong to the base and the frame, and strokes
                    // shorter than 3, which belong to arrowheads. What remains are pieces of
                    // curves, and none may cut through an arm.
                    if (!level && std::hypot(line.to.x - line.from.x, line.to.y - line.from.y) >= shortestCurvePart &&
                        crossProperly(line, {origin, tip}))
                        ADD_FAILURE() << picture.fileName << ": " << testing::PrintToString(line) << " crosses "
                                      << testing::PrintToString(mask::PlotSegment{origin, tip});
                }
            }
        }
    }
}

}
}

namespace column::drawing {
namespace {

// An unstable column, whose deflections reach 10^10 m, with a slightly negative one.
TEST_F(ColumnPictures, HugeDeflectionsAreShownInMetresWithRoundLabels) {
    drawRandom(81, 23);
    const Drawn yx = read(table.cases[0].diagramsYX);
    const Drawn zx = read(table.cases[0].diagramsZX);
    EXPECT_THAT(yx.texts(), Contains("Wy[m]"));
    EXPECT_THAT(zx.texts(), Contains("Wz[m]"));
    for (const Drawn* picture : {&yx, &zx}) {
        for (const Drawn::Label& label : picture->labels) {
            const std::string_view text = base::trim(label.text);
            // Picks whole numbers of more than eight characters, so unit names, lengths with a
            // decimal point and small values are passed over. 2500000000 would count as round,
            // 2512345678 would not.
            const bool large = text.size() > 8 && text.find_first_not_of("-0123456789") == std::string_view::npos;
            if (large) {
                EXPECT_TRUE(text.ends_with("000000")) << text << ": a step of this axis is a round number";
            }
        }
    }
}

TEST(DiagramAxes, WhereNoPlaceIsClearStandWhereTheyMeetTheFewestLines) {
    WorldPlot plot;
    plot.startInMemory({});
    // The base line at half the height, so that rows of places lie below it.
    plot.Mwscal({0, 24, -9, 9}, mask::plotPage, mask::Scaling::Isotropic);
    const PlotWindow page = plot.viewport();
    // Upright lines a unit apart leave no place clear and meet as many at every place; one level line more crosses
    // only the top of the first row of places, 6.5 over the head and 0.7 arms right of it.
    mask::TakenPlaces lines;
    // With a line at every unit of width, a shift to the side never gains a clear place, so only
    // the level line added below can make one row better than another.
    for (float x = page.left; x <= page.right; ++x)
        lines.takeLine({x, page.bottom}, {x, page.top});
    const PlotPoint head = plot.Mwtran({0, 0});
    const PlotPoint first{head.x + 7, head.y + 6.5f};
    ASSERT_LT(first.y + 11, page.top) << "the heading would lower the first row";
    // Lies 12.9 above the corner of a symbol in the first row. For the next row, 5 lower, it is
    // 17.9 above, out of reach of the arm of 10, so that row meets one line fewer.
    lines.takeLine({page.left, first.y + 12.9f}, {page.right, first.y + 12.9f});

    drawDiagramAxes(plot, Plane::ZX, &lines);
    // The letter x stands 2.032 right of the tip of the arm along the column, 10 long; the next row is half an arm
    // lower.
    EXPECT_THAT(Drawn(plot.records()).label("x").at, mask::IsAt(first.x + 12.032f, first.y - 5 + 1));
}

// Both ends of the range count: one large deflection of either sign keeps metres, however tiny the
// other end is. A range of zeros stays in metres too, while 0.00005 m, a twentieth of a
// millimetre, is still shown in millimetres.
TEST(DeflectionUnit, IsMillimetresOnlyWhereEveryDeflectionIsTiny) {
    const struct {
        mask::ValueRange range;
        std::string_view unit;
    } cases[] = {
        {{-0.00005f, 0.000005f}, "mm"}, {{-0.00001f, 0}, "mm"}, {{0, 0.000002f}, "mm"}, {{-0.00001f, 1e8f}, "m"},
        {{-1e8f, 0.000005f}, "m"},      {{-1e8f, 1e8f}, "m"},   {{-0.02f, 0.03f}, "m"}, {{0, 0}, "m"},
    };
    for (const auto& [range, unit] : cases)
        EXPECT_EQ(deflectionUnit(range).name, unit) << range.lowest << " to " << range.highest;
}

}
}
