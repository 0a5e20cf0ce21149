/*
 * Asks for the general data of a model in one mask and, if the partial factor code was chosen
 * there, for the options of that code in a second one. Allgem runs the first mask, decides from
 * its outcome and the chosen code whether the second follows, and passes the last outcome to
 * endOfChapter. Each mask takes its fields from a callback that reads the model, so lists, labels
 * and help follow the values just entered. Defaults are written before a mask runs, and the change
 * handlers propose materials again when the code changes.
 */
#include "beam/input/masks.h"
#include "beam/model/materials.h"

#include <utility>

namespace beam {
namespace {

// Entries of the material lists.
constexpr int dinB25 = 2;
// Each number counts within the list of its own code, so the same number names another material in
// another list. Whoever reorders a list has to adapt these entries.
constexpr int globalFactorB300 = 3;
constexpr int partialFactorB50 = 5;
constexpr int bst500 = 3;
constexpr int bst550 = 4;

constexpr float usualSafetyFactor = 1.7f;

struct MaterialLists {
    forms::TextRange concretes;
    forms::TextRange steels;
    help::Materials topics;
};

// Texts and help topics are chosen together so that they cannot drift apart. Every code other than
// the two named here, None included, gets the DIN lists.
MaterialLists listsOf(DesignCode code) {
    if (code == DesignCode::GlobalFactor)
        return {text::globalConcreteNames, text::globalSteelNames, help::globalFactorMaterials};
    if (code == DesignCode::PartialFactor)
        return {text::partialConcreteNames, text::partialSteelNames, help::partialFactorMaterials};
    return {text::dinConcreteNames, text::dinSteelNames, help::dinMaterials};
}

// The concrete and steel entries fit the DIN lists, so they have to be changed together with the
// design code and the material basis set here.
void presetGeneralData(Model& model) {
    model.beddingMethod = BeddingMethod::Modulus;
    model.designCode = DesignCode::Din1045;
    model.upliftMode = UpliftMode::Iterate;
    model.hasSupports = Switch::No;
    model.materialBasis = MaterialBasis::Din1045;
    model.concreteClass = dinB25;
    model.mainSteel = model.stirrupSteel = bst500;
    model.safetyFactor = usualSafetyFactor;
}

/// Proposes the usual materials of a code that has just been chosen.
void presetMaterials(Model& model, DesignCode code, bool firstVisit) {
    // Without a design code there is nothing to propose, and the materials stay as they are.
    if (code == DesignCode::None)
        return;
    // The conditional binds tighter than the assignments, so both steels receive the same entry: 3
    // for DIN 1045, 4 for either of the other codes.
    model.mainSteel = model.stirrupSteel = code == DesignCode::Din1045 ? bst500 : bst550;
    if (code == DesignCode::PartialFactor)
        model.concreteClass = partialFactorB50;
    if (code == DesignCode::GlobalFactor) {
        model.safetyFactor = usualSafetyFactor;
        // Choosing the global factor code on a later visit sets the steels to 4 and the factor to
        // 1.7 but keeps the concrete entry. On the first visit the concrete becomes entry 3 as
        // well.
        if (firstVisit)
            model.concreteClass = globalFactorB300;
    }
}

class GeneralDataMask {
public:
    // The question is asked once, before the presets are written, and the answer holds for the
    // whole stay in the mask. The change handlers still need it after the defaults are in place.
    explicit GeneralDataMask(Model& model) : model_(model), firstVisit_(needsDefaults(model, InputMask::GeneralData)) {
        if (firstVisit_)
            presetGeneralData(model);
    }

