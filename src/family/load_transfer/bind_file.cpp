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

/// Reads the record with the number of bindings.
int InitBindData(base::SequentialReader& records) {
    return records.nextRecord().next<std::int32_t>();
}

/// Reads the 64 bytes at the front of a binding's record.
LoadBinding GetIBindStructData(base::RecordReader& record) {
    LoadBinding binding;
    transferFields(binding, [&](auto&... fields) { record.read(fields...); });
    if (!std::isfinite(binding.factor * binding.value) || binding.number > highestNumber ||
        binding.number < -highestNumber)
        throw base::DamagedFile("Eine Bindung ist ungültig."_cp);
    return binding;
}

/// Reads the source's name, which fills the rest of the record.
std::string GetIPathName(base::RecordReader& record) {
    return record.nextText(record.remaining());
}

void SetIBindStructData(base::RecordWriter& record, const LoadBinding& binding) {
    transferFields(binding, [&](const auto&... fields) { record.write(fields...); });
}

void SetIPathName(base::RecordWriter& record, std::string_view source) {
    record.writeText(source, static_cast<int>(source.size()));
}

}

Loaded<std::vector<LoadBinding>> LoadBindSerializeData(std::string_view file) {
    std::vector<LoadBinding> bindings;
    const TransferStatus status =
        readTransferFile(file, signature, EmptyFile::IsDamaged, [&](base::SequentialReader& records) {
            for (const int count = InitBindData(records); std::ssize(bindings) < count;) {
                base::RecordReader record = records.nextRecord();
                bindings.push_back(GetIBindStructData(record));
                bindings.back().source = GetIPathName(record);
            }
        });
    if (status != TransferStatus::Ok)
        return {status};
    return {status, std::move(bindings)};
}

TransferStatus LoadBindSerializeData(std::string_view file, const std::vector<LoadBinding>& bindings) {
    return writeTransferFile(file, signature, [&](base::SequentialWriter& records) {
        records.write(static_cast<std::int32_t>(bindings.size()));
        for (const LoadBinding& binding : bindings) {
            base::RecordWriter record;
            SetIBindStructData(record, binding);
            SetIPathName(record, binding.source);
            records.writeRecord(record.bytes());
        }
    });
}

}
