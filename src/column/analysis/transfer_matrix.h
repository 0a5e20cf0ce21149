#pragma once

// Transfer matrices of a bar under axial compression. The state at a point is z = (w, φ, V, M): displacement in m,
// slope, force across the undeformed axis in kN, moment in kNm.

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

namespace column {

/// The precision of the segment relations and of the system of equations. The stiffnesses of two segments differ
/// with the cube of their lengths, so beside a short, stiff one single precision keeps hardly a digit of a long one.
using Real = double;

template <std::size_t Rows, std::size_t Columns>
using Matrix = std::array<std::array<Real, Columns>, Rows>;

using Vector4 = std::array<Real, 4>;

/// Places in the state vector.
enum StateIndex { Displacement, Slope, Shear, Moment };

/// An element with constant axial force and stiffness.
struct Field {
    Real length = 0;
    Real axialForce = 0;  ///< negative in compression; tension does not stiffen
    Real rigidity = 0;    ///< EI, kNm²
    Real inclination = 0; ///< before any load
    Real loadStart = 0;   ///< line load, kN/m
    Real loadEnd = 0;
    Real curvature = 0; ///< imposed, that from temperature included, 1/m
};

/// z(end) = matrix · z(start) + load
struct Transfer {
    Matrix<4, 4> matrix{};
    Vector4 load{};

    Vector4 carry(const Vector4& start) const;
};

/// What acts at the two nodes of a segment.
struct SegmentEnds {
    Real startForce = 0;
    Real startMoment = 0;
    Real offsetMoment = 0; ///< axial force times the offset of the axis at the end node
};

/// The end forces x = (V, −M at the start; −V, M at the end) from the end displacements y = (w, φ; w, φ):
/// x = −stiffness · y − load + (−startForce, startMoment, 0, 0)
struct SegmentRelation {
    Matrix<4, 4> stiffness{};
    Vector4 load{};
};

/// The transfer matrix and the load vector of one element.
Transfer Abma4(const Field& field);

/// The stiffness relation of a chain of elements. Nothing when it is singular.
[[nodiscard]] std::optional<SegmentRelation> Stama(std::span<const Field> fields, const SegmentEnds& ends);

/// The same from the transfers of the elements, where the caller carries states through them as well.
[[nodiscard]] std::optional<SegmentRelation> Stama(std::span<const Transfer> transfers, const SegmentEnds& ends);

/// The product a · b.
template <std::size_t N, std::size_t Columns>
Matrix<N, Columns> Matrm4(const Matrix<N, N>& a, const Matrix<N, Columns>& b) {
    Matrix<N, Columns> product{};
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t k = 0; k < N; ++k) {
            for (std::size_t j = 0; j < Columns; ++j)
                product[i][j] += a[i][k] * b[k][j];
        }
    }
    return product;
}

/// Solves a · x = b by Gauss-Jordan elimination with pivot search. Nothing when a pivot is exactly zero.
template <std::size_t N, std::size_t Columns>
[[nodiscard]] std::optional<Matrix<N, Columns>> Gausj4(Matrix<N, N> a, Matrix<N, Columns> b) {
    for (std::size_t k = 0; k < N; ++k) {
        std::size_t pivotRow = k;
        for (std::size_t i = k + 1; i < N; ++i) {
            if (std::abs(a[i][k]) > std::abs(a[pivotRow][k]))
                pivotRow = i;
        }
        const Real pivot = a[pivotRow][k];
        if (pivot == 0)
            return std::nullopt;

        std::swap(a[k], a[pivotRow]);
        std::swap(b[k], b[pivotRow]);
        for (Real& value : a[k])
            value /= pivot;
        for (Real& value : b[k])
            value /= pivot;

        for (std::size_t i = 0; i < N; ++i) {
            if (i == k)
                continue;
            for (std::size_t j = k + 1; j < N; ++j)
                a[i][j] -= a[i][k] * a[k][j];
            for (std::size_t j = 0; j < Columns; ++j)
                b[i][j] -= a[i][k] * b[k][j];
        }
    }
    return b;
}

}
