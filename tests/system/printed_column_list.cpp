#include "system/printed_column_list.h"

#include "base/format.h"
#include "base/text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace printed {

using support::filled;
using support::numberAt;
using support::PrintedChapter;
using support::PrintedList;
using support::real;
using support::words;

namespace {

double firstAfterEquals(std::string_view line) {
    return real(words(line.substr(line.find('=') + 1)).at(0));
}

std::string caseTitle(std::string_view title, int loadCaseNo) {
    return base::concat(title, ", LASTFALL ", std::to_string(loadCaseNo));
}

bool hasChapter(const PrintedList& list, std::string_view title) {
    return std::ranges::any_of(list.headings(), [&](const std::string& heading) { return heading.starts_with(title); });
}

/// "Vertikallast     1         V    =  480.00 kN         1.75    0.70"; a row without segments continues its load.
std::vector<ColumnLoad> readLoads(const PrintedChapter& chapter) {
    std::vector<ColumnLoad> loads;
    for (const std::string& cp437 : filled(chapter.tables.at(0).rows)) {
        const std::size_t equals = cp437.find('=');
        if (equals == cp437.npos)
            continue;
        const std::vector<std::string> range = words(base::columns(cp437, 17, 26));
        if (!range.empty()) {
            ColumnLoad& load = loads.emplace_back();
            load.type = base::toUtf8(base::trim(base::columns(cp437, 1, 15)));
            load.firstSegment = static_cast<int>(real(range.front()));
            load.lastSegment = static_cast<int>(real(range.back()));
        }
        const std::vector<std::string> after = words(cp437.substr(equals + 1));
        ColumnLoad& load = loads.back();
        load.values[std::string(base::trim(base::columns(cp437, 28, static_cast<int>(equals))))] = real(after.at(0));
        if (after.size() >= 3)
            load.factor = real(after.at(2));
    }
    return loads;
}

std::optional<FootReactions> readFoot(const PrintedChapter& chapter) {
    chapter.tables.at(0).expectUnits({"[kN]", "[kNm]", "[kNm]", "[kN]", "[kN]"});
    const std::vector<std::string> rows = filled(chapter.tables.at(0).rows);
    if (rows.empty())
        return std::nullopt;
    FootReactions foot;
    // The moments of second order of a case that is not proved may overflow their fields; they stay unknown.
    const auto moments = [](const std::string& row) -> std::optional<std::pair<double, double>> {
        const std::optional<double> my = base::parseReal(base::columns(row, 26, 35));
        const std::optional<double> mz = base::parseReal(base::columns(row, 36, 45));
        return my && mz ? std::optional(std::pair(*my, *mz)) : std::nullopt;
    };
    for (const std::string& row : rows) {
        if (row.starts_with("Theorie  I.ORD."))
            foot = {numberAt(row, 16, 25), numberAt(row, 26, 35), numberAt(row, 36, 45), numberAt(row, 46, 55),
                    numberAt(row, 56, 65)};
        const auto both = moments(row);
        if (row.starts_with("zus.Mom.II.ORD.") && both)
            foot.addedMy = both->first, foot.addedMz = both->second;
        else if (row.starts_with("Momente II.ORD.") && both)
            foot.secondMy = both->first, foot.secondMz = both->second;
    }
    return foot;
}

DesignRow::Value designValue(const std::string& row, int classColumn) {
    const std::string area = base::columns(row, classColumn + 1, classColumn + 9);
    return {static_cast<int>(real(base::columns(row, classColumn, classColumn))),
            base::isBlank(area) ? std::nullopt : std::optional(real(area)),
            base::characterAt(row, classColumn + 10) == '#'};
}

std::vector<DesignRow> readDesign(const PrintedChapter& chapter) {
    std::vector<DesignRow> rows;
    if (chapter.tables.empty())
        return rows;
    chapter.tables.back().expectUnits({"[cm²]", "[cm²]"});
    for (const std::string& row : filled(chapter.tables.back().rows)) {
        DesignRow& design = rows.emplace_back();
        design.segment = static_cast<int>(numberAt(row, 1, 3));
        design.orders.push_back(designValue(row, 18));
        if (!base::isBlank(base::columns(row, 29, 41)))
            design.orders.push_back(designValue(row, 31));
    }
    return rows;
}

void readSections(const PrintedList& list, std::map<int, ColumnList::Section>& sections) {
    ColumnList::Section* current = nullptr;
    for (const std::string& cp437 : list.chapter("QUERSCHNITTE").lines) {
        const std::string line = base::toUtf8(cp437);
        if (line.starts_with("Querschnitt"))
            current = &sections[static_cast<int>(real(words(line).at(1)))];
        if (current && line.starts_with("Polygon"))
            ++current->polygons;
        const std::optional<double> y = base::parseReal(base::columns(cp437, 13, 21));
        const std::optional<double> z = base::parseReal(base::columns(cp437, 22, 29));
        if (current && current->polygons > 0 && y && z)
            current->corners.emplace_back(*y, *z);
        if (!current || line.find('=') == line.npos)
            continue;
        if (line.find("kleinster Bewehrungsgrad") != line.npos)
            current->least = firstAfterEquals(line);
        else if (line.find("größter Bewehrungsgrad") != line.npos)
            current->greatest = firstAfterEquals(line);
        // "Betonfläche Ab", or "Fläche A" of a section that is given by its values.
        else if (line.find("Betonfläche") != line.npos || line.find("Fläche ") == 16)
            current->area = firstAfterEquals(line);
    }
}

/// By the area moments of the outline, its corners running round it once, from its first corner: polygons stand on
/// each other by their first corners, rectangles and circles on their centres.
/// Its product of inertia about the centroid tells whether it bends askew.
void findCentroid(ColumnList::Section& section) {
    double area = 0, y = 0, z = 0, yy = 0, zz = 0, yz = 0;
    for (std::size_t i = 0; i < section.corners.size(); ++i) {
        const auto [y1, z1] = section.corners[i];
        const auto [y2, z2] = section.corners[(i + 1) % section.corners.size()];
        const double cross = y1 * z2 - y2 * z1;
        area += cross / 2, y += (y1 + y2) * cross / 6, z += (z1 + z2) * cross / 6;
        yy += (y1 * y1 + y1 * y2 + y2 * y2) * cross / 12, zz += (z1 * z1 + z1 * z2 + z2 * z2) * cross / 12;
        yz += (y1 * z2 + 2 * y1 * z1 + 2 * y2 * z2 + y2 * z1) * cross / 24;
    }
    if (area == 0)
        return;
    const double cy = y / area, cz = z / area;
    section.centroidY = cy - section.corners.front().first;
    section.centroidZ = cz - section.corners.front().second;
    const double product = yz - area * cy * cz;
    section.askew = std::abs(product) > 1e-3 * std::sqrt((yy - area * cy * cy) * (zz - area * cz * cz));
}

/// Load case `k` of the list: its loads, foot forces, imperfection senses, verdict and design, and whether the first
/// page, whose headings come before "BAUSTOFFE", warns of it.
ColumnCase readCase(const PrintedList& list, int k, const std::vector<std::string>& headings) {
    ColumnCase loadCase;
    loadCase.loads = readLoads(list.chapter(caseTitle("BELASTUNG", k)));
    const auto firstPageEnd = std::ranges::find(headings, "BAUSTOFFE");
    loadCase.warnedOnFirstPage =
        std::find(headings.begin(), firstPageEnd,
                  base::format("(A,I2,A)", "ACHTUNG: LASTFALL ", k, " IST NICHT NACHGEWIESEN")) != firstPageEnd;
    if (hasChapter(list, caseTitle("AUFLAGERKRÄFTE", k)))
        loadCase.foot = readFoot(list.chapter(caseTitle("AUFLAGERKRÄFTE", k)));
    if (hasChapter(list, caseTitle("SCHNITTGRÖSSEN I. ORDNUNG", k))) {
        const support::PrintedTable& forces = list.chapter(caseTitle("SCHNITTGRÖSSEN I. ORDNUNG", k)).tables.at(0);
        forces.expectUnits({"[kN]", "[kNm]", "[kNm]", "[kN]", "[kN]"});
        const std::vector<double> n = forces.numbers(15, 25);
        loadCase.compressed = std::ranges::all_of(n, [](double value) { return value < 0; });
    }
    if (hasChapter(list, caseTitle("VERFORMUNGEN II. ORDNUNG", k))) {
        for (const std::string& line : list.chapter(caseTitle("VERFORMUNGEN II. ORDNUNG", k)).lines) {
            loadCase.againstY |= line.starts_with("Vorverformung wy entgegen");
            loadCase.againstZ |= line.starts_with("Vorverformung wz entgegen");
        }
    }
    if (hasChapter(list, caseTitle("BEMESSUNG", k))) {
        const PrintedChapter& design = list.chapter(caseTitle("BEMESSUNG", k));
        loadCase.proved = std::ranges::any_of(design.lines, [](const std::string& line) {
            return line.starts_with("Die Iteration ist konvergiert, das Gleichgewicht ist stabil.") ||
                   line.starts_with("Das Gleichgewicht ist gefunden, aber");
        });
        loadCase.design = readDesign(design);
    }
    return loadCase;
}

}

