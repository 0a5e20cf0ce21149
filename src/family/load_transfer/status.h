#pragma once

#include <string_view>

namespace family {

enum class [[nodiscard]] TransferStatus{Ok = 0, NoSpace = -1, IndexOutOfRange = -2, OldVersion = -3, CannotOpen = -4};

/// The reason that the error boxes show; empty for Ok.
constexpr std::string_view statusText(TransferStatus status) {
    switch (status) {
    case TransferStatus::NoSpace: return "No enough available memory or disk space!";
    case TransferStatus::IndexOutOfRange: return "Index is out of range!";
    case TransferStatus::OldVersion: return "Old version of file!";
    case TransferStatus::CannotOpen: return "File cannot be open!";
    case TransferStatus::Ok: break;
    }
    return {};
}

/// What a file held. When the status is not Ok the content is empty.
template <typename Content>
struct [[nodiscard]] Loaded {
    TransferStatus status = TransferStatus::Ok;
    Content content{};
};

}
