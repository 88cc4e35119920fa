/*
 * Checks that ProgressBarShare gives a share to redraw only on certain steps of n and nothing on
 * the others.
 */
#include "shell/progress.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ProgressBar, MovesOnlyEveryNDiv8Plus1thStep) {
    struct Row {
        long i, n;
        bool redraw;
        double share;
    };
    // For n=16 the step is 16/8+1=3, so i=3 and 15 redraw with (i-1)/n and i=4 and 16 do not; n=5
    // redraws every step; n=0 never redraws.
    for (const Row& r : {Row{3, 16, true, 2.0 / 16}, Row{4, 16, false, 0}, Row{15, 16, true, 14.0 / 16},
                         Row{16, 16, false, 0}, Row{1, 5, true, 0.0}, Row{5, 5, true, 0.8},
                         Row{0, 0, false, 0}, Row{0, 9, true, 0.0}}) {
        SCOPED_TRACE(std::to_string(r.i) + " of " + std::to_string(r.n));
        auto share = ProgressBarShare(r.i, r.n);
        ASSERT_EQ(share.has_value(), r.redraw);
        if (r.redraw) EXPECT_DOUBLE_EQ(*share, r.share);
    }
}

} // namespace
} // namespace velmora
