/*
 * Maps a chapter number to the routine that edits that part of the model, and passes its result
 * back unchanged.
 */
#include "beam/input/chapters.h"

#include "project/session/session.h"

#include <stdexcept>
#include <string>

namespace beam {

InputEnd runChapter(project::Session& session, Chapter chapter, Model& model) {
    // Set before the routine starts, so that the number is already right while the chapter is
    // being edited.
    session.program.chapter = static_cast<int>(chapter);
    switch (chapter) {
    case Chapter::GeneralData: return Allgem(model);
    case Chapter::Parts: return Abschn(model);
    case Chapter::Soil: return Kennwt(model);
    case Chapter::Loads: return Lasten(model, session);
    case Chapter::Supports: return Auflag(model);
    case Chapter::Combinations: return Lfkomb(model);
    case Chapter::OutputScope: return Ausumf(model);
    }
    // Each enumerator returns above, so only a number cast from outside the range gets here.
    throw std::out_of_range("Das Eingabekapitel " + std::to_string(static_cast<int>(chapter)) + " gibt es nicht.");
}

}
