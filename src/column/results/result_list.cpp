/*
 * Writes the result list as one stream of text and control codes. Pictures are not embedded: the
 * stream holds only their file names and the height to keep free. Section codes tell text and
 * pictures apart, so the functions that insert a picture between texts switch back afterwards.
 * Warnings stand ahead of everything optional, then comes the input, then the results by load
 * case.
 */
#include "column/results/result_list.h"

#include "column/listing/chapters.h"
#include "column/results/case_tables.h"
#include "column/results/verdict.h"
#include "files/list_control.h"
#include "project/position/current_position.h"
#include "project/session/session.h"

#include <algorithm>

namespace column {
namespace {

using files::ListCode;

// The numbers go into the list as sub-codes, so they are part of its format and must not be
// renumbered.
enum class ListSection { InputText = 1, Results = 2, InputPictures = 3, ResultPictures = 4 };

/// In lines of the list.
enum PictureHeight { Notice = 4, HalfPage = 14, Diagrams = 27, FullPage = 28 };

/// The sub-codes of `ListCode::PictureSetting`.
enum PictureSetting { PreviewArea = 5, Frame = 15, EndOfSettings = 99 };

void beginSection(ListSection section) {
    Zeilzn(ListCode::Section, static_cast<int>(section));
}

// A notice takes 4 lines whatever height the caller asks for. The same height goes into the frame
// setting and the height code: a notice in place of a full page gives "80 6 8 4 0" and 4, not 28
// in either.
void referTo(const Picture& picture, PictureHeight drawnHeight) {
    const int height = picture.content == PictureContent::Notice ? Notice : drawnHeight;
    Zeilzn(ListCode::PictureSetting, Frame, "80 6 8 " + std::to_string(height) + " 0");
    Zeilzn(ListCode::PictureSetting, EndOfSettings);
    Zeilzn(ListCode::PictureHeight, height);
    Zeilzn(ListCode::PictureFile, 0, picture.fileName);
}

// A picture that does not exist leaves no trace, not even a change of section. After a printed one
// the section returns to the input text that follows.
void printInputPicture(const Picture& picture, PictureHeight height) {
    if (!picture.exists())
        return;
    emptyLines();
    beginSection(ListSection::InputPictures);
    referTo(picture, height);
    beginSection(ListSection::InputText);
}

void printLoadPictures(const CasePictures& pictures) {
    emptyLines();
    beginSection(ListSection::InputPictures);
    // Missing pictures leave no gap, because the empty lines are written only behind a picture
    // that is there.
    for (const Picture* picture : {&pictures.loadsY, &pictures.loadsZ, &pictures.loadsX}) {
        if (picture->exists()) {
            referTo(*picture, HalfPage);
            emptyLines();
        }
    }
}

void printDiagrams(const CasePictures& pictures) {
    emptyLines();
    beginSection(ListSection::ResultPictures);
    if (pictures.diagramsYX.exists()) {
        referTo(pictures.diagramsYX, Diagrams);
        emptyLines();
    }
    if (pictures.diagramsZX.exists())
        referTo(pictures.diagramsZX, Diagrams);
    // The tables of reactions and design follow directly and belong to the results again.
    beginSection(ListSection::Results);
}

void printInput(ListingTexts& texts, const ColumnModel& model, const Polygons& polygons,
                const project::BindingTable& bindings, const PictureTable& pictures) {
    const auto wants = [&model](OutputFlag flag) { return isSet(model.outputFlags, flag); };
    if (wants(OutputFlag::GeneralData))
        Staus1(texts, model);
    // The cross-section and the geometry picture depend on no output flag, unlike the parts around
    // them.
    Stausq(texts, model, polygons);
    printInputPicture(pictures.geometry, FullPage);
    if (wants(OutputFlag::Supports))
        Stausa(texts, model);
    // The system takes a full page when both planes are calculated, otherwise half of one.
    printInputPicture(pictures.system, model.planeCode == PlaneCode::Both ? FullPage : HalfPage);
    for (int loadCaseNo = 1; loadCaseNo <= model.loadCaseCount(); ++loadCaseNo) {
        if (wants(OutputFlag::Loads))
            Stausl(texts, model, bindings, loadCaseNo);
        // Load cases count from 1, the picture table from 0. `at` throws if the table has fewer
        // entries than the model has load cases.
        if (wants(OutputFlag::LoadPictures))
            printLoadPictures(pictures.cases.at(loadCaseNo - 1));
    }
}

// Decides whether the results part is printed at all. A new flag for that part must be added here,
// or its output is missing whenever it is the only flag set.
bool wantsResults(const ColumnModel& model) {
    constexpr std::array parts{OutputFlag::FirstOrderForces,
                               OutputFlag::FirstOrderDeformations,
                               OutputFlag::SecondOrderForces,
                               OutputFlag::SecondOrderDeformations,
                               OutputFlag::Design,
                               OutputFlag::ResultDiagrams};
    return std::ranges::any_of(parts, [&model](OutputFlag flag) { return isSet(model.outputFlags, flag); });
}

void printSigns(const TextBlock& signs) {
    // The 2 stands for the empty lines that follow, so that they and the signs stay on one page.
    keepTogether(signs.count() + 2);
    emptyLines(2);
    signs.printBody();
}

// The tables are printed in two calls so that the diagrams can stand between the forces and the
// design.
void printResults(ListingTexts& texts, const ListedCase& listed, const CasePictures& pictures) {
    Stause(texts, listed, CaseTables::ForcesAndDeformations);
    if (listed.wants(OutputFlag::ResultDiagrams))
        printDiagrams(pictures);
    Stause(texts, listed, CaseTables::ReactionsAndDesign);
}

}

void writeResultList(const project::Session& session, ListingTexts& texts, const ColumnModel& model,
                     const Polygons& polygons, std::span<const CaseResults> results, const PictureTable& pictures) {
    const project::CurrentPosition& position = session.position;
    writePageHeader(position, position.version);
    Zeilzn(ListCode::PictureSetting, PreviewArea, "2 23 79 2 25 80");
    Zeilzn(ListCode::PictureSetting, EndOfSettings);
    writeDescription(session, texts);
    // On the first page and whatever the output flags say, so that no failure is overlooked.
    for (int loadCaseNo = 1; const CaseResults& ofCase : results)
        printWarning(texts, ofCase.result, loadCaseNo++);

    printInput(texts, model, polygons, session.bindings, pictures);
    // Written even if no results follow, so that the list leaves the input section in any case.
    beginSection(ListSection::Results);
    if (wantsResults(model) && !results.empty()) {
        printSigns(texts.Ardtxt(Block::ResultSigns));
        for (int index = 0; index < std::ssize(results); ++index)
            printResults(texts, {model, index + 1, results[index]}, pictures.cases.at(index));
    }
    Zeilzn(ListCode::EndOfList);
}

}
