#pragma once

// Some output switches follow from others, or from the model.

#include "beam/model/model.h"

#include <set>

namespace beam {

/// How the box of a switch is presented.
enum class BoxState { Free, Locked, Hidden };

/// Forces the switches that are not free, and tells which those are.
class OutputRules {
public:
    explicit OutputRules(Model& model);

    BoxState stateOf(Output output) const;
    /// Whether `Model::hasResultPoints` is forced.
    bool locksResultPoints() const { return model_.output.isOn(Output::ShortInputPreset); }

private:
    using Outputs = std::initializer_list<Output>;

    void applyInputPresets();
    void applyResultPresets();
    void applyColumnSwitches();
    void applyModel();
    void force(Outputs outputs, Switch value);
    void hide(Outputs outputs);
    void setInEveryCombination(std::initializer_list<CombinationOutput> outputs, Switch value);

    Model& model_;
    std::set<Output> locked_;
    std::set<Output> hidden_;
};

/// The state of one switch in every combination. `OutputRules` has forced those that are locked.
BoxState stateOf(CombinationOutput output, const Model& model);

}
