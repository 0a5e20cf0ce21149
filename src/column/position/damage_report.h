#pragma once

#include <string_view>

namespace column {

/// The caption of the boxes that report a fault in one of the column's own files.
inline constexpr std::string_view fileFaultCaption = "Kaldor";

inline constexpr std::string_view dataSetReadFault = "*********** KVTRD: FEHLER LESEN IKNR=";

/// Shows `fault`, and below it which file is damaged.
void reportDamage(std::string_view fault, std::string_view path);

}
