/*
 * Replaces impossible codes and reals in a model just read, and tells whether one of them stood in
 * a field that is in use. The checks end in `sift`, which both repairs the field and keeps the
 * verdict. General data come first, because the design code decides which later fields count;
 * within an entry, the kind or shape is repaired before the numbers that depend on it. The pass
 * goes on after damage, so a rejected model has been altered as well.
 */
#include "beam/model/stored_values.h"

#include "beam/model/materials.h"

#include <cmath>
#include <iterator>

namespace beam {

namespace {

using Options = PartialFactorOptions;

constexpr std::int32_t greatestConcreteClass = globalFactorConcreteGrades.size() + 1;
constexpr std::int32_t greatestSteel = globalFactorSteels.size();

/// Stored positions know a third choice of areas, which also means the required steel.
constexpr Options::Areas formerRequiredAreas{3};

// The first argument of the checks for fields whose role does not depend on other entries. A bad
// `dispensable` value is replaced without making the file damaged.
constexpr bool inUse = true;
constexpr bool dispensable = false;

class Sieve {
public:
    explicit Sieve(Model& model) : model_(model) {}

    bool passes() {
        siftGeneralData();
        siftPartialFactorOptions();
        siftParts();
        siftSoil();
        siftSupports();
        siftLoads();
        siftOutput();
        return isSound_;
    }

private:
    template <typename Field>
    void sift(bool isUsed, Field& field, bool isPossible, Field fallback) {
        // A possible value is left alone even in a field without a meaning. Once the verdict is
        // false, no later check can turn it back.
        if (isPossible)
            return;
        field = fallback;
        isSound_ = isSound_ && !isUsed;
    }

    /// A code from 0, which means that nothing has been chosen yet, to `greatest`.
    template <typename Code>
    void code(bool isUsed, Code& field, Code greatest, Code fallback = {}) {
        sift(isUsed, field, field >= Code{} && field <= greatest, fallback);
    }

    // Infinities are refused along with NaN.
    void real(bool isUsed, float& field, float fallback = 0) { sift(isUsed, field, std::isfinite(field), fallback); }

    void reals(bool isUsed, auto&... fields) { (real(isUsed, fields), ...); }

    void siftGeneralData() {
        // Assigns the verdict instead of adding to it, so it has to stay the first check. The
        // lower bounds are tested here because `code` accepts everything from 0, and before the
        // calls below, which may replace the values.
        isSound_ = model_.beddingMethod >= BeddingMethod::Modulus && model_.designCode >= DesignCode::None;
        code(inUse, model_.beddingMethod, BeddingMethod::SoilLayers);
        code(inUse, model_.designCode, DesignCode::PartialFactor);
        code(inUse, model_.upliftMode, UpliftMode::Iterate);
        code(inUse, model_.hasSupports, Switch::No);
        code(model_.designCode == DesignCode::None, model_.materialBasis, MaterialBasis::PartialFactor,
             defaults_.materialBasis);

        // Uses the design code already repaired above. When no class is needed, an impossible one
        // becomes 0 and the file still passes.
        const bool needsClass = model_.designCode == DesignCode::Din1045 || usesPartialFactors();
        code(needsClass, model_.concreteClass, greatestConcreteClass);
        code(inUse, model_.mainSteel, greatestSteel);
        code(inUse, model_.stirrupSteel, greatestSteel);
        real(model_.materialCode() == DesignCode::GlobalFactor, model_.concreteGrade);
        real(model_.designCode == DesignCode::GlobalFactor, model_.safetyFactor, defaults_.safetyFactor);
    }

    bool usesPartialFactors() const { return model_.designCode == DesignCode::PartialFactor; }

    void siftPartialFactorOptions() {
        const bool isUsed = usesPartialFactors();
        Options& options = model_.partialFactor;
        const Options& usual = defaults_.partialFactor;

        // Has to precede the range check, which would turn the former code into `WithMinimum`
        // instead of `Required`.
        if (options.areas == formerRequiredAreas)
            options.areas = Options::Areas::Required;
        code(dispensable, options.areas, Options::Areas::WithMinimum, Options::Areas::WithMinimum);
        code(isUsed, options.bending, Options::Bending::AtDuctilityLimit, usual.bending);
        code(isUsed, options.strut, Options::Strut::Diagonal, usual.strut);
        code(isUsed, options.concreteShare, Options::ConcreteShare::Ignored, usual.concreteShare);
        // The angle counts only for a given strut, and `strut` has been repaired two lines above.
        real(isUsed && options.strut == Options::Strut::Given, options.strutAngle, usual.strutAngle);
        real(isUsed, options.stirrupAngle, usual.stirrupAngle);
    }

