#include "beam/model/model_file.h"

#include "base/records.h"
#include "beam/model/materials.h"

#include <cmath>
#include <limits>
#include <span>

namespace beam {

namespace {

constexpr std::int32_t greatestConcreteClass = globalFactorConcreteGrades.size() + 1;
constexpr std::int32_t greatestSteel = globalFactorSteels.size();

/// A field of a record with the range of its sound values.
template <typename Field>
struct Within {
    Field& field;
    std::remove_const_t<Field> least;
    std::remove_const_t<Field> greatest;
};

template <typename Field>
Within<Field> within(Field& field, std::remove_const_t<Field> least, std::remove_const_t<Field> greatest) {
    return {field, least, greatest};
}

template <typename Field>
Within<Field> upTo(Field& field, std::remove_const_t<Field> greatest) {
    return {field, {}, greatest};
}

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

class Encoder {
public:
    void record(const auto&... fields) { file_.write(stored(fields)...); }
    const std::string& bytes() const { return file_.bytes(); }

private:
    template <typename Field>
    static const Field& stored(const Field& field) {
        return field;
    }

    template <typename Field>
    static const Field& stored(const Within<Field>& limited) {
        return limited.field;
    }

    template <typename Table>
    static std::int32_t stored(const Count<Table>& count) {
        return static_cast<std::int32_t>(count.table.size());
    }

    static float stored(const AsReal<const ColumnEnd>& end) { return static_cast<float>(end.field); }

    base::SequentialWriter file_;
};

class Decoder {
public:
    explicit Decoder(std::string bytes) : file_(std::move(bytes)) {}

    void record(auto&&... fields) {
        base::RecordReader record = file_.nextRecord();
        (take(record, fields), ...);
        require(record.remaining() == 0);
    }

private:
    static void require(bool sound) {
        if (!sound)
            throw base::DamagedFile("Die Balkendaten sind fehlerhaft.");
    }

    static void take(base::RecordReader& record, auto& field) { record.read(field); }

    static void take(base::RecordReader& record, float& real) {
        record.read(real);
        require(std::isfinite(real));
    }

    template <typename Field>
    static void take(base::RecordReader& record, Within<Field>& limited) {
        record.read(limited.field);
        require(limited.field >= limited.least && limited.field <= limited.greatest);
    }

    template <typename Table>
    static void take(base::RecordReader& record, Count<Table>& count) {
        const auto rows = record.next<std::int32_t>();
        require(rows >= 0 && rows <= count.capacity);
        count.table.resize(rows);
    }

    static void take(base::RecordReader& record, AsReal<ColumnEnd>& end) {
        const auto real = record.next<float>();
        require(real >= 0 && real <= static_cast<float>(ColumnEnd::Fixed));
        end.field = static_cast<ColumnEnd>(static_cast<int>(real));
    }

    base::SequentialReader file_;
};

// The layout is written down once, below, for both directions: `file` is an Encoder or a Decoder.

void generalRecords(auto& file, auto& model) {
    file.record(within(model.beddingMethod, BeddingMethod::Modulus, BeddingMethod::SoilLayers),
                within(model.designCode, DesignCode::None, DesignCode::PartialFactor),
                upTo(model.upliftMode, UpliftMode::Iterate), upTo(model.hasSupports, Switch::No),
                upTo(model.materialBasis, MaterialBasis::PartialFactor),
                upTo(model.concreteClass, greatestConcreteClass));
    file.record(model.concreteGrade);
    if (model.designCode != DesignCode::None) {
        file.record(model.reserved, upTo(model.mainSteel, greatestSteel), upTo(model.stirrupSteel, greatestSteel));
        file.record(model.safetyFactor);
    }
}

void partRecords(auto& file, auto& model) {
    file.record(countOf(model.parts, maxParts), countOf(model.haunches, maxHaunches));
    for (auto& part : model.parts) {
        auto& section = part.section;
        file.record(upTo(part.kind, PartKind::Constant), upTo(part.shape, SectionShape::Stiffness));
        file.record(part.length, section.elasticity, section.inertia, section.width, section.height);
        file.record(section.flangeWidth, section.flangeThickness, section.topCover, section.bottomCover,
                    section.beddedWidth);
    }
    for (auto& [partNumber, start, end] : model.haunches) {
        file.record(upTo(partNumber, maxParts));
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
        file.record(upTo(support.type, SupportType::Hinge), upTo(support.loadCase, allLoadCases.back()));
        file.record(support.x, support.rotationalSpring, support.verticalSpring);
    }
    for (auto& column : model.columns) {
        file.record(upTo(column.supportNumber, maxSupports));
        file.record(asReal(column.farEnd), column.length, column.elasticity, column.inertia, column.area);
    }
}

void loadRecords(auto& file, auto& model) {
    file.record(countOf(model.loads, maxLoads));
    for (auto& load : model.loads) {
        file.record(upTo(load.kind, LoadKind::Line), upTo(load.loadCase, allLoadCases.back()));
        file.record(load.x, load.endX, load.reserved);
        file.record(load.value, load.endValue);
    }
    file.record(countOf(model.combinations, maxCombinations));
    for (auto& combination : model.combinations) {
        file.record(combination.choice, upTo(combination.cases.code, LoadCaseSet::greatestCode));
        file.record(combination.name);
        file.record(combination.label);
    }
}

void outputRecords(auto& file, auto& model) {
    file.record(upTo(model.hasResultPoints, Switch::No), countOf(model.resultPoints, maxResultPoints));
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
    using Options = PartialFactorOptions;
    auto& options = model.partialFactor;

    file.record(upTo(model.division, Division::Twentieths));
    for (auto& point : model.resultPoints)
        file.record(upTo(point.generatedBy, Division::Twentieths));
    file.record(model.firstVisits.flags);
    file.record(upTo(options.bending, Options::Bending::AtDuctilityLimit), options.areas,
                upTo(options.strut, Options::Strut::Diagonal),
                upTo(options.concreteShare, Options::ConcreteShare::Ignored));
    file.record(options.strutAngle, options.stirrupAngle);
}

/// Reads the tail as far as it is sound. It works on a draft, so that the record that fails changes nothing.
class TailDecoder {
public:
    TailDecoder(Decoder& file, Model& model) : file_(file), model_(model), draft_(model) {}

    void read() {
        try {
            tailRecords(*this, draft_);
        } catch (const base::DamagedFile&) {
            // The file of an older version ends here.
        }
    }

    void record(auto&&... fields) {
        file_.record(fields...);
        model_ = draft_;
    }

private:
    Decoder& file_;
    Model& model_;
    Model draft_;
};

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
        TailDecoder(file, loaded.model).read();
    } catch (const base::DamagedFile&) {
        return std::nullopt;
    }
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
