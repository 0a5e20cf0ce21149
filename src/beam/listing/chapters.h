#pragma once

// The chapters of the input listing. Each prints what the model's output scope asks for, and copes with a model whose
// checks were skipped.

#include "beam/listing/print_file.h"
#include "beam/model/model.h"
#include "beam/texts.h"
#include "project/bindings/bindings.h"

namespace beam {

/// The text of a list that names a code.
template <typename Code>
constexpr forms::TextNumber nameOf(Code code, forms::TextRange names) {
    return names.entry(static_cast<int>(code));
}

/// Moduli are held in kN/m2 and listed in MN/m2.
constexpr float meganewtons(float kilonewtons) {
    return kilonewtons / 1000;
}

/// The lines that a heading keeps with it above a table, and above a sketch of `sketchRows`.
inline constexpr int keptWithTable = 10;
inline constexpr int keptWithSketch = 22;
inline constexpr int sketchRows = 18;

struct ChapterSketch {
    forms::TextNumber title;
    Output table;
    Output sketch;
    void (*draw)(forms::Graphics&, const Model&);
    int rows = sketchRows;
};

/// Whether any part is given by its dimensions, and not by E and I.
bool hasConcreteSections(const Model& model);

/// The sketch of a chapter, if `sketch` is on. It gets the chapter's title when `table` is off.
void writeSketch(PrintFile& file, const Model& model, const ChapterSketch& chapter);

/// The general data.
void Oallge(PrintFile& file, const Model& model);
/// The materials and the options of the design.
void Obemes(PrintFile& file, const Model& model);
/// The parts and haunches.
void Oabsch(PrintFile& file, const Model& model);
/// The bedding moduli or the soil layers.
void Okennw(PrintFile& file, const Model& model);
/// The loads, with the marks of those bound in `bindings`.
void Olaste(PrintFile& file, const Model& model, const project::BindingTable& bindings);
/// The supports and columns.
void Oaufla(PrintFile& file, const Model& model);
/// The load-case combinations.
void Olfkom(PrintFile& file, const Model& model);
/// The additional result points.
void Ozuber(PrintFile& file, const Model& model);
/// The system sketch.
void Ogeome(PrintFile& file, const Model& model);

}
