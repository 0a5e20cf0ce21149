/*
 * Encodes the results of the load cases into sequential records and decodes them again. The
 * `transfer` templates serve both directions, so one field list fixes the layout for writer and
 * reader alike. The file stores neither point numbers nor flags for its optional parts: the reader
 * takes the points from the model and infers the rest from the bytes left in a record.
 */
#include "column/analysis/scratch_file.h"

#include "base/records.h"
#include "column/analysis/mesh.h"
#include "column/model/record_transfer.h"

namespace column {
namespace {

void transferOutcome(auto& transfer, auto& results) {
    transfer(Int16(results.creep), Int16(results.result));
}

void writeFootEnvelope(FieldWriter& outcome, const CaseResults& results) {
    if (const std::optional<FootMoments>& envelope = results.footEnvelope)
        outcome(envelope->my, envelope->mz);
}

void readFootEnvelope(FieldReader& outcome, CaseResults& results) {
    if (outcome.atEnd())
        return;
    FootMoments envelope;
    outcome(envelope.my, envelope.mz);
    results.footEnvelope = envelope;
}

/// `point` supplies what the two orders have in common.
void transferSlot(auto& transfer, auto& order, auto& point) {
    // Sixteen reals of 4 bytes and two 16-bit integers make the 68 bytes of a slot; their order is
    // the file format.
    transfer(order.n, order.my, order.mz, order.qy, order.qz, point.strains.steel, point.strains.concrete,
             point.strains.axisAngle, point.imperfY, point.imperfZ, point.initialY, point.initialZ, order.wy, order.wz,
             Int16(order.status), order.reinf, point.envelopeBefore.reinf, Int16(point.envelopeBefore.loadCaseNo));
}

void transferFirstOrder(auto& transfer, auto& points) {
    for (auto& point : points)
        transferSlot(transfer, point.firstOrder, point);
}

/// What the orders have in common stands with the first order only.
void transferSecondOrder(auto& transfer, auto& points) {
    // Fills the shared columns with defaults on writing and absorbs them on reading, so that the
    // values read with the first order are not overwritten.
    ResultPoint unused;
    for (auto& point : points)
        transferSlot(transfer, point.secondOrder, unused);
}

std::optional<CaseResults> readCase(base::SequentialReader& file, const ColumnModel& model) {
    CaseResults results;
    FieldReader outcome(file.nextRecord());
    transferOutcome(outcome, results);
    // The bounds are the first and last codes of the enumeration, so a code added beyond them has
    // to move this check.
    if (results.result < CaseResult::Converged || results.result > CaseResult::CreepUnstableYX)
        return std::nullopt;
    readFootEnvelope(outcome, results);
    if (!outcome.atEnd())
        return std::nullopt;

    FieldReader slots(file.nextRecord());
    if (results.result != CaseResult::NotCalculated)
        results.points = numberedPoints(model);
    transferFirstOrder(slots, results.points);
    // Bytes left after the first order mean a second one: 10 points take 680 bytes with one order
    // and 1360 with both. Anything beyond that rejects the case.
    results.hasSecondOrder = !slots.atEnd();
    if (results.hasSecondOrder)
        transferSecondOrder(slots, results.points);
    if (!slots.atEnd())
        return std::nullopt;
    return results;
}

}

std::string encodeScratchFile(const std::vector<CaseResults>& cases) {
    base::SequentialWriter file;
    for (const CaseResults& results : cases) {
        FieldWriter outcome;
        transferOutcome(outcome, results);
        writeFootEnvelope(outcome, results);
        file.writeRecord(outcome.bytes());

        FieldWriter slots;
        transferFirstOrder(slots, results.points);
        if (results.hasSecondOrder)
            transferSecondOrder(slots, results.points);
        file.writeRecord(slots.bytes());
    }
    return file.bytes();
}

std::optional<std::vector<CaseResults>> decodeScratchFile(std::string_view bytes, const ColumnModel& model) {
    try {
        base::SequentialReader file{std::string(bytes)};
        std::vector<CaseResults> cases;
        while (cases.size() < model.loadCases.size()) {
            std::optional<CaseResults> results = readCase(file, model);
            if (!results)
                return std::nullopt;
            cases.push_back(std::move(*results));
        }
        return cases;
    } catch (const base::DamagedFile&) {
        // A damaged record ends like a rejected case: the cases already read are dropped, and no
        // partial list is returned.
        return std::nullopt;
    }
}

}
