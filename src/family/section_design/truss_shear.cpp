/*
 * Designs shear reinforcement with a truss of concrete struts and steel stirrups. After check has
 * accepted the task, the strut's angle is given, fixed or searched as flat as the shear allows,
 * because a flatter strut needs fewer stirrups. Schubbewehrung_ONORM then compares the shear with
 * the strut's resistance and derives the stirrups and the extra main steel. Internally angles are
 * handled as cotangents, with the resistance of the web in Web.
 */
#include "family/section_design/shear.h"

#include "base/numbers.h"
#include "family/section_design/standards.h"

#include <algorithm>
#include <cmath>

namespace family {

namespace {

using namespace b4700;

/// Allows for angles and forces that have been rounded to single precision or to a tenth of a degree.
constexpr double angleTolerance = 0.001;
constexpr double forceTolerance = 1.0e-6;

bool isWithin(double angle, double least, double greatest) {
    return angle >= least - angleTolerance && angle <= greatest + angleTolerance;
}

ShearStatus check(const TrussTask& task) {
    const bool hasStrengths = task.concreteStrength > 0 && task.steelStrength > 0 && task.stirrupStrength > 0;
    if (!task.section.isValid() || !(task.effectiveDepth > 0) || !hasStrengths)
        return ShearStatus::InvalidSection;
    if (task.strut == StrutChoice::Given &&
        !isWithin(task.strutAngle, std::atan(flattestStrut), std::atan(steepestStrut)))
        return ShearStatus::InvalidStrut;
    // The task's default angle of 0 fails here, so the caller has to set one. The accepted range
    // also keeps the sine, a divisor later on, well above zero.
    if (!isWithin(task.stirrupAngle, base::radians(45), base::radians(135)))
        return ShearStatus::InvalidStirrups;
    return ShearStatus::Designed;
}

// The size effect is 1.1 at a depth of 0.5 m and stays at 1 from 0.6 m on. The check must come
// first, as the area is a divisor.
double concreteResistance(const TrussTask& task) {
    const double area = task.section.webWidth() * task.effectiveDepth;
    const double sizeEffect = std::max(sizeEffectDepth - task.effectiveDepth, 1.0);
    const double steelRatio = std::min(task.tensionSteel / area, greatestDowelRatio);
    return task.shearStrength * sizeEffect * (plainShearFactor + dowelShearFactor * steelRatio) * area;
}

/// The strut carries capacity (cot beta + cot alpha) / (1 + cot^2 beta).
struct Web {
    double capacity;
    double cotStirrups;

    double resistance(double cotStrut) const {
        return capacity * (cotStrut + cotStirrups) / (1 + base::square(cotStrut));
    }

    /// The flattest strut that carries `shear`, or the strongest one if none does.
    double flattestStrut(double shear, double leastTangent) const {
        const double flattest = 1 / leastTangent;
        // Without shear the function ends here, so the division by shear further down cannot meet
        // a zero.
        if (resistance(flattest) >= shear)
            return flattest;
        // The maximum of resistance(); with vertical stirrups it is 1, a strut of 45 degrees.
        const double strongest = std::hypot(1, cotStirrups) - cotStirrups;
        // Setting resistance equal to shear gives a quadratic in the cotangent, whose larger root
        // is the flatter strut. With vertical stirrups, a capacity of 1000 and a shear of 400 the
        // root is (1000 + 600) / 800 = 2, and resistance(2) is 400 again.
        const double discriminant = base::square(capacity) - 4 * shear * (shear - capacity * cotStirrups);
        const double found = discriminant < 0 ? strongest : (capacity + std::sqrt(discriminant)) / (2 * shear);
        // With stirrups leaning to 135 degrees the strongest strut has a cotangent of 2.41,
        // flatter than the 1.67 of the restricted choice, so the bound is still needed.
        return std::min(found, flattest);
    }
};

double cotangentOfStrut(const TrussTask& task, const Web& web) {
    switch (task.strut) {
    case StrutChoice::Given: return 1 / std::tan(static_cast<double>(task.strutAngle));
    case StrutChoice::Restricted: return web.flattestStrut(std::abs(task.shear), flattestRestrictedStrut);
    case StrutChoice::Free: return web.flattestStrut(std::abs(task.shear), flattestStrut);
    case StrutChoice::Diagonal: break;
    }
    return 1;
}

}

TrussResult Schubbewehrung_ONORM(const TrussTask& task) {
    if (const ShearStatus status = check(task); status != ShearStatus::Designed)
        return {.status = status};

    const double shear = std::abs(task.shear);
    const double width = task.section.webWidth();
    const double leverArm = leverArmRatio * task.effectiveDepth;
    const double sinStirrups = std::sin(task.stirrupAngle);
    const double efficiency =
        std::max(greatestStrutEfficiency - strutEfficiencyLoss * task.concreteStrength, leastStrutEfficiency);
    const Web web{width * leverArm * efficiency * task.concreteStrength, std::cos(task.stirrupAngle) / sinStirrups};

    const double cotStrut = cotangentOfStrut(task, web);
    // A strut of 45 degrees with stirrups at 135 degrees gives 1 - 1 = 0: the two are parallel,
    // and the force per stirrup area would be a zero divisor.
    if (cotStrut + web.cotStirrups < angleTolerance)
        return {.status = ShearStatus::InvalidStirrups};

    TrussResult result{.concreteResistance = static_cast<float>(concreteResistance(task)),
                       .strutResistance = static_cast<float>(web.resistance(cotStrut)),
                       .strutAngle = static_cast<float>(std::atan(1 / cotStrut))};
    // A searched strut may carry exactly the shear, so rounding to float must not make it fail. On
    // failure the resistances and the angle are reported, while the steel keeps its unbuildable
    // default.
    if (shear > result.strutResistance * (1 + forceTolerance)) {
        result.status = ShearStatus::Overstressed;
        return result;
    }

    const double forcePerArea = leverArm * task.stirrupStrength * (cotStrut + web.cotStirrups) * sinStirrups;
    // Clamped at zero, so stirrups inclined more flatly than the strut do not reduce the main
    // steel.
    const double chordForce = shear * std::max(cotStrut - web.cotStirrups, 0.0) / 2;
    const double minimum = minimumStirrupFactor * task.tensileStrength / task.stirrupStrength * width * sinStirrups;
    result.trussStirrups = static_cast<float>(shear / forcePerArea);
    result.minimumStirrups = static_cast<float>(minimum);
    result.extraMainSteel = static_cast<float>(chordForce / task.steelStrength);

    const bool concreteSuffices = task.countConcrete && shear <= result.concreteResistance;
    // The minimum applies even where the concrete alone suffices.
    result.stirrups = std::max(concreteSuffices ? 0 : result.trussStirrups, result.minimumStirrups);
    return result;
}

}
