/*
 * Checks and compares position names held in fixed-width, blank-padded texts. The search functions
 * return columns counted from 1, so 0 is free to mean "none". `wildcard` consumes name and pattern
 * from the front in step, handing each '*' it meets to `passStar`, which shortens both views.
 */
#include "project/plan/names.h"

#include "project/plan/plan_entry.h"

#include <algorithm>

namespace project {
namespace {

constexpr std::string_view wildcards = "*?";

// The cast matters where char is signed, as codes from 0x80 would otherwise be negative and count
// as below the blank. Codes 0x20 to 0xFD pass.
bool isUnprintable(char character) {
    const auto code = static_cast<unsigned char>(character);
    return code < ' ' || code > 0xFD;
}

/// Passes the '*' at the front of `pattern`, the plain characters after it, and what they match in `name`.
bool passStar(std::string_view& name, std::string_view& pattern, bool endsOpen) {
    pattern.remove_prefix(1);
    const std::string_view run = pattern.substr(0, pattern.find_first_of(wildcards));
    pattern.remove_prefix(run.size());
    // The last run must reach the end of the name, hence the search from the back: for "*1" and
    // "A101" it finds the final 1 and leaves nothing, while a forward search would leave "01" and
    // fail.
    const std::size_t place = pattern.empty() && !endsOpen ? name.rfind(run) : name.find(run);
    if (place == std::string_view::npos)
        return false;
    name.remove_prefix(place + run.size());
    return true;
}

}

int Posz(std::string_view name) {
    const std::size_t place = name.find_first_of(wildcards);
    return place == std::string_view::npos ? 0 : static_cast<int>(place) + 1;
}

int Posuz(std::string_view text) {
    const auto place = std::ranges::find_if(text, isUnprintable);
    return place == text.end() ? 0 : static_cast<int>(place - text.begin()) + 1;
}

bool isPositionName(std::string_view name) {
    // The free slot's name is refused because an entry bearing it would be read as free.
    return !base::isBlank(name) && Posz(name) == 0 && !base::equalPadded(name, freeSlotName);
}

bool wildcard(std::string_view name, std::string_view pattern) {
    name = base::trimRight(name);
    pattern = base::trimRight(pattern);
    // A closing '*' is removed and remembered: "AB*" is compared as "AB", and the "C" left over
    // from "ABC" is then accepted.
    const bool endsOpen = pattern.ends_with('*');
    if (endsOpen)
        pattern.remove_suffix(1);
    while (!name.empty() && !pattern.empty()) {
        if (pattern.front() == '*') {
            if (!passStar(name, pattern, endsOpen))
                return false;
        } else if (pattern.front() == '?' || pattern.front() == name.front()) {
            name.remove_prefix(1);
            pattern.remove_prefix(1);
        } else {
            return false;
        }
    }
    return pattern.empty() && (name.empty() || endsOpen);
}

}
