/*
 * Hands out the one `ScreenRecord` that the process record holds.
 */
#include "mask/screen_record.h"

#include "platform/process_record.h"

namespace mask {

ScreenRecord& screenRecord() {
    return platform::processRecord<ScreenRecord>();
}

}