ColumnList::ColumnList(const PrintedList& printed) : list(printed) {
    readSections(list, sections);
    for (auto& [number, section] : sections)
        findCentroid(section);
    // The centroid of a section of several polygons is not printed.
    bool offset = std::ranges::any_of(sections, [](const auto& entry) { return entry.second.polygons > 1; });
    for (const std::string& row : filled(list.chapter("ABSCHNITTE").tables.at(0).rows)) {
        const std::vector<std::string> parts = words(row);
        segments.push_back({real(parts.at(1)), static_cast<int>(real(parts.at(2)))});
        offset |= real(parts.at(parts.size() - 2)) != 0 || real(parts.back()) != 0;
    }
    const std::vector<std::string> supports = filled(list.chapter("LAGERUNG").tables.at(0).rows);
    // Every node above the foot is free in every direction that the list shows.
    cantilever = !offset && std::all_of(supports.begin(), supports.end() - 1, [](const std::string& row) {
        const std::vector<std::string> held = words(base::columns(row, 8, 80));
        return std::ranges::all_of(held, [](const std::string& word) { return word == "frei"; });
    });

    const std::string planes = list.lineWith("Untersuchte Biegerichtung");
    alongY = planes.find("Z-Richtung") == planes.npos || planes.find("Y/Z") != planes.npos;
    alongZ = planes.find("Y-Richtung") == planes.npos || planes.find("Y/Z") != planes.npos;

    const std::vector<std::string> headings = list.headings();
    for (int k = 1; hasChapter(list, caseTitle("BELASTUNG", k)); ++k)
        cases.push_back(readCase(list, k, headings));
}

