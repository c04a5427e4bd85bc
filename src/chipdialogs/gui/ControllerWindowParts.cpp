/*
 * Creates named labels, connects hex boxes to their validation, applies caption and tool tip
 * tables and shrinks fonts until texts fit. The functions keep no state and reach controls by
 * object name, so the names given at construction must match those in the tables. The fitting
 * functions measure current texts and sizes, so geometry and captions have to be set before they
 * run.
 */
#include "chipdialogs/gui/ControllerWindowParts.h"

#include "core/gui/QtText.h"
#include "core/gui/WindowHelpers.h"
#include "windowparts/CaptionAppliers.h"
#include "windowparts/HexByteBox.h"
#include "windowparts/TextFitting.h"
#include "windowparts/NamedButton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace tw {

// Name "DMARdPermCheck" with index 3 gives "DMARdPermCheck(3)"; applyWindowToolTips() relies on
// the opening parenthesis to find the boxes of an array.
QString indexedName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QLabel* namedLabel(const char* name, const QRect& place, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    return label;
}

QLabel* statusLabel(const char* name, const QRect& place, QWidget* parent) {
    QLabel* label = namedLabel(name, place, parent);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void onBoxValidation(HexByteBox* box, QObject* context, const std::function<void(int index)>& validate) {
    QObject::connect(box, &HexByteBox::keyReleased, context, [box, validate](int i) {
        // Both values are read before validate() runs, because the callback may rewrite the text
        // and clear the modified mark, as the DMA form's does.
        const bool typed = box->isModified();
        const int caret = box->cursorPosition();
        validate(i);
        box->setModified(false);
        if (!typed) {
            box->selectLeftOfCaret();
            return;
        }
        // With "A5" in the box and the caret at 1, position 1 is selected; with the caret at 2,
        // the minimum is again 1, so the last digit stays selected. An empty text gives -1 and no
        // selection.
        const int last = static_cast<int>(box->text().size()) - 1;
        if (last >= 0) box->setSelection(std::min(caret, last), 1);
    });
    QObject::connect(box, &HexByteBox::enterPressed, context, validate);
    QObject::connect(box, &HexByteBox::focusLost, context, validate);
}

void applyWindowCaptions(QWidget* window, QGroupBox* frame, std::span<const CaptionPair> table, int language) {
    applyCaptions(window, captionControls(table),
                  [table, language](std::string_view name) { return lookUpCaption(table, name, language); });
    if (const auto title = lookUpCaption(table, frame->objectName().toStdString(), language)) frame->setTitle(qtText(*title));
}

void applyWindowToolTips(QWidget* window, std::span<const CaptionPair> table, int language) {
    for (const CaptionPair& pair : table) {
        const auto tip = lookUpCaption(table, pair.control, language);
        const QString name = QString::fromLatin1(pair.control.data(), static_cast<qsizetype>(pair.control.size()));
        if (QWidget* control = window->findChild<QWidget*>(name)) {
            control->setToolTip(qtText(*tip));
            continue;
        }
        // The search covers nested children, so boxes inside a frame are found. Including the
        // parenthesis keeps a control whose name merely begins with the same letters from getting
        // the tip.
        const QString arrayPrefix = name + QLatin1Char('(');
        for (QWidget* box : window->findChildren<QWidget*>()) {
            if (box->objectName().startsWith(arrayPrefix)) box->setToolTip(qtText(*tip));
        }
    }
}

// fitLabelText() splits at the line feed alone, so the carriage returns have to be gone by then.
QString statusLabelText(const std::string& text) {
    return qtText(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}


void fitLabelText(QLabel* label) {
    // Empty lines at the end take no room a reader needs.
    QStringList lines = label->text().split(QLatin1Char('\n'));
    while (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
    const QRect room = label->contentsRect().adjusted(1, 0, -1, 0);
    // The callback answers whether a font is still too large: too wide for the longest line, or
    // too tall for all lines together.
    label->setFont(shrunkFont(label->font(), [&](const QFont& font) {
        const QFontMetrics metrics(font);
        return widestLine(metrics, lines) > room.width() ||
               metrics.lineSpacing() * static_cast<int>(lines.size()) > room.height();
    }));
}

void fitCheckBoxCaptions(const std::vector<QCheckBox*>& boxes) {
    // The search below starts from the first box's font, so an empty list must leave here.
    if (boxes.empty()) return;
    const auto tooWide = [&boxes] {
        for (QCheckBox* box : boxes)
            if (box->sizeHint().width() > box->width()) return true;
        return false;
    };
    // The boxes' size hints follow their font, so each smaller step is tried on them all.
    const QFont fitted = shrunkFont(boxes.front()->font(), [&](const QFont& font) {
        for (QCheckBox* box : boxes) box->setFont(font);
        return tooWide();
    });
    // The trials above leave their last font on the boxes, so the result is set explicitly.
    for (QCheckBox* box : boxes) box->setFont(fitted);
}

// The width is measured with a row of zeros, which is exact for a fixed-pitch font such as
// boxFont(); in a proportional font wider characters could still run over.
void fitListFont(QListWidget* list, int chars, int lines) {
    const QRect room = list->contentsRect().adjusted(4, 2, -4, -2);
    list->setFont(shrunkFont(list->font(), [&](const QFont& font) {
        const QFontMetrics metrics(font);
        return metrics.horizontalAdvance(QString(chars, QLatin1Char('0'))) > room.width() ||
               metrics.height() * lines > room.height();
    }));
}


}  // namespace tw
