#include "beam/listing/input_listing.h"

#include "beam/listing/chapters.h"
#include "mask/screen/status_line.h"

namespace beam {
namespace {

void writeChapters(PrintFile& file, const Model& model, ProgressLine progress) {
    int number = 0;
    for (const auto chapter : {Oallge, Obemes, Oabsch, Okennw, Olaste, Oaufla, Olfkom, Ozuber, Ogeome}) {
        Anzeig(progress, ++number);
        chapter(file, model);
    }
}

}

int Geninp(project::Session& session, const Model& model) {
    constexpr ProgressLine chapterLine{text::listingProgress.size(), 1};
    constexpr ProgressLine printingLine{text::listingProgress.size(), 2};
    PrintFile file;
    writeChapters(file, model, chapterLine);
    const int pictureCount = file.Ausdru(session, printingLine);
    mask::Eas();
    return pictureCount;
}

void Geninp(PrintFile& file, const Model& model, ProgressLine progress) {
    writeChapters(file, model, progress);
    file.beginResults();
}

}
