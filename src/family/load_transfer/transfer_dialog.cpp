/*
 * Runs a modal dialog that turns the engineer's choices into a LoadBinding. The reaction files are
 * read once, before the dialog opens; from then on the dialog's rows hold the selection, and a
 * change to the dialog runs update() over the whole form. That refills the lists from top to
 * bottom, because each depends on the selection above it, then works out the load and sets
 * chosen_. OK is enabled only while chosen_ holds a binding, and run() returns that binding.
 */
#include "family/load_transfer/transfer_dialog.h"

#include "base/format.h"
#include "family/load_transfer/positions.h"
#include "platform/host.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace family {
namespace {

// The values index dialog_.fields, so their order must be the order in which the constructor lists
// the fields.
enum Row { Origin, Position, Support, Load, ReactionRow, FixedValue, Factor, Result };
// Follows the order of the items in the origin row.
enum OriginChoice { FromReaction, FromFixedValue };
constexpr int okButton = 0;
constexpr double largestNumber = 1e9;

struct Source {
    std::string name;
    ReactionData data;
};

std::vector<Source> sourcesOf(std::string_view directory, std::string_view ownPosition) {
    std::vector<Source> sources;
    for (const PositionInfo& position : positionsOf(directory)) {
        // The status is dropped: a file that cannot be read gives empty content, and the check for
        // supports then leaves the position out.
        ReactionData data = LoadSerializeData(position.reactionFile()).content;
        // A temporarily saved position still offers its names, but its values count as not
        // calculated.
        data.calculated = data.calculated && !position.savedTemporarily;
        if (!data.supports.empty() && !base::equalPadded(position.name, ownPosition))
            sources.push_back({position.name, std::move(data)});
    }
    return sources;
}

/// Takes a comma for the point, too.
std::optional<double> readNumber(std::string text) {
    std::ranges::replace(text, ',', '.');
    const std::optional<double> number = base::parseReal(text);
    // The limit itself is excluded, and a NaN fails the comparison, so neither gets through.
    return number && std::abs(*number) < largestNumber ? number : std::nullopt;
}

/// The shortest text that reads back as the same number.
std::string numberText(double number) {
    // The shortest form of a double has at most 24 characters, so the buffer suffices and the
    // error code needs no check.
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.begin(), text.end(), number).ptr};
}

/// Offers the names of `elements`, keeps the selection within them, and returns the selected one.
template <typename Element>
const Element* offer(platform::DialogField& field, const std::vector<Element>& elements) {
    field.items.clear();
    for (const Element& element : elements)
        field.items.push_back(element.name);
    // This is -1 for an empty list. The minimum is taken last, so that the selection becomes -1
    // there; with three elements a selection of 5 becomes 2. std::clamp would not do, since its
    // bounds must not cross.
    const int last = static_cast<int>(elements.size()) - 1;
    field.selected = std::min(std::max(field.selected, 0), last);
    return elements.empty() ? nullptr : &elements[field.selected];
}

class TransferDialog {
public:
    TransferDialog(const LoadBinding& current, std::vector<Source> sources)
        : sources_(std::move(sources)), field_{.field = current.field, .fieldKind = current.fieldKind},
          wantedKind_(current.reaction.kind) {
        using enum platform::FieldKind;
        // Searches the member, since the parameter has been moved from by now.
        const auto source = std::ranges::find(sources_, current.source, &Source::name);
        const bool fixed = current.isFixedValue() || sources_.empty();
        dialog_.title = "Lastübernahme"_cp;
        dialog_.text = "Die Last wird bei jeder Berechnung aus der gewählten Auflagerkraft bestimmt."_cp;
        // The lists below the origin start without items; the first update() fills them and brings
        // the selections into range. The reaction row gets no selection here because wantedKind_
        // finds it.
        dialog_.fields = {
            {.kind = Choice,
             .label = "Herkunft",
             .items = {"Auflagerkraft", "Festwert"},
             .selected = fixed ? FromFixedValue : FromReaction},
            {.kind = Choice,
             .label = "Position",
             .selected = source == sources_.end() ? 0 : static_cast<int>(source - sources_.begin())},
            {.kind = Choice, .label = "Auflager", .selected = current.reaction.support},
            {.kind = Choice, .label = "Lastfall", .selected = current.reaction.load},
            {.kind = Choice, .label = "Auflagerkraft"},
            {.kind = Edit,
             .label = base::concat("Festwert [", unitOf(current.fieldKind), "]"),
             .text = numberText(current.isFixedValue() ? current.value : 0)},
            {.kind = Edit, .label = "Faktor", .text = numberText(current.factor)},
            {.kind = Value, .label = "Last"},
        };
        dialog_.buttons = {{"OK"}, {"Abbrechen"}};
    }

