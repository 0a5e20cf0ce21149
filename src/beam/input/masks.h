#pragma once

// What the masks of all chapters share (mivoex).

#include "beam/input/chapters.h"
#include "beam/input/help_topics.h"
#include "beam/input/positions.h"
#include "beam/texts.h"
#include "forms/driver/table.h"

namespace beam {

using forms::Complaint;
using forms::Field;
using forms::Fields;
using forms::inColumn;
using forms::Layout;
using forms::Outcome;
using forms::Row;

/// The model holds a modulus of elasticity in kN/m2, the masks show MN/m2.
inline constexpr float kilonewtonsPerMeganewton = 1000;

/// Passes on how a mask was left. Unless that was by Escape, its first visit is over.
Outcome afterVisit(Model& model, InputMask mask, Outcome outcome);

/// True once for a new position: the caller is to put the mask's defaults into the model. They cannot come back
/// later, over what a temporary save has kept.
bool needsDefaults(Model& model, InputMask mask);

/// Runs masks one after the other; page up leads back to the one before. The outcome is that of the last mask left.
[[nodiscard]] Outcome editInTurn(Model& model, const std::vector<Outcome (*)(Model&)>& masks);

/// The end of a chapter whose last mask was left like this.
InputEnd endOfChapter(Outcome outcome);

/// A place on the beam, in m from its left end.
Field positionField(int column, float& x, const Model& model);

/// A text of the table that comes and goes with its field.
Field labelField(forms::Place place, forms::TextNumber label);

/// A sketch that shows the model, whichever row is in hand.
forms::Sketch sketchOf(void (*draw)(forms::Graphics&, const Model&), const Model& model);

/// The rows of a table that hold nothing the engineer has typed. Only these take proposals from the row above: a
/// row that was stored with values, or that has been entered into since, keeps what it holds, a 0 included.
class OpenRows {
public:
    template <typename Entry>
    OpenRows(const std::vector<Entry>& entries, bool (*isBlank)(const Entry&)) {
        for (const Entry& entry : entries)
            open_.push_back(isBlank(entry));
    }

    bool isOpen(int row) const { return row >= 1 && row <= std::ssize(open_) && open_[row - 1]; }

    void close(int row) {
        if (row >= 1 && row <= std::ssize(open_))
            open_[row - 1] = false;
    }

private:
    std::vector<bool> open_;
};

/// Called as a value of `row` is taken, which closes that row. Returns the row below while a table is passed for the
/// first time and that row is still open for proposals.
template <typename Entry>
Entry* rowToPropose(std::vector<Entry>& entries, Row row, const Model& model, InputMask mask, OpenRows& open) {
    open.close(row.number);
    const bool proposes = model.firstVisits.isPending(mask) && row.isFresh && row.number < std::ssize(entries) &&
                          open.isOpen(row.number + 1);
    return proposes ? &entries[row.number] : nullptr;
}

/// A value of 0 has not been entered yet.
inline void presetIfMissing(float& value, float preset) {
    if (value == 0)
        value = preset;
}

/// A name that has not been entered: nothing but its end mark.
inline constexpr std::string_view noName{"\0", 1};

}
