#pragma once

#include <optional>
#include <string>
#include <string_view>

// Who holds a position or writes a temporary file: a process of an installation on a host. Drives are shared between
// hosts, and one host may carry several installations under one login name, so the process number alone says
// nothing.

namespace platform {

struct Holder {
    std::string host;         ///< a digest of the host's name
    std::string installation; ///< a digest of the host's name and the installation's folder
    long process = 0;

    bool operator==(const Holder&) const = default;
};

/// The running process.
[[nodiscard]] const Holder& thisHolder();

/// At most 22 characters of digits, letters and points: "1f3a9c.07b2e4.123456".
[[nodiscard]] std::string encode(const Holder& holder);
/// None for a text that is no holder, as the owner fields of older plan lists are.
[[nodiscard]] std::optional<Holder> decodeHolder(std::string_view text);

/// Whether the holder is a process of the running installation.
[[nodiscard]] bool isThisInstallation(const Holder& holder);

/// Whether the holder ran on this host and has ended. A process of another host may run still.
[[nodiscard]] bool hasEnded(const Holder& holder);

}
