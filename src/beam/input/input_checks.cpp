/*
 * Presents what the check groups find in the model and leads the user to the chapters where it can
 * be corrected. Contrl first brings the dependent tables into line, then runs the groups in order,
 * and finally describes the combinations. A round through the findings ends early on a correction,
 * a skip of all or an escape, and its result decides whether the group is repeated, the next one
 * follows or the run ends.
 */
#include "beam/input/input_checks.h"

#include "beam/input/dependent_rows.h"
#include "beam/input/findings.h"
#include "beam/input/possible_combinations.h"
#include "beam/texts.h"
#include "forms/windows/messages.h"
#include "mask/screen/status_line.h"

namespace beam {
namespace {

using forms::ErrorAnswer;

/// How one round through the findings of a group has ended.
enum class Round { Through, Corrected, SkippedAll, Escaped };

void showNotice(forms::TextRange message) {
    mask::Eas();
    forms::Winerr(message);
}

class CheckRun {
public:
    CheckRun(project::Session& session, Model& model) : session_(session), model_(model) {}

    InputEnd run() {
        Round round = Round::Through;
        for (const CheckGroup& group : checkGroups()) {
            // The findings are computed afresh in each round, so one that was skipped earlier
            // comes up again after a correction if it still applies.
            do
                round = present(group.find(model_));
            while (round == Round::Corrected && group.rechecks);
            if (round == Round::Escaped || round == Round::SkippedAll)
                break;
        }
        if (anySkipped_)
            showNotice(text::findingsSkipped);
        // Skipping all the findings ends the checks but still counts as finished.
        return round == Round::Escaped ? InputEnd::Escaped : InputEnd::Finished;
    }

private:
    /// Stops at the first correction, after which the findings are out of date.
    Round present(const Findings& findings) {
        for (const Finding& finding : findings) {
            if (finding.chapters.empty()) {
                showNotice(finding.message);
                continue;
            }
            mask::Eas();
            // A finding with a second entry must also have a first, which is dereferenced here
            // without a test.
            const ErrorAnswer answer = finding.otherEntry
                                           ? forms::errorForm(finding.message, *finding.entry, *finding.otherEntry)
                                           : forms::errorForm(finding.message, finding.entry);
            if (answer == ErrorAnswer::Correct)
                return correct(finding);
            // Set for every answer but Correct, and kept across groups, so the closing notice
            // appears once at the end.
            anySkipped_ = true;
            if (answer != ErrorAnswer::Skip)
                return answer == ErrorAnswer::Escape ? Round::Escaped : Round::SkippedAll;
        }
        return Round::Through;
    }

    Round correct(const Finding& finding) {
        // The chapters run in the order given by the finding; an escape from one leaves out the
        // rest.
        for (const Chapter chapter : finding.chapters) {
            if (runChapter(session_, chapter, model_) == InputEnd::Escaped)
                return Round::Escaped;
        }
        return Round::Corrected;
    }

    project::Session& session_;
    Model& model_;
    bool anySkipped_ = false;
};

}

InputEnd Contrl(project::Session& session, Model& model) {
    // A temporary save may have caught these tables between the editing of their owners and their own.
    matchHaunchesToParts(model);
    matchColumnsToSupports(model);
    const InputEnd end = CheckRun(session, model).run();
    // Comes after the run because corrections can change the model, and happens after an escape
    // too.
    describeCombinations(model);
    return end;
}

}
