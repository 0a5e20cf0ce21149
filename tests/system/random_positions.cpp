/*
 * Draws random columns and foundation beams from a Dice. A column gets its segments first, then
 * one to three load cases whose sizes follow from a rough squash load. RandomBeam keeps the length
 * and the support places drawn so far, because later draws are placed by them: parts must come
 * before supports, and supports before loads. Every draw moves the one generator on, so an added
 * or reordered draw changes whatever is drawn after it.
 */
#include "system/random_positions.h"

#include "support/beam_models.h"

#include <algorithm>

namespace printed {

using namespace support::columns;

namespace {

/// One of the plane's two senses: +1 bends the foot to a positive moment.
struct Senses {
    // Hz and line loads along z take this sign as it is, load moments take it negated.
    float myByHz;
    float mzByHy;
};

// Draws the two senses once for the whole load case, so that the transverse loads added here build
// up at the foot and cannot cancel each other. Compression is positive.
void addCantileverLoads(ColumnBuilder& column, Dice& dice, int segments, float squashLoad, bool tension) {
    const Senses sense{dice.oneIn(2) ? 1.0f : -1.0f, dice.oneIn(2) ? 1.0f : -1.0f};
    // A quarter of the components are zero, so a load may act in one plane only or in none.
    const auto across = [&](float sense, float size) { return dice.oneIn(4) ? 0 : sense * dice.between(0, size); };
    const float horizontal = 0.02f * squashLoad;
    // A size of 0.4 gives a squash load of 2800: between 56 and 1400 of compression, or between 56
    // and 560 of tension.
    column.vertical(tension ? -squashLoad * dice.between(0.02f, 0.2f) : squashLoad * dice.between(0.02f, 0.5f));
    if (dice.oneIn(2))
        column.selfWeight();
    for (int loads = dice.upTo(4); loads > 0; --loads) {
        const int first = dice.upTo(segments);
        // Gives a last segment from `first` up to `segments`: with 3 segments and first = 2 the
        // dice shows 1 or 2, and last is 2 or 3.
        const int last = first - 1 + dice.upTo(segments - first + 1);
        switch (dice.upTo(5)) {
        // Hz and a line load along z give +My, a load moment +My gives -My; Hy, a line load along y and a load moment
        // +Mz give -Mz.
        case 1: column.horizontal(across(-sense.mzByHy, horizontal), across(sense.myByHz, horizontal), first); break;
        case 2: column.moment(across(-sense.myByHz, horizontal), across(-sense.mzByHy, horizontal), first); break;
        case 3: column.load(LoadType::LineYX, first, last, across(-sense.mzByHy, 8), across(-sense.mzByHy, 8)); break;
        case 4: column.load(LoadType::LineZX, first, last, across(sense.myByHz, 8), across(sense.myByHz, 8)); break;
        default: column.load(LoadType::LineAxial, first, last, dice.between(0, 20), dice.between(0, 20));
        }
    }
    // Left out under tension, where a fifth of the squash load could turn a pull of 2 % into
    // compression.
    if (!tension && dice.oneIn(2))
        column.vertical(squashLoad * dice.between(0, 0.2f), dice.upTo(segments));
}

}

ColumnPosition randomCantilever(Dice& dice) {
    ColumnBuilder column;
    const int segments = dice.upTo(3);
    const float size = dice.between(0.25f, 0.6f, 0.01f);
    for (int segmentNo = 1; segmentNo <= segments; ++segmentNo) {
        const float length = dice.between(1, 4.5f, 0.05f);
        const int elements = 1 + dice.upTo(7);
        // Polygons stand on each other by their first corners: where their centroids differ, the axial forces
        // above bend the foot.
        switch (dice.upTo(6)) {
        case 1: column.segment(length, circle(size * 1.2f), elements); break;
        case 2: column.segment(length, lShape(size * 1.5f, size * 1.2f, size * 0.5f), elements); break;
        case 3: column.segment(length, tShape(size * 1.6f, size * 0.5f, size * 0.6f, size * 1.3f), elements); break;
        default: column.segment(length, rectangle(size, size * dice.between(1, 1.6f, 0.05f)), elements);
        }
    }
    column.head(freeEnd).foot(fixedSupports);
    column.planes(std::array{PlaneCode::Both, PlaneCode::YX, PlaneCode::ZX}[dice.upTo(3) - 1]);
    column.creep(dice.oneIn(2) ? 2.5f : 0).imperfection(dice.between(0, 0.04f, 0.005f));

    // Taken from `size` alone, though shapes and segments differ: it only scales the loads.
    const float squashLoad = 17500 * size * size;
    for (int loadCaseNo = 1, count = dice.upTo(3); loadCaseNo <= count; ++loadCaseNo) {
        column.loadCase("Lastfall " + std::to_string(loadCaseNo)).factors(1.75f, 0.7f);
        const bool mixedFactors = dice.oneIn(5);
        const bool tension = dice.oneIn(6);
        addCantileverLoads(column, dice, segments, squashLoad, tension);
        if (mixedFactors)
            column.factors(1.5f, 0.7f).horizontal(0.01f * squashLoad, 0, 1);
    }
    ColumnPosition position = column.build();
    position.model.envelopeFlag = dice.upTo(2) - 1;
    return position;
}

namespace {

using enum beam::LoadCase;

// Serves for one build(): builder, length and supports grow with each call and are never reset.
// The Dice is only referenced and must outlive the object.
class RandomBeam {
public:
    explicit RandomBeam(Dice& dice) : dice_(dice) {}