    void siftSection(bool isUsed, SectionShape shape, Section& section) {
        // A section is described either by its outline or by E and I, and only the description in
        // use can be damaged. NaN as the flange width of a rectangle becomes 0 and passes; in a
        // tee it rejects the file. If the section is not used at all, both conditions are false.
        const bool hasOutline = isUsed && shape != SectionShape::Stiffness;
        real(isUsed, section.beddedWidth);
        reals(isUsed && !hasOutline, section.elasticity, section.inertia);
        reals(hasOutline, section.width, section.height);
        reals(hasOutline && shape == SectionShape::Tee, section.flangeWidth, section.flangeThickness);
        reals(hasOutline && model_.designCode != DesignCode::None, section.topCover, section.bottomCover);
    }

    void siftParts() {
        for (Part& part : model_.parts) {
            code(inUse, part.kind, PartKind::Constant);
            code(inUse, part.shape, SectionShape::Stiffness);
            real(inUse, part.length);
            // A haunched part takes its sections from the haunches, so its own one is dispensable.
            siftSection(!part.isHaunched(), part.shape, part.section);
        }
        for (Haunch& haunch : model_.haunches) {
            code(inUse, haunch.partNumber, maxParts);
            // The check above allows numbers up to the capacity, not just up to the parts present.
            // With 2 parts, a haunch of part 0 or 3 is no damage, but it must not be looked up, so
            // a default part stands in as its owner.
            const bool hasPart = haunch.partNumber >= 1 && haunch.partNumber <= std::ssize(model_.parts);
            const Part owner = hasPart ? model_.part(haunch.partNumber) : Part{};
            siftSection(owner.isHaunched(), owner.shape, haunch.start);
            siftSection(owner.isHaunched(), owner.shape, haunch.end);
        }
    }

    void siftSoil() {
        for (Profile& profile : model_.profiles) {
            real(inUse, profile.x);
            // The first profile has nothing to its left and the last nothing to its right. A
            // single profile is both, so none of its moduli can be damage.
            reals(&profile != &model_.profiles.front(), profile.modulusLeft[0], profile.modulusLeft[1]);
            reals(&profile != &model_.profiles.back(), profile.modulusRight[0], profile.modulusRight[1]);
            for (float& depth : profile.layerDepth)
                real(inUse, depth);
        }
        for (SoilLayer& layer : model_.layers)
            reals(inUse, layer.modulus[0], layer.modulus[1], layer.unitWeight);
    }

    void siftSupports() {
        for (Support& support : model_.supports) {
            code(inUse, support.type, SupportType::Hinge);
            code(inUse, support.loadCase, allLoadCases.back());
            real(inUse, support.x);
            // Springs matter only for a support that is no column and whose type has them;
            // elsewhere a bad one becomes 0.
            real(!support.isColumn() && support.hasRotationalSpring(), support.rotationalSpring);
            real(!support.isColumn() && support.hasVerticalSpring(), support.verticalSpring);
        }
        for (Column& column : model_.columns) {
            // `farEnd` needs no check, since reading already turns an unknown end into unset.
            code(inUse, column.supportNumber, maxSupports);
            reals(inUse, column.length, column.elasticity, column.inertia, column.area);
        }
    }

    void siftLoads() {
        for (Load& load : model_.loads) {
            code(inUse, load.kind, LoadKind::Line);
            code(inUse, load.loadCase, allLoadCases.back());
            reals(inUse, load.x, load.value);
            // A load that is not a line load has no end, so its end fields may hold anything.
            reals(load.kind == LoadKind::Line, load.endX, load.endValue);
            real(dispensable, load.reserved);
        }
        for (Combination& combination : model_.combinations)
            code(inUse, combination.cases.code, LoadCaseSet::greatestCode);
    }

    void siftSwitches(auto& switches) {
        // A stored 3 lies beyond `No`, which is 2, and becomes `Unset`, which does not count as
        // on.
        for (Switch& value : switches.values)
            code(dispensable, value, Switch::No);
    }

    void siftOutput() {
        code(inUse, model_.hasResultPoints, Switch::No);
        code(dispensable, model_.division, Division::Twentieths);
        for (ResultPoint& point : model_.resultPoints) {
            real(model_.hasResultPoints == Switch::Yes, point.x);
            code(dispensable, point.generatedBy, Division::Twentieths);
        }
        siftSwitches(model_.output);
        for (Combination& combination : model_.combinations)
            siftSwitches(combination.output);
    }

    Model& model_;
    // Supplies the fallbacks for fields whose default is not simply zero.
    const Model defaults_ = Mvoini();
    bool isSound_ = true;
};

}

bool siftStoredValues(Model& model) {
    return Sieve(model).passes();
}

}
