#pragma once

#include "files/file.h"

namespace files {

/// What becomes of a list when it is complete.
enum class OutputMode { Print = 0, Screen = 1, None = 2 };

/// The control lines that the list output program understands.
enum class ListCode {
    NewPage = 1,
    EndOfList = 2,
    KeepTogether = 9, ///< sub-code: so many lines stay on one page
    List = 12,        ///< only the sub-codes 2 to 6 are written
    TableHead = 13,
    TableRows = 14,
    TableEnd = 15,
    PositionName = 18,
    FirstText = 19,
    Title = 20,
    Program = 21,
    SecondText = 22,
    Section = 23,
    PictureHeight = 24, ///< sub-code: lines
    PictureFile = 25,
    Block = 26,          ///< sub-code 0 begins it, 1 ends it
    PictureSetting = 27, ///< sub-code: the line of the screen configuration; 99 ends the settings
    HeaderComplete = 28,
    Heading = 30,
};

/// The part of the print control that the control lines need.
struct PrintControl {
    /// A list that nobody has ended is dropped.
    ~PrintControl();

    OutputMode outputMode = OutputMode::Print;
    /// Cleared when a list is begun.
    bool listSwitch = true;
    bool listBegun = false;
    bool secondSwitch = false;
    std::optional<TextFile> list;
};

/// Makes this file the print list, from its first line. A list that is still open is ended first.
void beginList(File file);

/// The print list. Throws `std::logic_error` when none has been begun.
TextFile& printList();

/// Closes the print list, if there is one.
void endList();

/// Writes a control line to the print list.
void Zeilzn(ListCode code, int subCode = 0, std::string_view text = " ");

/// Writes a control line to another file.
void Zeilzn(TextFile& list, ListCode code, int subCode = 0, std::string_view text = " ");

}
