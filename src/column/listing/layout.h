#pragma once

// The frame of the column lists: page header, headings and the control lines around tables. All of it is written to
// the print list.

#include "column/listing/texts.h"
#include "column/model/model.h"
#include "project/position/current_position.h"

#include <string_view>

namespace project {
class Session;
}

namespace column {

enum class Chapter { Materials = 1, Assumptions, Sections, Segments, Supports };

enum class CaseChapter {
    Loads = 1,
    Results,
    FirstOrderForces,
    FirstOrderDeformations,
    SecondOrderForces,
    SecondOrderDeformations,
    Reactions,
    Design,
};

/// Writes a chapter's heading.
void Kapueb(Chapter chapter);

/// Writes a heading that names a load case, and says whether that is an impact.
void Kapueb(CaseChapter chapter, const ColumnModel& model, int loadCaseNo);

/// The position's data for the header of every page. `program` is the program's code or its version.
void writePageHeader(const project::CurrentPosition& position, std::string_view program);

/// The description of the session's position under the list's title.
void writeDescription(const project::Session& session, ListingTexts& texts);

/// The name that the engineer gave the case, if there is one, and an empty line.
void writeCaseName(ListingTexts& texts, const LoadCase& loadCase);

/// Fw.d for a value that was entered: where that would overflow, it gives up decimals rather than the value.
std::string fittedNumber(float value, int width, int decimals);

/// Fw.d for a value that was entered, unless that would round it by more than three figures would: then the same
/// width in powers of ten, so that a steel section's 5.7E-5 m4 does not read 0.0001.
std::string significantNumber(float value, int width, int decimals);

void emptyLines(int count = 1);
/// The next `lineCount` lines stay on one page.
void keepTogether(int lineCount);
/// What lies between these two stays on one page if it can.
void beginUnit();
void endUnit();
void endTable();

}
