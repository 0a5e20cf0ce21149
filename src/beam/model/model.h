#pragma once

// The beam model (mivocm): everything that the engineer enters, and nothing that is calculated from it.
//
// Positions x are in m from the left end of the beam, forces in kN, moduli in kN/m2, section dimensions in cm.
// An enum has the numbers of the data file, which are also the entry numbers of its choice list; `Unset` marks a row
// that has not been filled in. Where one table points into another it holds a *number*, counted from 1.

#include "base/fixed_text.h"
#include "beam/model/load_cases.h"
#include "beam/model/output_scope.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace beam {

inline constexpr int maxParts = 20;
inline constexpr int maxHaunches = 10;
inline constexpr int maxLayers = 8;
inline constexpr int maxProfiles = 10;
inline constexpr int maxSupports = 25;
inline constexpr int maxColumns = 25;
inline constexpr int maxLoads = 50;
inline constexpr int maxCombinations = 10;
inline constexpr int maxResultPoints = 32;

/// The soil can be given with two stiffnesses, a lower and an upper one; the beam is then calculated for both.
inline constexpr int maxBeddingSets = 2;

template <typename Value>
using PerSet = std::array<Value, maxBeddingSets>;

/// The bedding modulus that stands for "no bedding", kN/m3. Only a greater one carries soil pressure.
inline constexpr float noBedding = 0.001f;

enum class BeddingMethod : std::int32_t { Modulus = 1, SoilLayers };

enum class DesignCode : std::int32_t {
    None = 1,
    Din1045,
    GlobalFactor,  ///< the older ÖNORM, with one global safety factor
    PartialFactor, ///< ÖNORM B 4700
};

/// Whose concrete table gives the modulus of elasticity when nothing is designed.
enum class MaterialBasis : std::int32_t { Unset, Din1045, GlobalFactor, PartialFactor };

/// What is done where the bedding would pull the beam down.
enum class UpliftMode : std::int32_t { Unset, AllowTension, OneCorrection, Iterate };

/// The choices of `DesignCode::PartialFactor`.
struct PartialFactorOptions {
    /// When compression steel is added.
    enum class Bending : std::int32_t { Unset, AtYieldLimit, AtDuctilityLimit };
    enum class Areas : std::int32_t { Unset, Required, WithMinimum };
    /// How the strut angle is found: given, the flattest one with tan >= 0.6 or with tan >= 0.4, or 45 degrees.
    enum class Strut : std::int32_t { Unset, Given, Restricted, Free, Diagonal };
    /// Whether the minimum stirrups suffice as long as the concrete alone carries the shear force.
    enum class ConcreteShare : std::int32_t { Unset, Counted, Ignored };

    Bending bending = Bending::AtYieldLimit;
    Areas areas = Areas::Required;
    Strut strut = Strut::Given;
    ConcreteShare concreteShare = ConcreteShare::Ignored;
    float strutAngle = 45;   ///< degrees
    float stirrupAngle = 90; ///< degrees

    bool operator==(const PartialFactorOptions&) const = default;
};

enum class PartKind : std::int32_t { Unset, Haunched, Constant };

enum class SectionShape : std::int32_t {
    Unset,
    Strip,
    Rectangle,
    Tee,       ///< the flange lies at the bottom, on the soil
    Stiffness, ///< E and I are given
};

/// A cross-section. E and I are entered only for `SectionShape::Stiffness`; for the other shapes they are calculated.
struct Section {
    float elasticity = 0; ///< E, kN/m2
    float inertia = 0;    ///< I, m4
    float width = 0;      ///< of the web, cm like all that follow
    float height = 0;
    float flangeWidth = 0;
    float flangeThickness = 0;
    float topCover = 0;    ///< d1, from the face to the centre of the steel
    float bottomCover = 0; ///< d2
    float beddedWidth = 0;

    bool operator==(const Section&) const = default;
};

constexpr float metres(float centimetres) {
    return centimetres / 100;
}

