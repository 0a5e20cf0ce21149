/*
 * Picks the first rule of a row that does not hold, and shows a check's warnings ahead of its
 * fault.
 */
#include "column/input/table/verdict.h"

namespace column::input {

std::optional<Fault> firstBroken(int row, std::initializer_list<Rule> rules) {
    for (const Rule& rule : rules) {
        if (!rule.holds)
            return Fault{rule.message, Place{row, rule.column}, rule.field};
    }
    return std::nullopt;
}

bool announce(const Verdict& verdict, Table& table) {
    for (const Message warning : verdict.warnings)
        show(warning);
    if (!verdict.fault)
        return true;
    show(verdict.fault->message, verdict.fault->field);
    // A fault without a place leaves the cursor where it was.
    table.cursor = verdict.fault->place.value_or(table.cursor);
    return false;
}

}
