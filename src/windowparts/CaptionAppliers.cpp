/*
 * Puts looked-up texts on a window's controls, matching table names with Qt object names, and then
 * fits label fonts to their width. Fitting measures the text a label holds at that moment, so it
 * belongs after the captions are applied.
 */
#include "windowparts/CaptionAppliers.h"
#include "windowparts/TextFitting.h"

#include <QLabel>
#include <QPushButton>

namespace tw {

namespace {
QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString latin1(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }
}  // namespace

void applyCaptions(QWidget* window, const std::vector<std::string_view>& names, const TextLookup& caption) {
    for (std::string_view name : names) {
        const auto text = caption(name);
        if (!text) continue;
        const QString objectName = latin1(name);
        // The window's own name is tested first, then labels, then buttons; a name that matches
        // none of them is skipped.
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
        // Empty labels have nothing to measure, and wrapping labels can break a long caption
        // instead.
        if (label->text().isEmpty() || label->wordWrap()) continue;
        // Only the text before the first line break decides the font size.
        const QString text = label->text().split(QLatin1Char('\n')).constFirst();
        // Two pixels are kept free: a contents width of 100 leaves 98 for the text. The fit starts
        // from the label's current font, including one set by an earlier call.
        label->setFont(fontFittingWidth(label->font(), text, label->contentsRect().width() - 2));
    }
}

}  // namespace tw
