/*
 * Keeps haunches and columns attached to the right part or support while the owners' rows are
 * inserted and deleted. One template does the work for both tables, given the member that holds
 * the owner's number. Insertion doubles the dependent row and then matches the table to its
 * owners, whereas deletion only removes and renumbers. Soil layers are handled apart, by shifting
 * the depths inside each profile.
 */
#include "beam/input/dependent_rows.h"

#include <algorithm>
#include <functional>

namespace beam {
namespace {

/// The rows of one table that belong to rows of another.
template <typename Item>
class Dependents {
public:
    Dependents(std::vector<Item>& items, std::int32_t Item::*owner) : items_(items), owner_(owner) {}

    template <typename Owner>
    void match(const std::vector<Owner>& owners, bool (Owner::*needsItem)() const, int capacity) {
        std::vector<Item> matched;
        // Owners beyond the capacity get no row. The result follows the owners' order, whatever
        // the order was before.
        for (int number = 1; number <= std::ssize(owners) && std::ssize(matched) < capacity; ++number) {
            if (std::invoke(needsItem, owners[number - 1]))
                matched.push_back(itemFor(number, number));
        }
        // Replaced only at the end, because itemFor still looks up the old rows during the loop.
        items_ = std::move(matched);
    }

    void doubleOwner(int number) {
        // Renumbering first frees the next number. Doubling owner 2 turns a row of owner 3 into 4,
        // and the copy of row 2 then becomes 3.
        renumberAfter(number, 1);
        items_.push_back(itemFor(number + 1, number));
    }

    void removeOwner(int number) {
        // Erased before renumbering: when owner 2 goes, a row of owner 3 becomes 2 and would
        // otherwise be erased as well.
        std::erase_if(items_, [&](const Item& item) { return item.*owner_ == number; });
        renumberAfter(number, -1);
    }

private:
    /// With the values that the owner `source` has, if any.
    Item itemFor(int owner, int source) const {
        const auto found = std::ranges::find(items_, source, owner_);
        Item item = found == items_.end() ? Item{} : *found;
        item.*owner_ = owner;
        return item;
    }

    void renumberAfter(int number, int step) {
        for (Item& item : items_) {
            if (item.*owner_ > number)
                item.*owner_ += step;
        }
    }

    std::vector<Item>& items_;
    std::int32_t Item::*owner_;
};

Dependents<Haunch> haunchesOf(Model& model) {
    return {model.haunches, &Haunch::partNumber};
}

Dependents<Column> columnsOf(Model& model) {
    return {model.columns, &Column::supportNumber};
}

}

int haunchedPartCount(const Model& model) {
    return static_cast<int>(std::ranges::count_if(model.parts, &Part::isHaunched));
}

void matchHaunchesToParts(Model& model) {
    haunchesOf(model).match(model.parts, &Part::isHaunched, maxHaunches);
}

void matchColumnsToSupports(Model& model) {
    columnsOf(model).match(model.supports, &Support::isColumn, maxColumns);
}

void afterPartInserted(Model& model, int partNumber) {
    haunchesOf(model).doubleOwner(partNumber);
    // Doubling appends a row even for a part without a haunch. Matching drops such a row and puts
    // the others in the order of the parts.
    matchHaunchesToParts(model);
}

void afterPartDeleted(Model& model, int partNumber) {
    haunchesOf(model).removeOwner(partNumber);
}

void afterSupportInserted(Model& model, int supportNumber) {
    columnsOf(model).doubleOwner(supportNumber);
    matchColumnsToSupports(model);
}

void afterSupportDeleted(Model& model, int supportNumber) {
    columnsOf(model).removeOwner(supportNumber);
}

void afterLayerInserted(Model& model, int layerNumber) {
    for (Profile& profile : model.profiles) {
        auto& depths = profile.layerDepth;
        // Copies from the back, as the ranges overlap. For layer 2, depths 1, 3, 5, 0 become 1, 3,
        // 3, 5: the new layer starts with the doubled depth, and the last value falls out.
        std::copy_backward(depths.begin() + (layerNumber - 1), depths.end() - 1, depths.end());
    }
}

void afterLayerDeleted(Model& model, int layerNumber) {
    for (Profile& profile : model.profiles) {
        auto& depths = profile.layerDepth;
        // Closes the gap: without layer 2, depths 1, 3, 5, 0 become 1, 5, 0, 0. The last place is
        // cleared because the shift leaves its old value there.
        std::copy(depths.begin() + layerNumber, depths.end(), depths.begin() + (layerNumber - 1));
        depths.back() = 0;
    }
}

}
