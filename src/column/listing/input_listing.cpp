/*
 * Writes the input listing of the session's position from start to end. The model and the polygons
 * are read from the work files before anything is printed, so a failed read leaves no half list.
 * The bindings are then opened for the load chapters and released after the end mark.
 */
#include "column/listing/input_listing.h"

#include "column/listing/chapters.h"
#include "column/listing/layout.h"
#include "column/model/output_flags.h"
#include "column/position/load_fields.h"
#include "column/position/work_files.h"
#include "family/services/messages.h"
#include "files/list_control.h"
#include "project/bindings/bindings.h"
#include "project/position/current_position.h"
#include "project/session/session.h"

namespace column {
namespace {

void printChapters(ListingTexts& texts, const ColumnModel& model, const Polygons& polygons,
                   const project::BindingTable& bindings) {
    if (isSet(model.outputFlags, OutputFlag::GeneralData))
        Staus1(texts, model);
    // Called without a test because it checks the flags of its two chapters itself.
    Stausq(texts, model, polygons);
    if (isSet(model.outputFlags, OutputFlag::Supports))
        Stausa(texts, model);
    if (isSet(model.outputFlags, OutputFlag::Loads)) {
        for (int loadCaseNo = 1; loadCaseNo <= model.loadCaseCount(); ++loadCaseNo)
            Stausl(texts, model, bindings, loadCaseNo);
    }
}

}

bool Stein(project::Session& session) {
    const project::CurrentPosition& position = session.position;
    project::BindingTable& bindings = session.bindings;
    const std::optional<ColumnModel> model = readWorkModel();
    // Without a model there are no polygons either, so the one test below covers both reads.
    const std::optional<Polygons> polygons = model ? readWorkPolygons() : std::nullopt;
    if (!polygons)
        return false;
    ListingTexts texts = ListingTexts::Atxtop(ListingTexts::Faults::InBox);
    // A failure does not stop the listing. It only makes the result false at the end.
    const bool bindingsKnown = project::lw_init(bindings, project::BindFile::work(), lastLoadField);
    writePageHeader(position, position.code);
    writeDescription(session, texts);
    printChapters(texts, *model, *polygons, bindings);
    Zeilzn(files::ListCode::EndOfList);
    // Nothing returns between `lw_init` and here. An early exit added in between would have to
    // release the bindings too.
    project::lw_frei(bindings);
    // A list without some of its headings could be read wrongly, so it is not handed on.
    if (!texts.complete())
        family::Error_Message("Die Texte der Eingabeliste (STKOPF.TXT) sind unvollständig.\n"
                              "Es wurde keine Liste erstellt."_cp);
    return bindingsKnown && texts.complete();
}

}
