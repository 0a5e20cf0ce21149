#pragma once

#include "forms/plot/graphics.h"

namespace project {
class Session;
}

namespace forms {

/// Whether a line of a print file opens a block of "$" records.
bool startsPicture(std::string_view line);

/// Makes the session's position's next picture file from the block whose first line has just been read, places it in
/// the print list, and counts it in `pictureCount`.
void Gramet(project::Session& session, files::TextFile& printFile, int& pictureCount);

/// Draws the rest of such a block into the picture file `path` (see `Graphics::Grawou`), and returns its window.
/// Unknown and unreadable records are skipped; where the file ends, the picture ends.
WindowPlace replayBlock(files::TextFile& printFile, Graphics& graphics, std::string_view path);

}
