/*
 * Gives the help topics names that the masks attach to their fields and layouts. Topics that
 * several masks or codes need in the same pattern are grouped in structs, so that code can pass a
 * whole set on and pick the member it needs. The numbers are keys into the help data, so a changed
 * value opens another topic.
 */
#pragma once

// The numbers of the topics in data/help/beam. A name that ends in "Mask" or "Table" explains a whole mask, and is
// shown at its end-of-mask stop.

namespace beam::help {

inline constexpr int menuOfNewInput = 3;
inline constexpr int menuOfModification = 5;

inline constexpr int beddingMethod = 6;
inline constexpr int designCode = 7;
inline constexpr int upliftMode = 8;
inline constexpr int hasSupports = 9;
inline constexpr int generalDataMask = 10;
inline constexpr int materialBasis = 14;
inline constexpr int safetyFactor = 18;
inline constexpr int ownConcreteGrade = 40;

// One set per design code, filled by position: in dinMaterials the concrete has topic 11, the main
// steel 12 and the stirrup steel 13. Reordering the members would silently exchange the topics, as
// all of them are int.
struct Materials {
    int concrete;
    int mainSteel;
    int stirrupSteel;
};
inline constexpr Materials dinMaterials{11, 12, 13};
inline constexpr Materials globalFactorMaterials{15, 16, 17};
inline constexpr Materials partialFactorMaterials{30, 31, 32};

inline constexpr int partialFactorMask = 33;
inline constexpr int compressionSteel = 34;
inline constexpr int steelAreas = 35;
inline constexpr int strut = 36;
inline constexpr int strutAngle = 37;
inline constexpr int concreteShare = 38;
inline constexpr int stirrupAngle = 39;

inline constexpr int partsTable = 19;
inline constexpr int partLength = 20;
inline constexpr int partKind = 21;
inline constexpr int sectionShape = 22;
// This number lies within the range of haunchSection, which therefore skips from 195 to 193.
inline constexpr int haunchesTable = 194;

// Parts and haunches ask for the same section values but explain them with different topics. The
// initializers below depend on the order of these members, and a new member needs a number at the
// same position in both.
struct SectionValues {
    int width;
    int flangeWidth;
    int height;
    int flangeThickness;
    int beddedWidth;
    int topCover;
    int bottomCover;
    int elasticity;
    int inertia;
};
inline constexpr SectionValues partSection{23, 24, 25, 26, 27, 28, 29, 200, 199};
// The numbers run downwards here: the width has topic 198, the flange thickness 195, the bedded
// width 193 and the inertia 189. In partSection they rise from 23 to 29, and the last two are 200
// and 199.
inline constexpr SectionValues haunchSection{198, 197, 196, 195, 193, 192, 191, 190, 189};

inline constexpr int beddingTable = 41;
inline constexpr int beddingPlace = 42;
inline constexpr int softModulusLeft = 43;
inline constexpr int softModulusRight = 44;
inline constexpr int stiffModulusLeft = 45;
inline constexpr int stiffModulusRight = 46;
inline constexpr int layerNamesTable = 47;
inline constexpr int profilesTable = 48;
inline constexpr int profilePlace = 49;
inline constexpr int topLayerDepth = 50;
inline constexpr int lowerLayerDepth = 51;
// The numbers are not continuous, so a new topic cannot simply take the value after its neighbour.
inline constexpr int layerValuesTable = 58;
inline constexpr int layerModulus = 59;
inline constexpr int layerWeight = 60;

inline constexpr int supportsTable = 61;
inline constexpr int supportType = 63;
inline constexpr int supportPlace = 64;
inline constexpr int rotationalSpring = 65;
inline constexpr int verticalSpring = 66;
inline constexpr int supportLoadCase = 67;
inline constexpr int columnsTable = 68;
inline constexpr int columnEnd = 69;
inline constexpr int columnLength = 70;
inline constexpr int columnElasticity = 71;
inline constexpr int columnInertia = 72;
inline constexpr int columnArea = 73;

inline constexpr int loadsTable = 74;
inline constexpr int loadKind = 75;
inline constexpr int loadPlace = 76;
inline constexpr int loadEnd = 77;
inline constexpr int loadValue = 78;
inline constexpr int loadEndValue = 79;
inline constexpr int loadCase = 80;

inline constexpr int combinationsTable = 82;
inline constexpr int combinationCases = 83;
inline constexpr int combinationName = 84;

inline constexpr int outputScopeMask = 85;
inline constexpr int combinationOutputTable = 116;
inline constexpr int resultPointsTable = 125;
inline constexpr int division = 134;
inline constexpr int resultPointPlace = 135;

}
