/*
 * Wrpoly takes a record from the work file, or an empty one, and editPolygon passes it between a
 * corner table and an insert table until the user finishes or gives up. Each PolygonTable writes
 * its rows into that one record and redraws the picture, and its Request tells editPolygon what
 * comes next. All of this happens on a copy in memory: the work file is written only after a
 * finish with at least one insert, so Escape leaves it as it was.
 */
#include "column/input/polygon/polygon_editor.h"

#include "base/format.h"
#include "column/input/polygon/polygon_drawing.h"
#include "column/input/polygon/polygon_tables.h"
#include "column/input/table/table_editor.h"
#include "column/input/table/table_view.h"
#include "column/position/work_files.h"
#include "mask/fields/numeric_field.h"
#include "mask/screen/drawing.h"
#include "mask/screen/mask_system.h"
#include "mask/screen/text.h"

#include <utility>

namespace column::input {
namespace {

constexpr mask::CellArea drawingArea{.row = 7, .column = 4, .rows = 15, .columns = 25};
constexpr Cell polygonNumberCell{5, 54};
constexpr mask::Button cornersButton{{7, 34}, 16, " Betoneckpunkte ", 2};
constexpr mask::Button insertsButton{{7, 58}, 15, " Stahleinlagen ", 2};
constexpr mask::Button copyButton{{5, 63}, 15, " POLYGON KOPIE ", 10};

/// The polygon in the editor, and all that are listed beside it.
struct Choice {
    int current = 0;
    PolygonMask listed;
};

/// Asks for the polygon whose values are to be copied; nothing after Escape.
std::optional<int> Polkop(Choice polygons) {
    const int count = static_cast<int>(polygons.listed.count());
    // The window holds one row per polygon and four more. Three polygons give rows 11 to 17; with
    // twelve it moves up to row 8 and ends at row 23.
    const mask::CellArea window{.row = std::min(11, 20 - count), .column = 34, .rows = count + 4, .columns = 24};
    mask::SelectionList list{.cell = {window.row + 3, 38}, .width = 16, .strict = true, .permanent = true};
    for (int number = 1; number <= maxPolygons; ++number) {
        // The polygon being edited is listed too, but without emphasis and not selectable, as a
        // copy of itself would make no sense.
        const bool other = number != polygons.current;
        if (polygons.listed.test(number)) {
            list.entries.push_back({.display = base::format("(' Polygon Nr. ',I2,' ')", number),
                                    .value = cellOf(number),
                                    .emphasis = other ? mask::Emphasis{14, 2} : mask::Emphasis{},
                                    .selectable = other});
        }
    }

    const WindowScope scope;
    mask::Lmfens(window);
    mask::drawTextBox(window.origin().below(1).right(1), " Kopie der Werte von: ");
    for (;;) {
        // Set back in every round, so that a refused choice is not carried into the next one. Only
        // Escape, or Enter on another polygon, ends the loop.
        int chosen = 0;
        mask::endFocusMove();
        const FieldExit exit = mask::Numein(
            {.cell = list.cell, .format = mask::NumberFormat::I(2), .setup = {.list = list}}, FieldMode::Edit, chosen);
        if (exit == FieldExit::Escape)
            return std::nullopt;
        if (exit == FieldExit::Enter && chosen != 0 && chosen != polygons.current)
            return chosen;
    }
}

/// One of the two tables in the window. The drawing beside it follows every entry.
class PolygonTable final : public TableEditor {
public:
    /// What the user has asked for by leaving the table.
    struct Request {
        enum class Kind { Finish, Cancel, OtherTable, Copy };
        Kind kind = Kind::Finish;
        int source = 0; ///< of a copy
    };

    // The part decides the rows, the layout and later the check. The record is held by reference,
    // so it must outlive the table, and the caller may replace it only once Polyio has returned.
    PolygonTable(Numbered part, PolygonRecord& polygon, Choice polygons)
        : TableEditor(part == Numbered::Corners ? Kvtld7(polygon) : Kvtld8(polygon),
                      part == Numbered::Corners ? Inims7() : Inims8(), Help::Polygon),
          part_(part), polygon_(polygon), polygons_(polygons) {}

    /// Edits until the table passes its check, is given up, or is to be replaced by a copy.
    Request Polyio() {
        do {
            // A request from a round whose check failed must not survive. Otherwise a user who
            // pressed the other table's button, corrected a fault and then left normally would
            // still be switched.
            request_ = {};
            // The record may already hold entries from this table by now; they are dropped because
            // editPolygon then returns nothing.
            if (Mskio() == FieldExit::Escape)
                return {Request::Kind::Cancel};
            // A copy skips the check, since it replaces the rows anyway.
            if (request_.kind == Request::Kind::Copy)
                return request_;
        } while (!announce(part_ == Numbered::Corners ? Kvtpk7(table()) : Kvtpk8(table()), table()));
        // The corner check can change the table, for instance by moving the last corner exactly
        // onto the first, so the rows are stored and shown once more.
        store();
        Mskaus(table(), layout(), table().cursor.row);
        mask::Lmfill(mask::span(deleteButton().cell, deleteButton().width));
        return request_;
    }

private:
    void store() override {
        if (part_ == Numbered::Corners)
            storeCorners(table(), polygon_);
        else
            storeInserts(table(), polygon_);
        Drpoly(drawingArea, polygon_, part_);
    }

