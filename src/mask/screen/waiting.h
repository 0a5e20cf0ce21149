#pragma once

namespace mask {

/// Waits for a key or a mouse click.
void Lmtama();

/// Waits for the release of a held mouse button, but only until it is time to repeat. True while it is still held.
bool Lmtast();

/// Waits for a number of seconds.
void wdelay(int seconds);

/// Beeps.
void Belmsk(int times = 1);

}
