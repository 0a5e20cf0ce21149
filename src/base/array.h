#pragma once

// Arrays that count from 1, as the masks, the lists and the formulas do. A bad index throws std::out_of_range.

#include <array>
#include <span>

namespace base {

[[noreturn]] void throwIndexOutOfRange(int index, int size);

/// An aggregate like std::array, whose elements start as zero: `Array1<float, 3> values{{1, 2, 3}}`.
template <typename T, int N>
struct Array1 {
    static constexpr int size() { return N; }

    constexpr T& operator[](int index) { return elements[offset(index)]; }
    constexpr const T& operator[](int index) const { return elements[offset(index)]; }

    constexpr auto begin() { return elements.begin(); }
    constexpr auto begin() const { return elements.begin(); }
    constexpr auto end() { return elements.end(); }
    constexpr auto end() const { return elements.end(); }

    /// The elements 1 to `count`, for a range-based loop over the part in use.
    constexpr std::span<T> first(int count) { return {elements.data(), checkedCount(count)}; }
    constexpr std::span<const T> first(int count) const { return {elements.data(), checkedCount(count)}; }

    constexpr void fill(const T& value) { elements.fill(value); }
    bool operator==(const Array1&) const = default;

    std::array<T, N> elements{};

private:
    static constexpr std::size_t offset(int index) {
        if (index < 1 || index > N) [[unlikely]]
            throwIndexOutOfRange(index, N);
        return index - 1;
    }

    static constexpr std::size_t checkedCount(int count) { return count == 0 ? 0 : offset(count) + 1; }
};

/// A table indexed (row, column). It is stored and iterated column by column, as the files hold it.
template <typename T, int Rows, int Columns>
class Array2 {
public:
    static constexpr int rows() { return Rows; }
    static constexpr int columns() { return Columns; }

    constexpr T& operator()(int row, int column) { return elements_[offset(row, column)]; }
    constexpr const T& operator()(int row, int column) const { return elements_[offset(row, column)]; }

    constexpr auto begin() { return elements_.begin(); }
    constexpr auto begin() const { return elements_.begin(); }
    constexpr auto end() { return elements_.end(); }
    constexpr auto end() const { return elements_.end(); }

    constexpr void fill(const T& value) { elements_.fill(value); }
    bool operator==(const Array2&) const = default;

private:
    static constexpr std::size_t offset(int row, int column) {
        if (row < 1 || row > Rows) [[unlikely]]
            throwIndexOutOfRange(row, Rows);
        if (column < 1 || column > Columns) [[unlikely]]
            throwIndexOutOfRange(column, Columns);
        return (column - 1) * Rows + (row - 1);
    }

    std::array<T, Rows * Columns> elements_{};
};

}
