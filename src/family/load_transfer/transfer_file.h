#pragma once

// What the reaction file and the bind file have in common: sequential records, of which the first names the format.

#include "base/records.h"
#include "family/load_transfer/status.h"

#include <functional>
#include <string_view>

namespace family {

/// What an empty file means. A calculation empties the reaction file until it has new reactions; nothing empties a
/// bind file, so an empty one has lost what it held.
enum class EmptyFile { HoldsNothing, IsDamaged };

/// Calls `decode` with the records behind the signature, unless the file is missing or empty.
/// `decode` throws base::DamagedFile for what it cannot use.
TransferStatus readTransferFile(std::string_view file, std::string_view signature, EmptyFile empty,
                                const std::function<void(base::SequentialReader&)>& decode);

/// Replaces the file with the signature and the records that `encode` writes.
TransferStatus writeTransferFile(std::string_view file, std::string_view signature,
                                 const std::function<void(base::SequentialWriter&)>& encode);

}
