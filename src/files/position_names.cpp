/*
 * Builds the numbered file names of a position and gives out picture numbers from a counter that
 * the caller keeps between calls.
 */
#include "files/position_names.h"

#include "base/format.h"
#include "files/opener.h"

#include <algorithm>

namespace files {

namespace {

constexpr int kindsBeforePictures = 100;
constexpr int highestKind = 999;

}

std::string Posnsr(int position, int kind) {
    return base::format("('dat',I4.4,'.',I3.3)", position, kind);
}

TextFile PictureFile::open() const {
    // The path already holds the project directory, hence `Current`.
    TextFile file(Openan(Directory::Current, path, Open::OrCreate));
    file.treatAsScratch();
    return file;
}

PictureFile Pofnz(int position, PictureSeries series, int& counter, int number) {
    if (number <= 0) {
        // A counter at 0 gives a print request picture 2, kind 102, and a position picture 1, kind
        // 101.
        if (series == PictureSeries::PrintRequest && (counter < 1 || counter > highestKind))
            counter = 1;
        number = counter + 1;
    }
    // A number given by the caller can raise the counter but never lowers it.
    counter = std::max(counter, number);
    const std::string name = Posnsr(position, kindsBeforePictures + number);
    return {name, fullName(Directory::Project, name)};
}

}
