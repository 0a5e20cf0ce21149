#pragma once

// The version register "versv" and the program register "pronamew": one record for each program code.

#include "project/plan/plan_entry.h"

#include <optional>
#include <string>
#include <string_view>

namespace project {

inline constexpr std::string_view versionRegisterName = "versv";
inline constexpr std::string_view programRegisterName = "pronamew";

struct VersionRecord {
    VersionText version;
    base::FixedText<10> date;
};

struct ProgramRecord {
    base::FixedText<12> executable;
    base::FixedText<12> shortName; ///< goes on the command line of the list output
    base::FixedText<30> title;
};

/// Stores a record in a register's bytes. A code without a number has no record.
void putRecord(std::string& versionRegister, const ProgramCode& code, const VersionRecord& record);
void putRecord(std::string& programRegister, const ProgramCode& code, const ProgramRecord& record);

// For the next four a missing register is shown and ends the program.

/// Blank when the register has no record for the code.
VersionRecord readVersion(const ProgramCode& code);
void writeVersion(const ProgramCode& code, const VersionRecord& record);

/// Reads a program's record; blank when the register has none for the code.
ProgramRecord Pronl(const ProgramCode& code);

/// A program's title; empty when the register has none.
std::string Pronsl(const ProgramCode& code);

/// `Pronsl` for a caller that can do without the register.
std::string Prbezl(const ProgramCode& code);

}
