/*
 * Prints the tables of one load case in two groups: forces and deformations, then foot reactions
 * and design. A small printer object holds the listing texts and the case, and each table is built
 * the same way, with a head that carries the case number and then one row per point. The rows join
 * a fixed-width point label to a text from one of the formatting functions, whose column widths
 * must fit the head. The calling function brackets either group as one unit, and the output flags
 * select the tables inside it.
 */
#include "column/results/case_tables.h"

#include "base/format.h"
#include "column/analysis/imperfection.h"
#include "column/results/design_table.h"
#include "column/results/verdict.h"

#include <cmath>
#include <span>

namespace column {
namespace {

using base::format;

// Axial force first, then the two moments, then the two shears. This is not the field order of
// `FootForces::FirstOrder`, where the shears come before the moments.
std::string forcesText(const OrderResult& result) {
    return format("(1X,5F10.2)", result.n, result.my, result.mz, result.qy, result.qz);
}

std::string firstOrderForces(const ResultPoint& point) {
    return forcesText(point.firstOrder);
}

std::string secondOrderForces(const ResultPoint& point) {
    return forcesText(point.secondOrder);
}

/// Whether the imperfection of a plane acts against its first-order deflection, where that bends most.
bool against(std::span<const ResultPoint> points, float OrderResult::*deflection, float ResultPoint::*imperfection) {
    const ResultPoint* most = nullptr;
    for (const ResultPoint& point : points) {
        // Magnitudes are compared, so a large negative deflection counts; between equal ones the
        // first point stays.
        if (!most || std::abs(point.firstOrder.*deflection) > std::abs(most->firstOrder.*deflection))
            most = &point;
    }
    // A negative product means opposite signs. A deflection of -0.02 with an imperfection of 0.01
    // gives -0.0002 and so true. Without points, or with a zero on either side, the answer is
    // false.
    return most && most->firstOrder.*deflection * most->*imperfection < 0;
}

std::string firstOrderDeformations(const ResultPoint& point) {
    return format("(3X,2F8.4)", point.firstOrder.wy, point.firstOrder.wz);
}

std::string deformationsWithCreep(const ResultPoint& point) {
    // Six values of eight columns each: deflections, imperfections and initial values, each for y
    // and then z. The variant without creep drops the initial pair and widens the rest to nine
    // columns.
    return format("(2X,6F8.4)", point.secondOrder.wy, point.secondOrder.wz, point.imperfY, point.imperfZ,
                  point.initialY, point.initialZ);
}

std::string deformationsWithoutCreep(const ResultPoint& point) {
    return format("(2X,4F9.4)", point.secondOrder.wy, point.secondOrder.wz, point.imperfY, point.imperfZ);
}

class CasePrinter {
public:
    // Both arguments are kept as references, so they must outlive the printer.
    CasePrinter(ListingTexts& texts, const ListedCase& listed) : texts_(texts), listed_(listed) {}

    void printForcesAndDeformations() const {
        const CaseResults& results = listed_.results;
        keepTogether(10);
        emptyLines();
        Kapueb(CaseChapter::Results, listed_.model, listed_.loadCaseNo);
        emptyLines();
        writeCaseName(texts_, listed_.loadCase());
        printWarning(texts_, results.result, listed_.loadCaseNo);

        if (listed_.wants(OutputFlag::FirstOrderForces))
            printPoints(Block::FirstOrderForces, CaseChapter::FirstOrderForces, results.points, firstOrderForces);
        if (listed_.wants(OutputFlag::FirstOrderDeformations)) {
            printPoints(Block::FirstOrderDeformations, CaseChapter::FirstOrderDeformations, results.points,
                        firstOrderDeformations);
            if (!results.hasSecondOrder)
                return;
        }
        // An empty span keeps second-order fields that were not calculated from being printed as
        // rows.
        const Points points = results.hasSecondOrder ? results.points : Points();
        if (listed_.wants(OutputFlag::SecondOrderForces))
            printPoints(Block::SecondOrderForces, CaseChapter::SecondOrderForces, points, secondOrderForces);
        if (listed_.wants(OutputFlag::SecondOrderDeformations)) {
            // `creep` has to choose the head and the row format together, because the two layouts
            // have six and four value columns.
            printPoints(results.creep ? Block::DeformationsWithCreep : Block::DeformationsWithoutCreep,
                        CaseChapter::SecondOrderDeformations, points,
                        results.creep ? deformationsWithCreep : deformationsWithoutCreep);
            printImperfectionShapes(points);
        }
    }

