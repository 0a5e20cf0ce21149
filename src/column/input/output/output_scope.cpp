/*
 * Holds the rules by which choosing an item changes the output word, and keeps the default word in
 * a file. Tables and pictures each form a group of four exclusive choices plus the member bits
 * they govern, so a choice sets its own bit and rewrites the members.
 */
#include "column/input/output/output_scope.h"

#include "base/records.h"
#include "files/opener.h"

#include <array>

namespace column::input {
namespace {

constexpr std::string_view defaultFile = "RALK1.DFT";

constexpr std::uint32_t bits(int first, int last) {
    // Sets the bits from first to last inclusive: bits(9, 13) is 16384 - 512 = 15872.
    return (2u << last) - (1u << first);
}

constexpr std::uint32_t bit(int number) {
    return bits(number, number);
}

/// Four exclusive choices: the standard, everything, nothing, and an own selection of the group's members.
struct Group {
    int firstChoice;
    std::uint32_t members;
    std::uint32_t standard;

    [[nodiscard]] constexpr int nothing() const { return firstChoice + 2; }
    [[nodiscard]] constexpr int ownSelection() const { return firstChoice + 3; }

    [[nodiscard]] std::uint32_t choose(std::uint32_t word, int item) const {
        const std::array<std::uint32_t, 4> selections{standard, members, 0, word & members};
        // The group's choice and member bits are cleared before the new ones are set, and bits
        // outside the group survive. The own selection keeps the members as they were, so it
        // starts from the previous choice. The item must lie in this group, or `at` throws.
        return (word & ~(bits(firstChoice, ownSelection()) | members)) | bit(item) | selections.at(item - firstChoice);
    }
};

constexpr Group tables{1, bits(9, 18), bits(9, 13) | bit(18)};
constexpr Group pictures{5, bits(19, 22), bit(22)};

}

std::uint32_t afterChoosing(std::uint32_t word, int item) {
    if (item <= lastPresetItem)
        return (item < pictures.firstChoice ? tables : pictures).choose(word, item);
    for (const Group& group : {tables, pictures}) {
        // A member is locked while its group follows a preset. Item 23 belongs to neither group,
        // so it passes this loop and can always be toggled.
        if (hasItem(group.members, item) && !hasItem(word, group.ownSelection()))
            return word;
    }
    return word ^ bit(item);
}

bool refusesAllOutput(std::uint32_t word) {
    return hasItem(word, tables.nothing()) && hasItem(word, pictures.nothing());
}

bool selectsAnything(std::uint32_t word) {
    return (word & (tables.members | pictures.members)) != 0;
}

std::uint32_t readDefaultScope() {
    const files::File file = files::Openan(files::Directory::Work, defaultFile, files::Open::Existing);
    try {
        return base::SequentialReader(file.bytes()).nextRecord().next<std::uint32_t>();
    } catch (const base::DamagedFile&) {
        files::failOnDamagedFile(file);
    }
}

void writeDefaultScope(std::uint32_t word) {
    base::SequentialWriter file;
    file.write(word);
    files::writeFile(files::Directory::Work, defaultFile, file.bytes());
}

}
