/*
 * Edits the list of load-case combinations, where each row picks its set of cases from a list of
 * offered sets. The offer is worked out from the load cases in use when the table is built, and
 * rows refer to it by entry numbers that start at 1. The chapter routine builds a fresh table for
 * each visit and does not let the user finish with an empty list.
 */
#include "beam/input/masks.h"
#include "beam/input/possible_combinations.h"
#include "beam/listing/combination_label.h"
#include "forms/texts/text_table.h"
#include "forms/windows/messages.h"

#include <algorithm>

namespace beam {
namespace {

class CombinationTable {
public:
    explicit CombinationTable(Model& model)
        : model_(model), inUse_(loadCasesInUse(model)), offered_(possibleCombinations(inUse_)) {
        // A combination that the loads no longer call for stays until the engineer changes it.
        for (const Combination& combination : model.combinations) {
            // The set is appended to the offer, as the row could otherwise not show its own
            // choice. The entryOf test also keeps a set from being added twice.
            if (combination.cases != LoadCaseSet{} && entryOf(combination.cases) == 0)
                offered_.push_back(combination.cases);
        }
        std::vector<std::string> labels;
        std::ranges::transform(offered_, std::back_inserter(labels), combinationLabel);
        // Labels are made in the order of the offered sets, after the loop above has added its
        // own. An entry number therefore means the same in both lists.
        labels_ = forms::registerTexts(std::move(labels));
    }

    Outcome run() {
        return QLMSK2(forms::List<Combination>{
            .layout = {.title = {{6, 31}, text::combinationsTitle},
                       .headings = {{{8, 4}, text::combinationsNote.entry(1)},
                                    {{9, 4}, text::combinationsNote.entry(2)},
                                    {{11, 7}, text::combinationsHead},
                                    {{12, 7}, text::headRule}},
                       .help = help::combinationsTable},
            .entries = model_.combinations,
            .capacity = maxCombinations,
            .fields = [this](Combination& combination, Row row) { return fields(combination, row); },
            .nextEntry = [this] { return nextCombination(); }});
    }

private:
    Fields fields(Combination& combination, Row row) const {
        constexpr int nameWidth = 40;
        return {
            Field::shown(inColumn(7), "I3", row.number),
            Field::choice(inColumn(12), labels_, entryOf(combination.cases),
                          [this, &combination](int entry) { choose(combination, entry); })
                .help(help::combinationCases),
            Field::text(inColumn(32), nameWidth, combination.name).help(help::combinationName),
        };
    }

    Combination nextCombination() const {
        const Combination last = model_.combinations.empty() ? Combination{.name = noName} : model_.combinations.back();
        Combination next{.name = last.name};
        // Proposes the set after the last row's: entry 3 of 5 leads to 4, and 5 stays 5. A set
        // that is not offered counts as 0 and leads to entry 1.
        choose(next, std::min(entryOf(last.cases) + 1, labels_.size()));
        return next;
    }

    /// 0 for a set that is not offered.
    int entryOf(LoadCaseSet cases) const {
        const auto found = std::ranges::find(offered_, cases);
        return found == offered_.end() ? 0 : static_cast<int>(found - offered_.begin()) + 1;
    }

    void choose(Combination& combination, int entry) const {
        // Entries start at 1, so entry 1 is index 0; at() throws for entry 0. The description is
        // renewed after the cases are set, since it is made for the new set.
        combination.cases = offered_.at(entry - 1);
        describeCombination(combination, inUse_);
    }

    // The order of these members matters: the offer is initialised from the cases in use, which
    // must exist by then.
    Model& model_;
    LoadCaseSet inUse_;
    std::vector<LoadCaseSet> offered_;
    forms::TextRange labels_;
};

}

InputEnd Lfkomb(Model& model) {
    // Without load cases there is nothing to combine, and the demand for at least one row below
    // could not be met.
    if (loadCasesInUse(model) == LoadCaseSet{})
        return InputEnd::Finished;
    describeCombinations(model);
    while (true) {
        const Outcome outcome = afterVisit(model, InputMask::Combinations, CombinationTable(model).run());
        // Escape may leave the list empty; any other way out needs a row, or the message appears
        // and the table opens again.
        if (outcome == Outcome::Escaped || !model.combinations.empty())
            return endOfChapter(outcome);
        forms::Winerr(text::enterCombination);
    }
}

}