/// Every value of a section, in the order of the data file.
inline constexpr std::array sectionValues{
    &Section::elasticity,      &Section::inertia,  &Section::width,       &Section::height,      &Section::flangeWidth,
    &Section::flangeThickness, &Section::topCover, &Section::bottomCover, &Section::beddedWidth,
};

struct Part {
    PartKind kind = PartKind::Unset;
    SectionShape shape = SectionShape::Unset;
    float length = 0; ///< m
    Section section;  ///< of a constant part; a haunched one has a `Haunch`

    bool isHaunched() const { return kind == PartKind::Haunched; }
    bool operator==(const Part&) const = default;
};

/// The sections at both ends of a haunched part; every value runs linearly between them.
struct Haunch {
    std::int32_t partNumber = 0;
    Section start;
    Section end;

    bool operator==(const Haunch&) const = default;
};

/// A place along the beam at which the soil is described: a bedding point or a soil profile, by the bedding method.
struct Profile {
    float x = 0;
    PerSet<float> modulusLeft{};               ///< bedding modulus just left of the point, kN/m3
    PerSet<float> modulusRight{};              ///< from here it runs linearly to the next point's left value
    std::array<float, maxLayers> layerDepth{}; ///< of each layer's bottom below the beam, m

    bool operator==(const Profile&) const = default;
};

struct SoilLayer {
    base::FixedText<21> name; ///< see `visibleText`
    PerSet<float> modulus{};  ///< stiffness modulus Es, kN/m2
    float unitWeight = 0;     ///< kN/m3

    bool operator==(const SoilLayer&) const = default;
};

enum class SupportType : std::int32_t {
    Unset,
    Fixed,       ///< deflection and slope held
    Pinned,      ///< deflection held; rotational spring
    Guided,      ///< slope held; vertical spring
    Springs,     ///< rotational and vertical spring
    ColumnAbove, ///< both springs come from a `Column`
    ColumnBelow,
    Hinge, ///< vertical spring; inside the beam it is a hinge of the beam itself
};

struct Support {
    SupportType type = SupportType::Unset;
    LoadCase loadCase = LoadCase::Unset; ///< the support acts only in the combinations that contain it
    float x = 0;
    float rotationalSpring = 0; ///< kNm/rad
    float verticalSpring = 0;   ///< kN/m

    bool isColumn() const { return type == SupportType::ColumnAbove || type == SupportType::ColumnBelow; }
    bool holdsDeflection() const { return type == SupportType::Fixed || type == SupportType::Pinned; }
    bool holdsSlope() const { return type == SupportType::Fixed || type == SupportType::Guided; }
    bool hasRotationalSpring() const { return !holdsSlope() && type != SupportType::Hinge; }
    bool hasVerticalSpring() const { return !holdsDeflection(); }
    bool operator==(const Support&) const = default;
};

/// How a column is held at its far end.
enum class ColumnEnd : std::int32_t { Unset, Hinged, Fixed };

struct Column {
    std::int32_t supportNumber = 0;
    ColumnEnd farEnd = ColumnEnd::Unset;
    float length = 0;     ///< m
    float elasticity = 0; ///< kN/m2
    float inertia = 0;    ///< m4
    float area = 0;       ///< m2

    bool operator==(const Column&) const = default;
};

enum class LoadKind : std::int32_t { Unset, Moment, Force, Line };

/// Forces are positive downwards, moments clockwise.
struct Load {
    LoadKind kind = LoadKind::Unset;
    LoadCase loadCase = LoadCase::Unset;
    float x = 0;        ///< where a line load starts
    float endX = 0;     ///< line loads only
    float value = 0;    ///< kNm, kN, or kN/m at the start; it can be bound to another position's reaction
    float endValue = 0; ///< line loads only
    float reserved = 0;

    bool operator==(const Load&) const = default;
};

struct Combination {
    std::int32_t choice = 0; ///< its entry in the list of the possible combinations
    LoadCaseSet cases;
    base::FixedText<41> name;  ///< as entered; see `visibleText`
    base::FixedText<20> label; ///< such as "S + V"; see `visibleText`
    CombinationOutputScope output;

