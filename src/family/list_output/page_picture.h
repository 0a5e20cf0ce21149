#pragma once

#include "family/list_output/paper.h"
#include "mask/plot/metafile.h"

#include <optional>
#include <span>

namespace family::list_output {

/// The part of the plot page that a picture shows; none when it names none that has an extent.
[[nodiscard]] std::optional<mask::PlotWindow> pictureWindow(std::span<const mask::meta::Record> records);

/// Draws a picture as large as `frame` allows, at one scale in both directions. What juts out of its window a little
/// is shown too, so that no label is cut.
void drawPicture(platform::Page& page, std::span<const mask::meta::Record> records, const Area& frame);

}
