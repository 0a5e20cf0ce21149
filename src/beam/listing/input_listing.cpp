/*
 * Writes the nine chapters of the input listing in a fixed order and counts them in the progress
 * box. One entry point creates the print file, prints it and clears the screen; the other writes
 * into the caller's file and marks where the results begin.
 */
#include "beam/listing/input_listing.h"

#include "beam/listing/chapters.h"
#include "mask/screen/status_line.h"
#include "project/session/session.h"

#include <array>
#include <functional>

namespace beam {
namespace {

void writeChapters(PrintFile& file, const Model& model, const project::BindingTable& bindings, ProgressLine progress) {
    // `Olaste` takes the bindings as well; the wrapper gives it the same signature as the other
    // chapters.
    const auto loads = [&bindings](PrintFile& loadFile, const Model& loaded) { Olaste(loadFile, loaded, bindings); };
    const std::array<std::function<void(PrintFile&, const Model&)>, 9> chapters{Oallge, Obemes, Oabsch, Okennw, loads,
                                                                                Oaufla, Olfkom, Ozuber, Ogeome};
    // The counter runs from 1 to 9 and is shown before each chapter, so it names the one in
    // progress.
    int number = 0;
    for (const auto& chapter : chapters) {
        Anzeig(progress, ++number);
        chapter(file, model);
    }
}

}

int Geninp(project::Session& session, const Model& model) {
    constexpr ProgressLine chapterLine{text::listingProgress.size(), 1};
    constexpr ProgressLine printingLine{text::listingProgress.size(), 2};
    PrintFile file;
    writeChapters(file, model, session.bindings, chapterLine);
    // Printing frees the session's binding table. The chapters must be written before it, since
    // the loads look up their marks there.
    const int pictureCount = file.Ausdru(session, printingLine);
    mask::Eas();
    return pictureCount;
}

void Geninp(PrintFile& file, const Model& model, const project::BindingTable& bindings, ProgressLine progress) {
    writeChapters(file, model, bindings, progress);
    file.beginResults();
}

}
