// Synthesizes the program's sound effects (time signal, bells, card sounds, chorus).
#pragma once

#include <string>
#include <vector>

namespace lumika::assets {

// Samples at kSampleRate for the named recipe of the catalogue; empty for an unknown recipe.
std::vector<double> synthesize(const std::string& recipe);

} // namespace lumika::assets
