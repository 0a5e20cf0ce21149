#pragma once

#include "mask/screen/geometry.h"
#include "platform/host.h"

namespace mask {

/// Putting back does nothing when nothing was saved; the saved image stays until the next save.
enum class Copy {
    Save,    ///< flag 0
    Restore, ///< any other flag
};

/// Saves the whole screen or puts it back, one level deep, and has the clock drawn anew.
void Lmpaco(Copy copy);

/// Saves the screen under a pop-up window, and puts it back once. Independent of `Lmpaco`; slots count from 1.
void egawinf(Copy copy, int slot);

inline void savwin(int slot = 1) {
    egawinf(Copy::Save, slot);
}

inline void reswin(int slot = 1) {
    egawinf(Copy::Restore, slot);
}

/// What a rectangle of the screen showed when it was saved.
class ScreenImage {
public:
    ScreenImage() = default;
    explicit ScreenImage(PixelBox box);

    /// Puts the image back, or elsewhere. An empty one changes nothing.
    void putrect() const { putrect(corner_); }
    void putrect(Pixel corner) const;

private:
    platform::SavedImage image_;
    Pixel corner_;
};

/// Saves a rectangle of the screen.
ScreenImage getput(PixelBox box);

/// Saves a rectangle together with a frame of `margin` pixels around it.
ScreenImage pdcopy(PixelBox box, int margin);

/// Saves the whole drawing area.
ScreenImage pacopy();

/// Moves the image of a block of cells down by `rows` and right by `columns`; negative is up and left (mode 2).
void Lmscro(CellArea area, int rows, int columns = 0);

/// Copies a rectangle of the screen so that its top left corner lies at `to`.
void copyrect(PixelBox from, Pixel to);

}
