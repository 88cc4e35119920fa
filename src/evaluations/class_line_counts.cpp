/*
 * Counts listing lines per account class by chart position and stores each counted class's total
 * in the bookkeeping structure, with classes 1 and 2 of the summed level-4 listing kept in their
 * own slots; the structure is flagged only when a kept count changes.
 */
#include "evaluations/class_line_counts.h"

namespace velmora {
namespace {

std::int16_t& KeptCount(Bookkeeping& bk, const ClassLineCounts& counts, int cls) {
    if (counts.DetailLevel == 4 && counts.Summarized && (cls == 1 || cls == 2))
        return bk.SummarizedLineCount[static_cast<std::size_t>(cls)];
    return bk.ClassLineCount[static_cast<std::size_t>(cls)][static_cast<std::size_t>(counts.DetailLevel)];
}

} // namespace

void ClassLineCounts::CountLineAt(const Bookkeeping& bk, int position) {
    for (int cls = 1; cls <= 4; ++cls) {
        const int first = bk.ClassBounds[static_cast<std::size_t>(2 * cls - 1)];
        const int last = bk.ClassBounds[static_cast<std::size_t>(2 * cls)];
        int& count = Count[static_cast<std::size_t>(cls)];
        // ClassBounds holds each class's first and last position at 2*cls-1 and 2*cls, and a first
        // of 0 means the class has no accounts; a count still at -1 was never started and stays
        // there.
        if (first != 0 && first <= position && position <= last && count >= 0) ++count;
    }
}

void KeepLineCountsForPrintouts(Bookkeeping& bk, const ClassLineCounts& counts) {
    if (counts.DetailLevel < 1 || counts.DetailLevel > 4) return;
    for (int cls = 1; cls <= 4; ++cls) {
        const int count = counts.Count[static_cast<std::size_t>(cls)];
        if (count < 0) continue;
        std::int16_t& kept = KeptCount(bk, counts, cls);
        if (kept == count) continue;
        kept = static_cast<std::int16_t>(count);
        bk.StructureDirty = 1;
    }
}

} // namespace velmora
