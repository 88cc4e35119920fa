#pragma once
// DEMO of carry_books.h opened as the user has it before choosing
// Uebertrag_Uebertrag, and the period dialog driven in carry-forward mode.
#include "shell/period_dialog.h"
#include "support/carry_books.h"

namespace velmora::test {

struct OpenDemo {
    BooksSession s;
    Bookkeeping bk;

    explicit OpenDemo(UiLanguage lang = UiLanguage::German) {
        s.session.Language = lang;
        SaveCarryBooks(s);
        SaveClients(s);
        Reopen("DEMO");
    }
    void Reopen(const std::string& name) {
        EXPECT_EQ(OpenBookkeeping(s.session, bk, name + ".VLM", NoPasswordEntry()).ErrorField, 0);
        s.prompter.shown.clear();
    }
    PeriodDialogResult CarryForward(const std::string& name, const std::string& start = "01.07.27",
                                    const std::string& end = "30.06.28") {
        PeriodDialog::Setup setup;
        setup.CarryForwardMode = true;
        PeriodDialog dialog(s.session, bk, setup);
        dialog.Activate();
        dialog.NameChanged(name);
        dialog.StartChanged(start);
        dialog.EndChanged(end);
        return dialog.Ok();
    }
    std::string Bytes(const std::string& file) const { return ReadBytes(s.dir / file); }
};

// Record n (1-based) of a file of fixed-length records.
inline std::string RecordOfFile(const std::string& bytes, std::size_t n, std::size_t size) {
    return bytes.substr((n - 1) * size, size);
}

} // namespace velmora::test
