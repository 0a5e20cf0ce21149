/*
 * Reads and writes the batch list as a file of fixed-length records, and prepares one position for
 * its calculation program. Reading passes over free entries and writing fills up with them, so a
 * list that is read and written back has its gaps closed.
 */
#include "project/chain/batch_list.h"

#include "base/format.h"
#include "base/records.h"
#include "files/opener.h"
#include "project/chain/registers.h"
#include "project/position/work_files.h"

namespace project {
namespace {

constexpr std::string_view batchListName = "STAP";
// The sum of the format's fields, 16 + 5 + 4 + 11; the first three make up the 25 of `keyLength`.
constexpr int recordLength = 36;
/// Name, code and number of a free entry are all 'x'.
constexpr int keyLength = 25;
constexpr std::string_view recordFormat = "(A16,A5,I4,A11)";

}

std::vector<BatchEntry> readBatchList() {
    std::vector<BatchEntry> entries;
    const std::optional<files::File> file = files::openIfPresent(files::Directory::Work, batchListName);
    for (int number = 1; file && number <= batchCapacity; ++number) {
        // Records count from 1. A file that ends early ends the list, while a record that cannot
        // be scanned is only passed over.
        const std::optional<std::string_view> record = base::directRecord(file->bytes(), number, recordLength);
        if (!record)
            break;
        BatchEntry entry;
        if (base::scan(recordFormat, *record, entry.name, entry.code, entry.number, entry.status) &&
            entry.name != freeSlotName)
            entries.push_back(entry);
    }
    return entries;
}

void writeBatchList(std::span<const BatchEntry> entries) {
    std::string bytes;
    // The file has the same size however many entries there are: 60 records of 36 bytes, 2160 in
    // all. Entries past the sixtieth are not written.
    for (std::size_t index = 0; index < batchCapacity; ++index) {
        std::string record(keyLength, 'x');
        if (index < entries.size()) {
            const BatchEntry& entry = entries[index];
            record = base::format(recordFormat, entry.name, entry.code, entry.number, entry.status);
        }
        bytes += base::padded(record, recordLength);
    }
    files::writeFile(files::Directory::Work, batchListName, bytes);
}

bool prepareCalculation(Session& session, const ListedPosition& position, const ProgramPair& pair) {
    CurrentPosition current = positionOf(position, pair.title);
    current.version = readVersion(pair.code).version;
    current.programName = pair.input;
    if (!copyOrTell(session, current, kind::data, Copy::ToWorkFile) ||
        !fetchWorkFiles(session, current, pair.fileKinds))
        return false;
    // Written last, so `arbi` is left alone when a copy has failed.
    writeArbi(current);
    return true;
}

}
