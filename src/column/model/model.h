#pragma once

// The input of one column position, as both the input and the calculation program hold it.
//
// The column stands along x. Segment 1 is at the head; node 1 is the head, node i + 1 the lower end of segment i.
// Lengths are in m, forces in kN, moments in kNm, strengths and moduli in MN/m2, reinforcement in percent of the
// gross section. Sections, segments, nodes and load cases are numbered from 1 wherever a number is stored.

#include "base/fixed_text.h"
#include "column/model/load.h"
#include "column/model/section.h"

#include <cstdint>
#include <vector>

namespace column {

inline constexpr int maxSections = 16;
inline constexpr int maxSegments = 16;
inline constexpr int maxSegmentElements = 8;
inline constexpr int maxLoadCases = 10;
inline constexpr int maxLoads = 40; ///< in one load case

/// The bending planes that are calculated.
enum class PlaneCode : char {
    YX = 'X', ///< deflection along y: Mz and Qy
    ZX = 'Y', ///< deflection along z: My and Qz
    Both = 'S',
};

/// Only exactly this value is rigid; it is never a spring of stiffness 1.
inline constexpr float rigidSupport = -1;

/// The four support values of a node, in stored order. 0 is free and `rigidSupport` rigid. Another negative value is
/// a spring of that stiffness (kN/m, kNm/rad); a positive value is a coupled column, which takes that much away.
struct Supports {
    float displacementY = 0; ///< reaction Qy, Y-X plane
    float displacementZ = 0; ///< reaction Qz, Z-X plane
    float rotationY = 0;     ///< reaction My, Z-X plane
    float rotationZ = 0;     ///< reaction Mz, Y-X plane

    void exchangePlanes();

    bool operator==(const Supports&) const = default;
};

inline constexpr Supports fixedSupports = {rigidSupport, rigidSupport, rigidSupport, rigidSupport};

struct Segment {
    float length = 1;
    int sectionNo = 1;
    int elements = 5;
    /// Element k lies in zone min(zoneFrom + k - 1, zoneTo). A zone has one reinforcement within a section number.
    int zoneFrom = 1;
    int zoneTo = 1;
    float offsetY = 0; ///< of the column axis at the joint to the next segment
    float offsetZ = 0;
    Supports jointSupports; ///< at the lower end

    bool operator==(const Segment&) const = default;
};

/// The footing from which the input derived a rotational spring at the foot. The calculation does not use it.
struct FootSpring {
    bool derivedAboutY = false; ///< the spring about y comes from this footing
    bool derivedAboutZ = false;
    float sideY = 1; ///< m, the plan dimension along y
    float sideZ = 1;
    float beddingModulus = 1000; ///< kN/m3

    void exchangePlanes();

    bool operator==(const FootSpring&) const = default;
};

struct LoadCase {
    base::FixedText<20> name;
    std::vector<Load> loads;
    int impactCase = 0; ///< 1: designed without safety factors

    bool isImpact() const { return impactCase == 1; }

    bool operator==(const LoadCase&) const = default;
};

/// A default model is a new position: a cantilever of one segment without a load case.
struct ColumnModel {
    float concreteStrength = 17.5f; ///< beta R
    float steelStrength = 500;
    float concreteModulus = 30000;
    /// Its magnitude limits the steel strain in second order, per mille. Negative: the steel yields in the stiffness
    /// calculation; otherwise it stays elastic there.
    float steelStrainLimit = 5;
    float creepCoefficient = 2.5f;
    PlaneCode planeCode = PlaneCode::Both;
    float imperfection = 0;        ///< amplitude e0
    int envelopeFlag = 0;          ///< not 0: one reinforcement for all load cases
    std::uint32_t outputFlags = 0; ///< bits of `OutputFlag`
    int resultPointCount = 0;      ///< the calculation writes it: the points of both orders together

    std::vector<Section> sections = {Section{}};
    Supports headSupports;
    std::vector<Segment> segments = {Segment{.jointSupports = fixedSupports}};
    FootSpring footSpring;
    std::vector<LoadCase> loadCases;

    int sectionCount() const { return static_cast<int>(sections.size()); }
    int segmentCount() const { return static_cast<int>(segments.size()); }
    int loadCaseCount() const { return static_cast<int>(loadCases.size()); }

    // By stored number. A number that does not exist throws; see `findDefect`.
    const Section& section(int sectionNo) const;
    const Segment& segment(int segmentNo) const;
    const Supports& supports(int nodeNo) const;
    Supports& supports(int nodeNo);

    const Section& sectionOf(const Segment& segment) const { return section(segment.sectionNo); }
    const Supports& footSupports() const { return supports(segmentCount() + 1); }

    bool bendsInYX() const { return planeCode != PlaneCode::ZX; }
    bool bendsInZX() const { return planeCode != PlaneCode::YX; }

    bool operator==(const ColumnModel&) const = default;
};

/// The load case that a new position offers first: the weight of its one segment.
LoadCase firstLoadCase();

}
