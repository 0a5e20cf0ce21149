#include "column/input/supports/support_field.h"

#include "base/format.h"
#include "base/text.h"
#include "column/input/supports/foot_spring.h"
#include "column/input/supports/support_table.h"
#include "mask/fields/numeric_field.h"
#include "mask/screen/mask_system.h"
#include "mask/screen/text.h"
#include "mask/screen/waiting.h"

namespace column::input {
namespace {

constexpr int codeWidth = 3;
constexpr mask::NumberFormat valueFormat = mask::NumberFormat::I(7);
constexpr float largestValue = 9999999;

/// In the order of the list.
enum class Kind { Free = 1, Rigid, Elastic, Coupled };

/// The list stands clear of the field: below the table, or in a long table above its last rows.
int listRow(const TableField& field, int nodeCount) {
    constexpr int shortTable = 11;
    constexpr int rowAboveTheEnd = 5;
    const int node = field.place.row;
    const int lastRowAbove = nodeCount <= shortTable ? nodeCount : node <= shortTable ? shortTable : rowAboveTheEnd;
    const int row = field.cell.row + 2 + lastRowAbove - node;
    return row >= 1 ? row : field.cell.row + 2;
}

class SupportField {
public:
    /// `footing` is given for a rotation only.
    SupportField(const TableField& field, int nodeCount, FootSpring* footing)
        : field_(field), nodeCount_(nodeCount), footing_(footing) {}

    FieldResult run() {
        if (field_.mode == FieldMode::Display) {
            display();
            return FieldExit::Forward;
        }
        for (;;) {
            const std::optional<FieldResult> result = editOnce();
            if (!mask::focusMoving() || area().contains(mask::Lmgpma().targetCell))
                display();
            if (result)
                return *result;
        }
    }

private:
    [[nodiscard]] bool isRotation() const { return footing_ != nullptr; }
    [[nodiscard]] bool opensWindow() const { return isRotation() && field_.place.row == nodeCount_; }
    [[nodiscard]] mask::CellArea area() const { return mask::span(field_.cell, field_.width); }
    [[nodiscard]] mask::CellArea valueArea() const {
        return mask::span(field_.cell.right(codeWidth), valueFormat.width);
    }

    [[nodiscard]] Kind kindOf(float value) const {
        if (value == 0)
            return Kind::Free;
        if (value == rigidSupport)
            return Kind::Rigid;
        return value < 0 || isRotation() ? Kind::Elastic : Kind::Coupled;
    }

    /// A rotational spring may be negative, which takes stiffness away.
    [[nodiscard]] float shownValue(float value) const { return isRotation() ? 0 - value : std::abs(value); }

    [[nodiscard]] ChoiceField codeField() const {
        constexpr mask::Emphasis initial{2, 1};
        mask::SelectionList list{.cell = {listRow(field_, nodeCount_), 47},
                                 .width = 19,
                                 .entries = {{" Frei: kein Lager  ", "FR", 0, initial},
                                             {" Starre Festhaltg. ", "ST", 0, initial},
                                             {" Elast. Lagerung   ", "EL", 0, initial}}};
        if (!isRotation())
            list.entries.push_back({" Koppelstuetze     ", "KO", 0, initial});
        return {field_.cell, codeWidth, list, field_.help};
    }

    void display() const {
        int entry = static_cast<int>(kindOf(field_.value()));
        choose(codeField(), FieldMode::Display, entry);
        if (Kind{entry} < Kind::Elastic)
            return mask::Fnw(valueArea().origin(), base::blanks(valueFormat.width));
        // The window at the foot gives springs of more digits than the field has.
        const float value = shownValue(field_.value());
        const std::string text =
            value > largestValue ? base::formatExponent(value, valueFormat.width, 1, 1) : valueFormat.show(value);
        mask::Lmprin(valueArea().origin(), text, mask::displayedInk);
    }

