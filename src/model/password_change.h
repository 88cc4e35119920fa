#pragma once
// Setting, changing or removing a bookkeeping's password: the structure
// file gets the new key line and names scrambled with the new key, and every
// posting text of the transaction file and every memo text is re-encoded.
#include "model/bookkeeping.h"
#include "model/password.h"
#include "model/session.h"

namespace velmora {

// Returns 0 when done (or nothing changed), 1 when it failed; on failure
// both files and the model keep the old password and the user was told.
int ChangePassword(Session& session, Bookkeeping& bk, const std::string& typed, const PasswordHashCost& cost);

} // namespace velmora
