/*
 * Prints the bending and shear design of one combination or of the envelope as headed tables. Both
 * routines hand a generic lambda to withPasses, which opens the design variant, so that the
 * concrete pass type picks the table overload for the code in force. A heading goes out before its
 * table, since DesignTable::write adds none.
 */
#include "beam/results/design_lists.h"

#include "beam/results/bending_tables.h"
#include "beam/results/shear_tables.h"

namespace beam {
namespace {

/// Calls `list` with the passes of the code in force, if anything was designed.
void withPasses(const Design& design, const auto& list) {
    // The monostate alternative stands for nothing designed and has no bendingTable overload. The
    // compile-time test keeps `list` from being instantiated for it; a plain `if` would not
    // compile.
    const auto unlessEmpty = [&]<typename Passes>(const Passes& passes) {
        if constexpr (!std::is_same_v<Passes, std::monostate>)
            list(passes);
    };
    std::visit(unlessEmpty, design);
}

}

void Obemer(Report& report, const CombinationResults& combination) {
    constexpr int keptLines = 20;
    const std::vector<Node>& nodes = combination.course.nodes;
    withPasses(combination.design, [&](const auto& passes) {
        if (report.wants(combination, CombinationOutput::BendingDesign)) {
            report.Drueb3(text::bendingTitle, keptLines, combination.number);
            bendingTable(report.model, nodes, passes).write(report.file);
            report.countList();
        }
        if (report.wants(combination, CombinationOutput::ShearDesign)) {
            report.Drueb3(text::shearTitle, keptLines, combination.number);
            shearTable(report.model, nodes, passes).write(report.file);
            report.countList();
        }
    });
}

void Oextbe(Report& report) {
    constexpr int keptLines = 15;
    const Envelope& envelope = report.results.envelope;
    withPasses(envelope.design, [&](const auto& passes) {
        if (report.model.output.isOn(Output::BendingDesign)) {
            report.file.Druebe(text::envelopeBendingTitle, keptLines);
            envelopeBendingTable(report.model, envelope.course.nodes, passes).write(report.file);
        }
        if (report.model.output.isOn(Output::ShearDesign)) {
            report.file.Druebe(text::envelopeShearTitle, keptLines);
            envelopeShearTable(report.model, envelope.course.nodes, passes).write(report.file);
        }
    });
}

}
