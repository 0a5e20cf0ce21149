/*
 * Turns a beam model into the bytes of its data file and back. One set of record templates serves
 * both directions, so that writing and reading keep the same order of fields. That order carries
 * meaning: a count sizes its table before the rows are visited, and the design code is read before
 * the records that depend on it. Reading goes on with the tail, then sifts out impossible values
 * and last refreshes the bound loads.
 */
#include "beam/model/model_file.h"

#include "base/record_layout.h"
#include "beam/model/stored_values.h"

#include <cmath>
#include <limits>
#include <span>

namespace beam {

namespace {

/// The number of rows of a table, as a field.
template <typename Table>
struct Count {
    Table& table;
    std::int32_t capacity;

    void store(base::RecordWriter& record) const { record.write(static_cast<std::int32_t>(table.size())); }

    bool load(base::RecordReader& record) const {
        const auto rows = record.next<std::int32_t>();
        // Checked before the resize, so that a damaged count can neither turn into a huge size nor
        // exceed the capacity. Zero rows are valid.
        if (rows < 0 || rows > capacity)
            return false;
        table.resize(rows);
        return true;
    }
};

template <typename Table>
Count<Table> countOf(Table& table, std::int32_t capacity) {
    return {table, capacity};
}

/// A column's end type, which the file holds as a real. A real of no known type reads as unset.
template <typename End>
struct AsReal {
    End& end;

    void store(base::RecordWriter& record) const { record.write(static_cast<float>(end)); }

