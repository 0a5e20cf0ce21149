/*
 * Sums the bars' second moments and solves the two coupled equations of skew bending for the
 * curvatures.
 */
#include "column/section/elastic_bending.h"

namespace column::section {

SectionValues barValues(const std::vector<Bar>& bars) {
    const Corner centre = centroidOf(bars);
    SectionValues values;
    for (const Bar& bar : bars) {
        // From cm² to m².
        const float area = bar.area * 1e-4f;
        const float y = bar.y - centre.y;
        const float z = bar.z - centre.z;
        values.area += area;
        // Bars count as points, without second moments of their own.
        values.inertiaY += z * z * area;
        values.inertiaZ += y * y * area;
        values.productOfInertia += y * z * area;
    }
    return values;
}

Curvature elasticCurvature(const SectionValues& rigidities, const Forces& load) {
    const float product = rigidities.productOfInertia;
    float determinant = rigidities.inertiaY * rigidities.inertiaZ - product * product;
    if (determinant == 0) // bars in one line
        determinant = 1e-5f;
    // The product is added because aboutZ·y enters the strain with a minus sign; without it each
    // moment bends about its own axis alone.
    return {(load.my * rigidities.inertiaZ + load.mz * product) / determinant,
            (load.my * product + load.mz * rigidities.inertiaY) / determinant};
}

}