    Outcome run() {
        // Counted from one, the third entry in fields() is the material basis, where the material
        // fields begin. A field inserted before it shifts this number. The exchange below clears
        // the flag as it reads it, so one change of code leads here once and the next resumption
        // starts at field 1 again.
        constexpr int firstMaterialField = 3;
        return QLMSK2(
            forms::Form{.layout = {.title = {{6, 32}, text::generalDataTitle},
                                   .headings = {{{10, 19}, text::beddingMethodLabel},
                                                {{12, 19}, text::designCodeLabel},
                                                {{14, 22}, text::concreteLabel},
                                                {{20, 19}, text::upliftLabel},
                                                {{22, 19}, text::hasSupportsLabel}},
                                   .help = help::generalDataMask},
                        .fields = [this] { return fields(); },
                        .resumeAt = [this] { return std::exchange(codeChanged_, false) ? firstMaterialField : 1; }});
    }

private:
    Fields fields() {
        const bool graded = model_.materialCode() == DesignCode::GlobalFactor;
        // A null pointer means that the chosen class has no listed grade. Under the global factor
        // code the user then enters one between the first and last grade of the table; otherwise
        // the listed grade overwrites the model's value.
        const float* listedGrade = materialRow(globalFactorConcreteGrades, model_.concreteClass);
        if (graded && listedGrade)
            model_.concreteGrade = *listedGrade;

        const MaterialLists lists = listsOf(model_.materialCode());
        // The choice of a basis leaves out the first entry of the design codes. It is offered only
        // while no design code is set.
        const forms::TextRange bases{text::designCodes.entry(2), text::designCodes.last};
        const bool designs = model_.designCode != DesignCode::None;
        const bool hasFactor = model_.designCode == DesignCode::GlobalFactor;
        const bool hasOwnGrade = graded && !listedGrade;
        return {
            Field::choice({10, 42}, text::beddingMethods, model_.beddingMethod).help(help::beddingMethod),
            Field::choice({12, 42}, text::designCodes, model_.designCode).help(help::designCode).onChange([this] {
                takeUpDesignCode();
            }),
            Field::choice({14, 55}, bases, model_.materialBasis)
                .help(help::materialBasis)
                .onlyIf(!designs)
                .onChange([this] { takeUpMaterialBasis(); }),
            Field::choice({14, 42}, lists.concretes, model_.concreteClass).help(lists.topics.concrete),
            Field::choice({15, 42}, lists.steels, model_.mainSteel).help(lists.topics.mainSteel).onlyIf(designs),
            Field::choice({16, 42}, lists.steels, model_.stirrupSteel).help(lists.topics.stirrupSteel).onlyIf(designs),
            Field::number({17, 42}, "F8.2", model_.safetyFactor).help(help::safetyFactor).onlyIf(hasFactor),
            Field::number({18, 42}, "F8.1", model_.concreteGrade)
                .help(help::ownConcreteGrade)
                .onlyIf(hasOwnGrade)
                .atLeast(globalFactorConcreteGrades.front())
                .atMost(globalFactorConcreteGrades.back()),
            Field::choice({20, 42}, text::upliftModes, model_.upliftMode).help(help::upliftMode),
            Field::choice({22, 54}, text::yesNo, model_.hasSupports).help(help::hasSupports),

            labelField({15, 22}, text::mainSteelLabel).onlyIf(designs),
            labelField({16, 22}, text::stirrupSteelLabel).onlyIf(designs),
            labelField({17, 22}, text::safetyFactorLabel).onlyIf(hasFactor),
            labelField({18, 22}, text::ownGradeLabel).onlyIf(hasOwnGrade),
            labelField({18, 51}, text::ownGradeUnit).onlyIf(hasOwnGrade),
        };
    }

    // On the first visit the proposal follows materialCode(), later the design code itself, so
    // that switching to None on a later visit leaves the materials alone.
    void takeUpDesignCode() {
        codeChanged_ = true;
        presetMaterials(model_, firstVisit_ ? model_.materialCode() : model_.designCode, firstVisit_);
    }

    // After the first visit a new basis changes no material entries.
    void takeUpMaterialBasis() {
        if (firstVisit_)
            presetMaterials(model_, model_.materialCode(), firstVisit_);
    }

    Model& model_;
    const bool firstVisit_;
    bool codeChanged_ = false;
};

Fields partialFactorFields(PartialFactorOptions& options) {
    const bool strutIsGiven = options.strut == PartialFactorOptions::Strut::Given;
    return {
        Field::choice({10, 40}, text::bendingModes, options.bending).help(help::compressionSteel),
        Field::choice({11, 40}, text::areasChoices, options.areas).help(help::steelAreas),
        Field::choice({16, 50}, text::strutChoices, options.strut).help(help::strut),
        Field::number({17, 60}, "F7.2", options.strutAngle)
            .help(help::strutAngle)
            .onlyIf(strutIsGiven)
            .atLeast(21.8f)
            .atMost(68),
        Field::choice({18, 20}, text::concreteShares, options.concreteShare).help(help::concreteShare),
        Field::number({20, 60}, "F7.2", options.stirrupAngle).help(help::stirrupAngle).atLeast(45).atMost(135),
        labelField({17, 20}, text::strutAngleLabel).onlyIf(strutIsGiven),
    };
}

// The defaults replace the whole set of options, so they may be written only while the mask still
// needs them; otherwise earlier entries would be lost.
Outcome editPartialFactorOptions(Model& model) {
    if (needsDefaults(model, InputMask::PartialFactorOptions))
        model.partialFactor = {};
    return QLMSK2(forms::Form{.layout = {.title = {{6, 21}, text::partialFactorTitle},
                                         .headings = {{{8, 18}, text::bendingOptionsTitle},
                                                      {{10, 20}, text::bendingModeLabel},
                                                      {{11, 20}, text::areasLabel},
                                                      {{14, 18}, text::shearOptionsTitle},
                                                      {{16, 20}, text::strutLabel},
                                                      {{18, 32}, text::concreteShareLabel},
                                                      {{19, 23}, text::concreteShareNote},
                                                      {{20, 20}, text::stirrupAngleLabel}},
                                         .help = help::partialFactorMask},
                              .fields = [&model] { return partialFactorFields(model.partialFactor); }});
}

}

InputEnd Allgem(Model& model) {
    // The design code is read after the mask has run because the mask can change it. Any outcome
    // other than Accepted skips the options and is passed on as it is.
    const Outcome outcome = GeneralDataMask(model).run();
    const bool hasOptions = outcome == Outcome::Accepted && model.designCode == DesignCode::PartialFactor;
    return endOfChapter(hasOptions ? editPartialFactorOptions(model) : outcome);
}

}
