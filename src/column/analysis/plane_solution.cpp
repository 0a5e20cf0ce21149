/*
 * Builds a chain of bar fields for one bending plane, puts the loads on it, has `Schnlo` solve it
 * and converts the answer to the signs of `OrderResult`. `unloadedChain` must run first, because
 * `LoadPlacer` only adds to nodes, segments and fields that already exist. Both planes share this
 * code: the member pointers in `Plane` select the support, offset, load value and section extent
 * to read.
 */
#include "column/analysis/plane_solution.h"

#include "column/analysis/bar_chain.h"

namespace column {
namespace {

constexpr Real thermalExpansion = 1e-5; // per K

/// The chain with its supports, stiffnesses and axial forces, but without transverse loads. Each element is divided
/// into `fieldsPerElement` equal fields, which share its mean axial force.
BarChain unloadedChain(const Mesh& mesh, const Plane& plane, const Loading& loading,
                       std::span<const ElementState> fields, int fieldsPerElement) {
    BarChain chain;
    for (int nodeNo = 1; nodeNo <= mesh.model.segmentCount() + 1; ++nodeNo) {
        const Supports& supports = mesh.model.supports(nodeNo);
        chain.nodes.push_back({{supports.*plane.displacementSupport}, {supports.*plane.rotationSupport}});
    }

    const std::vector<float>& axialForces = loading.axialForces;
    for (const MeshSegment& segment : mesh.segments) {
        // The offset moment uses the axial force at the segment's last point. It stays in first
        // order too, where the fields below get no axial force and so no moment from their
        // deflection.
        chain.segments.push_back({.ends = {.offsetMoment = axialForces[segment.lastPoint()] * segment.*plane.offset}});
        chain.segments.back().fields.reserve(static_cast<std::size_t>(segment.elements * fieldsPerElement));
    }

    const float share = 1.0f / static_cast<float>(fieldsPerElement);
    mesh.forEachElement([&](const MeshSegment& segment, int element, int point) {
        const float meanAxialForce = (axialForces[point] + axialForces[point + 1]) / 2;
        for (int f = 0; f < fieldsPerElement; ++f) {
            // `element` counts through the whole column: with 3 fields per element, element 2
            // takes states 6, 7 and 8.
            const ElementState& state = fields[element * fieldsPerElement + f];
            chain.segments[segment.number - 1].fields.push_back(
                {.length = segment.elementLength * share,
                 .axialForce = loading.cycle == Cycle::FirstOrder ? 0 : meanAxialForce,
                 .rigidity = Real{mesh.modulus()} * state.inertia,
                 .inclination = state.preInclination,
                 .curvature = state.addedCurvature});
        }
    });
    return chain;
}

/// Puts one load, times its factor, on the chain of a plane.
class LoadPlacer {
public:
    LoadPlacer(BarChain& chain, const Mesh& mesh, const Plane& plane, const Load& load, float factor)
        : chain_(chain), mesh_(mesh), plane_(plane), load_(load), factor_(factor) {}

    // Adds only the part of the load that acts in this plane. The axial types add nothing, as the
    // chain gets its axial forces from `Loading::axialForces`.
    void place() {
        switch (load_.type) {
        case LoadType::Horizontal: return addOnTop(&SegmentEnds::startForce, component());
        case LoadType::Moment:
            return addOnTop(&SegmentEnds::startMoment, factor_ * plane_.rotationSign * load_.*plane_.momentComponent);
        case LoadType::LineYX:
        case LoadType::LineZX: return addLineLoad();
        case LoadType::Temperature: return addTemperature();
        case LoadType::Inclination: return addInclination();
        case LoadType::Bow: return addBow();
        case LoadType::ImposedY:
        case LoadType::ImposedZ: return addImposedDeformation();
        case LoadType::Weight:
        case LoadType::Vertical:
        case LoadType::LineAxial:
        case LoadType::None: return;
        }
    }

private:
    Real component() const { return factor_ * load_.*plane_.component; }
    Real rangeLength() const { return mesh_.length(load_.firstSegment, load_.lastSegment); }