    bool load(base::RecordReader& record) const {
        const auto real = record.next<float>();
        end = ColumnEnd::Unset;
        // Comparing reals for equality works because `store` makes them with the same cast. An
        // unknown real does not make the file damaged.
        for (const ColumnEnd known : {ColumnEnd::Hinged, ColumnEnd::Fixed}) {
            if (real == static_cast<float>(known))
                end = known;
        }
        return true;
    }
};

template <typename End>
AsReal<End> asReal(End& end) {
    return {end};
}

// The layout is written down once, below, for both directions: `file` is a base::LayoutWriter or a LayoutReader.

void generalRecords(auto& file, auto& model) {
    file.record(model.beddingMethod, model.designCode, model.upliftMode, model.hasSupports, model.materialBasis,
                model.concreteClass);
    file.record(model.concreteGrade);
    // When reading, the design code has just come from the first record and already decides
    // whether these two follow. Without a design they are absent, and the model read keeps its
    // default steels and safety factor.
    if (model.designCode != DesignCode::None) {
        file.record(model.reserved, model.mainSteel, model.stirrupSteel);
        file.record(model.safetyFactor);
    }
}

void partRecords(auto& file, auto& model) {
    // Both counts stand in one record ahead of both tables. With 2 parts and 1 haunch, 2 x 3 part
    // records follow and then 6 haunch records.
    file.record(countOf(model.parts, maxParts), countOf(model.haunches, maxHaunches));
    for (auto& part : model.parts) {
        auto& section = part.section;
        file.record(part.kind, part.shape);
        file.record(part.length, section.elasticity, section.inertia, section.width, section.height);
        file.record(section.flangeWidth, section.flangeThickness, section.topCover, section.bottomCover,
                    section.beddedWidth);
    }
    for (auto& [partNumber, start, end] : model.haunches) {
        file.record(partNumber);
        file.record(start.elasticity, end.elasticity, start.inertia, end.inertia);
        file.record(start.width, end.width, start.height, end.height);
        file.record(start.flangeWidth, end.flangeWidth, start.flangeThickness, end.flangeThickness);
        file.record(start.topCover, end.topCover, start.bottomCover, end.bottomCover);
        file.record(start.beddedWidth, end.beddedWidth);
    }
}

void soilRecords(auto& file, auto& model) {
    file.record(countOf(model.layers, maxLayers), countOf(model.profiles, maxProfiles));
    // The layer count is stored in either case, the layers' values are not: without soil layers,
    // reading gives that many default rows.
    if (!model.usesSoilLayers()) {
        for (auto& point : model.profiles)
            file.record(point.x, point.modulusLeft[0], point.modulusRight[0], point.modulusLeft[1],
                        point.modulusRight[1]);
        return;
    }
    for (auto& profile : model.profiles) {
        file.record(profile.x);
        // One record for each depth, and only for the layers the table has: with 3 layers a
        // profile takes 1 + 3 records.
        for (std::size_t layer = 0; layer < model.layers.size(); ++layer)
            file.record(profile.layerDepth.at(layer));
    }
    for (auto& layer : model.layers) {
        file.record(layer.name);
        file.record(layer.modulus[0], layer.modulus[1], layer.unitWeight);
    }
}

void supportRecords(auto& file, auto& model) {
    // Not even the counts are stored then, so rows that the tables still hold are left out of the
    // file.
    if (!model.usesSupports())
        return;
    file.record(countOf(model.supports, maxSupports), countOf(model.columns, maxColumns));
    for (auto& support : model.supports) {
        file.record(support.type, support.loadCase);
        file.record(support.x, support.rotationalSpring, support.verticalSpring);
    }
    for (auto& column : model.columns) {
        file.record(column.supportNumber);
        file.record(asReal(column.farEnd), column.length, column.elasticity, column.inertia, column.area);
    }
}

void loadRecords(auto& file, auto& model) {
    file.record(countOf(model.loads, maxLoads));
    for (auto& load : model.loads) {
        file.record(load.kind, load.loadCase);
        file.record(load.x, load.endX, load.reserved);
        file.record(load.value, load.endValue);
    }
    file.record(countOf(model.combinations, maxCombinations));
    for (auto& combination : model.combinations) {
        file.record(combination.choice, combination.cases.code);
        file.record(combination.name);
        file.record(combination.label);
    }
}

void outputRecords(auto& file, auto& model) {
    file.record(model.hasResultPoints, countOf(model.resultPoints, maxResultPoints));
    for (auto& point : model.resultPoints)
        file.record(point.x);
    file.record(model.output.values);
    // Relies on `loadRecords` having sized the combinations; no count is repeated here.
    for (auto& combination : model.combinations)
        file.record(combination.output.values);
}

void mainRecords(auto& file, auto& model) {
    generalRecords(file, model);
    partRecords(file, model);
    soilRecords(file, model);
    supportRecords(file, model);
    loadRecords(file, model);
    outputRecords(file, model);
}

/// The records that later versions have appended.
void tailRecords(auto& file, auto& model) {
    // A new record belongs at the end, so that a shorter file still fills everything before the
    // place where it stops.
    auto& options = model.partialFactor;
    file.record(model.division);
    for (auto& point : model.resultPoints)
        file.record(point.generatedBy);
    file.record(model.firstVisits.flags);
    file.record(options.bending, options.areas, options.strut, options.concreteShare);
    file.record(options.strutAngle, options.stirrupAngle);
}

void readTail(base::LayoutReader& file, Model& model) {
    try {
        // The records read before the throw stay in the model; the fields after them keep their
        // defaults.
        tailRecords(file, model);
    } catch (const base::DamagedFile&) {
        // The file of an older version ends here.
    }
}

std::vector<int> refreshBoundLoads(std::span<Load> loads, const BoundLoadValue& boundValue) {
    std::vector<int> unresolved;
    int number = 0;
    for (Load& load : loads) {
        const double value = boundValue(++number, load.value);
        // Written so that NaN fails too, since it compares false with everything. If load 3 yields
        // 1e39, beyond the `float` limit of about 3.4e38, its stored value stays and 3 is
        // reported.
        if (std::abs(value) <= std::numeric_limits<float>::max())
            load.value = static_cast<float>(value);
        else
            unresolved.push_back(number);
    }
    return unresolved;
}

}

std::optional<LoadedModel> Datinp(std::string bytes, const BoundLoadValue& boundValue) {
    LoadedModel loaded;
    try {
        base::LayoutReader file(std::move(bytes), "Die Balkendaten sind fehlerhaft.");
        // An end of the file within these records is damage; only the tail may be cut short.
        mainRecords(file, loaded.model);
        readTail(file, loaded.model);
    } catch (const base::DamagedFile&) {
        return std::nullopt;
    }
    // Comes before the bindings are asked, because they receive the stored value, which is sure to
    // be finite only after this.
    if (!siftStoredValues(loaded.model))
        return std::nullopt;
    if (boundValue)
        loaded.unresolvedLoads = refreshBoundLoads(loaded.model.loads, boundValue);
    return loaded;
}

std::string Datout(const Model& model) {
    base::LayoutWriter file;
    mainRecords(file, model);
    tailRecords(file, model);
    return file.bytes();
}

}
