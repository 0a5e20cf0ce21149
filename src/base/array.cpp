/*
 * Builds and throws the error for an index outside 1 to the size.
 */
#include "base/array.h"

#include <stdexcept>
#include <string>

namespace base {

void throwIndexOutOfRange(int index, int size) {
    throw std::out_of_range("Index " + std::to_string(index) + " liegt nicht im Bereich 1 bis " + std::to_string(size));
}

}