namespace {

/// The foot's first-order forces by statics, each with what the list's rounding leaves open.
struct Expected {
    double n = 0, my = 0, mz = 0, qy = 0, qz = 0;
    double forceRounding = 0.02, momentRounding = 0.02;
    /// Every load bends each plane the same way, and none is a temperature or a deformation: the second order can
    /// then only enlarge the foot moments of a compressed cantilever.
    bool oneSense = true;
};

constexpr double lengthRounding = 0.0005, areaRounding = 0.0005;

/// One load's share of the foot forces. `upper` and `lower` are the heights of its range above the foot, m.
class LoadShare {
public:
    LoadShare(const ColumnList& column, const ColumnLoad& load, double upper, double lower)
        : column_(column), load_(load), upper_(upper), lower_(lower),
          levelRounding_(lengthRounding * static_cast<double>(column.segments.size())) {}

    void addTo(Expected& e) const {
        // A linear load from `oben` at the upper end to `unten` at the lower end: its force and its moment about the
        // foot.
        const double length = upper_ - lower_;
        const double q1 = at("oben"), q2 = at("unten");
        const double lineForce = length * (q1 + q2) / 2;
        const double lineMoment = length * (q1 * (2 * upper_ + lower_) + q2 * (upper_ + 2 * lower_)) / 6;
        const double lineRounding = 0.005 * length + std::abs(q1 + q2) * levelRounding_;
        const std::string& type = load_.type;
        if (type == "Vertikallast") {
            addAxial(e, load_.firstSegment, at("V"));
            e.forceRounding += 0.005;
        } else if (type == "Eigengewicht") {
            addWeight(e);
        } else if (type == "Längslast") {
            addAxialLine(e, q1, q2);
            e.forceRounding += lineRounding;
        } else if (type == "Horizontallast") {
            const double hy = at("Hy"), hz = at("Hz");
            e.qy -= hy, e.qz -= hz;
            e.my += hz * upper_, e.mz -= hy * upper_;
            e.forceRounding += 0.01;
            e.momentRounding += 0.005 * upper_ + (std::abs(hy) + std::abs(hz)) * levelRounding_;
        } else if (type == "Moment") {
            // A load moment +My presses the face -z below it, a foot moment +My the face +z; likewise for Mz.
            e.my -= at("My"), e.mz -= at("Mz");
            e.momentRounding += 0.01;
        } else if (type == "Streckenlast y" || type == "Streckenlast z") {
            const bool alongY = type == "Streckenlast y";
            (alongY ? e.qy : e.qz) -= lineForce;
            (alongY ? e.mz : e.my) += alongY ? -lineMoment : lineMoment;
            e.forceRounding += lineRounding, e.momentRounding += lineRounding * upper_;
        } else {
            e.oneSense = false;
        }
    }

private:
    /// The list gives the foot no force of a plane that is not calculated.
    double at(std::string_view symbol) const {
        const bool y = symbol == "Hy" || symbol == "Mz" || load_.type == "Streckenlast y";
        const bool z = symbol == "Hz" || symbol == "My" || load_.type == "Streckenlast z";
        const auto found = load_.values.find(std::string(symbol));
        if ((y && !column_.alongY) || (z && !column_.alongZ) || found == load_.values.end())
            return 0.0;
        return found->second;
    }

