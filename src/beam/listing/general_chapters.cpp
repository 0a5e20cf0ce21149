/*
 * Prints the general data and, where a design code is set, the materials and options of the
 * design. Both chapters drop out when the switch for the general data is `No`, but their headings
 * depend on the separate test `isOn`. The names of concretes and steels are chosen by design code
 * in one place. The concrete name also serves the general data, which quotes it as the source of
 * the elasticity when there is no design.
 */
#include "base/format.h"
#include "base/numbers.h"
#include "beam/listing/chapters.h"
#include "beam/model/materials.h"
#include "forms/texts/text_table.h"

#include <cmath>

namespace beam {
namespace {

using forms::Extqel;

constexpr int keptWithChapter = 20;
// The labels of the materials start at column 1 and the names at this column, so a label may have
// up to 17 characters.
constexpr int materialColumn = 18;

struct MaterialNames {
    forms::TextNumber designTitle;
    forms::TextRange concretes;
    forms::TextRange steels;
};

// The concrete and steel numbers of the model are positions in these lists, so they mean something
// only together with the right code. Every code without a case of its own takes the DIN texts.
MaterialNames namesOf(DesignCode code) {
    switch (code) {
    case DesignCode::GlobalFactor: return {text::globalDesignTitle, text::globalConcreteNames, text::globalSteelNames};
    case DesignCode::PartialFactor:
        return {text::partialDesignTitle, text::partialConcreteNames, text::partialSteelNames};
    default: return {text::dinDesignTitle, text::dinConcreteNames, text::dinSteelNames};
    }
}

std::string concreteName(const Model& model) {
    // The code comes from `materialCode()` and not from `designCode`, because the name is also
    // needed when the design code is `None`.
    const DesignCode code = model.materialCode();
    // Classes count from 1, so a class greater than the number of listed grades stands for a grade
    // that was entered. Such a class has no entry among the names, and the number is printed
    // instead.
    if (code == DesignCode::GlobalFactor && model.concreteClass > std::ssize(globalFactorConcreteGrades)) {
        // kp/cm², with the decimal that the field takes where there is one.
        const float grade = model.concreteGrade;
        // A whole grade is written without a decimal, any other in five places with one, such as
        // 262.5.
        const bool whole = grade == std::trunc(grade);
        return base::concat(Extqel(text::ownConcreteGrade), "  ",
                            whole ? base::format("(I3)", grade) : base::formatFixed(grade, 5, 1));
    }
    return Extqel(namesOf(code).concretes.entry(model.concreteClass));
}

/// Without a design, the concrete only gives the modulus of elasticity.
void writeElasticitySource(PrintFile& file, const Model& model) {
    file.Drzeil(text::elasticityLeadIn);
    file.Drzeil(base::concat(Extqel(text::elasticityFor), ' ', concreteName(model), ' ',
                             Extqel(nameOf(model.materialCode(), text::designCodes)), ' ',
                             Extqel(text::elasticityTaken)));
}

void writePartialFactorOptions(PrintFile& file, const PartialFactorOptions& options) {
    const auto writeOption = [&](forms::TextNumber label, std::string_view value) {
        file.Drzeil(base::format("(2X,A,1X,A)", Extqel(label), value));
    };
    file.Drleer();
    file.Drzeil(text::bendingOptionsTitle);
    writeOption(text::bendingModeLabel, Extqel(nameOf(options.bending, text::bendingModes)));
    writeOption(text::areasLabel, Extqel(nameOf(options.areas, text::areasChoices)));
    file.Drzeil(text::shearOptionsTitle);
    writeOption(text::strutLabel, Extqel(nameOf(options.strut, text::strutChoices)));
    // The angle is listed only where it was entered; for the other choices the line above says
    // enough.
    if (options.strut == PartialFactorOptions::Strut::Given)
        writeOption(text::strutAngleLabel, base::format("(F5.2)", options.strutAngle));
    // The note in the next line starts at column 11 as well, so it reads on below the label, with
    // the chosen share standing alone at column 3.
    file.Drzeil(Line().put(3, nameOf(options.concreteShare, text::concreteShares)).put(11, text::concreteShareLabel));
    file.Drzeil(Line().put(11, text::concreteShareNote));
    writeOption(text::stirrupAngleLabel, base::format("(F6.2)", options.stirrupAngle));
}

}

void Oallge(PrintFile& file, const Model& model) {
    if (model.output[Output::GeneralData] == Switch::No)
        return;
    if (model.output.isOn(Output::GeneralData))
        file.Druebe(text::generalDataTitle, keptWithChapter);
    // This is asked for apart from the heading, so the lines stay together even where no heading
    // was printed.
    file.Drfrei(keptWithTable);
    file.Drzeil(nameOf(model.beddingMethod, text::beddingMethodLines));
    file.Drzeil(nameOf(model.designCode, text::designCodeLines));
    // If all parts are given by their stiffness, no concrete class enters the calculation, and its
    // name would mislead.
    if (model.designCode == DesignCode::None && hasConcreteSections(model))
        writeElasticitySource(file, model);
    // The comparison relies on the order of the enumeration: every mode above `AllowTension`
    // removes the tension. Among these, `Iterate` takes the last text and the others the first.
    if (model.upliftMode > UpliftMode::AllowTension) {
        file.Drzeil(text::soilTensionRemoved);
        file.Drzeil(model.upliftMode == UpliftMode::Iterate ? text::upliftModeLines.last : text::upliftModeLines.first);
    } else {
        file.Drzeil(text::soilTensionAllowed);
    }
    file.Drleer();
}

// The three material lines are common to all codes. The global factor code adds its safety factor,
// the partial factor code its options for bending and shear.
void Obemes(PrintFile& file, const Model& model) {
    if (model.output[Output::GeneralData] == Switch::No || model.designCode == DesignCode::None)
        return;
    const MaterialNames names = namesOf(model.designCode);
    if (model.output.isOn(Output::GeneralData))
        file.Druebe(names.designTitle, keptWithChapter);
    file.Drfrei(keptWithTable);
    file.Drzeil(Line().put(1, text::concreteLabel).put(materialColumn, concreteName(model)));
    file.Drzeil(Line().put(1, text::mainSteelLabel).put(materialColumn, names.steels.entry(model.mainSteel)));
    file.Drzeil(Line().put(1, text::stirrupSteelLabel).put(materialColumn, names.steels.entry(model.stirrupSteel)));
    if (model.designCode == DesignCode::GlobalFactor)
        file.Drzeil(Line().put(1, text::safetyFactorLabel).put(19, base::formatAsEntered(model.safetyFactor, 5, 2, 2)));
    if (model.designCode == DesignCode::PartialFactor)
        writePartialFactorOptions(file, model.partialFactor);
    file.Drleer();
}

}
