#pragma once

#include "files/file.h"

#include <string>

namespace files {

/// The name of a position's file of one kind: dat0012.003.
[[nodiscard]] std::string Posnsr(int position, int kind);

/// Whose counter numbers the pictures.
enum class PictureSeries {
    Position,     ///< the first picture is kind 101
    PrintRequest, ///< the first picture is kind 102
};

struct PictureFile {
    std::string name;
    /// The project directory followed by the name.
    std::string path;

    /// Opens or creates the file.
    [[nodiscard]] TextFile open() const;
};

/// Names picture `number` of a position, or with 0 the next one, and moves the series' `counter` on.
[[nodiscard]] PictureFile Pofnz(int position, PictureSeries series, int& counter, int number = 0);

}
