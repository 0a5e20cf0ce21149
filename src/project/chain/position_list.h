#pragma once

// The current position's print list and pictures.

#include "files/position_names.h"

#include <optional>
#include <string_view>

namespace project {

class Session;
struct CurrentPosition;

/// Begins the position's list file as the print list, and sets its picture count to 0. `files::endList` ends it.
void beginPositionList(CurrentPosition& position);

/// Writes the position description block to the print list. Without a title it takes the program register's.
void Potxa(const Session& session, std::optional<std::string_view> title = std::nullopt);

/// Names picture `number` of the session's position, or with 0 the next one, and counts it.
files::PictureFile Pofnz(Session& session, int number = 0);

}
