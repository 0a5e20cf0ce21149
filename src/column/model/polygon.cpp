/*
 * Converts polygon records to and from two file forms that share one record layout: fixed-length
 * records back to back, and sequential records that mark an unused polygon by a negative corner
 * count. Decoding appends record by record and gives up at the first one that does not fit. A
 * negative count survives decoding, but Rdpoly refuses it.
 */
#include "column/model/polygon.h"

#include "base/records.h"
#include "column/model/record_transfer.h"

#include <cstdlib>

namespace column {
namespace {

// Two 2-byte counts, 51 corners of two floats and 100 bars of three: 4 + 408 + 1200 bytes.
constexpr int recordLength = 1612;

// The polygon is const when written and mutable when read, hence the deduced type. All slots are
// transferred, whatever the counts say, which keeps the length fixed.
void transferRecord(auto& transfer, auto& polygon) {
    transfer(Int16(polygon.cornerCount), Int16(polygon.barCount));
    for (auto& corner : polygon.cornerSlots)
        transfer(corner.y, corner.z);
    for (auto& bar : polygon.barSlots)
        transfer(bar.y, bar.z, bar.area);
}

std::string encode(const PolygonRecord& polygon) {
    FieldWriter writer;
    transferRecord(writer, polygon);
    return writer.bytes();
}

bool countsFit(const PolygonRecord& polygon) {
    // Only the corner count may be negative, as the mark of an unused polygon, so only its
    // magnitude is limited.
    return std::abs(polygon.cornerCount) <= maxCorners && 0 <= polygon.barCount && polygon.barCount <= maxBars;
}

/// Returns false when the record is none that could follow those in `polygons`.
bool append(Polygons& polygons, base::RecordReader record) {
    // Checking the length first means that the reader cannot run out of bytes below.
    if (record.remaining() != recordLength || std::ssize(polygons) == maxPolygons)
        return false;
    FieldReader reader(std::move(record));
    transferRecord(reader, polygons.emplace_back());
    // A record with bad counts is already in the list here, so a caller that gets false must drop
    // the list.
    return countsFit(polygons.back());
}

bool isPolygonNumber(int number) {
    return 1 <= number && number <= maxPolygons;
}

}

std::optional<PolygonRecord> Rdpoly(const Polygons& polygons, int number) {
    if (!isPolygonNumber(number) || number > std::ssize(polygons))
        return std::nullopt;
    const PolygonRecord& polygon = polygons[number - 1];
    if (polygon.cornerCount < 0 || !countsFit(polygon))
        return std::nullopt;
    return polygon;
}

void storePolygon(Polygons& polygons, int number, const PolygonRecord& record) {
    // Storing polygon 4 in a list of one adds records 2 to 4; a longer list keeps its later
    // records.
    if (number > std::ssize(polygons))
        polygons.resize(number);
    polygons.at(number - 1) = record;
}

PolygonMask storedPolygons(const Polygons& polygons) {
    PolygonMask mask;
    for (int number = 1; number <= std::ssize(polygons); ++number)
        mask.set(number, polygons[number - 1].cornerCount > 0);
    return mask;
}

PolygonMask usedPolygons(const ColumnModel& model) {
    PolygonMask mask;
    for (const Section& section : model.sections) {
        // A section may name a number outside the mask, where set would throw, so such numbers are
        // skipped.
        if (const PolygonShape* polygon = section.as<PolygonShape>(); polygon && isPolygonNumber(polygon->polygonNo))
            mask.set(polygon->polygonNo);
    }
    return mask;
}

std::string encodePolygonWorkFile(const Polygons& polygons) {
    std::string bytes;
    for (const PolygonRecord& polygon : polygons)
        bytes += encode(polygon);
    return bytes;
}

std::optional<Polygons> decodePolygonWorkFile(std::string_view bytes) {
    Polygons polygons;
    for (std::size_t start = 0; start < bytes.size(); start += recordLength) {
        // At a cut end substr gives a shorter piece, which append refuses by its length. Empty
        // input gives an empty list, not a failure.
        if (!append(polygons, base::RecordReader(std::string(bytes.substr(start, recordLength)))))
            return std::nullopt;
    }
    return polygons;
}

std::string encodePolygonCompanion(const Polygons& polygons, PolygonMask used) {
    base::SequentialWriter file;
    for (int number = 1; number <= std::ssize(polygons); ++number) {
        // The sign is changed on a copy; the caller's polygons stay as they are.
        PolygonRecord polygon = polygons[number - 1];
        if (!used.test(number))
            polygon.cornerCount = -std::abs(polygon.cornerCount);
        file.writeRecord(encode(polygon));
    }
    return file.bytes();
}

std::optional<Polygons> decodePolygonCompanion(std::string_view bytes) {
    try {
        base::SequentialReader file{std::string(bytes)};
        Polygons polygons;
        while (!file.atEnd()) {
            if (!append(polygons, file.nextRecord()))
                return std::nullopt;
        }
        return polygons;
    } catch (const base::DamagedFile&) {
        return std::nullopt;
    }
}

}
