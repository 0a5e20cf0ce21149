/*
 * Small helpers for the chapters' masks: they run masks in sequence, keep track of first visits in
 * `model.firstVisits`, turn a mask's outcome into the end of a chapter, and build recurring fields
 * and sketches.
 */
#include "beam/input/masks.h"

#include "forms/texts/text_table.h"

namespace beam {

Outcome afterVisit(Model& model, InputMask mask, Outcome outcome) {
    if (outcome != Outcome::Escaped)
        model.firstVisits.complete(mask);
    return outcome;
}

bool needsDefaults(Model& model, InputMask mask) {
    const bool pending = model.firstVisits.isPending(mask);
    model.firstVisits.complete(mask);
    return pending;
}

Outcome editInTurn(Model& model, const std::vector<Outcome (*)(Model&)>& masks) {
    Outcome outcome = Outcome::Accepted;
    // Page up on the first mask makes the index -1, which ends the loop with `PageUp` as the
    // result; an enclosing `editInTurn` then steps back as well.
    for (int index = 0; index >= 0 && index < std::ssize(masks) && outcome != Outcome::Escaped;) {
        outcome = masks[index](model);
        index += outcome == Outcome::PageUp ? -1 : 1;
    }
    return outcome;
}

InputEnd endOfChapter(Outcome outcome) {
    return outcome == Outcome::Escaped ? InputEnd::Escaped : InputEnd::Finished;
}

Field positionField(int column, float& x, const Model& model) {
    // The tolerance lets a position through that rounding has put just above the length, such as
    // 5.00005 on a beam of 5 m.
    return Field::number(inColumn(column), "F7.3", x).atLeast(0).atMost(model.length() + positionTolerance).redraws();
}

Field labelField(forms::Place place, forms::TextNumber label) {
    const std::string words = forms::Extqel(label);
    return Field::label(place, base::length(words), words);
}

forms::Sketch sketchOf(void (*draw)(forms::Graphics&, const Model&), const Model& model) {
    return [draw, &model](forms::Graphics& graphics, int /*row*/) { draw(graphics, model); };
}

}
