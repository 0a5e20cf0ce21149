/*
 * Writes the soil part of the beam listing: tables first, then a sketch. The bedding method picks
 * one of two layouts, either depths and values of the soil layers or bedding moduli point by
 * point. Rows are built as fixed-column lines, so the column numbers used for headings and values
 * have to agree. The soil switch governs the tables; the sketch call is made either way and gets
 * that switch along with its own.
 */
#include "base/format.h"
#include "beam/listing/chapters.h"
#include "beam/sketch/sketches.h"
#include "forms/texts/text_table.h"

#include <algorithm>

namespace beam {
namespace {

constexpr int profilesPerBlock = 5;

// Number, blank and padded name fill 2 + 1 + 20 = 23 columns, which keeps the text clear of the
// values that start at column 26.
Line layerRowStart(const Model& model, int layer) {
    const std::string name = base::padded(forms::beforeEndMark(model.layers[layer].name), 20);
    return Line(base::format("(I2,1X,A20)", layer + 1, name));
}

/// The depths at the profiles from index `first` on, side by side.
void writeDepthBlock(PrintFile& file, const Model& model, int first) {
    // With one or two profiles the values would end the rule at 33 or 41, so 48 applies; from
    // three on (49) the values decide.
    constexpr int leastRuleEnd = 48;
    const auto columnOf = [](int profile) { return 26 + 8 * profile; };
    // The last block may be short: seven profiles give a block of 5 and one of 2, the second
    // numbered 6 and 7.
    const int count = std::min<int>(profilesPerBlock, std::ssize(model.profiles) - first);
    const auto profiles = std::span(model.profiles).subspan(first, count);

    Line numbers(forms::Extqel(text::profileNumberRow));
    Line places(forms::Extqel(text::profilePlaceRow));
    for (int i = 0; i < count; ++i) {
        numbers.put(columnOf(i) + 2, base::formatInteger(first + i + 1, 2));
        places.put(columnOf(i), profiles[i].x, 7, 3);
    }
    const std::array head{std::string(numbers), std::string(places), forms::Extqel(text::layerDepthRow)};
    file.Drtbue(head, std::max(columnOf(count) - 1, leastRuleEnd));

    for (int layer = 0; layer < std::ssize(model.layers); ++layer) {
        Line row = layerRowStart(model, layer);
        for (int i = 0; i < count; ++i)
            row.put(columnOf(i), profiles[i].layerDepth[layer], 7, 3);
        file.Drzeil(row);
    }
    file.Drleer();
}

void writeLayers(PrintFile& file, const Model& model) {
    file.Druebe(text::soilProfilesTitle, keptWithTable);
    for (int first = 0; first < std::ssize(model.profiles); first += profilesPerBlock)
        writeDepthBlock(file, model, first);

    file.Druebe(text::layerValuesTitle, keptWithTable);
    file.Drtbue(text::layerValuesHead);
    for (int index = 0; index < std::ssize(model.layers); ++index) {
        const SoilLayer& layer = model.layers[index];
        Line row = layerRowStart(model, index);
        file.Drzeil(
            row.put(27, layer.modulus[0], 12, 1).put(41, layer.modulus[1], 12, 1).put(54, layer.unitWeight, 10, 2));
    }
    file.Drleer();
}

void writeModuli(PrintFile& file, const Model& model) {
    file.Druebe(text::beddingTitle, keptWithTable);
    file.Drtbue(text::beddingHead);
    const int count = static_cast<int>(model.profiles.size());
    for (int number = 1; number <= count; ++number) {
        const Profile& point = model.profiles[number - 1];
        Line row(base::format("(I2,3X,F7.3)", number, point.x));
        // The first point shows no left values and the last no right ones. Both sets share the
        // row: set 0 at columns 17 and 29, set 1 at 43 and 55.
        if (number > 1)
            row.put(17, point.modulusLeft[0], 9, 1).put(43, point.modulusLeft[1], 9, 1);
        if (number < count)
            row.put(29, point.modulusRight[0], 9, 1).put(55, point.modulusRight[1], 9, 1);
        file.Drzeil(row);
    }
    file.Drleer();
}

}

void Okennw(PrintFile& file, const Model& model) {
    const bool listed = model.output.isOn(Output::Soil);
    if (model.usesSoilLayers()) {
        if (listed)
            writeLayers(file, model);
        writeSketch(file, model, {text::soilProfilesTitle, Output::Soil, Output::SoilSketch, Pschgr});
    } else {
        if (listed)
            writeModuli(file, model);
        writeSketch(file, model, {text::beddingTitle, Output::Soil, Output::SoilSketch, Pbettm});
    }
}

}
