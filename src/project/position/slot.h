#pragma once

namespace project {

class Session;

/// The current position's slot in the plan list, for the time of a save.
///
/// A new position takes its slot only here, because another user may have been quicker. Unless it is kept, it gives
/// the slot back.
class SlotClaim {
public:
    explicit SlotClaim(Session& session);
    ~SlotClaim();
    SlotClaim(const SlotClaim&) = delete;
    SlotClaim& operator=(const SlotClaim&) = delete;

    /// Whether the position has a slot and this user holds it. If not, the user has been told.
    bool held() const { return held_; }

    /// The position's entry has been written.
    void keep();

private:
    bool reserve();

    Session& session_;
    bool reserved_ = false;
    bool held_ = false;
};

}
