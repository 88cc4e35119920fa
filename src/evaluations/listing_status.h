#pragma once
// What the user is told about a listing once it is built: the builders
// only compute and report a status, so that a printout of every account
// or a command-line run decides for itself what to say.
#include "evaluations/listing.h"
#include "model/session.h"

namespace velmora {

// Shows the message the status calls for; Ready says nothing.
void TellListingStatus(Session& session, ListingStatus status);

} // namespace velmora
