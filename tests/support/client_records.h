#pragma once
// Client files written by tests: records laid out by the file format's own
// encoder, so that a test states a record by its fields.
#include "shell/client_file.h"

#include <string>
#include <vector>

namespace velmora::test {

inline std::string ClientRecordOf(const std::string& name, const std::vector<std::string>& books = {},
                                  const std::string& lastUsed = "", const std::string& address = "",
                                  const std::string& comment = "") {
    ClientRecord r;
    r.ClientName = name;
    for (std::size_t i = 0; i < books.size(); ++i) r.BookNames[i] = books[i];
    r.LastUsedBook = lastUsed;
    r.Address = address;
    r.Comment = comment;
    const ClientRecordBytes bytes = EncodeClientRecord(r);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace velmora::test
