#pragma once

// The fields of a cross-section, which the table of the parts and that of the haunches share.

#include "beam/input/masks.h"

namespace beam {

/// What a new position proposes for its first section.
Section firstSection(const Model& model);

/// The width of a strip, cm.
inline constexpr float stripWidth = 100;

/// Lives as long as its table is open.
class SectionFields {
public:
    struct Entry {
        Section& section;
        SectionShape shape;
        int row;
        /// The section is entered for the first time: d2 follows d1, and the bedded width follows the underside.
        bool isNew;
        /// Runs whenever a value has been taken.
        std::function<void()> onEnter;
        /// Tests the height further.
        forms::Check heightCheck;
    };

    SectionFields(const Model& model, const help::SectionValues& topics) : model_(model), topics_(topics) {}

    /// Appends all fields; those that the shape or the design code has no use for are switched off.
    void appendTo(Fields& fields, const Entry& entry, bool shown = true);

private:
    Fields dimensions(const Entry& entry);
    Fields stiffness(const Entry& entry) const;
    Field beddedWidth(const Entry& entry);
    void proposeBeddedWidth(const Entry& entry);

    const Model& model_;
    help::SectionValues topics_;
    /// The row in which the bedded width was typed before the width that it would follow.
    int rowWithOwnBeddedWidth_ = 0;
};

}
