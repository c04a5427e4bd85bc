/*
 * Matches widgets to a language's tool tip table by objectName, in one direction to set the texts
 * and in the other to list table names that no widget carries.
 */
#include "captions/gui/ToolTipApplier.h"

#include "captions/MainWindowToolTips.h"
#include "core/MachineState.h"

#include <QSet>
#include <QWidget>

namespace tw {

namespace {

template <typename Visit>
void forEachWidget(QWidget& root, Visit visit) {
    visit(root);
    // findChildren searches all levels below root but leaves out root itself, hence the separate
    // visit before it.
    for (QWidget* child : root.findChildren<QWidget*>()) visit(*child);
}

}  // namespace

int LoadMainWindowToolTips(QWidget& root) {
    const int sprache = machine().Sprache;
    if (sprache != 0 && sprache != 1) return 0;
    int count = 0;
    forEachWidget(root, [&](QWidget& widget) {
        const QString name = widget.objectName();
        if (name.isEmpty()) return;
        const QByteArray utf8 = name.toUtf8();
        const std::string* text = MainWindowToolTip(sprache, std::string_view(utf8.constData(), utf8.size()));
        if (text == nullptr) return;
        widget.setToolTip(QString::fromStdString(*text));
        ++count;
    });
    return count;
}

QStringList ToolTipControlsMissingUnder(const QWidget& root, int sprache) {
    QSet<QString> present;
    // The cast only satisfies forEachWidget's mutable reference; this visitor just reads names.
    forEachWidget(const_cast<QWidget&>(root), [&](QWidget& widget) { present.insert(widget.objectName()); });
    QStringList missing;
    for (const ToolTipEntry& entry : MainWindowToolTips(sprache)) {
        const QString name = QString::fromStdString(entry.control);
        if (!present.contains(name)) missing << name;
    }
    return missing;
}

}  // namespace tw
