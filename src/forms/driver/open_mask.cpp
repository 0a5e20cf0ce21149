#include "forms/driver/open_mask.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "forms/texts/text_table.h"
#include "forms/windows/messages.h"
#include "forms/windows/screen_windows.h"
#include "mask/fields/choices.h"
#include "mask/fields/number_format.h"
#include "mask/screen/images.h"
#include "mask/screen/mask_system.h"
#include "mask/screen/status_line.h"
#include "mask/screen/text.h"
#include "mask/screen/waiting.h"

namespace forms {
namespace {

using mask::FieldExit;
using Weight = Complaint::Weight;

constexpr int mostMessagesPerField = 3;

mask::Cell cellOf(const Heading& heading) {
    return {heading.place.screenRow(), heading.place.column};
}

void runIfGiven(const std::function<void()>& action) {
    if (action)
        action();
}

/// The limit as the field writes its numbers.
std::string limitText(const FieldSpec& field, float limit) {
    const mask::NumberFormat format = mask::NumberFormat::parse(field.format);
    return std::string(base::trim(base::formatFixed(limit, 24, std::max(format.decimals, 0))));
}

/// Tests the value just entered against the field's limits, and names the limit.
std::optional<Complaint> Qelm03(const FieldSpec& field) {
    if (field.lowest && field.shownValue() < *field.lowest)
        return Complaint{valueTooSmall, Weight::Doubt, "Kleinster Wert: " + limitText(field, *field.lowest)};
    if (field.highest && field.shownValue() > *field.highest)
        return Complaint{valueTooLarge, Weight::Doubt,
                         base::concat("Größter Wert: "_cp, limitText(field, *field.highest))};
    return std::nullopt;
}

std::optional<Complaint> firstComplaint(const FieldSpec& field) {
    std::optional<Complaint> complaint = Qelm03(field);
    for (auto check = field.checks.begin(); !complaint && check != field.checks.end(); ++check)
        complaint = (*check)();
    return complaint;
}

/// The complaints of one stay in a field.
class Objections {
public:
    explicit Objections(const FieldSpec& field)
        : oldNumber_(field.value.get ? field.value.get() : 0), oldText_(field.text) {}

    /// Checks the field and tells the user; true when it must be edited again.
    bool raise(const FieldSpec& field) {
        const std::optional<Complaint> complaint = firstComplaint(field);
        if (!complaint)
            return false;
        const bool refused = complaint->weight == Weight::Refusal;
        count_ += complaint->weight == Weight::Warning ? mostMessagesPerField : 1;
        if (!complaint->message.empty() && (refused || count_ <= mostMessagesPerField)) {
            std::vector<std::string> lines = Extqel(complaint->message);
            if (!complaint->detail.empty())
                lines.push_back(complaint->detail);
            showMessage(lines);
        }
        if (refused)
            takeBack(field);
        return refused || count_ <= field.insistence;
    }

private:
    void takeBack(const FieldSpec& field) const {
        if (field.storeText)
            field.storeText(base::trimRight(oldText_));
        else
            field.value.set(oldNumber_);
        runIfGiven(field.onChange);
    }