    void printReactions() const {
        const TextBlock head = beginTable(Block::Reactions, CaseChapter::Reactions);
        const FootForces forces = calculatedFootForces(listed_.results);
        // Without a first order no row is printed at all, not even the second-order ones, which
        // are measured against it.
        if (const auto& first = forces.firstOrder) {
            head.printRow(
                format("(A15,5F10.2)", "Theorie  I.ORD.", first->n, first->my, first->mz, first->qy, first->qz));
            printSecondOrderReactions(head, serviceMoments(forces, listed_.loadCase()));
        }
        emptyLines();
        endTable();
        printWithheldReactions(texts_, listed_.results);
    }

private:
    using Points = std::span<const ResultPoint>;

    TextBlock beginTable(Block block, CaseChapter chapter) const {
        constexpr int caseNumberLine = 2;
        // Not const, because the case number and the warning are put into the head's text before
        // it is printed. The filled block is returned so that the rows are printed through the
        // same head.
        TextBlock head = texts_.Ardtxt(block);
        keepTogether(head.lineCount() + 1);
        head.fill(caseNumberLine, format("(I2)", listed_.loadCaseNo));
        if (chapter != CaseChapter::Reactions)
            warnInHead(head, texts_, listed_.results.result);
        emptyLines(2);
        Kapueb(chapter, listed_.model, listed_.loadCaseNo);
        emptyLines();
        head.printTableHead();
        return head;
    }

    void printPoints(Block block, CaseChapter chapter, Points points, std::string (*values)(const ResultPoint&)) const {
        const TextBlock labels = texts_.Ardtxt(Block::PointLabels);
        const TextBlock head = beginTable(block, chapter);
        for (const ResultPoint& point : points)
            head.printRow(pointLabel(labels, point) + values(point));
        endTable();
    }

    /// Which shape the imperfection of each calculated plane has taken.
    void printImperfectionShapes(Points points) const {
        const ColumnModel& model = listed_.model;
        const TextBlock shapes = texts_.Ardtxt(Block::ImperfectionShapes);
        // Pointers to members let one loop serve both planes. The lines of the two planes
        // alternate in the text block, y on the odd ones and z on the even ones.
        const struct {
            bool calculated;
            float OrderResult::*deflection;
            float ResultPoint::*imperfection;
            int firstOrderLine;
        } planes[] = {{model.bendsInYX(), &OrderResult::wy, &ResultPoint::imperfY, 1},
                      {model.bendsInZX(), &OrderResult::wz, &ResultPoint::imperfZ, 2}};
        for (const auto& [calculated, deflection, imperfection, firstOrderLine] : planes) {
            constexpr int linesOfAShape = 2;
            // A plane that was not calculated is treated as having no shape and prints nothing.
            switch (calculated ? imperfectionShape(points, deflection, model.imperfection) : ImperfectionShape::None) {
            case ImperfectionShape::None: break;
            case ImperfectionShape::FirstOrder:
                shapes.print(firstOrderLine + (against(points, deflection, imperfection) ? 3 * linesOfAShape : 0));
                break;
            case ImperfectionShape::BucklingShape: shapes.print(firstOrderLine + linesOfAShape); break;
            case ImperfectionShape::UnitLineLoad: shapes.print(firstOrderLine + 2 * linesOfAShape); break;
            }
        }
    }

    static void printSecondOrderReactions(const TextBlock& head, const std::optional<ServiceMoments>& moments) {
        constexpr std::string_view added = "zus.Mom.II.ORD.";
        constexpr std::string_view total = "Momente II.ORD.";
        if (moments) {
            // The ten blanks skip the axial-force column, so these moments stand below My and Mz
            // of the first-order row, in columns 26 to 45.
            head.printRow(format("(A15,10X,2F10.2)", added, moments->addedMy, moments->addedMz));
            head.printRow(format("(A15,10X,2F10.2)", total, moments->my, moments->mz));
            return;
        }
        for (const std::string_view name : {added, total})
            head.printRow(format("(A15,5X,A46)", name, "Keine Ermittlung, da Traglastfaktor ungleich !"));
    }

    ListingTexts& texts_;
    const ListedCase& listed_;
};

}

void Stause(ListingTexts& texts, const ListedCase& listed, CaseTables tables) {
    // Returning early from a printer method still leads back here, so `endUnit` is reached for
    // either group.
    const CasePrinter printer(texts, listed);
    beginUnit();
    if (tables == CaseTables::ForcesAndDeformations) {
        printer.printForcesAndDeformations();
    } else {
        printer.printReactions();
        if (listed.wants(OutputFlag::Design))
            printDesign(texts, listed);
    }
    endUnit();
}

std::string pointLabel(const TextBlock& labels, const ResultPoint& point) {
    // The widths add up to 3 + 3 + 2 + 1 + 5 = 14. The last point takes the second label line, the
    // others the first; padding keeps a short label from shifting the values after it.
    return format("(I3,3X,I2,1X,A5)", point.segmentNo, point.elementNo,
                  base::padded(labels.line(point.isLast ? 2 : 1), 5));
}

}