    std::optional<LoadBinding> run() {
        // When the engineer picks a reaction, the remembered kind has to give way. Otherwise
        // chooseReaction() would find the old kind again and undo the click.
        dialog_.onChange = [this](platform::Dialog&, platform::DialogChange change) {
            if (change.part == platform::DialogChange::Part::Field && change.index == ReactionRow)
                wantedKind_ = ReactionKind::Unknown;
            update();
        };
        // Needed before the dialog appears, to fill the lists and to set the result text and the
        // OK button.
        update();
        return platform::host().runDialog(dialog_) == okButton ? chosen_ : std::nullopt;
    }

private:
    platform::DialogField& row(Row index) { return dialog_.fields[index]; }

    void update() {
        const bool fixed = row(Origin).selected == FromFixedValue;
        for (const Row index : {Position, Support, Load, ReactionRow})
            row(index).enabled = !fixed;
        row(FixedValue).enabled = fixed;

        // Starts with the field and its kind only; chooseReaction() adds the source and the
        // reaction.
        LoadBinding binding = field_;
        const std::optional<Reaction> reaction = chooseReaction(binding);
        const std::optional<double> factor = readNumber(row(Factor).text);
        const std::optional<double> value =
            fixed ? readNumber(row(FixedValue).text) : reaction.value_or(Reaction{}).value;

        // Cleared first, so that the two error branches leave nothing to return and disable OK.
        chosen_.reset();
        if (!fixed && !reaction) {
            row(Result).text = "keine passende Auflagerkraft vorhanden";
        } else if (!factor || (fixed && !value)) {
            row(Result).text = factor ? "Der Festwert ist keine Zahl." : "Der Faktor ist keine Zahl.";
        } else {
            // For a fixed value field_ is taken instead of the binding, which drops the source and
            // reaction that the disabled lists still show.
            chosen_ = fixed ? field_ : binding;
            chosen_->number = fixed ? -1 : 1;
            chosen_->factor = *factor;
            // Stored without the factor, because CheckTree compares it with the bare reaction: 10
            // with the factor 1.5 is stored as 10, while the row shows the load of 15. A reaction
            // without a value can be bound too and stores 0.
            chosen_->value = value.value_or(0);
            row(Result).text = value ? loadText(*value * *factor) : "noch nicht berechnet";
        }
        dialog_.buttons[okButton].enabled = chosen_.has_value();
    }

    /// Fills each list from the choice above it, and notes in `binding` what is chosen.
    std::optional<Reaction> chooseReaction(LoadBinding& binding) {
        // Stand in for a missing choice, so that the lists below it are emptied instead of keeping
        // old names. Being const like the real data, they let the conditionals yield references,
        // not copies, and the returned pointers lead into sources_.
        static const ReactionData noData;
        static const SupportReactions noSupport;
        const Source* source = offer(row(Position), sources_);
        const SupportReactions* support = offer(row(Support), (source ? source->data : noData).supports);
        const LoadReactions* load = offer(row(Load), (support ? *support : noSupport).loads);

        // A filtered copy, which must outlive the pointer that offer() returns into it.
        const std::vector<Reaction> fitting = load ? withFieldUnit(load->reactions) : std::vector<Reaction>();
        // Goes by kind because the same reaction can stand in different rows: a shear force in row
        // 2 of one load case may be in row 0 of the next.
        if (const auto wanted = std::ranges::find(fitting, wantedKind_, &Reaction::kind); wanted != fitting.end())
            row(ReactionRow).selected = static_cast<int>(wanted - fitting.begin());
        const Reaction* reaction = offer(row(ReactionRow), fitting);
        if (!reaction)
            return std::nullopt;

        // Reached only when something fits, so passing through a load case without a fitting
        // reaction does not lose the wanted kind.
        wantedKind_ = reaction->kind;
        // The id counts in the unfiltered list, not in the row's. With an axial force, a shear
        // force and a moment, a moment field shows the moment in row 0, but its id is 2.
        const auto id = static_cast<int>(std::ranges::find(load->reactions, *reaction) - load->reactions.begin());
        binding.source = source->name;
        binding.reaction = {row(Support).selected, row(Load).selected, id, reaction->kind};
        // Without a valid calculation only the name and kind are passed on, even if the file holds
        // a value.
        return source->data.calculated ? *reaction : Reaction{reaction->name, reaction->kind};
    }

    // Takes the list by value, since it erases from it and the source must keep its reactions for
    // the id.
    std::vector<Reaction> withFieldUnit(std::vector<Reaction> reactions) const {
        std::erase_if(reactions, [this](const Reaction& reaction) {
            return field_.fieldKind != (isMoment(reaction.kind) ? FieldKind::Moment : FieldKind::Force);
        });
        return reactions;
    }

    std::string loadText(double load) const {
        return base::concat(base::trim(base::formatFixed(load, 24, 2)), ' ', unitOf(field_.fieldKind));
    }

    std::vector<Source> sources_;
    LoadBinding field_;
    ReactionKind wantedKind_; ///< Stays selected when another position or load case is chosen.
    platform::Dialog dialog_;
    // What OK would return; none while the entries cannot be used.
    std::optional<LoadBinding> chosen_;
};

}

std::optional<LoadBinding> DoModalLoadTransferDialog(const LoadBinding& current, std::string_view directory,
                                                     std::string_view ownPosition) {
    return TransferDialog(current, sourcesOf(directory, ownPosition)).run();
}

}
