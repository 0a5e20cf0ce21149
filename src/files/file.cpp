/*
 * Keeps an open file as bytes in memory and replaces the file on disk when it is closed, if
 * anything was changed. The line and record classes work on those same bytes and differ in how
 * they track their position. Writing to a sequential file cuts off whatever follows the position,
 * while direct records are changed in place. Errors on an explicit close end the program; in the
 * destructor they are only shown and noted.
 */
#include "files/file.h"

#include "base/text.h"
#include "family/services/messages.h"
#include "files/chain.h"
#include "files/session_files.h"
#include "platform/drives.h"
#include "platform/process.h"

#include <exception>
#include <utility>

namespace files {

void failOnFile(std::string_view path, std::error_code error) {
    family::Error_Message_Openan(path, error);
    Chaiet("ENDE");
}

void failOnDamagedFile(const File& file) {
    failOnFile(file.path(), std::make_error_code(std::errc::bad_message));
}

// A file without bytes counts as changed, so a new file is created even if nothing is ever written
// to it.
File::File(std::string path, std::optional<std::string> bytes, platform::Durability durability)
    : path_(std::move(path)), durability_(durability), changed_(!bytes),
      exceptionsAtOpening_(std::uncaught_exceptions()) {
    if (bytes)
        bytes_ = std::move(*bytes);
}

// The source loses its changed mark, otherwise its destructor would write the moved-out contents
// over the file.
File::File(File&& other) noexcept
    : path_(std::move(other.path_)), bytes_(std::move(other.bytes_)), durability_(other.durability_),
      changed_(std::exchange(other.changed_, false)), exceptionsAtOpening_(other.exceptionsAtOpening_) {}

File::~File() {
    // The comparison with the count at opening lets a file that is opened and closed during an
    // unwinding still be stored.
    if (std::uncaught_exceptions() > exceptionsAtOpening_)
        return;
    if (const std::error_code error = store()) {
        family::Error_Message_Openan(path_, error);
        noteFailure();
    }
}

std::string& File::edit() {
    changed_ = true;
    return bytes_;
}

void File::close() {
    if (const std::error_code error = store())
        failOnFile(path_, error);
}

std::error_code File::store() {
    // The mark is cleared before writing, so after a failed close the destructor does not try
    // again.
    return std::exchange(changed_, false) ? platform::replaceFile(path_, bytes_, durability_) : std::error_code();
}

std::optional<std::string> TextFile::readLine() {
    if (position_ >= bytes().size())
        return std::nullopt;
    // Without a final LF, find yields npos and the count reaches past the end, so substr takes the
    // rest.
    std::string line = bytes().substr(position_, bytes().find('\n', position_) - position_);
    position_ += line.size() + 1;
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

std::vector<std::string> TextFile::readLines() {
    std::vector<std::string> lines;
    while (std::optional<std::string> line = readLine())
        lines.push_back(std::move(*line));
    return lines;
}

void TextFile::writeLine(std::string_view line) {
    std::string& text = edit();
    // After reading the last line without LF the position is one past the size, hence the min.
    // With "a" read from "a\nb\n" the position is 2, and writing "x" leaves "a\nx\n".
    text.resize(std::min(position_, text.size()));
    if (!text.empty() && !text.ends_with('\n'))
        text += '\n';
    text.append(line) += '\n';
    position_ = text.size();
}

std::optional<base::RecordReader> SequentialFile::readRecord() {
    if (writing_)
        return std::nullopt;
    if (!reader_)
        reader_.emplace(bytes());
    if (reader_->atEnd())
        return std::nullopt;
    base::RecordReader record = reader_->nextRecord();
    // Each record read is copied to passed_, so that a later write keeps it. The reader is copied
    // first, and the caller gets the record unread.
    passed_.writeRecord(base::RecordReader(record).nextText(record.remaining()));
    return record;
}

void SequentialFile::writeRecord(std::string_view record) {
    // The first write after reading or rewinding drops the records that were not passed.
    if (!std::exchange(writing_, true))
        edit() = passed_.bytes();
    passed_.writeRecord(record);
    // Only the new tail is added: if the file holds 24 bytes and passed_ has grown to 36, the last
    // 12 are appended.
    edit().append(passed_.bytes(), bytes().size());
}

void SequentialFile::rewind() {
    passed_ = {};
    reader_.reset();
    writing_ = false;
}

std::optional<std::string> DirectFile::readRecord(int number) const {
    return std::optional<std::string>(base::directRecord(bytes(), number, recordLength_));
}

void DirectFile::writeRecord(int number, std::string_view record) {
    if (number < 1 || base::length(record) > recordLength_)
        failOnFile(path(), std::make_error_code(std::errc::message_size));
    base::putDirectRecord(edit(), number, recordLength_, record);
}

}
