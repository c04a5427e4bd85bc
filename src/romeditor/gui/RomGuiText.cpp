#include "romeditor/gui/RomGuiText.h"

namespace tw {

// Until the work files' Windows-1252 table is linked in, bytes 80H to FFH are
// read as Latin-1 and characters outside it become "?".
QString fromMachineText(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string toMachineText(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) out += c.unicode() < 256 ? static_cast<char>(c.unicode()) : '?';
    return out;
}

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
