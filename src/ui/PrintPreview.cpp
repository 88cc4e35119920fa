/*
 * Runs a printout by drawing a report through a print preview. PreviewReport first checks the room
 * for temporary files, then opens a preview dialog whose page requests each call DrawReport.
 * DrawReport turns the printer to the wanted orientation, shows a print window, and hands the
 * report a PrintJob over a PainterSurface; that window answers the surface's cancel, progress and
 * wait-for-disk questions. PrinterOf and ProvidePrinter share one printer through a widget
 * property that is looked up along the parent chain.
 */
#include "ui/PrintPreview.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "output/print_job.h"
#include "platform/directories.h"
#include "ui/DruckAbbrForm.h"
#include "ui/PainterSurface.h"
#include "ui/QtText.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QEventLoop>
#include <QTimer>
#include <QVariant>

namespace velmora::ui {
namespace {

constexpr Text3 kPrinting{"Druckvorgang", "Printing", "Impression"};
constexpr Text3 kCancel{"Abbrechen", "Cancel", "Annuler"};
constexpr Text3 kMessageTitle{"Mitteilung", "Message", "Message"};

constexpr const char* kPrinterProperty = "velmoraPrinter";
constexpr Text3 kWaitingForSpace{"Warte auf Freigabe von Platz auf Festplatte...", "Waiting for release of disk space...",
                                 "En attente du rel\xE2" "chement de place disque dur..."};

// Between pages: while the temporary folder has less room than a page may
// need, the print window says so and the job waits, on a timer, until there
// is room or the user cancels.
void WaitForTempSpace(Session& session, DruckAbbrForm& window) {
    bool told = false;
    // The wait ends once there is room, when the user cancels, or when FreeDiskSpace gives a
    // negative value, so unknown free space never blocks the job.
    for (std::int64_t free = FreeDiskSpace(session.TempDir); !window.Cancelled() && free >= 0 && free < kPrintTempSpace;
         free = FreeDiskSpace(session.TempDir)) {
        // The waiting text is shown once, not on every half-second check.
        if (!told) window.ShowProgress(ToQt(session.Text(kWaitingForSpace)));
        told = true;
        // A local event loop that quits after 500 ms keeps the print window responsive, so its
        // Cancel can end the wait.
        QEventLoop pause;
        QTimer::singleShot(500, &pause, &QEventLoop::quit);
        pause.exec();
    }
}

} // namespace

QPrinter* PrinterOf(QWidget* widget) {
    // Walks upward from `widget`, so the nearest ancestor that provides a printer wins.
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (const QVariant v = w->property(kPrinterProperty); v.isValid()) return static_cast<QPrinter*>(v.value<void*>());
    return nullptr;
}

void ProvidePrinter(QWidget& window, QPrinter& printer) {
    // Only the printer's address is stored, so the printer has to stay alive while windows below
    // may ask for it.
    window.setProperty(kPrinterProperty, QVariant::fromValue(static_cast<void*>(&printer)));
}

void DrawReport(Session& session, const Bookkeeping& books, QPrinter& printer, QWidget* parent, const Report& report,
                bool landscape) {
    // Saved here so the orientation can be put back after drawing, even when the painter cannot
    // begin.
    const QPageLayout::Orientation before = printer.pageLayout().orientation();
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    DruckAbbrForm window(ToQt(session.Text(kPrinting)), ToQt(session.Text(kCancel)), parent);
    window.show();
    QPainter painter;
    // If the painter cannot begin on the printer, nothing is drawn and the report is never called.
    if (painter.begin(&printer)) {
        PainterSurface surface(printer, painter, [&window] { return window.Cancelled(); },
                               [&window](const std::string& text) { window.ShowProgress(ToQt(text)); },
                               [&session, &window] { WaitForTempSpace(session, window); });
        PrintJob job(session, books, surface);
        report(job);
        painter.end();
    }
    // The printer keeps the orientation it had for the next printout.
    printer.setPageOrientation(before);
}

bool PreviewReport(Session& session, const Bookkeeping& books, QPrinter& printer, QWidget* parent,
                   const Report& report, bool landscape) {
    // A non-empty text means there is too little room: the user is told and the preview is not
    // opened.
    const std::string short_ = NoTempSpaceText(session.Language, session.TempDir, FreeDiskSpace(session.TempDir));
    if (!short_.empty()) {
        session.prompter.Show({short_, session.Text(kMessageTitle), MessageIcon::Information, MessageButtons::Ok});
        return false;
    }
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName("Druckvorschau");
    preview.setWindowTitle(ToQt(session.Text(kPrinting)));
    // Each time the preview needs its pages, the report is drawn again, with the dialog as parent
    // of the print window.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* target) { DrawReport(session, books, *target, &preview, report, landscape); });
    preview.resize(900, 1000);
    preview.exec();
    // True once the preview has been shown, whether or not anything was printed from it.
    return true;
}

} // namespace velmora::ui
