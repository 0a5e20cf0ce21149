// Preloaded into every program of a fixture run, so that the times of files fall into the same fixed second as the
// slowed clock. The plan list and the lists' heads show the dates of files, which the kernel stamps with the real
// time, and the clock faker reports them as they are. Here a real time t becomes
//     fixed + (t - start) / slowing,
// with all three in nanoseconds from the variable TESSORA_FILE_CLOCK="fixed start slowing". One mapping for every
// process keeps the order of any two files of the run that are at least `slowing` nanoseconds apart, as the check
// whether a list is older than its input needs. Files from before the start keep their times, so that no library
// finds its caches outdated. Without the variable every call passes unchanged.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::int64_t nanosecondsPerSecond = 1'000'000'000;

struct FileClock {
    std::int64_t fixed = 0;
    std::int64_t start = 0;
    std::int64_t slowing = 0;

    [[nodiscard]] std::int64_t map(std::int64_t real) const {
        return real < start ? real : fixed + (real - start) / slowing;
    }
};

FileClock readFileClock() {
    FileClock clock;
    const char* const setting = std::getenv("TESSORA_FILE_CLOCK");
    long long fixed = 0, start = 0, slowing = 0;
    if (setting && std::sscanf(setting, "%lld %lld %lld", &fixed, &start, &slowing) == 3 && slowing > 0)
        clock = {fixed, start, slowing};
    return clock;
}

const FileClock& fileClock() {
    static const FileClock clock = readFileClock();
    return clock;
}

template <typename Time>
void shift(Time& time) {
    const std::int64_t real = std::int64_t{time.tv_sec} * nanosecondsPerSecond + time.tv_nsec;
    const std::int64_t fake = fileClock().map(real);
    time.tv_sec = fake / nanosecondsPerSecond;
    time.tv_nsec = fake % nanosecondsPerSecond;
}

template <typename Status>
int shifted(int result, Status* status) {
    if (result == 0 && status && fileClock().slowing > 0) {
        if constexpr (requires { status->stx_mtime; }) {
            shift(status->stx_atime);
            if (status->stx_mask & STATX_BTIME)
                shift(status->stx_btime);
            shift(status->stx_ctime);
            shift(status->stx_mtime);
        } else {
            shift(status->st_atim);
            shift(status->st_ctim);
            shift(status->st_mtim);
        }
    }
    return result;
}

template <typename Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}

// The names of the C library, each passed to the next library that has it, and its times mapped.
#define TESSORA_MAPPED(name, parameters, arguments)                                                                    \
    extern "C" int name parameters noexcept {                                                                          \
        static auto* const real = next<int parameters>(#name);                                                         \
        return shifted(real arguments, status);                                                                        \
    }

TESSORA_MAPPED(stat, (const char* path, struct stat* status), (path, status))
TESSORA_MAPPED(lstat, (const char* path, struct stat* status), (path, status))
TESSORA_MAPPED(fstat, (int file, struct stat* status), (file, status))
TESSORA_MAPPED(fstatat, (int folder, const char* path, struct stat* status, int flags), (folder, path, status, flags))
TESSORA_MAPPED(stat64, (const char* path, struct stat64* status), (path, status))
TESSORA_MAPPED(lstat64, (const char* path, struct stat64* status), (path, status))
TESSORA_MAPPED(fstat64, (int file, struct stat64* status), (file, status))
TESSORA_MAPPED(fstatat64, (int folder, const char* path, struct stat64* status, int flags),
               (folder, path, status, flags))
TESSORA_MAPPED(statx, (int folder, const char* path, int flags, unsigned int mask, struct statx* status),
               (folder, path, flags, mask, status))