    void pageShown() override { store(); }
    ButtonAnswer offerButtons(FieldMode mode) override { return Ausga3(mode); }

    /// The buttons that switch the table and copy another polygon.
    ButtonAnswer Ausga3(FieldMode mode) {
        const bool inCorners = part_ == Numbered::Corners;
        if (mode == FieldMode::Display)
            mask::Lmknop(inCorners ? cornersButton : insertsButton, mask::ButtonLook::Pressed);
        if (pressed(inCorners ? insertsButton : cornersButton, mode)) {
            request_ = {Request::Kind::OtherTable};
            return {.leave = FieldExit::Forward};
        }
        // The current polygon is always among those listed, so a copy needs a count of two. Below
        // that the button is not even offered.
        if (polygons_.listed.count() < 2 || !pressed(copyButton, mode))
            return {};
        mask::Lmknop(copyButton, mask::ButtonLook::Pressed);
        const std::optional<int> source = Polkop(polygons_);
        if (!source)
            return {.resume = true};
        request_ = {Request::Kind::Copy, *source};
        return {.leave = FieldExit::Forward};
    }

    Numbered part_;
    PolygonRecord& polygon_;
    Choice polygons_;
    Request request_;
};

// The insert table is shown here because the first table to be edited after a fresh read is the
// corner table; the inserts would otherwise stay blank until the user switched.
void openWindow(int number, const PolygonRecord& polygon) {
    Winauf(Mask::PolygonWindow);
    mask::Lmprin(polygonNumberCell, base::formatInteger(number, 2), mask::boxInk);
    Mskaus(Kvtld8(polygon), Inims8(), 1);
}

/// Leads through the two tables. Nothing when the polygon is not to be written.
std::optional<PolygonRecord> editPolygon(std::optional<PolygonRecord> polygon, Choice polygons) {
    using Kind = PolygonTable::Request::Kind;
    bool isNewlyRead = true;
    // Runs as long as there is a record. It ends at once when the first read failed, and after a
    // copy whose source could not be read; readPolygon has shown the message by then.
    for (Numbered part = Numbered::Corners; polygon;) {
        if (std::exchange(isNewlyRead, false))
            openWindow(polygons.current, *polygon);
        const PolygonTable::Request request = PolygonTable(part, *polygon, polygons).Polyio();
        switch (request.kind) {
        case Kind::Cancel: return std::nullopt;
        // A switch arrives only after a passed check. As editing starts with the corners, they
        // have been checked before the insert table can finish.
        case Kind::OtherTable: part = part == Numbered::Corners ? Numbered::Inserts : Numbered::Corners; break;
        case Kind::Copy:
            // The copy replaces the whole record, corners and inserts alike, and starts again with
            // a newly opened window.
            polygon = readPolygon(request.source);
            isNewlyRead = true;
            part = Numbered::Corners;
            break;
        case Kind::Finish:
            // Finishing from the corner table says nothing about the inserts, so a record without
            // any leads on to their table instead of being returned.
            if (polygon->barCount > 0)
                return polygon;
            show(Message::NoInserts);
            part = Numbered::Inserts;
            break;
        }
    }
    return std::nullopt;
}

}

std::optional<PolygonRecord> readPolygon(int number) {
    const std::optional<Polygons> polygons = readWorkPolygons();
    const std::optional<PolygonRecord> polygon = polygons ? Rdpoly(*polygons, number) : std::nullopt;
    if (!polygon)
        show(Message::PolygonUnreadable);
    return polygon;
}

std::optional<PolygonRecord> Wrpoly(int number, PolygonMask stored) {
    const std::optional<PolygonRecord> start = stored.test(number) ? readPolygon(number) : PolygonRecord{};
    // The mask is this function's own copy. Adding the number makes the new polygon count in the
    // copy list, while the caller's mask stays unchanged until the caller sees a result.
    const std::optional<PolygonRecord> polygon = editPolygon(start, {number, stored.set(number)});
    if (!polygon)
        return std::nullopt;

    // The file is handled as a whole: all polygons are read again, this one is put in, and all are
    // written back. A failure of either step ends in the same message.
    std::optional<Polygons> polygons = readWorkPolygons();
    if (polygons)
        storePolygon(*polygons, number, *polygon);
    if (polygons && tryWriteWorkPolygons(*polygons))
        return polygon;
    show(Message::PolygonNotWritten);
    return std::nullopt;
}

}
