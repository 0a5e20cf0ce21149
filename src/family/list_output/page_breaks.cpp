#include "family/list_output/page_breaks.h"

#include "family/list_output/paper.h"

namespace family::list_output {

namespace {

/// How much of a page may stay empty so that a wished tie holds.
constexpr float mostWastedHeight = 0.55f * bodyArea.height;

/// The first row behind `first` that has no room in `height`, or that asks for a new page.
std::size_t firstWithoutRoom(std::span<const Row> rows, std::size_t first, float height) {
    height -= rows[first].height;
    std::size_t next = first + 1;
    for (; next < rows.size() && !rows[next].beginsPage && rows[next].height <= height; ++next)
        height -= rows[next].height;
    return next;
}

/// The row with which the next page begins: `overflow`, or the nearest one above it whose tie gives way.
std::size_t bestBreak(std::span<const Row> rows, std::size_t first, std::size_t overflow) {
    if (overflow == rows.size() || rows[overflow].beginsPage)
        return overflow;
    float wasted = 0;
    for (std::size_t row = overflow; row > first && wasted <= mostWastedHeight; wasted += rows[--row].height) {
        if (rows[row].tie == Tie::Loose)
            return row;
    }
    for (std::size_t row = overflow; row > first; --row) {
        if (rows[row].tie != Tie::Firm)
            return row;
    }
    return overflow;
}

}

std::vector<PageRows> breakIntoPages(std::span<const Row> rows) {
    std::vector<PageRows> pages;
    for (std::size_t first = 0; first < rows.size();) {
        if (rows[first].isBlank()) {
            ++first;
            continue;
        }
        PageRows& page = pages.emplace_back();
        float room = bodyArea.height;
        for (std::size_t row = rows[first].head.begin; row < rows[first].head.end; ++row) {
            page.push_back(&rows[row]);
            room -= rows[row].height;
        }
        for (const std::size_t end = bestBreak(rows, first, firstWithoutRoom(rows, first, room)); first < end; ++first)
            page.push_back(&rows[first]);
    }
    if (pages.empty())
        pages.emplace_back();
    return pages;
}

}
