#include "shell/progress.h"

#include <algorithm>

namespace velmora {

std::optional<double> ProgressBarShare(long i, long n) {
    if (n <= 0) return std::nullopt;
    const long every = n / 8 + 1;
    if (i % every != 0) return std::nullopt;
    // The bar shows the items finished before this one.
    return std::clamp(static_cast<double>(i - 1) / static_cast<double>(n), 0.0, 1.0);
}

} // namespace velmora
