#pragma once

#include "base/text.h"
#include "files/session_files.h"
#include "mask/screen/mask_system.h"
#include "mask/window/window.h"
#include "support/installation.h"

namespace support {

/// An installation with an open window and an empty mask in it.
class MaskScreenTest : public InstallationTest {
protected:
    files::SessionFiles session;

    MaskScreenTest() {
        mask::iniqwwin({.title = "Test", .programCode = "K.517"});
        mask::Inimsk();
    }

    /// The characters that the screen shows in `width` cells.
    [[nodiscard]] std::string shown(mask::Cell cell, int width) const {
        return base::columns(host.screen().row(cell.row), cell.column, cell.column + width - 1);
    }
};

}
