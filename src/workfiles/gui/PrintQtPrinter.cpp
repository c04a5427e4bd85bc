#include "workfiles/gui/PrintQtPrinter.h"

#include "core/Windows1252.h"
#include "core/gui/QtText.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <memory>

namespace tw {

namespace {

QPrinter* g_printer = nullptr;

constexpr double kListingPointSize = 10;
constexpr double kSmallestPointSize = 5;

// The fixed-pitch font at a size that lets the widest line fit the page width,
// so that no listing line wraps.
QFont listingFont(const QList<QString>& lines, QPaintDevice* device, double pageWidth) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(kListingPointSize);
    const QFontMetricsF metrics(font, device);
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest > pageWidth && widest > 0)
        font.setPointSizeF(std::max(kSmallestPointSize, kListingPointSize * pageWidth / widest));
    return font;
}

// A job that failed leaves the printer active, and an active printer takes no
// new setup (printer, file, colour). A fresh printer takes its place with the
// choice the user had made, so the next setup and print start clean.
void replaceFailedPrinter() {
    std::unique_ptr<QPrinter> failed(g_printer);
    g_printer = new QPrinter(QPrinter::HighResolution);
    if (failed->outputFormat() == QPrinter::NativeFormat) {
        g_printer->setPrinterName(failed->printerName());
    } else {
        g_printer->setOutputFormat(QPrinter::PdfFormat);
        g_printer->setOutputFileName(failed->outputFileName());
    }
    g_printer->setColorMode(failed->colorMode());
    g_printer->setPageLayout(failed->pageLayout());
    g_printer->setCopyCount(failed->copyCount());
    g_printer->setDuplex(failed->duplex());
}

PrintOutcome printOn(QPrinter& printer, const QList<QString>& shown) {
    QPainter painter;
    if (!painter.begin(&printer)) return PrintOutcome::Failed;
    const QRect page = painter.viewport();
    painter.setFont(listingFont(shown, &printer, page.width()));
    const QFontMetricsF metrics(painter.font(), &printer);
    const double lineHeight = metrics.lineSpacing();
    double y = metrics.ascent();
    for (const QString& line : shown) {
        if (y + metrics.descent() > page.height()) {
            if (!printer.newPage()) {
                painter.end();
                return PrintOutcome::Failed;
            }
            y = metrics.ascent();
        }
        painter.drawText(QPointF(0, y), line);
        y += lineHeight;
    }
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace

QPrinter& listingPrinter() {
    if (g_printer == nullptr) {
        g_printer = new QPrinter(QPrinter::HighResolution);
        // Gone while the application still stands, so the print system is there to let go of it.
        qAddPostRoutine([] {
            delete g_printer;
            g_printer = nullptr;
        });
    }
    return *g_printer;
}

void showPrinterSetup(QWidget* owner) {
    QPrintDialog dialog(&listingPrinter(), owner);
    dialog.exec();  // the printer keeps what was accepted; Cancel is no error
}

PrintOutcome QtListingPrinter::printLines(const std::vector<std::string>& lines, const std::string& documentName) {
    QPrinter& printer = listingPrinter();
    printer.setDocName(qtText(documentName));
    QList<QString> shown;
    shown.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) shown.push_back(qtText(cp1252ToUtf8(line)));

    const PrintOutcome outcome = printOn(printer, shown);
    if (outcome == PrintOutcome::Failed) replaceFailedPrinter();
    return outcome;
}

}  // namespace tw
