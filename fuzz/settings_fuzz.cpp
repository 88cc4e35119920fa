// The program's own settings files on arbitrary bytes: the first byte
// chooses VELMORA.INI, LASTSYS.NAM, LASTMAN.NAM or win.ini. Each reader must
// give values of the shape its callers rely on, and what it read must come
// back unchanged after it is written. For win.ini, setting one key must
// leave every other value the program reads as it was.
#include "fuzz/support/fuzz_support.h"
#include "model/settings_files.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace velmora::fuzz {
namespace {

void SettingsRecordFile(const std::filesystem::path& dir, std::string_view bytes) {
    WriteFileBytes(dir / "VELMORA.INI", bytes);
    const SettingsRecord read = ReadSettings(dir);
    VELMORA_REQUIRE(read.StartScreenFlag.size() == 5);
    VELMORA_REQUIRE(WriteSettings(dir, read));
    const SettingsRecord again = ReadSettings(dir);
    VELMORA_REQUIRE(again.StartScreenFlag == read.StartScreenFlag && again.Language == read.Language);
    // Only the record itself is rewritten.
    VELMORA_REQUIRE(FileBytes(dir / "VELMORA.INI").size() == 7);
}

template <typename Read, typename Write>
void NameFile(const std::filesystem::path& dir, const char* file, std::size_t width, std::string_view bytes,
              Read read, Write write) {
    WriteFileBytes(dir / file, bytes);
    const std::string name = read(dir);
    VELMORA_REQUIRE(name.size() <= width);
    VELMORA_REQUIRE(name.empty() || name.back() != ' ');
    VELMORA_REQUIRE(std::string_view(bytes).substr(0, name.size()) == name);
    VELMORA_REQUIRE(write(dir, name));
    VELMORA_REQUIRE(read(dir) == name);
    VELMORA_REQUIRE(FileBytes(dir / file).size() == width);
}

// The keys the program reads at start and writes from its settings.
constexpr std::array<std::pair<const char*, const char*>, 5> kKeys{{
    {"intl", "sDate"}, {"intl", "sShortDate"}, {"intl", "sDecimal"}, {"intl", "sThousand"}, {"windows", "spooler"}}};

std::array<std::string, kKeys.size()> ValuesOf(const ProfileStore& store) {
    std::array<std::string, kKeys.size()> values;
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
        values[k] = GetIniString(store, kKeys[k].first, kKeys[k].second, "Not Found");
        VELMORA_REQUIRE(values[k].size() <= 255);
    }
    return values;
}

void ProfileFile(const std::filesystem::path& dir, unsigned selector, std::string_view bytes) {
    ProfileStore store(dir / "win.ini");
    WriteFileBytes(store.File(), bytes);
    const auto before = ValuesOf(store);
    const DateSettings dates = ReadDateSettingsFrom(store, DateSettings{}, UiLanguage::German);
    VELMORA_REQUIRE(dates.DateOrder == "DMY" || dates.DateOrder == "MDY" || dates.DateOrder == "YMD");
    ReadNumberSettingsFrom(store, UiLanguage::German);

    // Write one of the keys back with a new value, as the settings dialog does.
    static const char* const kValues[] = {"/", "dd.MM.yyyy", ",", "'", "yes", "", " x "};
    const std::size_t k = selector % kKeys.size();
    const std::string value = kValues[(selector / kKeys.size()) % 7];
    QuietPrompter prompter;
    if (!PutIniString(store, prompter, kKeys[k].first, kKeys[k].second, value)) {
        VELMORA_REQUIRE(prompter.shown == 1);
        VELMORA_REQUIRE(FileBytes(store.File()) == bytes);
        return;
    }
    VELMORA_REQUIRE(store.Get(kKeys[k].first, kKeys[k].second, "\n") == value);
    const auto after = ValuesOf(store);
    for (std::size_t other = 0; other < kKeys.size(); ++other)
        if (other != k) VELMORA_REQUIRE(after[other] == before[other]);
}

} // namespace
} // namespace velmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    using namespace velmora::fuzz;
    // Keys missing from win.ini come from the locale: the C locale gives
    // the same answer on every machine and is not loaded from the disk on
    // each call, which would slow the fuzzer down a hundredfold.
    static const bool cLocale = ::setenv("LC_ALL", "C", 1) == 0;
    (void)cLocale;
    const Selected input = Select(data, size);
    const auto& dir = ScratchFolder::Fresh();
    switch (input.selector % 4) {
    case 0: SettingsRecordFile(dir, input.rest); break;
    case 1: NameFile(dir, "LASTSYS.NAM", 12, input.rest, ReadLastFile, WriteLastFile); break;
    case 2: NameFile(dir, "LASTMAN.NAM", 50, input.rest, ReadLastClient, WriteLastClient); break;
    default: ProfileFile(dir, input.selector / 4, input.rest); break;
    }
    return 0;
}
