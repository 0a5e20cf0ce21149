#pragma once

#include <cerrno>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace platform {

/// `errno` as an error code.
inline std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (isOpen())
            ::close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : number_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        Descriptor(std::move(other)).swap(*this);
        return *this;
    }
    void swap(Descriptor& other) noexcept { std::swap(number_, other.number_); }

    [[nodiscard]] bool isOpen() const { return number_ >= 0; }
    [[nodiscard]] int number() const { return number_; }
    /// Hands the descriptor, and the duty to close it, to the caller.
    [[nodiscard]] int release() { return std::exchange(number_, -1); }

private:
    int number_;
};

}