    /// Unit weight in kN/m3 times the printed area and length of each segment.
    void addWeight(Expected& e) const {
        for (int s = load_.firstSegment; s <= load_.lastSegment; ++s) {
            const ColumnList::Segment& segment = column_.segments.at(s - 1);
            const double area = column_.sections.at(segment.section).area;
            addAxial(e, s, at("g") * area * segment.length);
            e.forceRounding += at("g") * (areaRounding * segment.length + area * lengthRounding);
        }
    }

    const ColumnList::Section& sectionOf(int segmentNo) const {
        return column_.sections.at(column_.segments.at(segmentNo - 1).section);
    }

    /// A downward force on the centroid of a segment bends the foot by its distance from the foot's centroid.
    void addAxial(Expected& e, int segmentNo, double force) const {
        const ColumnList::Section& at = sectionOf(segmentNo);
        const ColumnList::Section& foot = sectionOf(static_cast<int>(column_.segments.size()));
        e.n += force;
        if (column_.alongZ)
            e.my += force * (at.centroidZ - foot.centroidZ);
        if (column_.alongY)
            e.mz -= force * (at.centroidY - foot.centroidY);
        e.momentRounding += std::abs(force) * 2 * lengthRounding;
    }

    /// A linear axial load from q1 at the top of the range to q2 at its bottom, segment by segment.
    void addAxialLine(Expected& e, double q1, double q2) const {
        double top = upper_;
        for (int s = load_.firstSegment; s <= load_.lastSegment; ++s) {
            const double bottom = top - column_.segments.at(s - 1).length;
            const auto q = [&](double level) { return q1 + (q2 - q1) * (upper_ - level) / (upper_ - lower_); };
            addAxial(e, s, (top - bottom) * (q(top) + q(bottom)) / 2);
            top = bottom;
        }
    }

