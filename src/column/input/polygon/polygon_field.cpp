/*
 * Getdt5 turns the polygon number of a table row into a choice from a list. offersFor decides what
 * can be done, listOf turns the offers into entries, and the entry picked is taken back to the
 * offer at the same position, so both must keep the same order. Choosing reads the polygon, while
 * editing and adding go through Wrpoly; either way assign puts the number and the corner offset
 * into the row together. renewCornerOffsets later corrects rows whose offset no longer fits their
 * polygon.
 */
#include "column/input/polygon/polygon_field.h"

#include "base/code_page.h"
#include "base/format.h"
#include "column/input/polygon/outline.h"
#include "column/input/polygon/polygon_editor.h"
#include "column/input/sections/section_table.h"
#include "mask/screen/mask_system.h"

namespace column::input {
namespace {

/// What an entry of the list does.
struct Offer {
    enum class Action { Choose, Edit, Add };
    Action action;
    int number;
};

using Action = Offer::Action;

// With 1 and 3 stored and a row that names 3, the offers are choose 1, choose 3, edit 3 and add 2.
// The result is never empty: without a free number all are stored, and then editing is offered.
std::vector<Offer> offersFor(int current, PolygonMask stored, bool isNewRow) {
    std::vector<Offer> offers;
    std::optional<int> firstFree;
    for (int number = 1; number <= maxPolygons; ++number) {
        if (stored.test(number))
            offers.push_back({Action::Choose, number});
        else if (!firstFree)
            firstFree = number;
    }
    // A new row has no polygon of its own to edit, so this offer is left out as long as one can be
    // added instead.
    if (stored.any() && !(isNewRow && firstFree))
        offers.push_back({Action::Edit, current});
    if (firstFree)
        offers.push_back({Action::Add, *firstFree});
    return offers;
}

mask::ListEntry entryOf(Offer offer, bool isOnlyEntry) {
    const std::string number = std::to_string(offer.number);
    const int digits = static_cast<int>(number.size());
    constexpr mask::Emphasis verb{13, 1};
    switch (offer.action) {
    case Action::Choose:
        // The emphasis marks the characters that are also the entry's value, as a position from 1
        // and a length. The number is right-aligned in columns 14 and 15, so 7 is marked at 15 and
        // 12 at 14.
        return {base::format("(' Polygon Nr. ',I2,'   ')", offer.number), number, 0, {16 - digits, digits}};
    case Action::Edit: return {base::format("(' Polygon ',I2,' bearbeiten ')", offer.number), "b", 0, verb};
    case Action::Add: break;
    }
    const std::string display = base::format("(' Polygon ',I2,' hinzufügen ')"_cp, offer.number);
    if (isOnlyEntry)
        return {display, "h", 0, verb};
    // Beside other entries the free number itself selects this one; it cannot clash, because the
    // other numbers offered are stored ones.
    return {display, number, 0, {12 - digits, digits}};
}

mask::SelectionList listOf(const std::vector<Offer>& offers, Cell field, PolygonMask stored) {
    constexpr int lastRow = mask::statusRow - 1;
    constexpr std::size_t manyPolygons = 10;
    mask::SelectionList list{.cell = field.right(4), .width = 23};
    for (const Offer offer : offers)
        list.entries.push_back(entryOf(offer, offers.size() == 1));
    const int count = static_cast<int>(offers.size());
    // A list that would run past the last row is moved up. With few polygons its last entry lies
    // on the field's row: four entries at row 20 fill rows 17 to 20. A long list is set against
    // the bottom instead, as it might not fit above the field.
    if (field.row + count > lastRow)
        list.cell.row = stored.count() > manyPolygons ? lastRow - count : field.row - count + 1;
    return list;
}

/// The entry that the field starts on, from 1; 0 when the row names no stored polygon.
int presetEntry(const std::vector<Offer>& offers, int current, bool isNewRow) {
    // Adding is always the last offer, so its position equals the count. A single offer to add
    // means that nothing is stored yet.
    if (offers.back().action == Action::Add && (isNewRow || offers.size() == 1))
        return static_cast<int>(offers.size());
    for (int index = 0; index < std::ssize(offers); ++index) {
        if (offers[index].action == Action::Choose && offers[index].number == current)
            return index + 1;
    }
    return 0;
}

// The row must already be a polygon row, otherwise std::get throws. Number and offset are written
// in one go so that they always belong to the same polygon.
void assign(Row& cells, int number, const PolygonRecord& polygon) {
    SectionRow row = sectionRowOf(cells);
    PolygonRow& shape = std::get<PolygonRow>(row.shape);
    const Corner offset = firstCornerOffset(polygon.corners());
    shape.polygonNo = number;
    shape.firstCornerY = offset.y;
    shape.firstCornerZ = offset.z;
    cells = cellsOf(row);
}

FieldResult openEditor(Row& row, int number, PolygonMask& stored) {
    // The number may come straight from the row through the edit offer, where nothing has checked
    // it yet.
    if (number < 1 || number > maxPolygons) {
        show(Message::NoSuchPolygon);
    } else if (const std::optional<PolygonRecord> polygon = Wrpoly(number, stored)) {
        // Row and mask change only after the editor has written the polygon; after Escape or a
        // failure both stay as they were.
        assign(row, number, *polygon);
        stored.set(number);
    }
    return FieldResult::afterWindow();
}

}

FieldResult Getdt5(const TableField& field, PolygonMask& stored, bool isNewRow) {
    const bool arrivedByKey = field.arrivedBy == FieldExit::Enter || field.arrivedBy == FieldExit::PageUp;
    // With nothing stored there is nothing to choose, so arriving by one of these keys opens the
    // editor for polygon 1 without showing the list.
    if (stored.none() && arrivedByKey && !mask::focusMoving())
        return openEditor(field.row, 1, stored);

    const int current = std::get<PolygonRow>(sectionRowOf(field.row).shape).polygonNo;
    const std::vector<Offer> offers = offersFor(current, stored, isNewRow);
    int entry = presetEntry(offers, current, isNewRow);
    const FieldExit exit =
        choose({field.cell, field.width, listOf(offers, field.cell, stored), field.help}, FieldMode::Edit, entry);
    // Entries count from 1, and 0 means that none was picked.
    if (exit == FieldExit::Enter && entry > 0) {
        const Offer chosen = offers.at(entry - 1);
        if (chosen.action != Action::Choose)
            return openEditor(field.row, chosen.number, stored);
        if (const std::optional<PolygonRecord> polygon = readPolygon(chosen.number))
            assign(field.row, chosen.number, *polygon);
    }

    // The field has shown the text of an entry; the row shows its number.
    TableField shown = field;
    shown.mode = FieldMode::Display;
    Getdt0(shown);
    return exit;
}

void renewCornerOffsets(Table& sections) {
    constexpr float roundingError = 1e-4f;
    for (Row& cells : sections.rows) {
        // The shape pointer below refers to this separate row, so it stays valid while assign
        // overwrites the cells.
        const SectionRow row = sectionRowOf(cells);
        const PolygonRow* shape = std::get_if<PolygonRow>(&row.shape);
        const auto polygon = shape ? readPolygon(shape->polygonNo) : std::nullopt;
        if (!polygon)
            continue;
        const Corner offset = firstCornerOffset(polygon->corners());
        // Only a real difference rewrites the row; one that comes from rounding leaves the cells
        // untouched.
        if (std::hypot(offset.y - shape->firstCornerY, offset.z - shape->firstCornerZ) > roundingError)
            assign(cells, shape->polygonNo, *polygon);
    }
}

}
