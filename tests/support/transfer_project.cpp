/*
 * Builds a load-transfer project on disk piece by piece: a plan list of fixed-length entries, then
 * a reaction file and a bind file for a position. File names come from Get_Position_File and are
 * unwrapped at once, so a position has to be added before anything is exported from it or bound to
 * it.
 */
#include "support/transfer_project.h"

#include "base/text.h"
#include "family/load_transfer/positions.h"

namespace support {

using namespace family;

void TransferProjectTest::addPosition(std::string_view name, std::string_view owner, bool savedTemporarily) {
    std::string entry = base::blanks(400);
    base::putAt(entry, 95, savedTemporarily ? "1" : "0");
    base::putAt(entry, 96, owner);
    base::putAt(entry, 346, base::padded(name, 16) + "K.517");
    planList_ += entry;
    // The file is written whole each time from the list kept in the fixture: after two positions
    // it holds two entries of 400 characters.
    writeFile(base::concat(directory, "PLANN"), planList_);
}

std::string TransferProjectTest::bindFile(std::string_view position) {
    return Get_Position_File(directory, position).value().bindFile();
}

std::string TransferProjectTest::reactionFile(std::string_view position) {
    return Get_Position_File(directory, position).value().reactionFile();
}

ReactionData TransferProjectTest::footReactions(std::optional<double> axialForce) {
    // A force of 500 gives 500, 50 and 5; without a force all three names stay and their values
    // are empty.
    const auto share = [&](double divisor) { return axialForce ? std::optional(*axialForce / divisor) : std::nullopt; };
    const LoadReactions load{"1 - Th.I.Ord.",
                             {{"N  I. Ord.", ReactionKind::AxialForce, share(1)},
                              {"My I. Ord.", ReactionKind::MomentY, share(10)},
                              {"Qz I. Ord.", ReactionKind::ShearZ, share(100)}}};
    return {axialForce.has_value(), {{std::string("Stützenfuß"_cp), {load}}}};
}

void TransferProjectTest::exportReactions(std::string_view position, const ReactionData& data) {
    ASSERT_EQ(LoadSerializeData(reactionFile(position), data), TransferStatus::Ok);
}

void TransferProjectTest::bind(std::string_view position, std::string_view source, double storedValue) {
    std::vector<LoadBinding> bindings = LoadBindSerializeData(bindFile(position)).content;
    // Numbers follow the order of binding: with two bindings already in the file the next one gets
    // number 3 and field {1, 3, 1}.
    const int number = static_cast<int>(bindings.size()) + 1;
    bindings.push_back({.field = {1, number, 1},
                        .number = number,
                        .fieldKind = FieldKind::Force,
                        .source = std::string(source),
                        .reaction = {.kind = ReactionKind::AxialForce},
                        .value = storedValue});
    ASSERT_EQ(LoadBindSerializeData(bindFile(position), bindings), TransferStatus::Ok);
}

}
