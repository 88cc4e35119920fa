#pragma once
// The two ways the program ends: the exit command (Datei_Ende, toolbar
// button 10), which saves, and the main window's close box, which asks and
// then ends without saving.
#include "model/bookkeeping.h"
#include "model/session.h"

namespace velmora {

// Saves the structure if it changed and, when the print spooler was off at
// start, writes it back as off. False when the structure could not be
// saved: the user has been told, and the program keeps running so that the
// changes are not lost.
bool EndProgram(Session& session, Bookkeeping& bk);

// Asks "Velmora beenden?" with OK and Cancel; true for OK.
bool ConfirmCloseBox(Session& session);

// Releases the files held open (the lock on the structure file); nothing is saved.
void CloseAllFiles(Session& session);

} // namespace velmora
