/*
 * Starts the print list of the session's position, writes its description block and hands out
 * picture names. The picture count lives in the position's own controls and starts again at 0 with
 * each new list, so pictures are named after `beginPositionList`.
 */
#include "project/chain/position_list.h"

#include "files/opener.h"
#include "mask/print/print_head.h"
#include "project/chain/registers.h"
#include "project/position/description.h"
#include "project/session/session.h"
#include "project/startup/program_state.h"

namespace project {
namespace {}

void beginPositionList(CurrentPosition& position) {
    position.control(Control::PictureCount) = 0;
    files::beginList(files::Openan(files::Directory::Project, position.fileName(kind::list), files::Open::OrCreate));
}

void Potxa(const Session& session, std::optional<std::string_view> title) {
    const CurrentPosition& current = session.position;
    mask::PositionDescription position{.planMode = session.program.planMode(),
                                       .name = current.name.trimmed(),
                                       .programCode = current.code.trimmed(),
                                       .programName = Prbezl(current.code)};
    // Each description line is copied into the block before it is handed to the mask layer for
    // printing.
    for (const auto& line : Dat0(current))
        position.lines.emplace_back(line.view());
    mask::Potxa(position, title);
}

files::PictureFile Pofnz(Session& session, int number) {
    CurrentPosition& position = session.position;
    // A print request has its own counter in the session, so its pictures leave the position's
    // count unchanged.
    if (session.program.menuState == MenuState::PrintInput) {
        return files::Pofnz(position.number, files::PictureSeries::PrintRequest, session.printRequestPictures, number);
    }
    // The control is a 16-bit value while the file layer counts in an `int`, so the count goes
    // through a local and is written back afterwards.
    int count = position.control(Control::PictureCount);
    files::PictureFile picture = files::Pofnz(position.number, files::PictureSeries::Position, count, number);
    position.control(Control::PictureCount) = static_cast<std::int16_t>(count);
    return picture;
}

}
