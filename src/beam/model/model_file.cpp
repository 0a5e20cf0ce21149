#include "beam/model/model_file.h"

#include "base/records.h"
#include "beam/model/stored_values.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <span>

namespace beam {

namespace {

/// The number of rows of a table, as a field.
template <typename Table>
struct Count {
    Table& table;
    std::int32_t capacity;
};

template <typename Table>
Count<Table> countOf(Table& table, std::int32_t capacity) {
    return {table, capacity};
}

/// A column's end type, which the file holds as a real.
template <typename Field>
struct AsReal {
    Field& field;
};

template <typename Field>
AsReal<Field> asReal(Field& field) {
    return {field};
}

template <typename Field>
const Field& stored(const Field& field) {
    return field;
}

template <typename Table>
std::int32_t stored(const Count<Table>& count) {
    return static_cast<std::int32_t>(count.table.size());
}

template <typename Field>
float stored(const AsReal<Field>& end) {
    return static_cast<float>(end.field);
}

class Encoder {
public:
    void record(const auto&... fields) { file_.write(stored(fields)...); }
    const std::string& bytes() const { return file_.bytes(); }

private:
    base::SequentialWriter file_;
};

class Decoder {
public:
    explicit Decoder(std::string bytes) : file_(std::move(bytes)) {}

    /// A record of the wrong length changes none of the fields.
    void record(auto&&... fields) {
        base::RecordReader record = file_.nextRecord();
        require(record.remaining() == std::ssize(base::RecordWriter().write(stored(fields)...).bytes()));
        (take(record, fields), ...);
    }

private:
    static void require(bool sound) {
        if (!sound)
            throw base::DamagedFile("Die Balkendaten sind fehlerhaft.");
    }

    static void take(base::RecordReader& record, auto& field) { record.read(field); }

    template <typename Table>
    static void take(base::RecordReader& record, Count<Table>& count) {
        const auto rows = record.next<std::int32_t>();
        require(rows >= 0 && rows <= count.capacity);
        count.table.resize(rows);
    }

    static void take(base::RecordReader& record, AsReal<ColumnEnd>& end) {
        const auto real = record.next<float>();
        end.field = ColumnEnd::Unset;
        for (const ColumnEnd known : {ColumnEnd::Hinged, ColumnEnd::Fixed}) {
            if (real == static_cast<float>(known))
                end.field = known;
        }
    }

    base::SequentialReader file_;
};

// The layout is written down once, below, for both directions: `file` is an Encoder or a Decoder.

void generalRecords(auto& file, auto& model) {
    file.record(model.beddingMethod, model.designCode, model.upliftMode, model.hasSupports, model.materialBasis,
                model.concreteClass);
    file.record(model.concreteGrade);
    if (model.designCode != DesignCode::None) {
        file.record(model.reserved, model.mainSteel, model.stirrupSteel);
        file.record(model.safetyFactor);
    }
}

void partRecords(auto& file, auto& model) {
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
    if (!model.usesSoilLayers()) {
        for (auto& point : model.profiles)
            file.record(point.x, point.modulusLeft[0], point.modulusRight[0], point.modulusLeft[1],
                        point.modulusRight[1]);
        return;
    }
    for (auto& profile : model.profiles) {
        file.record(profile.x);
        for (std::size_t layer = 0; layer < model.layers.size(); ++layer)
            file.record(profile.layerDepth.at(layer));
    }
    for (auto& layer : model.layers) {
        file.record(layer.name);
        file.record(layer.modulus[0], layer.modulus[1], layer.unitWeight);
    }
}

void supportRecords(auto& file, auto& model) {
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
    auto& options = model.partialFactor;
    file.record(model.division);
    for (auto& point : model.resultPoints)
        file.record(point.generatedBy);
    file.record(model.firstVisits.flags);
    file.record(options.bending, options.areas, options.strut, options.concreteShare);
    file.record(options.strutAngle, options.stirrupAngle);
}

void readTail(Decoder& file, Model& model) {
    try {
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
        Decoder file(std::move(bytes));
        mainRecords(file, loaded.model);
        readTail(file, loaded.model);
    } catch (const base::DamagedFile&) {
        return std::nullopt;
    }
    if (!siftStoredValues(loaded.model))
        return std::nullopt;
    if (boundValue)
        loaded.unresolvedLoads = refreshBoundLoads(loaded.model.loads, boundValue);
    return loaded;
}

std::string Datout(const Model& model) {
    Encoder file;
    mainRecords(file, model);
    tailRecords(file, model);
    return file.bytes();
}

}
