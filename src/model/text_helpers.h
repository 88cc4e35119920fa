#pragma once
// Small text helpers that several parts of the core need alike: capitals
// of the books' Windows-1252 texts and the test for a blank field.
#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora {

// The Windows-1252 capital of a letter; other bytes unchanged.
char UpperCase1252(char c);
// The text in Windows-1252 capitals: how bookkeeping names are shown and
// compared.
std::string Capitals1252(std::string text);
// Each byte through std::toupper, as the C library's present locale has
// it: the capitals of typed passwords and of file names as the folder
// listing compares them.
std::string LocaleCapitals(std::string_view text);

// True for a text of nothing but spaces, or of nothing.
bool IsBlank(const std::string& text);
// The text without the spaces at either end, or at its start: fields as
// stored, padded or indented, read back as what was typed.
std::string TrimmedBlanks(std::string_view text);
std::string WithoutLeadingBlanks(std::string_view text);

// A message with its marks %1, %2, ... replaced by the values in turn; a
// mark a language's text does not hold is passed over.
std::string FilledIn(std::string text, std::initializer_list<std::string> values);

} // namespace velmora
