/*
 * Turns a finished calculation into what stays with the position, and takes it back again.
 * Pictures come first because the result list refers to them; the reaction lines, the reaction
 * values and the plan entry follow. The plan entry is written last in both directions, so it says
 * "calculated" only once all earlier steps have got through. Any step that fails ends the program
 * before that entry is reached.
 */
#include "column/results/printout.h"

#include "column/drawing/pictures.h"
#include "column/results/reaction_lines.h"
#include "column/results/result_list.h"
#include "column/results/stop.h"
#include "column/results/verdict.h"
#include "files/list_control.h"
#include "mask/screen/configuration.h"
#include "platform/drives.h"
#include "project/chain/position_list.h"
#include "project/position/current_position.h"
#include "project/session/session.h"

#include <algorithm>

namespace column {
namespace {

using project::CurrentPosition;
using project::Session;
namespace kind = project::kind;

/// True when the file holds moments of second order.
bool writeReactionLines(const CurrentPosition& position, ListingTexts& texts, const ColumnModel& model,
                        std::span<const CaseResults> results) {
    files::TextFile file = Polast(position);
    bool secondOrder = false;
    // `|=` does not short-circuit, so the lines of every load case are written even after one has
    // reported second order.
    for (int loadCaseNo = 1; const CaseResults& ofCase : results)
        secondOrder |= Staus7(file, texts, {model, loadCaseNo++, ofCase});
    file.close();
    return secondOrder;
}

// Passes on one entry per load case, in the order of `results`. The forces come from
// `validFootForces`, as in the reaction lines, so both outputs agree.
void exportReactions(const CurrentPosition& position, const ColumnModel& model, std::span<const CaseResults> results) {
    std::vector<FootForces> forces;
    for (const CaseResults& ofCase : results)
        forces.push_back(validFootForces(ofCase));
    if (!PONDO(position, model, forces))
        stopRun();
}

/// The bits by which the take-over commands of other positions know what the reaction lines offer.
std::string offeredResults(bool secondOrderLines) {
    // 13 is 5 with the bit of value 8 added: second order extends the offer and leaves the
    // first-order bits set. The braces below build a string of exactly four bytes, zeros included.
    constexpr char firstOrderOnly = 5;
    constexpr char withSecondOrder = 13;
    return {secondOrderLines ? withSecondOrder : firstOrderOnly, 0, 3, 0};
}

// Both file marks follow `calculated`. The proof is stored inverted, so 1 means that at least one
// load case failed.
void writePlanEntry(Session& session, bool calculated, int pictureCount, bool proved) {
    CurrentPosition& position = session.position;
    position.setFile(kind::list, calculated);
    position.setFile(kind::reactionText, calculated);
    position.control(project::Control::PictureCount) = static_cast<std::int16_t>(pictureCount);
    position.control(project::Control::Unproved) = proved ? 0 : 1;
    project::Plwr(session);
}

void removeOrStop(const std::string& pattern) {
    if (const std::error_code error = platform::removeFiles(pattern))
        files::failOnFile(pattern, error);
}

}

void Staus(Session& session, const ColumnModel& model, const Polygons& polygons, std::span<const CaseResults> results) {
    CurrentPosition& position = session.position;
    mask::HeldConfiguration sketchAreas;
    const PictureTable pictures = Stmet(position.directory, position.number, model, polygons, results);
    sketchAreas.finish();
    ListingTexts texts = ListingTexts::Atxtop(ListingTexts::Faults::OnConsole);
    project::beginPositionList(position);
    writeResultList(session, texts, model, polygons, results, pictures);
    const bool secondOrderLines = writeReactionLines(position, texts, model, results);
    // Asked only now, because the list and the reaction lines both fetch their blocks from
    // `texts`.
    if (!texts.complete())
        stopRun(position, "Die Texte der Ergebnisliste (STKOPF.TXT) sind unvollständig."_cp);
    files::endList();
    exportReactions(position, model, results);

    position.text3.put(1, offeredResults(secondOrderLines));
    // Without load cases `all_of` yields true, so such a position is not marked as unproved.
    const bool proved = std::ranges::all_of(results, [](const CaseResults& ofCase) { return isProved(ofCase.result); });
    writePlanEntry(session, true, pictures.count, proved);
}

void withdrawResults(Session& session) {
    const CurrentPosition& position = session.position;
    // The deletions come first: they succeed on a full disk too.
    removeOrStop(position.filePath(kind::list));
    removeOrStop(position.filePath(kind::reactionText));
    // The wildcards leave the last two characters open, so one call removes the whole group.
    removeOrStop(position.directory + position.fileStem() + "1??");
    if (!withdrawReactionValues(position))
        removeOrStop(position.filePath(kind::reactions));
    // Passing `true` for the proof clears the unproved mark: a position without results has not
    // failed.
    writePlanEntry(session, false, 0, true);
}

}