    double oldNumber_;
    std::string oldText_;
    int count_ = 0;
};

/// As large as the screen allows, in the same proportions.
WindowPlace enlarged(WindowPlace place) {
    const float rowsPerColumn = static_cast<float>(place.rows) / (mask::screenColumns - place.column);
    const int rows = base::truncated((mask::screenColumns - 2) * rowsPerColumn);
    if (rows <= mask::screenRows)
        return {rows, 2};
    return {mask::screenRows, base::truncated(mask::screenColumns - mask::screenRows / rowsPerColumn)};
}

}

bool leavesFields(FieldExit exit) {
    return exit == FieldExit::PageDown || exit == FieldExit::PageUp || exit == FieldExit::Escape;
}

OpenMask::OpenMask(const Layout& layout, project::FieldBindings& bindings)
    : layout_(layout), bindings_(bindings), editor_(layout, bindings), screen_(bindings) {}

void OpenMask::Qelm01() {
    mask::endFocusMove();
    screen_.forget();
    resetSketch();
}

void OpenMask::Qelm04(std::span<const Heading> headings) {
    mask::Eas();
    if (layout_.title.text != TextNumber::None)
        mask::drawTextBox({cellOf(layout_.title).row, layout_.title.place.column - 1},
                          base::concat(' ', Extqel(layout_.title.text), ' '));
    for (const Heading& heading : headings)
        mask::Fnw(cellOf(heading), Extqel(heading.text), mask::BoxCharacters::Strokes);
    if (layout_.sketch)
        drawSketchIn(layout_.sketch->place, false, 0);
}

FieldExit OpenMask::walk(const TableLine& line, int index) {
    return walk(fieldsInHand(), line, index, FieldExit::Forward);
}

FieldExit OpenMask::walkBackward(const TableLine& line) {
    Fields fields = fieldsInHand();
    const int last = static_cast<int>(fields.size()) - 1;
    return walk(std::move(fields), line, last, FieldExit::Back);
}

FieldExit OpenMask::walk(Fields fields, const TableLine& line, int index, FieldExit exit) {
    for (; index >= 0 && index < std::ssize(fields); index += exit == FieldExit::Back ? -1 : 1) {
        const FieldSpec& field = fields[index].spec();
        if (!line.has(field) || field.readOnly)
            continue;
        // A check box waits for no key, so the walk keeps its direction.
        const bool waits = field.kind != FieldSpec::Kind::CheckBox;
        const FieldExit left = visit(fields, index, line);
        if (leavesFields(left))
            return left;
        if (waits)
            exit = left == FieldExit::Up ? FieldExit::Back : left == FieldExit::Down ? FieldExit::Forward : left;
    }
    offerEnlargement();
    return exit;
}

FieldExit OpenMask::visit(Fields& fields, int index, const TableLine& line) {
    Objections objections(fields[index].spec());
    while (true) {
        const Edit edit = editor_.VARAUS({fields, index, line}, screen_);
        if (!edit.taken) {
            if (edit.restyled)
                refresh();
            return edit.exit;
        }

        const FieldSpec& field = fields[index].spec();
        ++fieldsTaken_;
        if (edit.changed)
            runIfGiven(field.onChange);
        runIfGiven(field.onEnter);
        const bool again = objections.raise(field);
        if (!again && field.redraws) {
            resetSketch();
            if (field.otherSketch)
                sketch_ = field.otherSketch;
            drawSketch();
        }
        refresh();
        fields = fieldsInHand();
        if (!again || index >= std::ssize(fields))
            return edit.exit;
    }
}

void OpenMask::resetSketch() {
    sketch_ = layout_.sketch ? layout_.sketch->draw : Sketch{};
}

void OpenMask::drawSketch() {
    if (layout_.sketch)
        withRowInHand([this](int row) { drawSketchIn(layout_.sketch->place, false, row); });
}

void OpenMask::drawSketchIn(WindowPlace place, bool isEnlarged, int row) const {
    Graphics graphics;
    graphics.setEnlarged(isEnlarged);
    graphics.Grawin(place);
    sketch_(graphics, row);
    graphics.Graclo();
}

void OpenMask::offerEnlargement() {
    const auto button = layout_.sketch ? enlargeButton(layout_.sketch->place) : std::nullopt;
    if (!button || !mask::Lmtein(*button, mask::FieldMode::Edit))
        return;
    const mask::EngineParameters walkInProgress = mask::Lmgpma();
    mask::Lmpaco(mask::Copy::Save);
    withRowInHand([this](int row) { drawSketchIn(enlarged(layout_.sketch->place), true, row); });
    mask::Lmtama();
    mask::Lmpaco(mask::Copy::Restore);
    mask::Lmgpma() = walkInProgress;
    returnFocus();
}

}
