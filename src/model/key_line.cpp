#include "model/session.h"

#include <chrono>
#include <memory>
#include <random>

namespace velmora {

// Filler characters run from '0' to 'Z': digits, a little punctuation and
// the capital letters, never a double quote.
FillerSource ClockSeededFiller() {
    auto rng = std::make_shared<std::mt19937>(
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return [rng](std::size_t count) {
        std::uniform_int_distribution<int> pick('0', 'Z');
        std::string s(count, ' ');
        for (auto& c : s) c = static_cast<char>(pick(*rng));
        return s;
    };
}

} // namespace velmora
