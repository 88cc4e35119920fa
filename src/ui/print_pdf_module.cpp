// The PDF renderer of velmora-cli: a module the command line loads only
// when a printout is asked for as a PDF file, so that every other command
// starts without the toolkit. It draws with the program's own print
// surface, offscreen, whatever the report given draws.
#include "ui/PainterSurface.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <functional>
#include <memory>

namespace {

// The toolkit for one document, gone again before the program ends.
std::unique_ptr<QGuiApplication> StartApplication() {
    if (QGuiApplication::instance() != nullptr) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "velmora-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

// 0: written; 1: the file could not be written.
extern "C" __attribute__((visibility("default"))) int VelmoraPrintPdf(const char* path, int landscape, void* report) {
    const auto& draw = *static_cast<const std::function<void(velmora::PrintSurface&)>*>(report);
    const std::unique_ptr<QGuiApplication> application = StartApplication();
    QPdfWriter writer(QString::fromLocal8Bit(path));
    writer.setCreator(QStringLiteral("Velmora"));
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(landscape != 0 ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&writer)) return 1;
    {
        velmora::ui::PainterSurface surface(writer, painter);
        draw(surface);
    }
    return painter.end() ? 0 : 1;
}
