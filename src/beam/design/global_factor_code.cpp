#include "beam/design/global_factor_code.h"

#include "base/numbers.h"
#include "beam/model/materials.h"

#include <algorithm>
#include <cmath>

namespace beam {

namespace {

using base::cube;
using base::square;

constexpr float kiloPerMega = 1000;

constexpr float steelLimitStrain = 4;
constexpr float concreteLimitStrain = -2;

/// The relative moment m = M / (b h0^2 sigma_c) at which both materials reach their limit strains.
constexpr float limitMoment = 7.0f / 36;

/// sigma_c over the concrete grade.
constexpr float concreteStrengthFactor = 0.075f;

/// Up to this concrete grade the lower minimum steel holds.
constexpr int weakConcreteGrade = 225;

/// The shear design has the safety factor 1.7 built in, together with the change of units to cm2.
constexpr float stirrupFactor = 17;

/// The compression steel's change of units to cm2, which includes that from kp to N.
constexpr float compressionSteelFactor = 10194;

/// A rectangle turned so that it is compressed at its top; m.
struct Rectangle {
    float width;
    float height;
    float tensionCover;
    float compressionCover;

    float effectiveDepth() const { return height - tensionCover; }
    bool isDesignable() const { return width > 0 && height > 0 && 3 * tensionCover <= effectiveDepth(); }
};

struct Reinforcement {
    float concreteStrain = noResult;
    float steelStrain = noResult;
    float effectiveDepth = noResult;
    float omega = noResult;
    float minimum = noResult;
    float tension = noResult;
    float compression = noResult;
    float leverArm = 0;
};

float strengthOf(int steelGrade) {
    return 10 * static_cast<float>(steelGrade);
}

/// The concrete's edge strain under a relative moment up to `limitMoment`: a fit to the equilibrium's solution.
float Sb7600(float moment) {
    return -3.154f * std::sqrt(moment) - 19.516f * square(moment) + 17.522f * cube(moment);
}

/// The minimum steel in per mille of b h0.
float Sb7730(const GlobalFactorSteel& steel, float concreteGrade) {
    return steel.minimumRatio[base::truncated(concreteGrade) <= weakConcreteGrade ? 0 : 1];
}

/// The steel's stress: a straight line, then a hyperbola; alike in tension and in compression.
float Sb7770(const GlobalFactorSteel& steel, float strain) {
    float stress = std::abs(strain) * steel.elasticStressAtLimitStrain / steelLimitStrain;
    if (stress > steel.proportionalLimit) {
        const float reserve = steel.asymptote - steel.proportionalLimit;
        stress = steel.asymptote - square(reserve) / (reserve - steel.proportionalLimit + stress);
    }
    return std::copysign(stress * strengthOf(steel.grade), strain);
}

class BendingDesign {
public:
    BendingDesign(const Model& model, Rectangle section)
        : model_(model), steel_(globalFactorSteels.at(model.mainSteel - 1)), section_(section),
          depth_(section.effectiveDepth()), concreteStrength_(concreteStrengthFactor * model.concreteGrade) {}

    /// The steel for a moment of either sign.
    Reinforcement Biegeb(float moment) const {
        if (!section_.isDesignable())
            return {};
        const float relative =
            std::abs(moment) * model_.safetyFactor / section_.width / depth_ / depth_ / concreteStrength_ / kiloPerMega;
        const Reinforcement found = relative <= limitMoment ? Sb7620(Sb7600(relative), relative, 0) : Sb7685(relative);
        return std::isfinite(found.tension + found.compression + found.minimum) ? found : Reinforcement{};
    }

private:
    /// The tension steel that balances the concrete's `moment` and the compression steel's force, both relative.
    Reinforcement Sb7620(float concreteStrain, float moment, float compressionForce) const {
        const float centroid = (3 * concreteStrain + 16) / (4 * concreteStrain + 24);
        const float leverRatio = (steelLimitStrain - concreteStrain * centroid) / (steelLimitStrain - concreteStrain);
        const float force = moment / leverRatio + compressionForce;
        const float omega = force * concreteStrength_ / Sb7770(steel_, steelLimitStrain);
        const float area = section_.width * depth_ * squareCentimetresPerSquareMetre;
        return {.concreteStrain = concreteStrain,
                .steelStrain = steelLimitStrain,
                .effectiveDepth = depth_,
                .omega = omega,
                .minimum = Sb7730(steel_, model_.concreteGrade) / 1000 * area,
                .tension = omega * area,
                .compression = 0,
                .leverArm = depth_ * leverRatio};
    }

