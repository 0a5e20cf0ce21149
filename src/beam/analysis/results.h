#pragma once

// Everything that a calculation finds. The signs and units are those of beam/model/nodes.h.

#include "beam/design/records.h"
#include "beam/model/model.h"
#include "beam/model/nodes.h"

#include <array>
#include <vector>

namespace beam {

/// The force with which a support pushes the beam up, kN. Supports that share a node each show their own share.
struct Reaction {
    int supportNumber = 0;
    PerSet<float> force{}; ///< with one bedding set both are equal

    bool operator==(const Reaction&) const = default;
};

struct CombinationResults {
    int number = 0; ///< from 1

    /// The uplift iteration found no contact area; the results are those of a restart that cut it short.
    bool upliftFailed = false;

    /// All results, soil pressures and deflections too, are those of the loads times this factor.
    float loadFactor = 1;

    /// One column per bedding set. The nodes are those before the design marked its extremes.
    Course course;

    std::vector<Reaction> reactions; ///< of the supports that act, in input order

    /// The force with which the soil carries the beam, kN, per bedding set; with the reactions it balances the loads.
    PerSet<float> soilForce{};

    Design design;

    int setCount() const { return course.columnCount; }
    bool operator==(const CombinationResults&) const = default;
};

/// The least and the greatest values before anything has been seen.
inline constexpr std::array<Values, 2> emptyRange{{
    {noResult, noResult, noResult, noResult},
    {-noResult, -noResult, -noResult, -noResult},
}};

/// The place at which one quantity is least or greatest, with all four values there.
struct Extreme {
    float x = 0;
    Values values;

    bool operator==(const Extreme&) const = default;
};

/// The least and the greatest of each quantity. Among equal values the first one stays.
class Extremes {
public:
    struct Pair {
        Extreme least;
        Extreme greatest;

        bool operator==(const Pair&) const = default;
    };

    Extremes();
    void include(float x, const Values& values);

    Pair& operator[](Quantity quantity);
    const Pair& operator[](Quantity quantity) const;
    bool operator==(const Extremes&) const = default;

private:
    std::array<Pair, allQuantities.size()> pairs_;
};

/// The extremes of one bedding set, counted from 0, over all nodes that have results.
Extremes extremesOf(const Course& course, int set);

struct ReactionRange {
    int supportNumber = 0;
    float least = 0;
    float greatest = 0;

    bool operator==(const ReactionRange&) const = default;
};

/// Over all combinations and bedding sets.
struct Envelope {
    /// The columns are `leastColumn` and `greatestColumn`, each quantity by itself; a side without results holds
    /// `emptyRange`. The design sections are those of all combinations, and the envelope's own extremes.
    Course course;

    SideTable<float> momentAtShear; ///< the moment that goes with the least and with the greatest shear force
    Extremes extremes;
    std::vector<ReactionRange> reactions; ///< of the supports that act in any combination, in input order
    Design design;

    bool operator==(const Envelope&) const = default;
};

struct Results {
    /// The model as calculated: with E and I of its parts and haunches, and its columns' springs in their supports.
    Model model;

    std::vector<CombinationResults> combinations;
    Envelope envelope;

    bool operator==(const Results&) const = default;
};

}
