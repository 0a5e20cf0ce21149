#pragma once

#include "family/load_transfer/bind_file.h"
#include "support/installation.h"

namespace support {

/// A project whose positions consist of a plan entry, reactions and bindings, and of nothing else.
class TransferProjectTest : public InstallationTest {
protected:
    static constexpr std::string_view directory = "C:\\TESSORA\\W1\\D1\\";

    /// Takes the next slot.
    void addPosition(std::string_view name, std::string_view owner = "", bool savedTemporarily = false);
    static std::string bindFile(std::string_view position);
    static std::string reactionFile(std::string_view position);

    /// A foot with N, My = N / 10 and Qz = N / 100 in one load case; the names alone without a force.
    static family::ReactionData footReactions(std::optional<double> axialForce);
    static void exportReactions(std::string_view position, const family::ReactionData& data);

    /// Adds a binding to the axial force of `source`, with the value that was last fetched.
    static void bind(std::string_view position, std::string_view source, double storedValue);

private:
    std::string planList_;
};

}
