#pragma once
// A multi-line field whose text must fit a record (a memo, a client's
// address): what an edit typed or pasted is cut to the part that fits,
// the rest of the text staying as it was.
#include <QString>
#include <functional>

namespace velmora::ui {

// Where an edit changed the text: from the first character that differs,
// the length of what was typed or pasted there.
struct TextEdit {
    int From = 0, Length = 0;
};
TextEdit EditBetween(const QString& before, const QString& after);

// The longest start of what was typed or pasted that `keeps` still takes
// (found by halving), the rest of the text as it was; `cursor` after it.
QString CutToFit(const QString& text, const TextEdit& edit, const std::function<bool(const QString&)>& keeps,
                 int& cursor);

} // namespace velmora::ui
