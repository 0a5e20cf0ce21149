#include "beam/input/chapters.h"

#include "project/startup/program_state.h"

#include <array>

namespace beam {

InputEnd runChapter(project::ProgramState& program, Chapter chapter, Model& model) {
    constexpr std::array routines{Allgem, Abschn, Kennwt, Lasten, Auflag, Lfkomb, Ausumf};
    const int number = static_cast<int>(chapter);
    program.chapter = number;
    return routines.at(number - 1)(model);
}

}