    /// Tension and compression steel. At the limit strains the neutral axis lies at a third of the depth.
    Reinforcement Sb7685(float moment) const {
        const float coverRatio = section_.compressionCover / depth_;
        const float strain = concreteLimitStrain * (1 - 3 * coverRatio);
        if (strain >= 0)
            return {};

        const float force = (moment - limitMoment) / (1 - coverRatio);
        Reinforcement found = Sb7620(concreteLimitStrain, limitMoment, force);
        found.compression =
            concreteStrength_ * force / -Sb7770(steel_, strain) * section_.width * depth_ * compressionSteelFactor;
        return found;
    }

    const Model& model_;
    const GlobalFactorSteel& steel_;
    Rectangle section_;
    float depth_;
    float concreteStrength_;
};

/// The stresses and stirrups of a web.
void Schubb(const Model& model, float width, GlobalFactorShear& row) {
    const float strength = strengthOf(globalFactorSteels.at(model.stirrupSteel - 1).stirrupGrade);
    const float force = std::abs(row.shear);
    const float forcePerStress = width * row.leverArm * kiloPerMega;

    row.concreteTau = std::trunc(model.concreteGrade / 100 + 1) / 10;
    row.tau0 = force / forcePerStress;
    row.stirrupsForTauA = width * row.concreteTau * kiloPerMega * stirrupFactor / strength;
    row.minimumStirrups = row.stirrupsForTauA * std::min(row.tau0 / (2 * row.concreteTau), 1.0f);

    const float excess = std::max(force - row.concreteTau * forcePerStress, 0.0f);
    const bool isOverstressed = row.tau0 > 10 * row.concreteTau;
    row.stirrups = isOverstressed ? GlobalFactorShear::impossible : excess * stirrupFactor / (row.leverArm * strength);
}

/// The compression zone's depth below the compressed face, m: x = h0 |εc| / (|εc| + εs).
float compressionZone(const Reinforcement& found) {
    return found.effectiveDepth * -found.concreteStrain / (found.steelStrain - found.concreteStrain);
}

/// The rectangle that carries the moment. A T's flange lies at the bottom: under a sagging moment it is in tension and
/// the web's rectangle carries the moment over the full height; under a hogging moment the flange is compressed, and
/// the T is a rectangle of the flange's width as long as the compression zone stays within the flange. Deeper than
/// that the web alone carries it, which errs on the safe side.
Reinforcement designed(const Model& model, const DesignSection& site, float moment) {
    const auto& [outline, topCover, bottomCover] = site;
    const bool stretchesTop = isHogging(moment);
    Rectangle section{.width = outline.width,
                      .height = outline.height,
                      .tensionCover = stretchesTop ? topCover : bottomCover,
                      .compressionCover = stretchesTop ? bottomCover : topCover};
    if (stretchesTop && outline.flangeWidth > outline.width) {
        Rectangle flange = section;
        flange.width = outline.flangeWidth;
        const Reinforcement found = BendingDesign(model, flange).Biegeb(moment);
        if (found.effectiveDepth != noResult && compressionZone(found) <= outline.flangeThickness)
            return found;
    }
    return BendingDesign(model, section).Biegeb(moment);
}

}

WithLeverArm<GlobalFactorBending> Oenbie(const Site& site, float moment) {
    const bool stretchesTop = isHogging(moment);
    const Reinforcement found = designed(site.model, site.section, moment);
    return {{.place = site.place,
             .moment = moment,
             .effectiveDepth = found.effectiveDepth,
             .concreteStrain = found.concreteStrain,
             .steelStrain = found.steelStrain,
             .omega = found.omega,
             .minimumArea = found.minimum,
             .bottomArea = stretchesTop ? found.compression : found.tension,
             .topArea = stretchesTop ? found.tension : found.compression},
            found.leverArm};
}

GlobalFactorShear Oensch(const Site& site, float shear, float leverArm) {
    const auto& [outline, topCover, bottomCover] = site.section;
    GlobalFactorShear row{.place = site.place, .leverArm = leverArm > 0 ? leverArm : noResult, .shear = shear};
    if (leverArm > 0 && Rectangle{outline.width, outline.height, bottomCover, topCover}.isDesignable()) {
        Schubb(site.model, outline.width, row);
    } else {
        row.concreteTau = 0.1f; // the lists divide by it
        row.tau0 = row.stirrups = row.stirrupsForTauA = row.minimumStirrups = noResult;
    }
    return row;
}

}
