#pragma once

namespace project {
class Session;
}

namespace column {

/// Writes the whole input listing of the session's position from ARB1, ARB2 and the work bind file, which it reads
/// into the session's binding table, to the print list that `files::beginList` has begun. No binding table is open
/// afterwards. False, after a message, when a work file is damaged or the listing's texts are missing: the list must
/// then not be shown.
[[nodiscard]] bool Stein(project::Session& session);

}
