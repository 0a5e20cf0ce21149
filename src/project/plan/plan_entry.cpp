/*
 * Converts a plan entry to its fixed-width text record and back. There are no separators, so
 * `encode` and `decodePlanEntry` must handle the fields in the same order and widths: 20 flags, 15
 * controls of 5, 150 for the authorship, then 50, 50, 16, 5 and 34, together 400.
 */
#include "project/plan/plan_entry.h"

#include "base/format.h"
#include "base/records.h"
#include "project/startup/text_columns.h"

namespace project {
namespace {

constexpr int controlWidth = 5;

void decodeControl(PlanEntry& entry, Control which, std::string_view field) {
    // A point as the second character marks a version: "4.10" is kept as text, and the control
    // reads as `versionedFormat`.
    const bool isVersion = which == Control::Format && field[1] == '.';
    if (isVersion) {
        entry.version = field;
        entry.control(which) = versionedFormat;
    } else if (!base::scan("(I5)", withoutFilling(field), entry.control(which))) {
        entry.control(which) = which == Control::Interrupted ? 1 : 0;
    }
}

}

std::string encode(const PlanEntry& entry) {
    base::RecordWriter record;
    record.write(entry.flags);
    // Counts from 1 to agree with the values of Control. Format, the 13th, thus takes columns 81
    // to 85 of the record.
    for (int index = 1; index <= entry.controls.size(); ++index) {
        if (Control{index} == Control::Format && !entry.version.isBlank())
            record.write(entry.version);
        else
            record.writeText(base::formatInteger(entry.controls[index], controlWidth), controlWidth);
    }
    const Authorship& by = entry.authorship;
    record.write(by.owner, by.creator, by.created, by.modified);
    return record.write(entry.text1, entry.text2, entry.name, entry.code, entry.text3).bytes();
}

PlanEntry decodePlanEntry(std::string_view record) {
    // Padding lets a short or empty record be read like a full one with blanks at its end.
    base::RecordReader fields(base::padded(record, PlanEntry::recordLength));
    PlanEntry entry;
    fields.read(entry.flags);
    for (int index = 1; index <= entry.controls.size(); ++index)
        decodeControl(entry, Control{index}, fields.nextText(controlWidth));
    Authorship& by = entry.authorship;
    fields.read(by.owner, by.creator, by.created, by.modified);
    fields.read(entry.text1, entry.text2, entry.name, entry.code, entry.text3);
    // Removing the filling here lets searches compare the bare name and code.
    entry.name = std::string(withoutFilling(entry.name));
    entry.code = std::string(withoutFilling(entry.code));
    return entry;
}

}
