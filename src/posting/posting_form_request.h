#pragma once
// How a window asks for the posting form: the main window for new
// postings, the account sheet, journal, posting search and VAT values to
// edit or copy one posting and have control back afterwards.
// Kept free of the model's headers so that the window headers can carry it.
#include "model/callers.h"

#include <cstdint>

namespace velmora {

enum class PostingFormUse { NewPostings, EditOne, CopyOne };

struct PostingFormRequest {
    velmora::PostingCaller PostingCaller = velmora::PostingCaller::MainMenu;
    PostingFormUse Use = PostingFormUse::NewPostings;
    std::int32_t CurrentNumber = 0; // the posting to edit or copy
};

} // namespace velmora
