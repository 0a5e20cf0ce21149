#pragma once

namespace project {

class Session;

/// The calculate entry of the main menu: asks for the position and for what is to become of its list, and starts the
/// calculation program on it. Returns only when the user leaves the mask.
void Stapeiqw(Session& session);

}
