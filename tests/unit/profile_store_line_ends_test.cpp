// Line ends in win.ini: a file edited elsewhere may end its lines in CR LF,
// or with stray CRs before them. Setting one key rewrites the file with LF
// line ends; every other value must read the same afterwards.
#include "platform/profile_store.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::TempDir;
using test::WriteBytes;

TEST(ProfileStoreLineEnds, OtherValuesReadTheSameAfterAPut) {
    struct Case {
        const char* name;
        std::string file;
        const char* expected; // sDecimal in [intl], before and after
    };
    const Case cases[] = {
        {"LF", "[intl]\nsDecimal=,\n", ","},
        {"CR LF", "[intl]\r\nsDecimal=,\r\n", ","},
        {"a stray CR before CR LF", "[intl]\r\nsDecimal=,\r\r\n", ","},
        {"CRs at the end of the file", "[intl]\nsDecimal=,\r\r", ","},
        {"a CR inside the value", "[intl]\nsDecimal=,\r.\n", ",\r."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteBytes(dir / "win.ini", c.file);
        ProfileStore store(dir / "win.ini");
        EXPECT_EQ(store.Get("intl", "sDecimal", "fallback"), c.expected);
        ASSERT_TRUE(store.Put("windows", "spooler", "yes"));
        EXPECT_EQ(store.Get("intl", "sDecimal", "fallback"), c.expected);
        EXPECT_EQ(store.Get("windows", "spooler", "fallback"), "yes");
    }
}

} // namespace
} // namespace velmora
