/*
 * Takes one position through its calculation and then chains on to the next program. Two nested
 * guards tidy up after a failure: the inner one withdraws half-written results, the outer one
 * dissolves the recalculation chain. Both pass the exception on, so the program still ends as it
 * was going to.
 */
#include "column/results/program.h"

#include "column/position/position_files.h"
#include "column/results/calculation_run.h"
#include "column/results/printout.h"
#include "column/results/recalculation_chain.h"
#include "column/results/stop.h"
#include "column/results/transfer_check.h"
#include "files/list_control.h"
#include "mask/screen/status_line.h"
#include "project/chain/chain.h"
#include "project/position/current_position.h"
#include "project/position/work_files.h"
#include "project/session/session.h"
#include "project/startup/start_up.h"

#include <functional>

namespace column {
namespace {

/// Runs `work`, and `tidyUp` too if that ends the program in any other way than by chaining on.
void tidyUpOnFailure(const std::function<void()>& work, const std::function<void()>& tidyUp) {
    try {
        work();
    } catch (const platform::ProgramEnd& end) {
        // A set `next` means a successor is to be started, which is no failure: the files of the
        // chain must survive it.
        if (!end.next)
            tidyUp();
        throw;
    } catch (...) {
        tidyUp();
        throw;
    }
}

void calculateAndSave(project::Session& session) {
    mask::setClockMode(mask::ClockMode::Calculating);
    Kvtber(session);
    if (!ralks(session.position))
        stopRun();
}

void runPosition(project::Session& session) {
    // First of all, so that not even a killed run leaves old results that pass for new ones.
    withdrawResults(session);
    if (!project::Ldatena(session))
        stopRun();
    Projtest(session);
    // Guarded only from here on, since nothing new has been written before and the old results are
    // already gone.
    tidyUpOnFailure([&session] { calculateAndSave(session); }, [&session] { withdrawResults(session); });
    project::Plsir(session, "REVADE.EXE");
    // Returns only if no asking program is to be started again; then `Ralk2` goes on to the list
    // output or the batch program.
    handBack(session);
}

}

void Ralk2(project::Session& session) {
    ColumnFileHooks hooks;
    const auto running = project::Inialr(session, project::calculationProgram(project::columnPair, &hooks));
    project::Pllir(session);
    tidyUpOnFailure([&session] { runPosition(session); }, [&session] { abandonChain(session.position); });
    const bool wantsList = session.printControl.outputMode != files::OutputMode::None;
    project::Chai30(session, wantsList ? project::toListOutput : project::toBatchProgram);
}

}
