#pragma once
// How far the progress window's bar reaches while a long operation steps
// through n items. Redrawing on every item would make a long run slower
// than the work itself, so the bar moves only about eight times.
#include <optional>

namespace velmora {

// For step i of n: the share of the full width (0..1) when the bar is to
// be redrawn at this step, nothing when it keeps its width.
std::optional<double> ProgressBarShare(long i, long n);

} // namespace velmora
