/*
 * Finds the two neighbouring soil profiles that enclose a point and interpolates the layer bottoms
 * between them, from the top layer down.
 */
#include "beam/soil/layer_depths.h"

#include "beam/model/interpolation.h"
#include "beam/model/stop.h"

#include <algorithm>

namespace beam {

std::vector<float> Schsez(const Model& model, float x) {
    for (std::size_t i = 1; i < model.profiles.size(); ++i) {
        const Profile& left = model.profiles[i - 1];
        const Profile& right = model.profiles[i];
        if (x < left.x || x > right.x)
            continue;

        std::vector<float> depths;
        float above = 0;
        for (std::size_t layer = 0; layer < model.layers.size(); ++layer) {
            // Bottoms interpolated at 2, 1.5 and 4 give 2, 2 and 4: the second layer gets zero
            // thickness.
            above = std::max(above, Linint(left.layerDepth[layer], right.layerDepth[layer], left.x, right.x, x));
            depths.push_back(above);
        }
        return depths;
    }
    throw Stop{Message::OutsideSoilProfiles};
}

}
