/*
 * Makes the pictures of a column's result list and returns a table telling what became of each.
 * Stmet turns the output flags and the bending planes into requests to one PictureMaker. A request
 * settles on the real drawing or a notice in its place, and both go through the same step that
 * opens a plot file, draws and closes it. One plot and one running counter serve all pictures, so
 * the order of requests decides the file names.
 */
#include "column/drawing/pictures.h"

#include "base/text.h"
#include "column/drawing/geometry_picture.h"
#include "column/drawing/load_picture.h"
#include "column/drawing/result_diagrams.h"
#include "column/drawing/system_picture.h"
#include "column/model/output_flags.h"
#include "files/position_names.h"

#include <functional>

namespace column {

namespace {

using namespace drawing;

constexpr int firstPictureKind = 101;
constexpr std::string_view noLoad = "KEINE BELASTUNG VORHANDEN";
constexpr std::string_view noResults = "KEINE ERGEBNISSE VORHANDEN";

// What a picture leaves free above and below, in rows of the screen. It gives the picture the shape of its frame in
// the list.
constexpr float fullPageMargin = 1;
constexpr float onePlaneSystemMargin = 6.75f;
constexpr float loadMargin = 7;
constexpr float loadNoticeMargin = 10.93f;
constexpr float diagramNoticeMargin = 10.86f;

/// Makes one file after the other.
class PictureMaker {
public:
    // Keeps only a view of the directory and a reference to the model, so both must outlive the
    // maker.
    PictureMaker(std::string_view directory, int positionNumber, const ColumnModel& model)
        : directory_(directory), positionNumber_(positionNumber), model_(model) {}

    int count() const { return count_; }

    Picture geometry(const Polygons& polygons) {
        return make(PictureContent::Drawn, fullPageMargin, [&] { Stmetg(plot_, model_, polygons); });
    }

    Picture system() {
        const std::vector<Plane> planes = planesOf(model_);
        return make(PictureContent::Drawn, planes.size() == 1 ? onePlaneSystemMargin : fullPageMargin, [&] {
            // Read inside the callback, which runs after Metini has been given this picture's
            // margins. With two planes, a window from 0 to 20 is split into 10 to 20 for the first
            // and 0 to 10 for the second.
            const float bandHeight = plot_.window().height() / static_cast<float>(planes.size());
            for (float upper = plot_.window().top; const Plane plane : planes) {
                Stmeta(plot_, upper - bandHeight, upper, model_, plane);
                upper -= bandHeight;
            }
        });
    }

    Picture loads(int loadCaseNo, Direction direction) {
        const std::string title = loadTitle(direction, loadCaseNo);
        // Load cases count from 1 here, so 0 or a number beyond the last would index outside the
        // vector.
        const std::vector<SegmentLoad> loads = segmentLoads(model_, model_.loadCases[loadCaseNo - 1], direction);
        if (!hasLoad(loads))
            return notice(loadNoticeMargin, title, noLoad);
        return make(PictureContent::Drawn, loadMargin, [&] { Stmetl(plot_, model_, loads, direction, title); });
    }

    Picture diagrams(const LoadCase& loadCase, const CaseResults& results, Plane plane) {
        // Asked before the results, so a case without load is reported as such even if its results
        // are empty too.
        if (!Lastvh(loadCase, plane))
            return notice(diagramNoticeMargin, diagramTitle(plane), noLoad);
        if (results.points.empty())
            return notice(diagramNoticeMargin, diagramTitle(plane), noResults);
        return make(PictureContent::Drawn, fullPageMargin, [&] { Stmete(plot_, model_, results, plane); });
    }

private:
    Picture notice(float margin, std::string_view title, std::string_view text) {
        return make(PictureContent::Notice, margin, [&] { drawNotice(plot_, title, text); });
    }

    // Notices take a number as well. `draw` runs before this returns, so callbacks may capture the
    // caller's locals by reference.
    Picture make(PictureContent content, float margin, const std::function<void()>& draw) {
        const std::string name = files::Posnsr(positionNumber_, firstPictureKind + count_++);
        // Nothing is put between the two, so `directory` must bring its own closing separator. The
        // table gets the bare name.
        plot_.Metini(base::concat(directory_, name), {.left = 1, .right = 1, .bottom = margin, .top = margin});
        draw();
        plot_.Metend();
        return {content, name};
    }

    std::string_view directory_;
    int positionNumber_;
    const ColumnModel& model_;
    WorldPlot plot_;
    int count_ = 0;
};

}

PictureTable Stmet(std::string_view directory, int positionNumber, const ColumnModel& model, const Polygons& polygons,
                   std::span<const CaseResults> results) {
    const auto wanted = [&model](OutputFlag flag) { return isSet(model.outputFlags, flag); };
    PictureMaker maker(directory, positionNumber, model);
    PictureTable table{.cases = std::vector<CasePictures>(model.loadCases.size())};
    if (wanted(OutputFlag::SectionPicture))
        table.geometry = maker.geometry(polygons);
    if (wanted(OutputFlag::SystemPicture))
        table.system = maker.system();

    if (wanted(OutputFlag::LoadPictures)) {
        // The number advances in the request for X, the only one made for every case, so that must
        // stay last. With both earlier pictures and both planes wanted, case 1 gets kinds 103 to
        // 105 and case 2 gets 106 to 108.
        for (int loadCaseNo = 1; CasePictures & pictures : table.cases) {
            if (model.bendsInYX())
                pictures.loadsY = maker.loads(loadCaseNo, Direction::Y);
            if (model.bendsInZX())
                pictures.loadsZ = maker.loads(loadCaseNo, Direction::Z);
            pictures.loadsX = maker.loads(loadCaseNo++, Direction::X);
        }
    }
    if (wanted(OutputFlag::ResultDiagrams)) {
        // Results pair with load cases by index. Cases beyond the last result keep `None` and get
        // no file, whereas a result without points gets a notice.
        for (std::size_t index = 0; index < std::min(table.cases.size(), results.size()); ++index) {
            if (model.bendsInYX())
                table.cases[index].diagramsYX = maker.diagrams(model.loadCases[index], results[index], Plane::YX);
            if (model.bendsInZX())
                table.cases[index].diagramsZX = maker.diagrams(model.loadCases[index], results[index], Plane::ZX);
        }
    }
    table.count = maker.count();
    return table;
}

}
