#include "romeditor/gui/RomGuiText.h"

#include "workfiles/Windows1252.h"

#include "core/gui/HelpWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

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

namespace {
QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString latin1(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }
}  // namespace

void applyCaptions(QWidget* window, const std::vector<std::string_view>& names, const TextLookup& caption) {
    for (std::string_view name : names) {
        const auto text = caption(name);
        if (!text) continue;
        const QString objectName = latin1(name);
        if (objectName == window->objectName()) window->setWindowTitle(utf8(*text));
        else if (auto* label = window->findChild<QLabel*>(objectName)) label->setText(utf8(*text));
        else if (auto* button = window->findChild<QPushButton*>(objectName)) button->setText(utf8(*text));
    }
}

void applyToolTips(QWidget* window, const std::vector<std::string_view>& names, const TextLookup& toolTip) {
    for (std::string_view name : names) {
        const auto text = toolTip(name);
        QWidget* control = window->findChild<QWidget*>(latin1(name));
        if (text && control) control->setToolTip(utf8(*text));
    }
}

void fitLabelCaptions(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap()) continue;
        QFont font = label->font();
        const int room = label->contentsRect().width() - 2;
        const QString text = label->text().split(QLatin1Char('\n')).constFirst();
        while (font.pointSizeF() > 6.0 && QFontMetrics(font).horizontalAdvance(text) > room)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        label->setFont(font);
    }
}

namespace {
class HelpKeyFilter : public QObject {
public:
    HelpKeyFilter(QObject* parent, const char* topic) : QObject(parent), topic_(topic) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (key && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            if (event->type() == QEvent::KeyPress) ShowHelpTopic(topic_);
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const char* topic_;
};
}  // namespace

void installHelpKey(QWidget* window, const char* topic) {
    auto* filter = new HelpKeyFilter(window, topic);
    window->installEventFilter(filter);
    for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(filter);
}

}  // namespace tw
