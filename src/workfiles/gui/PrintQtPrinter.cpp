#include "workfiles/gui/PrintQtPrinter.h"

#include "core/Windows1252.h"
#include "core/gui/QtText.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace tw {

PrintOutcome QtListingPrinter::printLines(const std::vector<std::string>& lines, const std::string& documentName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(qtText(documentName));
    QPrintDialog dialog(&printer, owner_);
    if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;

    QPainter painter;
    if (!painter.begin(&printer)) return PrintOutcome::Failed;
    const QFontMetrics metrics(painter.font(), &printer);
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = painter.viewport().height();
    int y = metrics.ascent();
    for (const std::string& line : lines) {
        if (y + metrics.descent() > pageHeight) {
            if (!printer.newPage()) {
                painter.end();
                return PrintOutcome::Failed;
            }
            y = metrics.ascent();
        }
        painter.drawText(0, y, qtText(cp1252ToUtf8(line)));
        y += lineHeight;
    }
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace tw
