#include "romeditor/gui/RomGuiText.h"

#include "workfiles/Windows1252.h"

namespace tw {

QString fromMachineText(std::string_view bytes) { return QString::fromStdString(cp1252ToUtf8(bytes)); }

std::string toMachineText(const QString& text) { return utf8ToCp1252(text.toStdString()); }

QString remarkForBox(std::string_view crLfBytes) {
    QString text = fromMachineText(crLfBytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string remarkFromBox(const QString& text) {
    QString crLf = text;
    crLf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crLf.replace(QChar('\n'), QStringLiteral("\r\n"));
    return toMachineText(crLf);
}

}  // namespace tw
