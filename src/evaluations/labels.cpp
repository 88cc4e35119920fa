/*
 * Doubles each ampersand so that a label caption shows the text literally rather than as an
 * access-key mark.
 */
#include "evaluations/labels.h"

namespace velmora {

std::string DoubleAmpersands(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out.push_back(c);
        if (c == '&') out.push_back('&');
    }
    return out;
}

} // namespace velmora