    /// Nothing when the user has turned back from the value to the code.
    std::optional<FieldResult> editOnce() {
        int entry = static_cast<int>(kindOf(field_.value()));
        const FieldExit exit = choose(codeField(), FieldMode::Edit, entry);
        const Kind kind{entry};
        if (kind < Kind::Elastic) {
            if (exit == FieldExit::Enter)
                field_.value() = kind == Kind::Rigid ? rigidSupport : 0;
            return exit;
        }
        if (!opensWindow())
            return exit == FieldExit::Enter || exit == FieldExit::Forward ? editValue(kind) : exit;
        const bool clicked = pressed({valueArea().origin(), valueFormat.width}, FieldMode::Edit);
        // A click or a hotkey that is meant for another field passes by without opening the window.
        const bool movesOn = exit == FieldExit::Enter || (exit == FieldExit::Forward && !mask::focusMoving());
        return movesOn || clicked ? editInWindow() : exit;
    }

    std::optional<FieldResult> editValue(Kind kind) {
        // The field admits every number that it can show, so that each refusal below can give its reason.
        const mask::NumericField number{.cell = valueArea().origin(),
                                        .format = valueFormat,
                                        .limits = {-largestValue, largestValue},
                                        .takeOver = shownValue(field_.takeOver),
                                        .setup = {.helpNumber = helpNumber(field_.help)}};
        for (;;) {
            float value = shownValue(field_.value());
            const FieldExit exit = mask::Numein(number, FieldMode::Edit, value);
            if (exit == FieldExit::Back)
                return std::nullopt;
            if (exit != FieldExit::Enter) {
                keepWalkInField();
                return exit;
            }
            // A spring or a coupling only pulls a node back, while a rotational spring may take stiffness away.
            if (value > 0 || (value < 0 && isRotation())) {
                field_.value() = kind == Kind::Coupled ? value : springValue(value);
                return exit;
            }
            mask::Belmsk();
            if (value == 0)
                show(Message::SpringIsZero);
            else
                show(Message::NotPositive, columnName());
        }
    }

    /// As the table heads the column.
    [[nodiscard]] std::string_view columnName() const {
        switch (field_.place.column) {
        case SupportColumn::DisplacementY: return "Verschiebung in y";
        case SupportColumn::DisplacementZ: return "Verschiebung in z";
        case SupportColumn::RotationY: return "Verdrehung um y";
        default: return "Verdrehung um z";
        }
    }

    /// A walk that finds no goal returns to where it began, and the value's cells may be gone by then.
    void keepWalkInField() const {
        Cell& start = mask::Lmgpma().targetCell;
        if (valueArea().contains(start) && kindOf(field_.value()) < Kind::Elastic)
            start = field_.cell;
    }

    FieldResult editInWindow() {
        const bool aboutY = field_.place.column == SupportColumn::RotationY;
        const std::optional<float> stiffness = Getela(*footing_, aboutY ? Axis::Y : Axis::Z, std::abs(field_.value()));
        if (!stiffness)
            return FieldResult::afterWindow();
        field_.value() = springValue(*stiffness);

        // Both springs stand on the same footing.
        const Axis otherAxis = aboutY ? Axis::Z : Axis::Y;
        Supports node = supportColumns().read(field_.row);
        float& other = aboutY ? node.rotationZ : node.rotationY;
        if (other < 0 && other != rigidSupport && isDerived(*footing_, otherAxis)) {
            other = springValue(Getelc(*footing_, otherAxis));
            field_.row = supportColumns().write(node);
        }
        return FieldResult::afterWindow();
    }

    const TableField& field_;
    int nodeCount_;
    FootSpring* footing_;
};

}

FieldResult Getdt2(const TableField& field, int nodeCount) {
    return SupportField(field, nodeCount, nullptr).run();
}

FieldResult Getdt4(const TableField& field, int nodeCount, FootSpring& footing) {
    return SupportField(field, nodeCount, &footing).run();
}

}
