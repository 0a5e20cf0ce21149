#pragma once

// The masks' one process-wide record: the window, the screen, what the masks have shown on it and the field in hand.
// The rooms above reach it through the routines of the masks, and the masks through the accessors of their parts
// (`tes_mqw`, `maske`, ...).

#include "mask/fields/field_state.h"
#include "mask/plot/screen_sketch.h"
#include "mask/screen/configuration_record.h"
#include "mask/screen/screen_state.h"
#include "mask/screen/text_table.h"
#include "mask/tables/current_mask.h"
#include "mask/window/window.h"
#include "platform/event.h"
#include "platform/host.h"

#include <optional>

namespace mask {

struct ScreenRecord {
    WindowState window;
    Configuration configuration;
    ScreenState screen;
    CurrentMask currentMask;
    /// The mouse event that `mousestate` has not reported yet.
    std::optional<platform::MouseEvent> pendingMouse;
    SketchMemory sketches;
    FieldState fields; ///< the field in hand and what the last one left behind
    TextTable texts;
    /// When the texts of a calculation's progress window are painted next, where nobody watches them.
    platform::ProgressPacing progressTexts;
};

/// Made on first use; `platform::resetProcessRecords` starts it afresh, as a new process would find it.
ScreenRecord& screenRecord();

}
