/*
 * Prints the supports node by node, with a second row of stiffnesses under a node that has a
 * spring or a coupling. A support is a single number that also tells its kind, so `kindOf` decides
 * both the word that is printed and whether a stiffness follows. Columns for a plane in which the
 * column does not bend are left out. Where a rotational spring at the foot comes from a footing,
 * notes close the table and `Stausa` adds the footing's data.
 */
#include "base/format.h"
#include "base/numbers.h"
#include "column/listing/chapters.h"
#include "column/listing/layout.h"

#include <cmath>

namespace column {
namespace {

/// The lines of the block of support kinds.
enum KindLine { FootingNote = 1, Rigid = 3, Free = 4, Spring = 5, Coupling = 6, RotationalSpring = 7 };

// The member pointer lets one loop read all four supports of a node. `start` is the position in
// the row for the word and for the stiffness below it.
struct TableColumn {
    float Supports::*support;
    bool isRotation;
    bool inPlaneYX;
    int start;
    int textWidth;
};

// Bending in the plane YX moves a node along y and turns it about z, so `displacementY` and
// `rotationZ` belong together, and likewise the other two.
constexpr TableColumn displacementY{&Supports::displacementY, false, true, 16, 8};
constexpr TableColumn displacementZ{&Supports::displacementZ, false, false, 28, 9};
constexpr TableColumn rotationY{&Supports::rotationY, true, false, 45, 9};
constexpr TableColumn rotationZ{&Supports::rotationZ, true, true, 57, 9};

// The rigid value is tested first because it is a number too and would otherwise pass for a spring
// or a coupling. For a displacement the sign then decides: -500 is a spring, 500 a coupling. A
// rotation is a spring with either sign.
KindLine kindOf(float support, const TableColumn& column) {
    if (support == rigidSupport)
        return Rigid;
    if (support == 0)
        return Free;
    if (column.isRotation)
        return RotationalSpring;
    return support > 0 ? Coupling : Spring;
}

std::string stiffnessText(float stiffness, bool atHead) {
    const std::string narrow = base::format("(I7)", stiffness);
    // The first node uses seven places as long as the number fits. 12345678 does not, and takes
    // nine there as at the other nodes.
    if (atHead && !narrow.starts_with('*'))
        return narrow;
    const std::string wide = base::format("(I9)", stiffness);
    // The spring that a footing gives can pass nine digits: then four figures and the power of ten.
    constexpr int width = 9;
    // A minus sign takes one place, so a negative value gives up a decimal to stay within nine.
    return wide.starts_with('*') ? base::formatExponent(stiffness, width, stiffness < 0 ? 2 : 3, 1) : wide;
}

class SupportTable {
public:
    SupportTable(ListingTexts& texts, const ColumnModel& model)
        : model_(model), head_(texts.Ardtxt(Block::SupportHead)), kinds_(texts.Ardtxt(Block::SupportKinds)) {}

    void print() const {
        emptyLines();
        keepTogether(head_.lineCount() + 1);
        Kapueb(Chapter::Supports);
        emptyLines();
        head_.printTableHead();
        // There is one node more than there are segments: three segments have nodes 1 to 4.
        for (int nodeNo = 1; nodeNo <= model_.segmentCount() + 1; ++nodeNo)
            printNode(nodeNo);
        // The note has two lines of text, each printed as a row of its own.
        if (hasFooting()) {
            printFootingNote(FootingNote);
            printFootingNote(FootingNote + 1);
        }
        endTable();
    }

    bool hasFooting() const { return comesFromFooting(rotationY) || comesFromFooting(rotationZ); }

private:
    bool isShown(const TableColumn& column) const { return column.inPlaneYX ? model_.bendsInYX() : model_.bendsInZX(); }

    bool comesFromFooting(const TableColumn& column) const {
        const bool derived = column.inPlaneYX ? model_.footSpring.derivedAboutZ : model_.footSpring.derivedAboutY;
        // The derived mark alone is not enough: a foot that is rigid or free in this direction
        // gets no note, and neither does a plane that is not shown.
        return isShown(column) && derived && kindOf(model_.footSupports().*column.support, column) == RotationalSpring;
    }

    void putText(std::string& row, const TableColumn& column, int kindLine) const {
        base::putAt(row, column.start, base::padded(kinds_.line(kindLine), column.textWidth));
    }

    std::string nodeLabel(int nodeNo) const {
        // Both ends have a text instead of a number. With three segments, nodes 2 and 3 show their
        // numbers and node 4 takes the second text.
        if (nodeNo == 1)
            return kinds_.line(kinds_.first());
        return nodeNo > model_.segmentCount() ? kinds_.line(kinds_.first() + 1) : base::format("(I2)", nodeNo);
    }

    void printNode(int nodeNo) const {
        std::string kindRow = nodeLabel(nodeNo);
        std::string valueRow;
        for (const TableColumn& column : {displacementY, displacementZ, rotationY, rotationZ}) {
            if (!isShown(column))
                continue;
            const float support = model_.supports(nodeNo).*column.support;
            const KindLine kind = kindOf(support, column);
            putText(kindRow, column, kind);
            // Springs are stored as negative numbers and listed with the sign turned, so -8000
            // reads 8000. A coupling is stored positive and listed as it is.
            if (kind != Rigid && kind != Free)
                base::putAt(valueRow, column.start, stiffnessText(kind == Coupling ? support : -support, nodeNo == 1));
        }
        head_.printRow(kindRow);
        // Stays empty if every support shown is rigid or free, and then the node has one row.
        if (!valueRow.empty())
            head_.printRow(valueRow);
    }

    void printFootingNote(int kindLine) const {
        std::string row;
        for (const TableColumn& column : {rotationY, rotationZ}) {
            // Puts the note under the rotation it concerns, so with a footing spring about one
            // axis the other column stays blank.
            if (comesFromFooting(column))
                putText(row, column, kindLine);
        }
        head_.printRow(row);
    }

    const ColumnModel& model_;
    TextBlock head_;
    TextBlock kinds_;
};

// The block is a copy, so the bedding modulus can be filled in here without changing the caller's
// text.
void printFooting(TextBlock block, const FootSpring& footing) {
    constexpr int modulusLine = 3;
    keepTogether(5);
    emptyLines();
    block.print(1);
    block.printRow(base::format("(26X,F6.3,11X,F6.3)", footing.sideY, footing.sideZ));
    block.fill(modulusLine, base::format("(I7)", footing.beddingModulus));
    emptyLines();
    block.print(modulusLine);
}

}

void Stausa(ListingTexts& texts, const ColumnModel& model) {
    emptyLines();
    beginUnit();
    const SupportTable table(texts, model);
    table.print();
    // Asks the table itself, so the footing's data appear exactly when the notes that refer to it
    // were printed.
    if (table.hasFooting())
        printFooting(texts.Ardtxt(Block::Footing), model.footSpring);
    endUnit();
}

}
