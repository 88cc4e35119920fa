#include "evaluations/class_line_counts.h"

namespace velmora {

std::int16_t& ClassLineCounts::Of(int cls) {
    if (detailLevel_ == 4 && summarized_ && (cls == 1 || cls == 2))
        return bk_.SummarizedLineCount[static_cast<std::size_t>(cls)];
    return bk_.ClassLineCount[static_cast<std::size_t>(cls)][static_cast<std::size_t>(detailLevel_)];
}

void ClassLineCounts::CountLineAt(int position) {
    for (int cls = 1; cls <= 4; ++cls) {
        const int first = bk_.ClassBounds[static_cast<std::size_t>(2 * cls - 1)];
        const int last = bk_.ClassBounds[static_cast<std::size_t>(2 * cls)];
        if (first != 0 && first <= position && position <= last) ++Of(cls);
    }
}

} // namespace velmora
