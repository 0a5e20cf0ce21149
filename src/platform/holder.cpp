/*
 * Names a process by its host, its installation and its process number, writes that name as text
 * and reads it back. `thisHolder` caches the name of the running process, and the two questions at
 * the end compare another holder with it.
 */
#include "platform/holder.h"

#include "base/text.h"
#include "platform/installation.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace platform {

namespace {

// `isDigest` demands this length, so the zero-padded format in `digest` must give as many digits.
constexpr int digestDigits = 6;

/// FNV-1a, cut to 24 bits: stable between builds and hosts, which `std::hash` need not be.
std::string digest(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    for (const char character : text)
        hash = (hash ^ static_cast<unsigned char>(character)) * 16777619U;
    std::array<char, digestDigits + 1> digits{};
    std::snprintf(digits.data(), digits.size(), "%06x", static_cast<unsigned>(hash & 0xFFFFFFU));
    return digits.data();
}

std::string hostName() {
    std::array<char, 256> name{};
    // The last byte stays zero, since a name that is cut short may come without its end.
    return ::gethostname(name.data(), name.size() - 1) == 0 ? name.data() : "";
}

Holder holderIn(const std::string& installation) {
    std::error_code ignored;
    // Resolves links and dots, so that different spellings of one folder give one digest.
    const std::filesystem::path folder = std::filesystem::weakly_canonical(installation, ignored);
    const std::string host = hostName();
    // The host is part of the second digest too, so equal paths on two hosts are two
    // installations.
    return {digest(host), digest(host + '\n' + folder.native()), ::getpid()};
}

bool isDigest(std::string_view text) {
    return text.size() == digestDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}

const Holder& thisHolder() {
    // A forked process is another holder, and so is a test's process in its next installation.
    static std::string installation = installationFolder();
    static Holder holder = holderIn(installation);
    // After a fork the child inherits the parent's cached number. The returned reference sees such
    // a change too, so a caller that wants the old value must copy it.
    if (holder.process != ::getpid() || installation != installationFolder()) {
        installation = installationFolder();
        holder = holderIn(installation);
    }
    return holder;
}

std::string encode(const Holder& holder) {
    return base::concat(holder.host, '.', holder.installation, '.', std::to_string(holder.process));
}

std::optional<Holder> decodeHolder(std::string_view text) {
    const std::size_t first = text.find('.');
    const std::size_t second = text.find('.', first + 1);
    // Without a first dot the second search starts again at 0 and finds none either.
    if (first == std::string_view::npos || second == std::string_view::npos)
        return std::nullopt;
    Holder holder{std::string(text.substr(0, first)), std::string(text.substr(first + 1, second - first - 1))};
    const std::optional<int> process = base::parseInteger(text.substr(second + 1));
    // Zero and negative numbers must not pass: `kill` would take them for process groups.
    if (!isDigest(holder.host) || !isDigest(holder.installation) || !process || *process <= 0)
        return std::nullopt;
    holder.process = *process;
    return holder;
}

bool isThisInstallation(const Holder& holder) {
    return holder.installation == thisHolder().installation;
}

bool hasEnded(const Holder& holder) {
    // A process of another user runs too, though no signal may be sent to it.
    return holder.host == thisHolder().host && ::kill(static_cast<pid_t>(holder.process), 0) != 0 && errno == ESRCH;
}

}
