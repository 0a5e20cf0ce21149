#pragma once

#include "mask/screen/geometry.h"

#include <functional>

namespace mask {

enum class Gesture { Move, Press, Release, RightClick };

struct MouseInput {
    Gesture gesture = Gesture::Move;
    Pixel position;

    Cell cell() const { return cellAt(position); }
    bool isClick() const { return gesture == Gesture::Press || gesture == Gesture::RightClick; }
};

/// What the mouse event that has just arrived means. A held button counts as pressed only once.
MouseInput reamau();

/// Reports each position of the mouse until its left button is released.
void Lmdrag(const std::function<void(Pixel)>& follow);

}
