#pragma once
// Running a printout: the free room for temporary files checked, the
// report drawn into the print preview, and from there onto the printer
// chosen under File > Printer setup (or into a PDF file), the print window
// showing the progress and cancelling while it draws.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include <QWidget>
#include <functional>

class QPrinter;

namespace velmora {
class PrintJob;
struct Bookkeeping;
struct Session;
} // namespace velmora

namespace velmora::ui {

using Report = std::function<void(PrintJob& job)>;

// The report in the preview; false when nothing could be shown (no room
// for temporary files, told). landscape: the totals and balances list.
bool PreviewReport(Session& session, const Bookkeeping& books, QPrinter& printer, QWidget* parent,
                   const Report& report, bool landscape = false);

// Draws the report onto the printer (a page device begun here and ended
// after the document); the print window shows the progress.
void DrawReport(Session& session, const Bookkeeping& books, QPrinter& printer, QWidget* parent, const Report& report,
                bool landscape);

// The printer the program prints with, found on the main window above the
// widget (nothing outside the program's windows).
QPrinter* PrinterOf(QWidget* widget);
// Makes `window` the one whose printer the windows below it print with.
void ProvidePrinter(QWidget& window, QPrinter& printer);

} // namespace velmora::ui
