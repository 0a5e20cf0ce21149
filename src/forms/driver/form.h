#pragma once

// The form driver: runs a mask that is described in code, until the user leaves it.
//
//     const Outcome outcome = QLMSK2(Form{
//         .layout = {.title = {{6, 32}, text::generalTitle}, .headings = {{{10, 19}, text::methodLabel}}},
//         .fields = [&] {
//             return Fields{
//                 Field::choice({10, 42}, text::beddingMethods, model.beddingMethod).help(6),
//                 Field::number({17, 42}, "F8.2", model.safetyFactor).help(18).onlyIf(usesFactor(model)),
//             };
//         }});
//
// The driver asks for the fields anew whenever one has been taken, and redraws what differs. Tables are in table.h.

#include "forms/driver/field.h"
#include "forms/plot/graphics.h"

namespace forms {

struct Heading {
    Place place;
    TextNumber text = TextNumber::None;
};

struct SketchWindow {
    WindowPlace place;
    Sketch draw;
    /// In a table: draws the sketch again for every row that the user enters, such as to point out its entry.
    bool followsRow = false;
};

/// What a mask shows besides its fields.
struct Layout {
    /// Stands in a box.
    Heading title;
    /// In a table the lowest block of headings on consecutive rows is the table's head; a last line of dashes is
    /// replaced by the frame's own.
    std::vector<Heading> headings;
    std::optional<SketchWindow> sketch;
    /// The topic that F1 shows at the end-of-mask stop, which is also the only place to explain check boxes.
    int help = 0;
};

/// How a mask was left. Whatever was entered is in the model in every case.
enum class Outcome {
    Accepted, ///< confirmed at the end-of-mask stop
    PageUp,   ///< back to whatever came before the mask (5)
    Escaped,  ///< (3)
};

struct Form {
    Layout layout;
    /// Describes the fields from the model as it is now. Rules that force values may be applied here.
    std::function<Fields()> fields;
    /// The field, counted from 1, at which page up in the end-of-mask stop resumes; the first when it is not given.
    std::function<int()> resumeAt;
};

/// Clears the screen, shows the mask and lets the user edit it.
[[nodiscard]] Outcome QLMSK2(const Form& form);

}
