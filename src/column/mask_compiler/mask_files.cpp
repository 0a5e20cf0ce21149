/*
 * Converts an index entry to and from its fixed-length record, where `find` must read the fields
 * in the same order in which `store` writes them.
 */
#include "column/mask_compiler/mask_files.h"

#include "base/records.h"

namespace column::masks {

std::optional<IndexEntry> IndexEntry::find(std::string_view index, int maskNumber) {
    const std::optional<std::string_view> record = base::directRecord(index, maskNumber, recordLength);
    if (!record)
        return std::nullopt;
    IndexEntry entry;
    // Seven 32-bit values fill exactly the 28 bytes of `recordLength`.
    base::RecordReader(std::string(*record))
        .read(entry.firstRecord, entry.width, entry.height, entry.column, entry.row, entry.freeValue1,
              entry.freeValue2);
    return entry;
}

void IndexEntry::store(std::string& index, int maskNumber) const {
    base::RecordWriter record;
    record.write(firstRecord, width, height, column, row, freeValue1, freeValue2);
    base::putDirectRecord(index, maskNumber, recordLength, record.bytes());
}

}
