#include "beam/results/program.h"

#include "beam/analysis/calculation.h"
#include "beam/analysis/scratch_file.h"
#include "beam/listing/input_listing.h"
#include "beam/listing/work_file.h"
#include "beam/results/proof.h"
#include "beam/results/report.h"
#include "beam/results/result_lists.h"
#include "family/services/messages.h"
#include "files/list_control.h"
#include "files/opener.h"
#include "forms/texts/text_table.h"
#include "forms/windows/messages.h"
#include "mask/screen/status_line.h"
#include "platform/drives.h"
#include "project/chain/chain.h"
#include "project/chain/position_list.h"
#include "project/chain/progress_window.h"
#include "project/plan/plan_list.h"
#include "project/position/work_files.h"
#include "project/session/session.h"
#include "project/startup/start_up.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace beam {
namespace {

using forms::Extqel;
using project::CurrentPosition;

/// A message box, since a batch may run without a screen and has to say which position is meant.
void tellNotCalculated(const CurrentPosition& position, std::string_view reason) {
    family::Error_Message(base::concat("Die Position ", position.name.trimmed(), " wird nicht berechnet.\n", reason));
}

std::string reasonOf(const Stop& stop) {
    std::vector<std::string> lines;
    for (int number = stop.firstText(); number <= stop.lastText(); ++number)
        lines.push_back(Extqel(forms::TextNumber{number}));
    const std::array entries{stop.entry, stop.otherEntry};
    lines = forms::withNumbers(std::move(lines), std::span(entries).first(stop.otherEntry == 0 ? 1 : 2));

    std::string reason;
    for (const std::string& line : lines)
        reason += base::concat(reason.empty() ? "" : "\n", base::trimRight(line));
    return reason;
}

std::string reasonOfUnresolved(const project::BindingTable& bindings, int loadNumber) {
    const std::string line =
        base::concat(base::trimRight(forms::withNumber(Extqel(text::boundLoadLacksValue), loadNumber)), ".");
    const std::string source = project::bindingSource(bindings, loadField(loadNumber));
    if (base::isBlank(source))
        return line;
    // A source whose input is unfinished cannot be calculated until that input is.
    const std::optional<project::ListedPosition> listed = project::plannh().find(source);
    if (listed && listed->entry.isInterrupted() && !listed->entry.isCalculated())
        return base::concat(line, "\nDie Position ", base::trimRight(source), ' ', Extqel(text::sourceUnfinished), '.');
    return base::concat(line, '\n', Extqel(text::calculateSourceFirst), ' ', base::trimRight(source), '.');
}

/// The position's model with the current values of its bound loads. Nothing after a message; `waitsForSource` is
/// then set when only a source's reaction is missing.
std::optional<Model> readModel(project::Session& session, bool& waitsForSource) {
    if (!project::Ldatena(session))
        return std::nullopt;
    const CurrentPosition& position = session.position;
    std::optional<WorkModel> work = readWorkModel(session.bindings);
    if (!work)
        tellNotCalculated(position, Extqel(text::damagedData));
    else if (work->bindingsDamaged)
        tellNotCalculated(position, Extqel(text::bindingsUnreadable));
    else if (!work->unresolvedLoads.empty()) {
        waitsForSource = true;
        tellNotCalculated(position, reasonOfUnresolved(session.bindings, work->unresolvedLoads.front()));
    } else
        return std::move(work->model);
    return std::nullopt;
}

void showCounter(Counter counter, int value) {
    Anzeig({text::calculationProgress.size(), static_cast<int>(counter)}, value);
}

/// Stores the results in the scratch file and gives them back as the lists find them there. Nothing after a message.
std::optional<Results> throughScratchFile(const CurrentPosition& position, Results results) {
    constexpr std::string_view name = "mivo.tmp";
    files::File written = files::Openan(files::Directory::Work, name, files::Open::OrCreate);
    written.treatAsScratch();
    written.edit() = encodeScratchFile(results);
    written.close();

    const files::File stored = files::Openan(files::Directory::Work, name, files::Open::Existing);
    std::optional<Results> read = decodeScratchFile(stored.bytes(), std::move(results));
    if (!read)
        tellNotCalculated(position, Extqel(text::scratchFileDamaged));
    return read;
}

/// Nothing after a message.
std::optional<Results> calculate(project::Session& session, const Model& model) {
    const CurrentPosition& position = session.position;
    Anzeig(text::calculationProgress);
    // One row apart, so that the two frames do not run into one another.
    project::Stapbar(session, rowBelowBox(text::calculationProgress.size()) + 1);
    Outcome outcome = Mivork(model, showCounter);
    if (const Stop* stop = std::get_if<Stop>(&outcome)) {
        tellNotCalculated(position, reasonOf(*stop));
        return std::nullopt;
    }
    return throughScratchFile(position, std::get<Results>(std::move(outcome)));
}

/// Returns the number of pictures.
int writeList(project::Session& session, const Results& results) {
    project::beginPositionList(session.position);
    files::Zeilzn(files::ListCode::Block);
    project::Potxa(session);
    PrintFile file;
    Geninp(file, results.model, session.bindings, inputListingProgress);
    const int pictureCount = Genout(session, file, results);
    files::endList();
    return pictureCount;
}

void markList(CurrentPosition& position, bool present, int pictureCount, bool proved = true) {
    position.setFile(project::kind::list, present);
    position.control(project::Control::PictureCount) = static_cast<std::int16_t>(pictureCount);
    position.control(project::Control::Unproved) = proved ? 0 : 1;
}

/// Takes back the earlier list and its pictures, so that however this run ends they cannot pass for its result.
void withdrawList(project::Session& session) {
    CurrentPosition& position = session.position;
    const bool wasCalculated = position.isCalculated();
    markList(position, false, 0);
    if (wasCalculated)
        project::Plwr(session);
    const std::string pictures = position.directory + position.fileStem() + "1??";
    for (const std::string& path : {position.filePath(project::kind::list), pictures}) {
        if (const std::error_code error = platform::removeFiles(path))
            files::failOnFile(path, error);
    }
}

/// False when the calculation has stopped.
bool calculateAndList(project::Session& session) {
    CurrentPosition& position = session.position;
    // A position whose own input is as it was keeps its list, outdated, until its source can give the load.
    bool waitsForSource = false;
    const std::optional<Model> model = readModel(session, waitsForSource);
    if (!waitsForSource)
        withdrawList(session);
    const std::optional<Results> results = model ? calculate(session, *model) : std::nullopt;
    if (!results)
        return false;
    markList(position, true, writeList(session, *results), isProved(*results));
    project::Plwr(session);
    return true;
}

}

void Mivo2mw(project::Session& session) {
    const project::RunningProgram running = project::Inialr(session, project::calculationProgram(project::beamPair));
    forms::Intxtn("mivo");
    project::Pllir(session);

    mask::setClockMode(mask::ClockMode::Date);
    const bool isListed = calculateAndList(session);
    mask::setClockMode(mask::ClockMode::Time);

    project::Plsir(session);
    const bool wantsOutput = isListed && session.printControl.outputMode != files::OutputMode::None;
    project::Chai30(session, wantsOutput ? project::toListOutput : project::toBatchProgram);
}

}
