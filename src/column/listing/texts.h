#pragma once

// The texts of the column lists, from the indexed text file STKOPF.TXT. A block begins with an index line
// "(A1,7(I3,A1))": '$', its number, its width, its line count and four values that its reader interprets.
// A lower-case 'x' in a line marks where a value goes.

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace column {

/// The numbers of the blocks. What each must hold is noted in data/texts/column/.
enum class Block {
    Title = 1,
    GeneralData = 10,
    MaterialNames = 11,
    Directions = 20,
    Rectangle = 31,
    Circle = 32,
    Ring = 33,
    GivenValues = 34,
    Polygon = 35,
    ReinforcementLimits = 36,
    SegmentHead = 41,
    YesNo = 42,
    SupportHead = 50,
    SupportKinds = 51,
    Footing = 52,
    LoadHead = 60,
    Loads = 61,
    LoadSigns = 62,
    ImposedDeformations = 63,
    CaseName = 64,
    FirstOrderForces = 70,
    FirstOrderDeformations = 71,
    PointLabels = 72,
    ResultSigns = 73,
    Reactions = 75,
    SecondOrderForces = 80,
    DeformationsWithCreep = 81,
    DeformationsWithoutCreep = 82,
    DesignLegend = 83,
    DesignHead = 84,
    ImperfectionShapes = 85,
    Verdicts = 90,
    Warnings = 91,
    EnvelopeNote = 93,
    ReactionLines = 99,
};

/// A copy of one block, to be filled in and printed. Lines count from 1; one that the block lacks is blank.
struct TextBlock {
    int width = 0;
    std::array<int, 4> values{};
    std::vector<std::string> lines;

    /// Most blocks name by their first two values the lines that matter.
    int first() const { return values[0]; }
    int count() const { return values[1]; }
    int lineCount() const { return static_cast<int>(lines.size()); }

    /// `width` characters.
    std::string line(int lineNo) const;

    /// Writes `text` over a line from its first marker on, or from the one after `skippedMarkers` others.
    /// Without such a marker the line stays.
    void fill(int lineNo, std::string_view text, int skippedMarkers = 0);

    /// Makes `text` the first of the lines that matter.
    void prependToBody(std::string text);

    // To the print list, each line cut or padded to `width`.
    void printRow(std::string_view row) const;
    void print(int lineNo) const { printRow(line(lineNo)); }
    void print(int firstLineNo, int lastLineNo) const;
    /// `count()` lines from `first()` on.
    void printBody() const { print(first(), first() + count() - 1); }
    /// The same as the head of a table, which `endTable` ends.
    void printTableHead() const;
};

inline constexpr char valueMarker = 'x';

class ListingTexts {
public:
    /// An input program shows a fault in a box. A calculation writes it to the console, so as not to wait.
    enum class Faults { InBox, OnConsole };

    /// Loads the file. When it is missing, that is shown and ends the program.
    static ListingTexts Atxtop(Faults faults);

    /// The first block of this number. One that is missing or cut short comes as far as it goes; the first such
    /// fault is reported.
    TextBlock Ardtxt(Block number);

    /// False after a fault: a list that was written from these texts has gaps.
    bool complete() const { return complete_; }

private:
    /// A block as the file has it, with the count of lines that its index line announces.
    struct FoundBlock {
        TextBlock block;
        int announcedLines = 0;
    };

    ListingTexts(std::vector<std::string> lines, Faults faults) : lines_(std::move(lines)), faults_(faults) {}

    static std::optional<FoundBlock> Ardtxf(std::span<const std::string> lines, Block wanted);
    void report(std::string_view fault, std::string_view detail);

    std::vector<std::string> lines_;
    /// The blocks looked up so far, or that they are missing: a list asks for most of them again and again.
    std::map<Block, std::optional<FoundBlock>> found_;
    Faults faults_;
    bool complete_ = true;
};

}