    beam::Model build() {
        if (dice_.oneIn(3))
            builder_.design(beam::DesignCode::PartialFactor);
        builder_.uplift(dice_.oneIn(3) ? beam::UpliftMode::Iterate : beam::UpliftMode::AllowTension);
        for (int parts = dice_.upTo(3); parts > 0; --parts)
            addPart();
        builder_.bedding(dice_.between(5000, 100000, 1000));
        for (int count = dice_.upTo(3) - 1; count > 0; --count)
            addSupport();
        // The bound force comes first; its stored value is what the input fetched last and is replaced before the run.
        builder_.force(place(), 0);
        for (int count = dice_.upTo(6); count > 0; --count)
            addLoad();
        // This combination is always there; the three below are drawn independently, so there are
        // one to four.
        builder_.combination({Permanent});
        if (dice_.oneIn(2))
            builder_.combination({Permanent, Live});
        if (dice_.oneIn(2))
            builder_.combination({Permanent, Live, Extra1});
        if (dice_.oneIn(3))
            builder_.combination({Permanent, Extra1});
        // The ends are left out. A beam 9 long has its first point at 9/32 = 0.28, rounded to 0.3.
        // Even at the least length of 3 the points lie 0.094 apart, more than the grid of 0.05, so
        // no two fall together.
        for (int point = 1; point <= 31; ++point)
            builder_.point(0.05f * std::round(length_ * static_cast<float>(point) / 32 / 0.05f));
        return builder_.build();
    }

private:
    /// A rectangle or a T, a third of them haunched towards another height and bedded width.
    void addPart() {
        const float partLength = dice_.between(3, 9, 0.05f);
        const float width = dice_.between(60, 200, 5);
        const float height = dice_.between(40, 120, 5);
        const beam::Section section =
            dice_.oneIn(3) ? support::tee(dice_.between(30, 50, 5), height, width, dice_.between(20, 35, 5))
                           : support::rectangle(width, height);
        length_ += partLength;
        if (!dice_.oneIn(3)) {
            builder_.part(partLength, section);
            return;
        }
        beam::Section end = section;
        // Keeps at least 10 of web below the flange: a T 40 high with a flange of 35 would shrink
        // to 28 at a factor of 0.7, and gets 45 instead.
        end.height = std::max(dice_.between(0.7f, 1.4f, 0.05f) * section.height, section.flangeThickness + 10);
        const float widening = dice_.between(0.8f, 1.25f, 0.05f);
        (section.flangeWidth > 0 ? end.flangeWidth : end.width) *= widening;
        end.beddedWidth *= widening;
        builder_.haunch(partLength, section, end);
    }

    // Never an end of the beam. Equal places are the same multiple of 0.05 and so the same float,
    // which lets supports_ be searched for an exact match.
    float place() { return dice_.between(0.05f, length_ - 0.05f, 0.05f); }
    beam::LoadCase loadCase() { return std::array{Permanent, Live, Extra1}[dice_.upTo(3) - 1]; }

    /// None takes a moment: a hinge inside, a spring or a pinned support, a quarter of them at an end.
    void addSupport() {
        const float x = dice_.oneIn(4) ? (dice_.oneIn(2) ? 0 : length_) : place();
        if (std::ranges::count(supports_, x) > 0)
            return;
        supports_.push_back(x);
        // A hinge needs beam on both sides, so an end gets a spring or a pinned support.
        const bool inside = x > 0 && x < length_;
        if (inside && dice_.oneIn(3))
            builder_.support(beam::SupportType::Hinge, x, std::pow(10.0f, dice_.between(4, 6)));
        else if (dice_.oneIn(2))
            builder_.support(beam::SupportType::Springs, x, std::pow(10.0f, dice_.between(4, 6)));
        else
            builder_.support(beam::SupportType::Pinned, x);
    }

    /// Anywhere, or a third of them on a support.
    void addLoad() {
        // The test for empty guards the dice, which cannot choose one of none: that would be a
        // remainder by zero.
        const float x = dice_.oneIn(3) && !supports_.empty() ? supports_[dice_.upTo(supports_.size()) - 1] : place();
        switch (dice_.upTo(3)) {
        case 1: builder_.force(x, dice_.between(-50, 600, 0.5f), loadCase()); break;
        case 2: {
            // A moment on a hinge has no side to act on.
            const float at = std::ranges::count(supports_, x) > 0 ? std::max(0.05f, x - 0.05f) : x;
            // For a support at 0 the shift ends at 0.05, for one at the right end at length_ -
            // 0.05, so the moment stays inside the beam.
            builder_.moment(std::min(at, length_ - 0.05f), dice_.between(-300, 300, 0.5f), loadCase());
            break;
        }
        default: {
            // A line load whose two ends coincide is dropped, so there may be fewer loads than
            // were drawn.
            const float end = place();
            if (end != x)
                builder_.line(std::min(x, end), std::max(x, end), dice_.between(0, 80, 0.5f),
                              dice_.between(0, 80, 0.5f), loadCase());
        }
        }
    }

    Dice& dice_;
    support::BeamBuilder builder_;
    float length_ = 0;
    std::vector<float> supports_;
};

}

beam::Model randomBeam(Dice& dice) {
    return RandomBeam(dice).build();
}

}
