/*
 * Keeps fixed-length records in two register files, where the number within a program code tells
 * which record belongs to it. The putRecord overloads change bytes in memory, which also serves
 * for building a new register; the functions for reading and writing a version or a program open
 * the file themselves. A code without a number is passed over on writing and gives blanks on
 * reading.
 */
#include "project/chain/registers.h"

#include "base/records.h"
#include "files/opener.h"

#include <algorithm>

namespace project {
namespace {

using files::Directory;

constexpr int versionRecordLength = 15;
// The three texts of a program record have 12 + 12 + 30 = 54 characters, four fewer than the
// record.
constexpr int programRecordLength = 58;

/// "K.517" has record 453.
std::optional<int> recordNumber(const ProgramCode& code) {
    constexpr int numberBeforeFirst = 64;
    // Columns 3 to 5 of "K.517" are 517, and 517 - 64 = 453. A number of 64 or less would give
    // record 0 or a negative one, so it counts as no number.
    const std::optional<int> number = base::parseInteger(base::columns(code, 3, 5));
    if (!number || *number <= numberBeforeFirst)
        return std::nullopt;
    return *number - numberBeforeFirst;
}

void put(std::string& bytes, const ProgramCode& code, int recordLength, std::string_view record) {
    if (const std::optional<int> number = recordNumber(code))
        base::putDirectRecord(bytes, *number, recordLength, record, ' ');
}

base::RecordReader recordOf(std::string_view bytes, const ProgramCode& code, int recordLength) {
    const std::optional<int> number = recordNumber(code);
    const auto stored = number ? base::directRecord(bytes, *number, recordLength) : std::nullopt;
    // A record that is absent becomes a full record of blanks, and zero bytes become blanks too,
    // so the fields of an unused record read as blank text.
    std::string record = base::padded(stored.value_or(""), recordLength);
    std::ranges::replace(record, '\0', ' ');
    return base::RecordReader(record);
}

}

void putRecord(std::string& versionRegister, const ProgramCode& code, const VersionRecord& record) {
    put(versionRegister, code, versionRecordLength, base::RecordWriter().write(record.version, record.date).bytes());
}

void putRecord(std::string& programRegister, const ProgramCode& code, const ProgramRecord& record) {
    put(programRegister, code, programRecordLength,
        base::RecordWriter().write(record.executable, record.shortName, record.title).bytes());
}

VersionRecord readVersion(const ProgramCode& code) {
    const files::File file = files::Openan(Directory::Chain, versionRegisterName, files::Open::Existing);
    VersionRecord record;
    recordOf(file.bytes(), code, versionRecordLength).read(record.version, record.date);
    return record;
}

void writeVersion(const ProgramCode& code, const VersionRecord& record) {
    files::File file = files::Openan(Directory::Chain, versionRegisterName, files::Open::Existing);
    // The record is put into the bytes of the existing file, so the records of other codes stay.
    putRecord(file.edit(), code, record);
    file.close();
}

ProgramRecord Pronl(const ProgramCode& code) {
    const files::File file = files::Openan(Directory::Work, programRegisterName, files::Open::Existing);
    ProgramRecord record;
    recordOf(file.bytes(), code, programRecordLength).read(record.executable, record.shortName, record.title);
    return record;
}

std::string Pronsl(const ProgramCode& code) {
    return Pronl(code).title.trimmed();
}

std::string Prbezl(const ProgramCode& code) {
    return files::exists(Directory::Work, programRegisterName) ? Pronsl(code) : "";
}

}
