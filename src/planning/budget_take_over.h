#pragma once
// Taking the budgets over as the estimates of every expense and revenue
// account: silently where no estimate has been entered, after asking
// where one has (the account shown in the planning window first).
#include "model/bookkeeping.h"
#include "model/session.h"

#include <functional>

namespace velmora {

inline constexpr Text3 kTakeOverCaption{"Planen, Uebernahme Budget als Sch\xE4tzung", "Plan, take over budget as forecast",
                                        "Planification, adodpter le buget comme estimation"};

struct TakeOverResult {
    int Copied = 0;      // accounts whose budget became the estimate
    int Kept = 0;        // accounts whose estimate the user kept
    bool Cancelled = false;
    bool Failed = false; // the planning file could not be opened or written (reported)
};

// `showAccount` is called with an account's position before the question
// about its estimate (the window shows the account); it may be empty.
TakeOverResult TakeOverBudgets(Session& session, Bookkeeping& bk, const std::function<void(int)>& showAccount);

} // namespace velmora
