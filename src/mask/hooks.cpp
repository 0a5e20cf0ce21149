#include "mask/hooks.h"

#include "platform/process_record.h"

namespace mask {

Hooks& hooks() {
    return platform::processRecord<Hooks>();
}

}
