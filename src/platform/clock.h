/*
 * Local calendar fields and a plain count of seconds, with conversions both ways in the local time
 * zone.
 */
#pragma once

#include <cstdint>

namespace platform {

/// A local date and time.
struct DateTime {
    int year = 1970;
    // Counted from 1, unlike `tm_mon`.
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
};

/// Seconds since 1970.
using Timestamp = std::int64_t;

Timestamp currentTimestamp();
DateTime toLocalTime(Timestamp time);
Timestamp toTimestamp(const DateTime& local);

}
