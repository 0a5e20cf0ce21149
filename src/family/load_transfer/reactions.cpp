// The reaction file holds a tree. Each node is one record that ends with the node's name; its children follow it.
//
//     data      int32 calculated, int32 supports
//     support   int32 load cases, name
//     load      int32 reactions, name
//     reaction  int32 kind, int32 has a value, real64 value, name

#include "family/load_transfer/reactions.h"

#include "family/load_transfer/transfer_file.h"

#include <algorithm>
#include <cmath>

namespace family {
namespace {

constexpr std::string_view signature = "TESSORA REAKTIONEN 1";

std::int32_t countOf(const auto& elements) {
    return static_cast<std::int32_t>(elements.size());
}

// Writes the tree depth first, with every count in front of the nodes it counts. The field order
// has to match decode, decodeNode and decodeReaction. Names come last in their records because the
// reader takes all that remains as the name.
void encode(base::SequentialWriter& records, const ReactionData& data) {
    records.write(std::int32_t{data.calculated}, countOf(data.supports));
    for (const SupportReactions& support : data.supports) {
        records.write(countOf(support.loads), support.name);
        for (const LoadReactions& load : support.loads) {
            records.write(countOf(load.reactions), load.name);
            for (const Reaction& reaction : load.reactions) {
                // Infinity or NaN is written as no value, with 0.0 in its place so that the record
                // keeps its layout.
                const bool known = reaction.value && std::isfinite(*reaction.value);
                records.write(reaction.kind, std::int32_t{known}, known ? *reaction.value : 0.0, reaction.name);
            }
        }
    }
}

/// Reads the record of a support or a load case, and then its children.
template <typename Node>
Node decodeNode(base::SequentialReader& records, auto decodeChild) {
    base::RecordReader record = records.nextRecord();
    const auto count = record.next<std::int32_t>();
    Node node{.name = record.nextText(record.remaining())};
    // This fits a node type with exactly two members, the name first and the children second; a
    // third member would not compile.
    auto& [name, children] = node;
    // The list grows only as children are read, and nothing is reserved on the strength of the
    // count. A count of 0 or below gives no children.
    while (countOf(children) < count)
        children.push_back(decodeChild(records));
    return node;
}

Reaction decodeReaction(base::SequentialReader& records) {
    base::RecordReader record = records.nextRecord();
    Reaction reaction{.kind = record.next<ReactionKind>()};
    const bool known = record.next<std::int32_t>() != 0;
    // The value is read even when it is marked as unknown, because the name begins behind it.
    if (const auto value = record.next<double>(); known && std::isfinite(value))
        reaction.value = value;
    reaction.name = record.nextText(record.remaining());
    return reaction;
}

// Serves as the child reader for supports, so that decodeNode handles both upper levels and
// decodeReaction the leaves.
LoadReactions decodeLoad(base::SequentialReader& records) {
    return decodeNode<LoadReactions>(records, decodeReaction);
}

ReactionData decode(base::SequentialReader& records) {
    std::int32_t calculated = 0;
    std::int32_t supports = 0;
    records.read(calculated, supports);
    ReactionData data{.calculated = calculated != 0};
    while (countOf(data.supports) < supports)
        data.supports.push_back(decodeNode<SupportReactions>(records, decodeLoad));
    return data;
}

template <typename Element>
const Element* elementAt(const std::vector<Element>& elements, int id) {
    // Ids count from 0: with two elements 0 and 1 are valid, and -1 or 2 gives null. The pointer
    // holds only while the vector is left unchanged.
    return id >= 0 && id < countOf(elements) ? &elements[id] : nullptr;
}

const LoadReactions* findLoad(const ReactionData& data, const ReactionId& id) {
    const SupportReactions* support = elementAt(data.supports, id.support);
    return support ? elementAt(support->loads, id.load) : nullptr;
}

const Reaction* findReaction(const ReactionData& data, const ReactionId& id) {
    const LoadReactions* load = findLoad(data, id);
    if (!load)
        return nullptr;
    if (id.kind == ReactionKind::Unknown)
        return elementAt(load->reactions, id.reaction);
    // A known kind goes before the index: if the first reaction of that kind stands at 2, it is
    // taken even when id.reaction is 0.
    const auto reaction = std::ranges::find(load->reactions, id.kind, &Reaction::kind);
    return reaction == load->reactions.end() ? nullptr : &*reaction;
}

std::string nameOf(const auto* node) {
    return node ? node->name : std::string();
}

}

Loaded<ReactionData> LoadSerializeData(std::string_view file) {
    // Filled apart from the result, so a read that breaks off half way hands out its status and no
    // partial tree.
    ReactionData data;
    const TransferStatus status =
        readTransferFile(file, signature, EmptyFile::HoldsNothing, [&](auto& records) { data = decode(records); });
    if (status != TransferStatus::Ok)
        return {status};
    return {status, std::move(data)};
}

TransferStatus LoadSerializeData(std::string_view file, const ReactionData& data) {
    return writeTransferFile(file, signature, [&](auto& records) { encode(records, data); });
}

Loaded<std::optional<double>> LoadGetReactionValue(const ReactionData& data, const ReactionId& id) {
    // Without a calculation the result is empty before the id is looked at, so an id that no
    // longer fits is not reported as out of range.
    if (!data.calculated)
        return {};
    const Reaction* reaction = findReaction(data, id);
    if (!reaction)
        return {TransferStatus::IndexOutOfRange};
    // A reaction that was found but has no value gives an empty content, which differs from the
    // out of range status above.
    return {.content = reaction->value};
}

std::string LoadGetSupportName(const ReactionData& data, const ReactionId& id) {
    return nameOf(elementAt(data.supports, id.support));
}

std::string LoadGetLoadName(const ReactionData& data, const ReactionId& id) {
    return nameOf(findLoad(data, id));
}

std::string LoadGetReactionName(const ReactionData& data, const ReactionId& id) {
    // Uses the same search as LoadGetReactionValue, so for one id the name and the value belong to
    // the same reaction.
    return nameOf(findReaction(data, id));
}

}
