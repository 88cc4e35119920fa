#pragma once
// The captions of the posting fields, which the posting form and the
// definition of a standard posting show alike: a standard posting is
// typed as the posting it will fill in.
#include "model/dates.h"
#include "model/session.h"

#include <string>

namespace velmora::ui {

inline constexpr Text3 kAmountLabel{"Betrag (- oder +):", "Amount (- or +):", "Montant (- ou +):"};
inline constexpr Text3 kAccountLabel{"Kto.:", "Acc.:", "C1:"};
inline constexpr Text3 kCounterAccountLabel{"GKto.:", "C.-Acc.:", "C2:"};
inline constexpr Text3 kTextLabel{"Buchungstext:", "Description:", "Libell\xE9:"};
inline constexpr Text3 kDateLabel{"Datum,", "Date,", "Date,"};

// "[TT.MM]:" and the like.
inline std::string DateFormatLabel(const Session& session) { return ShortDateHint(session.Language, session.Dates); }

} // namespace velmora::ui
