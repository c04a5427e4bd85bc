/*
 * Converts remarks between the machine's CR LF text and the line-feed text of the edit box.
 */
#include "romeditor/gui/RomGuiText.h"

namespace tw {

QString remarkForBox(std::string_view crLfBytes) {
    QString text = fromMachineText(crLfBytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string remarkFromBox(const QString& text) {
    QString crLf = text;
    // Folding CR LF first keeps the next replacement from producing CR CR LF.
    crLf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crLf.replace(QChar('\n'), QStringLiteral("\r\n"));
    return toMachineText(crLf);
}

}  // namespace tw
