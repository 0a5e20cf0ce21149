/*
 * Answers questions about the model that need more than one of its fields: positions along the
 * beam, sections inside a part and the material lists in force. Part numbers count from 1
 * throughout.
 */
#include "beam/model/model.h"

#include "base/text.h"
#include "beam/model/interpolation.h"

#include <algorithm>
#include <stdexcept>

namespace beam {

float Model::length() const {
    // The start of an imagined part after the last one; 0 for an empty table.
    return partStart(static_cast<int>(parts.size()) + 1);
}

float Model::partStart(int partNumber) const {
    float start = 0;
    for (int before = 1; before < partNumber; ++before)
        start += part(before).length;
    return start;
}

const Haunch* Model::haunchOf(int partNumber) const {
    const auto found = std::ranges::find(haunches, partNumber, &Haunch::partNumber);
    return found == haunches.end() ? nullptr : &*found;
}

Section Model::sectionAt(int partNumber, float distance) const {
    const Part& owner = part(partNumber);
    if (!owner.isHaunched())
        return owner.section;

    const Haunch* haunch = haunchOf(partNumber);
    if (!haunch)
        throw std::out_of_range("a haunched part has no haunch");

    Section section;
    // Height 50 to 90 cm over 4 m gives 60 cm at 1 m. A section value absent from `sectionValues`
    // would stay 0.
    for (const auto value : sectionValues)
        section.*value = Linint(haunch->start.*value, haunch->end.*value, 0, owner.length, distance);
    return section;
}

DesignCode Model::materialCode() const {
    if (designCode != DesignCode::None)
        return designCode;
    switch (materialBasis) {
    case MaterialBasis::Din1045: return DesignCode::Din1045;
    case MaterialBasis::GlobalFactor: return DesignCode::GlobalFactor;
    case MaterialBasis::PartialFactor: return DesignCode::PartialFactor;
    case MaterialBasis::Unset: break;
    }
    return DesignCode::None;
}

std::string_view visibleText(std::string_view stored) {
    // Without a NUL, `find` gives `npos` and `substr` keeps the whole text.
    return base::trimRight(stored.substr(0, stored.find('\0')));
}

}