    const ColumnList& column_;
    const ColumnLoad& load_;
    double upper_, lower_, levelRounding_;
};

Expected staticsOf(const ColumnList& column, const ColumnCase& loadCase) {
    // Heights of the top of each segment above the foot, m.
    std::vector<double> top(column.segments.size() + 1, 0);
    for (std::size_t s = column.segments.size(); s-- > 0;)
        top[s] = top[s + 1] + column.segments[s].length;
    Expected e;
    std::array<int, 2> senses{};
    for (const ColumnLoad& load : loadCase.loads) {
        Expected share{.forceRounding = 0, .momentRounding = 0};
        LoadShare(column, load, top.at(load.firstSegment - 1), top.at(load.lastSegment)).addTo(share);
        e.n += share.n, e.my += share.my, e.mz += share.mz, e.qy += share.qy, e.qz += share.qz;
        e.forceRounding += share.forceRounding, e.momentRounding += share.momentRounding;
        e.oneSense &= share.oneSense;
        for (const auto& [sense, moment] : {std::pair{&senses[0], share.my}, std::pair{&senses[1], share.mz}}) {
            const int sign = moment > 0 ? 1 : moment < 0 ? -1 : 0;
            e.oneSense &= *sense * sign >= 0;
            *sense = sign != 0 ? sign : *sense;
        }
    }
    return e;
}

void checkFirstOrder(const ColumnList& column, const ColumnCase& loadCase) {
    const Expected expected = staticsOf(column, loadCase);
    const FootReactions& foot = *loadCase.foot;
    EXPECT_NEAR(foot.n, expected.n, expected.forceRounding) << "N at the foot";
    if (!column.cantilever)
        return;
    EXPECT_NEAR(foot.qy, expected.qy, expected.forceRounding) << "Qy at the foot";
    EXPECT_NEAR(foot.qz, expected.qz, expected.forceRounding) << "Qz at the foot";
    EXPECT_NEAR(foot.my, expected.my, expected.momentRounding) << "My at the foot";
    EXPECT_NEAR(foot.mz, expected.mz, expected.momentRounding) << "Mz at the foot";
}

void checkSecondOrder(const ColumnList& column, const ColumnCase& loadCase) {
    const FootReactions& foot = *loadCase.foot;
    if (!foot.secondMy)
        return;
    EXPECT_NEAR(*foot.addedMy, *foot.secondMy - foot.my, 0.015) << "added My";
    EXPECT_NEAR(*foot.addedMz, *foot.secondMz - foot.mz, 0.015) << "added Mz";
    // A section whose principal axes are turned, an L, bends across its moment as well, and that may lessen the other
    // plane's moment. Where the segments' centroids stand apart, the axial forces may bend a segment between them the
    // other way than the foot.
    const bool askew = std::ranges::any_of(column.sections, [](const auto& entry) { return entry.second.askew; });
    const ColumnList::Section& lowest = column.sections.at(column.segments.back().section);
    const bool shifted = std::ranges::any_of(column.segments, [&](const ColumnList::Segment& segment) {
        const ColumnList::Section& section = column.sections.at(segment.section);
        return std::hypot(section.centroidY - lowest.centroidY, section.centroidZ - lowest.centroidZ) > 0.001;
    });
    if (!loadCase.proved || !loadCase.compressed || !column.cantilever || askew || shifted ||
        !staticsOf(column, loadCase).oneSense)
        return;
    // An imperfection against the first-order deflection, which the list takes where that sense needs more steel,
    // may lessen that plane's moment, or turn it; the foot then passes on the other sense's, which adds to it.
    EXPECT_GE(std::abs(*foot.secondMy), std::abs(foot.my) - 0.01) << "second-order My below the first-order one";
    EXPECT_GE(std::abs(*foot.secondMz), std::abs(foot.mz) - 0.01) << "second-order Mz below the first-order one";
}

/// As in cm2 against the section's ratios of its area in m2.
void checkSteel(const ColumnList& column, const ColumnCase& loadCase) {
    for (const DesignRow& row : loadCase.design) {
        const ColumnList::Section& section = column.sections.at(column.segments.at(row.segment - 1).section);
        for (const DesignRow::Value& value : row.orders) {
            if (!value.area)
                continue;
            const auto share = [&](double percent) { return percent * section.area * 100; };
            // The list rounds Ab to 0.0005 m2 and As to 0.005 cm2.
            const double rounding = 0.006 + share(0.0005 / section.area * 9);
            SCOPED_TRACE(testing::Message()
                         << "segment " << row.segment << ", As = " << *value.area << ", class " << value.designClass);
            EXPECT_EQ(value.overNine, *value.area > share(9) + rounding);
            if (value.designClass == 1) {
                EXPECT_GE(*value.area, share(section.least) - rounding) << "below the least ratio";
            }
            if (value.designClass <= 2 && !value.overNine) {
                EXPECT_LE(*value.area, share(section.greatest) + rounding) << "above the greatest ratio";
            }
        }
    }
}

}

void checkColumnList(const ColumnList& column) {
    for (std::size_t k = 0; k < column.cases.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "load case " << k + 1);
        const ColumnCase& loadCase = column.cases[k];
        EXPECT_NE(loadCase.warnedOnFirstPage, loadCase.proved) << "verdict and first page";
        if (!loadCase.foot)
            continue;
        checkFirstOrder(column, loadCase);
        checkSecondOrder(column, loadCase);
        checkSteel(column, loadCase);
    }
}
}
