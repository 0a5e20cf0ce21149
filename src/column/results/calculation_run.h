#pragma once

namespace project {
class Session;
}

namespace column {

/// Calculates the position in the work files, with its bound loads brought up to date. It writes the data set back
/// to ARB1 and leaves list, pictures and reactions with the position. A failure is shown and ends the program.
void Kvtber(project::Session& session);

}
