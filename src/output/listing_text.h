#pragma once
// A listing as velmora-cli view prints it: the caption, the header rows
// and every row of the grid, cells separated by tabs, a line each, in UTF-8.
#include "evaluations/listing.h"
#include "output/screen_listing.h"

#include <ostream>

namespace velmora {

void WriteListingText(std::ostream& out, const Listing& listing, const ScreenFormat& format);

} // namespace velmora
