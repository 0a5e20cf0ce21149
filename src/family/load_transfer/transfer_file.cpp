/*
 * Frames the records of a transfer file with a signature and turns what goes wrong into a
 * TransferStatus. The callers' callbacks handle only the records behind the signature.
 */
#include "family/load_transfer/transfer_file.h"

#include "platform/drives.h"

namespace family {

TransferStatus readTransferFile(std::string_view file, std::string_view signature, EmptyFile empty,
                                const std::function<void(base::SequentialReader&)>& decode) {
    if (!platform::fileExists(file))
        return TransferStatus::Ok;
    const std::optional<std::string> bytes = platform::readFile(file);
    if (!bytes)
        return TransferStatus::CannotOpen;
    if (bytes->empty())
        return empty == EmptyFile::HoldsNothing ? TransferStatus::Ok : TransferStatus::OldVersion;
    try {
        base::SequentialReader records(*bytes);
        // Must come before decode, which could otherwise misread the records of another format.
        if (records.nextRecord().nextText(base::length(signature)) != signature)
            return TransferStatus::OldVersion;
        decode(records);
        // Records left over mean that the format differs from what decode expects.
        return records.atEnd() ? TransferStatus::Ok : TransferStatus::OldVersion;
    } catch (const base::DamagedFile&) {
        return TransferStatus::OldVersion;
    }
}

TransferStatus writeTransferFile(std::string_view file, std::string_view signature,
                                 const std::function<void(base::SequentialWriter&)>& encode) {
    base::SequentialWriter records;
    records.writeRecord(signature);
    encode(records);
    // Reached only when encode has finished, so an exception from it leaves the old file
    // untouched.
    const std::error_code error = platform::replaceFile(file, records.bytes());
    if (!error)
        return TransferStatus::Ok;
    return error == std::errc::no_space_on_device ? TransferStatus::NoSpace : TransferStatus::CannotOpen;
}

}
