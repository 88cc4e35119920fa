// The chart of accounts as an export file: the class titles between empty
// lines, every named row with its number, an empty field for each level
// below its own, its name and the note of a special kind.
#include "output/export_parts.h"

namespace velmora {
namespace {

constexpr Text3 kTitle{", KONTENPLAN", ", CHART OF ACCOUNTS", ", PLAN COMPTABLE"};

} // namespace

void ExportChart(ExportContext& x) {
    ExportFields& f = x.fields;
    const Bookkeeping& bk = x.bk;
    f.Text(x.NameAndYears() + Pick(x.Lang(), kTitle));
    f.EndLine();
    f.EmptyLine();
    for (int row = 1; row <= bk.AccountCount; ++row) {
        if (const int cls = ClassStartingAt(bk, row); cls > 0) {
            f.BlockBreak();
            f.Text(ClassTitle(cls, x.Lang()));
            f.EndLine();
            f.EmptyLine();
        }
        const AccountRow& a = bk.Accounts[static_cast<std::size_t>(row)];
        if (a.AccountName.find_first_not_of(' ') == std::string::npos) continue;
        if (a.AccountNumber != 0) f.Plain(std::int64_t{a.AccountNumber});
        else f.Nothing();
        const int level = a.AccountLevel >= 1 && a.AccountLevel <= 4 ? a.AccountLevel : 4;
        for (int i = 1; i < level; ++i) f.Empty();
        f.Converted(a.AccountName);
        if (const std::string note = KindNote(a.AccountKind, x.Lang()); !note.empty()) f.Text(note);
        f.EndLine();
    }
}

} // namespace velmora
