/*
 * Turns the forces at the column's foot into named reactions, grouped by load case, and writes
 * them as reaction data. The export before a calculation and the one after it build their names
 * through the same functions; without forces the values are simply left empty. Second-order
 * moments are divided by the load factor that a case's loads share, so a case without such a
 * factor lists first-order reactions alone. Withdrawing results reads the position's file, empties
 * the values and writes the names back.
 */
#include "column/position/reaction_export.h"

#include "base/format.h"
#include "family/load_transfer/reactions.h"
#include "files/opener.h"
#include "project/bindings/bindings.h"
#include "project/position/current_position.h"

#include <algorithm>

namespace column {
namespace {

using family::ReactionKind;

void addFirstOrder(std::vector<family::Reaction>& reactions, const Supports& foot, const FootForces& forces) {
    // The support decides whether a reaction is listed, the forces whether it has a value. A
    // reaction of a held direction therefore keeps its name even when the first order gave no
    // result.
    const auto add = [&](float support, std::string name, ReactionKind kind, float value) {
        if (support != 0)
            reactions.push_back({std::move(name), kind, forces.firstOrder ? std::optional(value) : std::nullopt});
    };
    // The zeros only let the fields be read below; `add` leaves the value empty when there is no
    // first order, so they are not exported as results.
    const FootForces::FirstOrder first = forces.firstOrder.value_or(FootForces::FirstOrder());
    // Tested with a constant instead of a field of `foot`, so whether the axial force is listed
    // does not depend on the supports.
    add(rigidSupport, "N  I. Ord.", ReactionKind::AxialForce, first.n);
    add(foot.rotationY, "My I. Ord.", ReactionKind::MomentY, first.my);
    add(foot.rotationZ, "Mz I. Ord.", ReactionKind::MomentZ, first.mz);
    add(foot.displacementY, "Qy I. Ord.", ReactionKind::ShearY, first.qy);
    add(foot.displacementZ, "Qz I. Ord.", ReactionKind::ShearZ, first.qz);
}

void addSecondOrder(std::vector<family::Reaction>& reactions, const Supports& foot,
                    const std::optional<ServiceMoments>& known) {
    const auto add = [&](float support, std::string name, ReactionKind kind, float value) {
        if (support != 0)
            reactions.push_back({std::move(name), kind, known ? std::optional(value) : std::nullopt});
    };
    const ServiceMoments moments = known.value_or(ServiceMoments());
    add(foot.rotationY, "My zus. II. Ord.", ReactionKind::AddedMomentY, moments.addedMy);
    add(foot.rotationZ, "Mz zus. II. Ord.", ReactionKind::AddedMomentZ, moments.addedMz);
    add(foot.rotationY, "My II. Ord.", ReactionKind::SecondOrderMomentY, moments.my);
    add(foot.rotationZ, "Mz II. Ord.", ReactionKind::SecondOrderMomentZ, moments.mz);
}

/// The binding dialog and the lists offer a load case by this name. A named case is known by its name; the
/// reactions' own names say which order they are of.
std::string loadName(int number, std::string_view caseName, bool hasFactor) {
    // A name made only of blanks counts as no name. Number 3 with the name "Wind" gives "3 Wind";
    // without a name, the text after the number tells whether second-order reactions are listed
    // too.
    const std::string_view name = base::trim(caseName);
    if (!name.empty())
        return base::concat(std::to_string(number), ' ', name);
    return base::padded(std::to_string(number), 2) + (hasFactor ? "- Th.I.& II.O." : "- Th.I.Ord.");
}

family::SupportReactions footReactions(const ColumnModel& model, std::span<const FootForces> forces) {
    family::SupportReactions foot{.name = std::string("Stützenfuß"_cp)};
    for (int index = 0; index < model.loadCaseCount(); ++index) {
        const LoadCase& loadCase = model.loadCases[index];
        // A span shorter than the list of cases is allowed: the remaining cases get empty forces
        // and so names without values. The export before a calculation passes an empty span.
        const FootForces ofCase = index < std::ssize(forces) ? forces[index] : FootForces();
        const bool hasFactor = loadCaseFactor(loadCase) != 0;
        family::LoadReactions& load = foot.loads.emplace_back();
        load.name = loadName(index + 1, loadCase.name.view(), hasFactor);
        addFirstOrder(load.reactions, model.footSupports(), ofCase);
        if (hasFactor)
            addSecondOrder(load.reactions, model.footSupports(), serviceMoments(ofCase, loadCase));
    }
    return foot;
}

bool write(std::string_view file, const family::ReactionData& data) {
    const family::TransferStatus status = family::LoadSerializeData(file, data);
    // Called with every status, Ok included, before the status is turned into the result.
    project::lw_fehler("Error \"7\"", status);
    return status == family::TransferStatus::Ok;
}

std::string ownReactionFile(const project::CurrentPosition& position) {
    return files::fullName(files::Directory::Project, position.fileName(project::kind::reactions));
}

}

float loadCaseFactor(const LoadCase& loadCase) {
    if (loadCase.loads.empty())
        return 0;
    const float factor = loadCase.loads.front().loadFactor;
    // The comparison is exact. Loads with 1.5 and 1.5 give 1.5; loads with 1.35 and 1.5 give 0,
    // which the callers read as no common factor.
    const auto sharesFactor = [factor](const Load& load) { return load.loadFactor == factor; };
    return std::ranges::all_of(loadCase.loads, sharesFactor) ? factor : 0;
}

std::optional<ServiceMoments> serviceMoments(const FootForces& forces, const LoadCase& loadCase) {
    const float factor = loadCaseFactor(loadCase);
    if (factor == 0 || !forces.firstOrder || !forces.secondOrder)
        return std::nullopt;
    // The test above keeps the factor from being zero here. With a factor of 1.5, a second-order
    // moment of 150 becomes 100; if the first order gave 80, the added moment is 20.
    const float my = forces.secondOrder->my / factor;
    const float mz = forces.secondOrder->mz / factor;
    return ServiceMoments{
        .my = my, .mz = mz, .addedMy = my - forces.firstOrder->my, .addedMz = mz - forces.firstOrder->mz};
}

bool PONDO(const ColumnModel& model) {
    return write("Arb17", {.calculated = false, .supports = {footReactions(model, {})}});
}

bool PONDO(const project::CurrentPosition& position, const ColumnModel& model, std::span<const FootForces> forces) {
    return write(ownReactionFile(position), {.calculated = true, .supports = {footReactions(model, forces)}});
}

bool withdrawReactionValues(const project::CurrentPosition& position) {
    auto [status, data] = family::LoadSerializeData(ownReactionFile(position));
    // Data not marked as calculated has no values to withdraw, so the file is not written again.
    if (!data.calculated)
        return true;
    data.calculated = false;
    for (family::SupportReactions& support : data.supports) {
        for (family::LoadReactions& load : support.loads) {
            for (family::Reaction& reaction : load.reactions)
                reaction.value.reset();
        }
    }
    return write(ownReactionFile(position), data);
}

}
