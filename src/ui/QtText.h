#pragma once
// The one place where the books' Windows-1252 texts become Qt strings and back.
#include <QString>
#include <optional>
#include <string>

namespace velmora::ui {

QString ToQt(const std::string& text1252);
// Nothing when the text holds a character that Windows-1252 cannot hold.
std::optional<std::string> FromQt(const QString& text);
// What a field holds as the books keep it; an empty text when it holds a
// character that Windows-1252 cannot hold, which the field does not take.
std::string FieldText(const QString& text);

} // namespace velmora::ui