    /// Calls `visit(field, segment, x)` for the elements of the load's range; x runs from its top to the element's.
    template <class Visitor>
    void forEachField(Visitor visit) {
        // x is not reset at a joint, so a load over segments 2 to 3 (indices 1 and 2) runs through
        // both as one.
        Real x = 0;
        for (int s = load_.firstSegment - 1; s < load_.lastSegment; ++s) {
            for (Field& field : chain_.segments[s].fields) {
                visit(field, mesh_.segments[s], x);
                x += field.length;
            }
        }
    }

    void addOnTop(Real SegmentEnds::*kind, Real value) {
        for (int s = load_.firstSegment - 1; s < load_.lastSegment; ++s)
            chain_.segments[s].ends.*kind += value;
    }

    void addLineLoad() {
        if (load_.type != plane_.lineLoad)
            return;
        const Real top = factor_ * load_.value1;
        const Real slope = factor_ * (load_.value2 - load_.value1) / rangeLength();
        forEachField([&](Field& field, const MeshSegment&, Real x) {
            // With factor 1, a load from 2 to 6 over a range of 4 has slope 1, so the field from x
            // = 1 to 2 receives 3 and 4. Adding lets loads overlap.
            field.loadStart += top + x * slope;
            field.loadEnd += top + (x + field.length) * slope;
        });
    }

    void addTemperature() {
        forEachField([&](Field& field, const MeshSegment& segment, Real) {
            // A difference of 20 K over an extent of 0.4 m takes 1e-5 · 20 / 0.4 = 0.0005 per m
            // off the curvature.
            field.curvature -= thermalExpansion * component() / segment.crossSection.values.*plane_.extent;
        });
    }

    void addInclination() {
        forEachField([&](Field& field, const MeshSegment&, Real) { field.inclination += component(); });
    }

    void addBow() {
        const Real length = rangeLength();
        const auto parabola = [&](Real x) { return 4 * component() * x * (1 - x / length) / length; };
        forEachField([&](Field& field, const MeshSegment&, Real x) {
            // The slope of the chord, so that the field ends lie on the parabola, whose rise at
            // mid-range is the component. A rise of 0.02 over 4 fields of 1 m gives -0.015,
            // -0.005, 0.005 and 0.015, which add up to zero.
            field.inclination += (parabola(x) - parabola(x + field.length)) / field.length;
        });
    }

    void addImposedDeformation() {
        // Here the load's range numbers nodes, not segments, with both ends included.
        for (int nodeNo = load_.firstSegment; nodeNo <= load_.lastSegment; ++nodeNo) {
            ChainNode& node = chain_.nodes[nodeNo - 1];
            // An `ImposedY` load gives `planeZX` its first value as a displacement and `planeYX`
            // its second as a rotation; `ImposedZ` does the reverse.
            if (load_.type == plane_.imposedDisplacement)
                node.displacement.prescribed -= factor_ * load_.value1;
            else
                node.rotation.prescribed += factor_ * plane_.rotationSign * load_.value2;
        }
    }

    BarChain& chain_;
    const Mesh& mesh_;
    const Plane& plane_;
    const Load& load_;
    Real factor_;
};

}

PlaneSolution Schngr(const Mesh& mesh, const Plane& plane, const Loading& loading,
                     std::span<const ElementState> elements) {
    return solveFields(mesh, plane, loading, elements, 1);
}

PlaneSolution solveFields(const Mesh& mesh, const Plane& plane, const Loading& loading,
                          std::span<const ElementState> fields, int fieldsPerElement) {
    BarChain chain = unloadedChain(mesh, plane, loading, fields, fieldsPerElement);
    for (const Load& load : loading.loads)
        LoadPlacer(chain, mesh, plane, load, factorOf(load, loading.cycle)).place();

    const ChainSolution solved = Schnlo(chain);
    PlaneSolution solution = {.stable = solved.stable};
    for (const auto& [state, preDeformation] : solved.points) {
        // Turns the moment back from the plane's own sense: in `planeZX` a chain moment of 12 is
        // given out as -12. The solver's displacement leaves out the pre-deformation, which is
        // therefore added to the deflection.
        solution.points.push_back({.moment = static_cast<float>(plane.rotationSign * state[Moment]),
                                   .shear = static_cast<float>(state[Shear]),
                                   .deflection = static_cast<float>(state[Displacement] + preDeformation),
                                   .preDeformation = static_cast<float>(preDeformation)});
    }
    return solution;
}

}
