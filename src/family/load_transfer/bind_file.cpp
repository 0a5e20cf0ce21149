// The bind file holds a record with the count, and then one record for each binding: 64 bytes and the source's name.
//
//     int32 group, row, slot, number, support id, load id, reaction id, unused
//     real64 factor, value
//     int32 unused, reaction kind, unused, field kind

#include "family/load_transfer/bind_file.h"

#include "family/load_transfer/transfer_file.h"

#include <cmath>

namespace family {
namespace {

constexpr std::string_view signature = "TESSORA BINDUNGEN 1";
constexpr int highestNumber = 99999;

/// Hands the 64 bytes to `transfer` in their order, for writing and for reading.
void transferFields(auto& binding, auto transfer) {
    std::int32_t unused = 0;
    auto& [group, row, slot] = binding.field;
    auto& [support, load, reaction, kind] = binding.reaction;
    transfer(group, row, slot, binding.number, support, load, reaction, unused, binding.factor, binding.value, unused,
             kind, unused, binding.fieldKind);
}

LoadBinding decodeBinding(base::RecordReader record) {
    LoadBinding binding;
    transferFields(binding, [&](auto&... fields) { record.read(fields...); });
    binding.source = record.nextText(record.remaining());
    if (!std::isfinite(binding.factor * binding.value) || binding.number > highestNumber ||
        binding.number < -highestNumber)
        throw base::DamagedFile("Eine Bindung ist ungültig."_cp);
    return binding;
}

}

Loaded<std::vector<LoadBinding>> LoadBindSerializeData(std::string_view file) {
    std::vector<LoadBinding> bindings;
    const TransferStatus status = readTransferFile(file, signature, [&](base::SequentialReader& records) {
        const auto count = records.nextRecord().next<std::int32_t>();
        while (std::ssize(bindings) < count)
            bindings.push_back(decodeBinding(records.nextRecord()));
    });
    if (status != TransferStatus::Ok)
        return {status};
    return {status, std::move(bindings)};
}

TransferStatus LoadBindSerializeData(std::string_view file, const std::vector<LoadBinding>& bindings) {
    return writeTransferFile(file, signature, [&](base::SequentialWriter& records) {
        records.write(static_cast<std::int32_t>(bindings.size()));
        for (const LoadBinding& binding : bindings)
            transferFields(binding, [&](const auto&... fields) { records.write(fields..., binding.source); });
    });
}

}
