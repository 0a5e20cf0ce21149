#pragma once

// The outlines and bars of polygon sections. They are kept apart from the data set: in the position's companion
// file, and in the work file ARB2 while the position is open.

#include "column/model/model.h"

#include <array>
#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace column {

inline constexpr int maxPolygons = 15;
inline constexpr int maxCorners = 51; ///< the closing corner included
inline constexpr int maxBars = 100;   ///< in any section

struct Corner {
    float y = 0; ///< m
    float z = 0;

    bool operator==(const Corner&) const = default;
};

struct Bar {
    float y = 0; ///< m
    float z = 0;
    float area = 0; ///< cm2

    bool operator==(const Bar&) const = default;
};

/// One stored polygon. Its corners run counter-clockwise, and the last repeats the first.
/// The slots beyond the counts keep whatever was stored in them.
struct PolygonRecord {
    int cornerCount = 0; ///< 0: an empty record; negative: no section used the polygon when it was saved
    int barCount = 0;
    std::array<Corner, maxCorners> cornerSlots{};
    std::array<Bar, maxBars> barSlots{};

    // Only for a record that `Rdpoly` gave.
    std::span<const Corner> corners() const { return std::span(cornerSlots).first(cornerCount); }
    std::span<const Bar> bars() const { return std::span(barSlots).first(barCount); }

    bool operator==(const PolygonRecord&) const = default;
};

/// The records of a position, polygon 1 first.
using Polygons = std::vector<PolygonRecord>;

/// Bit n stands for polygon n.
using PolygonMask = std::bitset<maxPolygons + 1>;

/// Reads polygon `number`: nothing when there is no such record or its counts are negative or too large.
[[nodiscard]] std::optional<PolygonRecord> Rdpoly(const Polygons& polygons, int number);

/// Stores polygon `number` (1 to `maxPolygons`), with empty records for any gap before it.
void storePolygon(Polygons& polygons, int number, const PolygonRecord& record);

/// The records that hold a polygon in use.
PolygonMask storedPolygons(const Polygons& polygons);

/// The polygons that the model's sections name.
PolygonMask usedPolygons(const ColumnModel& model);

/// The bytes of ARB2: direct-access records of 1612 bytes.
std::string encodePolygonWorkFile(const Polygons& polygons);

/// Nothing when the file is damaged: a cut record, too many records, counts that no polygon can have.
[[nodiscard]] std::optional<Polygons> decodePolygonWorkFile(std::string_view bytes);

/// The bytes of the companion file: one sequential record for each polygon. A polygon that is not `used` is kept
/// with a negative corner count.
std::string encodePolygonCompanion(const Polygons& polygons, PolygonMask used);

/// Nothing when the file is damaged.
[[nodiscard]] std::optional<Polygons> decodePolygonCompanion(std::string_view bytes);

}
