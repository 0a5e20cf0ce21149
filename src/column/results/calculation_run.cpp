/*
 * Runs one calculation of the position in the work files, from reading them to the printed
 * results. Bound loads are first replaced by the current values of their source positions, and the
 * model so updated goes through the analysis. The case results then pass through a scratch file to
 * the printout, while the model takes up its results and is written back to ARB1. Each step relies
 * on the one before, and a failure that makes going on pointless ends in `stopRun`.
 */
#include "column/results/calculation_run.h"

#include "column/analysis/calculation.h"
#include "column/analysis/scratch_file.h"
#include "column/listing/chapters.h"
#include "column/model/defects.h"
#include "column/position/load_fields.h"
#include "column/position/work_files.h"
#include "column/results/printout.h"
#include "column/results/stop.h"
#include "files/opener.h"
#include "project/bindings/bindings.h"
#include "project/chain/progress_window.h"
#include "project/session/session.h"

namespace column {
namespace {

using files::Directory;

constexpr int singularSegmentStatus = 111;

class ProgressWindow final : public Progress {
public:
    void show(std::string_view loadCase, std::string_view step) override { project::Berwtx(loadCase, step); }
};

/// $RALK2.TMP, which carries the results from the calculation to the printout and ends with the run.
class ScratchFile {
public:
    explicit ScratchFile(const std::vector<CaseResults>& cases) {
        // The file is written on construction and removed by the destructor, so the object must
        // live until the printout has read it. Copying is deleted because two owners would both
        // remove the same file.
        files::writeFile(Directory::Work, name, encodeScratchFile(cases));
    }
    ~ScratchFile() { files::remove(Directory::Work, name); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::vector<CaseResults> read(const ColumnModel& model) const {
        const files::File file = files::Openan(Directory::Work, name, files::Open::Existing);
        // Decoding needs the model as well as the bytes, so the model passed must have the same
        // load cases as the one calculated.
        std::optional<std::vector<CaseResults>> cases = decodeScratchFile(file.bytes(), model);
        if (!cases)
            files::failOnDamagedFile(file);
        return std::move(*cases);
    }

private:
    static constexpr std::string_view name = "$RALK2.TMP";
};

void refresh(const project::Session& session, float& value, project::FieldIndex field) {
    // The present value is handed in along with the field. An empty answer means that the source
    // has no value for this load, and the run stops rather than calculate with an outdated one.
    const std::optional<float> current = project::lw_wert(session.bindings, value, field);
    if (!current) {
        stopRun(session.position,
                base::concat("Lastfall ", std::to_string(field.group), ", Last ", std::to_string(field.row),
                             ": Die Position ", project::bindingSource(session.bindings, field),
                             " liefert für die übernommene Last keinen Wert.\n"_cp,
                             "Bitte prüfen Sie deren Ergebnis und die Lastübernahme."_cp));
    }
    value = *current;
}

void refreshBoundLoads(const project::Session& session, ColumnModel& model) {
    // Case and load numbers count from 1, as the binding fields do, and go up for unbound loads
    // too; otherwise later loads would be looked up under the wrong row.
    for (int loadCaseNo = 1; LoadCase & loadCase : model.loadCases) {
        for (int loadNo = 1; Load & load : loadCase.loads) {
            // A load type without a slot for its first or second value cannot have that value
            // bound, so it is left as entered.
            if (const std::optional<int> slot = bindingSlot(load.type, 1))
                refresh(session, load.value1, {loadCaseNo, loadNo, *slot});
            if (const std::optional<int> slot = bindingSlot(load.type, 2))
                refresh(session, load.value2, {loadCaseNo, loadNo, *slot});
            ++loadNo;
        }
        ++loadCaseNo;
    }
}

ColumnResults calculate(const project::PlanEntry& position, const ColumnModel& model, const Polygons& polygons) {
    ProgressWindow window;
    ColumnResults results = calculateColumn(model, polygons, window);
    switch (results.status) {
    case RunStatus::Complete: break;
    // Reported without stopping: the run goes on with the results returned. The two cases below
    // end it and rely on `stopRun` not returning.
    case RunStatus::UnreadablePolygon: reportUnreadablePolygon(); break;
    case RunStatus::DefectiveModel: stopRun(position, findDefect(model).value().message());
    case RunStatus::SingularSegment:
        stopRun(position, "Die Steifigkeitsbeziehung eines Abschnitts ist singulär (111)."_cp, singularSegmentStatus);
    }
    return results;
}

}

void Kvtber(project::Session& session) {
    project::Berwin(session, "Lesen Eingabedaten", " ");
    std::optional<ColumnModel> model = readWorkModel();
    const std::optional<Polygons> polygons = model ? readWorkPolygons() : std::nullopt;
    if (!polygons)
        stopRun();
    if (!project::lw_init(session.bindings, project::BindFile::of(session.position), lastLoadField))
        stopRun(session.position, "Ihre Datei der Lastübernahme ist beschädigt."_cp);
    refreshBoundLoads(session, *model);

    const ColumnResults results = calculate(session.position, *model, *polygons);
    const ScratchFile scratch(results.cases);
    project::Berwtx("Speichern Ergebnissdata", " ");
    // Must come before the write, so that ARB1 receives the results together with the refreshed
    // loads.
    enterResults(*model, results);
    writeWorkModel(*model);

    project::Berwtx("Schreiben Ergebnisse", " ");
    Staus(session, *model, *polygons, scratch.read(*model));
    project::lw_frei(session.bindings);
}

}
