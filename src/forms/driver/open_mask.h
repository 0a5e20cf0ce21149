#pragma once

#include "forms/driver/field_editor.h"

#include <span>

namespace forms {

/// Whether this key ends the walk through the fields, wherever it is pressed.
bool leavesFields(mask::FieldExit exit);

/// A mask on the screen: its headings, its sketch, and the walk through its fields. A form and a table differ in
/// which fields there are, and in what follows when the walk has left them.
class OpenMask {
public:
    OpenMask(const OpenMask&) = delete;
    OpenMask& operator=(const OpenMask&) = delete;

protected:
    /// The bindable fields of a table's rows are bound in `bindings`.
    OpenMask(const Layout& layout, project::FieldBindings& bindings);
    ~OpenMask() = default;

    /// The fields to walk through, as the model is now.
    virtual Fields fieldsInHand() = 0;
    /// How all visible fields should look.
    virtual std::vector<Look> wantedLooks() = 0;
    /// Calls `draw` with the number of the row in hand.
    virtual void withRowInHand(const std::function<void(int row)>& draw) { draw(0); }

    /// Begins a set-up: no field is shown yet, no click is under way, and the sketch is the layout's own.
    void Qelm01();
    /// Clears the screen and draws the title, these headings and the sketch.
    void Qelm04(std::span<const Heading> headings);

    /// Edits the fields from `index` on, or from the last one backward. Returns `Enter` or `Forward` behind the last
    /// field, `Back` before the first, or the key that has left them.
    mask::FieldExit walk(const TableLine& line, int index = 0);
    mask::FieldExit walkBackward(const TableLine& line);

    void refresh() { screen_.update(wantedLooks()); }
    /// Takes the fields off the screen, so that the next refresh draws every one.
    void Qelm02() { screen_.update({}); }
    void drawSketch();
    /// Goes back to the layout's own sketch.
    void resetSketch();

    const Layout& layout() const { return layout_; }
    const FieldEditor& editor() const { return editor_; }
    project::FieldBindings& bindings() const { return bindings_; }
    /// Grows with every field that is taken.
    int fieldsTaken() const { return fieldsTaken_; }

private:
    mask::FieldExit walk(Fields fields, const TableLine& line, int index, mask::FieldExit exit);
    mask::FieldExit visit(Fields& fields, int index, const TableLine& line);
    void drawSketchIn(WindowPlace place, bool enlarged, int row) const;
    void offerEnlargement();

    const Layout& layout_;
    project::FieldBindings& bindings_;
    FieldEditor editor_;
    ShownLooks screen_;
    Sketch sketch_;
    int fieldsTaken_ = 0;
};

}
