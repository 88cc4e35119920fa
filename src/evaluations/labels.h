#pragma once
// Texts that go into the captions of labels.
#include <string>
#include <string_view>

namespace velmora {

// Every "&" doubled, so that an account name shows literally in a label
// instead of marking an access key.
std::string DoubleAmpersands(std::string_view text);

} // namespace velmora
