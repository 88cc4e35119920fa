#pragma once
// How an export file is written: the separator between two fields, text
// fields in double quotes or not, the Windows or the DOS character set.
// The program keeps the choice while it runs and offers it again; it is
// not saved.
#include <string>

namespace velmora {

struct ExportOptions {
    // The text between two fields: a tab, ",", " ", ";" or what the user
    // typed; empty until one is chosen (nothing can be written then).
    std::string ExportSeparator;
    int QuoteStrings = 0; // 1: text fields in double quotes
    int DosCharset = 0;   // 1: texts converted to the DOS character set

    // The quote text Q that encloses a text field.
    std::string Quote() const { return QuoteStrings == 1 ? "\"" : ""; }
};

} // namespace velmora
