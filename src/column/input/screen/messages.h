#pragma once

// The entries of the help file "kvthelp", by their numbers there.

#include <string_view>

namespace column::input {

inline constexpr std::string_view helpFileName = "kvthelp";

enum class Message {
    LowerBoundAboveUpper = 1,
    NotPositive = 2,
    InnerDiameterTooLarge = 3,
    RingCoverTooLarge = 4,
    RectangleCoverTooLarge = 5,
    TooFewBars = 6,
    NoSuchSection = 7,
    TooManyElements = 8,
    FootOffsetCleared = 9,
    UnsupportedInY = 10,
    UnsupportedInZ = 11,
    RangeReversed = 12,
    NoSuchSegment = 13,
    NoSections = 14,
    NoSegments = 15,
    PolygonNotWritten = 18,
    PolygonUnreadable = 20,
    OutlineOpen = 21,
    CornerRepeated = 22,
    OutlineReversed = 23,
    EdgesCross = 24,
    NoSuchNode = 25,
    DisplacementNeedsRigidSupport = 26,
    RotationNeedsRigidSupport = 27,
    TooManyBars = 28,
    ImperfectionGivenTwice = 33,
    BowOnSingleElement = 37,
    TooFewCorners = 38,
    NoInserts = 39,
    BowNeedsElements = 41,
    NoSuchPolygon = 42,
    EdgeRetraced = 43,
    NegativeCreepShare = 44,
    HeadCannotContinue = 45,
    NoLoads = 46,
    SingleElementNotStepped = 47,
    SectionChangeCannotContinue = 48,
    NeitherTablesNorPictures = 50,
    NothingToPrint = 51,
    NoRoomForCopy = 53,
    PlanesExchanged = 54,
    PlaneAdded = 55,
    PlaneDropped = 56,
    PolygonUnused = 57,
    ImperfectionNeedsBending = 60,
    PolygonUsedTwice = 61,
    CircleCoverTooLarge = 62,
    SpringIsZero = 63,
    NegativeUpperBound = 64,
};

enum class Help {
    None = 0,
    Segments = 30,
    Sections = 31,
    Polygon = 32,
    Supports = 34,
    Loads = 35,
    Deformations = 36,
    OutputScope = 49,
    GeneralData = 52,
    FootSpring = 59,
};

/// Returns when the user has acknowledged it.
void show(Message message);

/// The same with a line below that names the field meant, as its column is headed.
void show(Message message, std::string_view field);

/// The number by which a field offers this text to F1.
constexpr int helpNumber(Help help) {
    return -static_cast<int>(help);
}

}
