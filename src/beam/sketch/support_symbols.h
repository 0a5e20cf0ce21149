#pragma once

#include "beam/model/model.h"
#include "beam/sketch/drafting.h"

namespace beam {

enum class Symbol {
    Fixed,
    Pinned,
    Guided,
    VerticalSpring,
    RotationalSpring,
    Hinge,
    FixedFoot,
    HingedFoot,
    FixedHead, ///< of a column above the beam: the foot upside down
    HingedHead,
};

enum class SymbolSize {
    Full,
    Flat,  ///< half as high
    Small, ///< half as high and half as wide
};

/// Draws a symbol at a point of the underside of a beam of this length, or at the far end of a column.
void Pausym(Graphics& graphics, SymbolSize size, Symbol symbol, Point at, float length, Pen pen);

/// Draws the supports and the columns, if the model uses them.
void Ppaufl(Graphics& graphics, const Model& model, Storey storey, Pen pen);

}
