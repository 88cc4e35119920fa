#pragma once
// What the two lists of definitions (standard postings, periodic postings)
// do alike with their rows 1..200: the rows up to `count` belong to the
// list, empty ones between them are gaps. Defining needs an empty row;
// an empty row can be inserted (the rows below move down) or removed (they
// move up). `isEmpty` tells an empty row, `clear` empties one.
#include "model/bookkeeping.h"
#include "model/session.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace velmora {

inline constexpr Text3 kRowOccupied{
    "Listenplatz ist besetzt. Zuerst Cursor auf leere Zeile setzen!",
    "The line in the list is not empty. First place the cursor on an empty line!",
    "Cette place dans la liste est occup\xE9" "e. Il faut d'abord placer le curseur sur une ligne vide!"};
inline constexpr Text3 kNoRoomAtEnd{
    "Kein Platz am Listenende. Zuerst Platz machen!",
    "Out of space at the list's end. First make more space available!",
    "Il manque de la place \xE0 la fin de la liste . Faites plus de place d'abord!"};

template <class Row, class IsEmpty>
bool BeginDefinitionIn(Session& session, std::vector<Row>& rows, std::int16_t& count, int row, IsEmpty isEmpty) {
    if (row < 1 || row >= static_cast<int>(rows.size())) return false;
    if (!isEmpty(rows[static_cast<std::size_t>(row)])) {
        ShowError(session.prompter, session.Language, kRowOccupied);
        return false;
    }
    count = static_cast<std::int16_t>(std::max<int>(count, row));
    return true;
}

// Nothing beyond the rows in use or with every row in use; false (with
// the message) when the last row is occupied.
template <class Row, class IsEmpty, class Clear>
bool InsertEmptyRowIn(Session& session, Bookkeeping& bk, std::vector<Row>& rows, std::int16_t& count, int row,
                      IsEmpty isEmpty, Clear clear) {
    const int last = static_cast<int>(rows.size()) - 1;
    if (row < 1 || row > count || count >= last) return true;
    if (!isEmpty(rows[static_cast<std::size_t>(last)])) {
        ShowError(session.prompter, session.Language, kNoRoomAtEnd);
        return false;
    }
    for (int i = count; i >= row; --i) rows[static_cast<std::size_t>(i + 1)] = std::move(rows[static_cast<std::size_t>(i)]);
    clear(row);
    ++count;
    bk.StructureDirty = 1;
    return true;
}

template <class Row, class Clear>
void RemoveEmptyRowIn(Bookkeeping& bk, std::vector<Row>& rows, std::int16_t& count, int row, Clear clear) {
    if (row < 1 || row > count) return;
    for (int i = row; i < count; ++i) rows[static_cast<std::size_t>(i)] = std::move(rows[static_cast<std::size_t>(i + 1)]);
    clear(count);
    --count;
    bk.StructureDirty = 1;
}

// Deleting leaves a gap, except at the end of the list, which shortens by
// one (only one, even when the row above is a gap too).
template <class Row, class Clear>
void DeleteRowIn(Bookkeeping& bk, std::vector<Row>& rows, std::int16_t& count, int row, Clear clear) {
    if (row < 1 || row >= static_cast<int>(rows.size())) return;
    clear(row);
    if (row == count) --count;
    bk.StructureDirty = 1;
}

} // namespace velmora
