#include "beam/input/chapters.h"

#include "project/startup/program_state.h"

#include <array>

namespace beam {

InputEnd runChapter(Chapter chapter, Model& model) {
    constexpr std::array routines{Allgem, Abschn, Kennwt, Lasten, Auflag, Lfkomb, Ausumf};
    const int number = static_cast<int>(chapter);
    project::commal().chapter = number;
    return routines.at(number - 1)(model);
}

}
