#pragma once
// A pass over a file of fixed-size records that rewrites some of them in
// place: the chart editor's moved positions, a password change's memo
// texts.
#include "platform/atomic_file.h"
#include "platform/record_file.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace velmora {

template <std::size_t Size>
using RecordChange = std::function<bool(std::array<unsigned char, Size>& record, std::int64_t number)>;

// Each whole record through `change`; the ones it changes (returns true
// for) are written back, and the file is synced. A trailing partial record
// stays as it is. False with `error` set when a read or write failed.
template <std::size_t Size>
bool RewriteRecords(const std::filesystem::path& file, const RecordChange<Size>& change, std::string& error) {
    RecordFile f;
    bool ok = f.Open(file, Size);
    std::array<unsigned char, Size> bytes{};
    for (std::int64_t n = 1; ok && n <= f.RecordCount(); ++n) {
        ok = f.Read(n, bytes.data());
        if (ok && change(bytes, n)) ok = f.Write(n, bytes.data());
    }
    ok = ok && f.Sync();
    if (!ok) error = FileFailure(file, f.LastError() != 0 ? f.LastError() : EIO);
    return ok;
}

} // namespace velmora
