/*
 * Converts between seconds since 1970 and local calendar fields through the C library, shifting
 * year and month to and from the offsets of `std::tm`.
 */
#include "platform/clock.h"

#include <ctime>

namespace platform {

namespace {
constexpr int firstYearOfTm = 1900;
}

Timestamp currentTimestamp() {
    return std::time(nullptr);
}

DateTime toLocalTime(Timestamp time) {
    const std::time_t seconds = time;
    std::tm local{};
    // A time that cannot be converted yields the default, midnight on 1 January 1970.
    if (!localtime_r(&seconds, &local))
        return {};
    return {local.tm_year + firstYearOfTm, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

Timestamp toTimestamp(const DateTime& local) {
    // -1 lets `mktime` work out whether summer time applies.
    std::tm fields{.tm_sec = local.second,
                   .tm_min = local.minute,
                   .tm_hour = local.hour,
                   .tm_mday = local.day,
                   .tm_mon = local.month - 1,
                   .tm_year = local.year - firstYearOfTm,
                   .tm_isdst = -1};
    return std::mktime(&fields);
}

}
