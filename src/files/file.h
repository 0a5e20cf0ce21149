#pragma once

#include "base/records.h"
#include "platform/real_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An open file lives in memory. What is written to it reaches the disk when it is closed, whole or not at all.

namespace files {

/// Shows the file-error message and ends the program with a failure status.
[[noreturn]] void failOnFile(std::string_view path, std::error_code error);

/// A file's bytes, as `Openan` gives them. Hand it to one of the three classes below for lines or records.
class File {
public:
    /// `bytes` is none for a file that does not exist yet.
    File(std::string path, std::optional<std::string> bytes, platform::Durability durability);
    File(File&& other) noexcept;
    File& operator=(File&&) = delete;

    /// Closes the file, unless an exception or the program's end is unwinding: then the old file stays. A failure
    /// is shown and fails the program, but cannot stop it here. Call `close` wherever the next step relies on it.
    ~File();

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] const std::string& bytes() const { return bytes_; }
    /// The bytes, to be changed or assigned.
    std::string& edit();

    /// For a list or a picture, which can be made again: closing does not wait for the disk.
    void treatAsScratch() { durability_ = platform::Durability::Scratch; }
    /// Forgets that anything is to be written.
    void discard() { changed_ = false; }
    /// Writes the changes. A failure ends the program through `failOnFile`.
    void close();

private:
    std::error_code store();

    std::string path_;
    std::string bytes_;
    platform::Durability durability_;
    bool changed_;
    int exceptionsAtOpening_;
};

/// Formatted and sequential: lines, written with LF and read with LF or CR LF.
class TextFile : public File {
public:
    explicit TextFile(File file) : File(std::move(file)) {}

    /// None at the end of the file.
    [[nodiscard]] std::optional<std::string> readLine();
    /// All lines that are left.
    [[nodiscard]] std::vector<std::string> readLines();
    /// The file ends after the line written last.
    void writeLine(std::string_view line);
    void rewind() { position_ = 0; }
    /// For appending.
    void skipToEnd() { position_ = bytes().size(); }

private:
    std::size_t position_ = 0;
};

/// Unformatted and sequential: records of any length in the segmented framing.
class SequentialFile : public File {
public:
    explicit SequentialFile(File file) : File(std::move(file)) {}

    /// None at the end of the file. Broken framing throws `base::DamagedFile`.
    [[nodiscard]] std::optional<base::RecordReader> readRecord();
    /// The file ends after the record written last.
    void writeRecord(std::string_view record);
    void rewind();

private:
    /// The records before the current position.
    base::SequentialWriter passed_;
    std::optional<base::SequentialReader> reader_;
    bool writing_ = false;
};

/// Direct access: records of one length, numbered from 1.
class DirectFile : public File {
public:
    DirectFile(File file, int recordLength) : File(std::move(file)), recordLength_(recordLength) {}

    [[nodiscard]] int recordCount() const { return static_cast<int>(bytes().size()) / recordLength_; }
    /// None for a record that the file does not hold in full.
    [[nodiscard]] std::optional<std::string> readRecord(int number) const;
    /// A short record, and records that are skipped, are filled with zeros. A record that is too long or a number
    /// below 1 ends the program through `failOnFile`.
    void writeRecord(int number, std::string_view record);

private:
    int recordLength_;
};

/// `failOnFile` for a file whose contents cannot be used.
[[noreturn]] void failOnDamagedFile(const File& file);

}
