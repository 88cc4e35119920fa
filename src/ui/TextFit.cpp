/*
 * Finds the span an edit changed between two texts, then cuts the typed or pasted part down to the
 * longest start that a caller's test accepts.
 */
#include "ui/TextFit.h"

namespace velmora::ui {

// For example, "abcd" to "abXYcd" gives prefix 2 and suffix 2 (the suffix stops before it reaches
// the prefix), so the edit is {2, 2}; a deletion such as "abcd" to "ad" gives length 0.
TextEdit EditBetween(const QString& before, const QString& after) {
    int prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
    int suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return {prefix, static_cast<int>(after.size()) - prefix - suffix};
}

QString CutToFit(const QString& text, const TextEdit& edit, const std::function<bool(const QString&)>& keeps,
                 int& cursor) {
    const auto with = [&](int kept) { return text.left(edit.From + kept) + text.mid(edit.From + edit.Length); };
    // The middle is rounded up so that low = middle always advances; the search takes it that any
    // shorter start fits whenever a longer one does.
    int low = 0, high = edit.Length;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (keeps(with(middle)))
            low = middle;
        else
            high = middle - 1;
    }
    cursor = edit.From + low;
    return with(low);
}

} // namespace velmora::ui