    bool operator==(const Combination&) const = default;
};

/// Into how many equal lengths generated result points divide the beam.
enum class Division : std::int32_t { None, Whole, Thirds, Quarters, Fifths, Eighths, Tenths, Twentieths };

struct ResultPoint {
    float x = 0;
    Division generatedBy = Division::None; ///< `None` for a point that the engineer entered

    bool operator==(const ResultPoint&) const = default;
};

/// The input masks, by the places of their first-visit flags in the file.
enum class InputMask {
    GeneralData = 1,
    Parts = 4,
    Haunches = 5,
    BeddingModuli = 6,
    LayerNames = 7,
    SoilProfiles = 8,
    LayerValues = 9,
    Supports = 10,
    Columns = 11,
    Loads = 12,
    Combinations = 13,
    OutputScope = 14,
    CombinationOutput = 15,
    ResultPoints = 16,
    ResultPointsSpare = 17, ///< cleared with the result points, read by nothing
    PartialFactorOptions = 50,
};

/// Which masks have not been completed yet, so that their first-visit defaults still apply (chapter_state).
struct FirstVisits {
    std::array<std::int32_t, 100> flags{};

    bool isPending(InputMask mask) const { return flags[static_cast<int>(mask) - 1] == 1; }
    void complete(InputMask mask) { flags[static_cast<int>(mask) - 1] = 0; }
    void resetAll() { flags.fill(1); }
    bool operator==(const FirstVisits&) const = default;
};

struct Model {
    BeddingMethod beddingMethod = BeddingMethod::Modulus;
    DesignCode designCode = DesignCode::Din1045;
    UpliftMode upliftMode = UpliftMode::AllowTension;
    Switch hasSupports = Switch::No; ///< supports and columns are used and stored only with `Yes`
    MaterialBasis materialBasis = MaterialBasis::Din1045;

    // Entry numbers in the material lists of `materialCode()`; see materials.h.
    std::int32_t concreteClass = 2;
    std::int32_t mainSteel = 2;
    std::int32_t stirrupSteel = 2;

    float concreteGrade = 0;   ///< `DesignCode::GlobalFactor`: cube strength in kp/cm2, 160 to 600
    float safetyFactor = 1.7f; ///< `DesignCode::GlobalFactor`: for bending
    PartialFactorOptions partialFactor;
    std::int32_t reserved = 0;

    std::vector<Part> parts;
    std::vector<Haunch> haunches;
    std::vector<Profile> profiles;
    std::vector<SoilLayer> layers;
    std::vector<Support> supports;
    std::vector<Column> columns;
    std::vector<Load> loads;
    std::vector<Combination> combinations;

    Switch hasResultPoints = Switch::No;
    Division division = Division::None;
    std::vector<ResultPoint> resultPoints;

    OutputScope output = defaultOutputScope();
    FirstVisits firstVisits;

    /// The sum of the parts' lengths, m.
    float length() const;

    /// Where the part with this number starts, m.
    float partStart(int partNumber) const;

    const Part& part(int partNumber) const { return parts.at(partNumber - 1); }

    /// The haunch that describes this part, or null.
    const Haunch* haunchOf(int partNumber) const;

    /// The section at `distance` m from the start of a part. A haunched part must have its haunch.
    Section sectionAt(int partNumber, float distance) const;

    /// The code whose material lists are in force: the design code or, without design, the material basis.
    DesignCode materialCode() const;

    bool usesSupports() const { return hasSupports == Switch::Yes; }
    bool usesSoilLayers() const { return beddingMethod == BeddingMethod::SoilLayers; }

    bool operator==(const Model&) const = default;
};

/// The model of a new position: the defaults and empty tables. Nothing of an earlier position survives.
inline Model Mvoini() {
    return {};
}

/// A stored name ends at its first NUL; this is what stands before it, without trailing blanks.
std::string_view visibleText(std::string_view stored);

}
