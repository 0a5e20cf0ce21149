#include "beam/analysis/section_values.h"

#include "beam/model/materials.h"

namespace beam {

namespace {

void calculateStiffness(const Model& model, SectionShape shape, Section& section) {
    if (shape == SectionShape::Stiffness)
        return;
    // Where the model yields no concrete modulus, the elasticity already in the section stays.
    section.elasticity = concreteElasticity(model).value_or(section.elasticity);
    section.inertia = grossInertia(shape, section);
}

}

void Restil(Model& model) {
    if (!model.usesSupports())
        return;
    for (const Column& column : model.columns) {
        Support& support = model.supports.at(column.supportNumber - 1);
        if (column.farEnd != ColumnEnd::Unset) {
            // An unset far end leaves the rotational spring untouched. With EI = 20000 and l = 4,
            // hinged gives 15000, otherwise 20000.
            const float factor = column.farEnd == ColumnEnd::Hinged ? 3 : 4;
            support.rotationalSpring = factor * column.elasticity * column.inertia / column.length;
        }
        support.verticalSpring = column.elasticity * column.area / column.length;
    }
}

void Reemtm(Model& model) {
    for (Part& part : model.parts) {
        if (!part.isHaunched())
            calculateStiffness(model, part.shape, part.section);
    }
}

void Reetlv(Model& model) {
    for (Haunch& haunch : model.haunches) {
        const SectionShape shape = model.part(haunch.partNumber).shape;
        calculateStiffness(model, shape, haunch.start);
        calculateStiffness(model, shape, haunch.end);
    }
}

}
