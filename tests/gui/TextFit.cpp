/*
 * Finds texts that a window cuts off. cutTexts walks the visible widgets under a root, measures
 * each text with the widget's own font against the room its style leaves, and returns one
 * description per problem; an empty result means everything fits. Labels, unit labels, buttons and
 * group titles each have their own measure, and controls with text must also keep clear of a group
 * box's border. showsWhole answers the same question for a line edit by watching whether its text
 * scrolls.
 */
#include "TextFit.h"

#include "mainwindow/gui/DiagramWidgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace tw::testing {
namespace {

// The text a button shows: "&&" is one ampersand, a single one marks the access key.
QString shownButtonText(const QString& text) {
    // "&OK" gives "OK" and "R&&D" gives "R&D". An ampersand at the very end has nothing to mark
    // and is kept.
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

std::string describe(const QWidget& w, const QString& text) {
    return w.objectName().toStdString() + " (" + w.metaObject()->className() + "): \"" + text.toStdString() + "\"";
}

// The rectangle QLabel lays its text out in.
QRect labelTextRect(const QLabel& l) {
    QRect r = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    int indent = l.indent();
    // A negative indent means automatic: a label with a frame then uses half the width of an x
    // less the margin. With an x of 8 pixels and a margin of 1 that is 3.
    if (indent < 0 && l.frameWidth() > 0) indent = l.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l.margin();
    if (indent > 0) {
        // The indent applies at the edge the text is aligned to; visualAlignment first swaps left
        // and right for right-to-left layouts.
        const Qt::Alignment a = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
        if (a & Qt::AlignLeft) r.setLeft(r.left() + indent);
        if (a & Qt::AlignRight) r.setRight(r.right() - indent);
        if (a & Qt::AlignTop) r.setTop(r.top() + indent);
        if (a & Qt::AlignBottom) r.setBottom(r.bottom() - indent);
    }
    return r;
}

bool labelFits(const QLabel& l) {
    // By default a label decides from its text whether it is rich, so the text is asked as well as
    // the format. Plain font metrics would measure the tags as letters.
    if (l.textFormat() == Qt::RichText || Qt::mightBeRichText(l.text())) {
        // Laid out as a document: its wanted height for the width it has.
        return !l.wordWrap() || l.heightForWidth(l.width()) <= l.height();
    }
    const QRect room = labelTextRect(l);
    const QFontMetrics m(l.font());
    const int flags = Qt::TextExpandTabs | (l.wordWrap() ? Qt::TextWordWrap : 0);
    // The height of 100000 is practically unlimited, so the width alone decides where lines wrap
    // and the result shows the height needed.
    const QRect need = m.boundingRect(QRect(0, 0, room.width(), 100000), flags, l.text());
    // The last line needs the font's height, not its line spacing.
    const int lines = 1 + qMax(0, (need.height() - m.height() + m.lineSpacing() / 2) / m.lineSpacing());
    // With a font height of 16 and a line spacing of 18, a measured height of 34 or 36 both count
    // as two lines and need 18 + 16 = 34 pixels.
    const int height = (lines - 1) * m.lineSpacing() + m.height();
    return need.width() <= room.width() && height <= room.height();
}

bool unitLabelFits(const UnitLabel& l) {
    const auto* unit = qobject_cast<const UnitBox*>(l.parentWidget());
    for (const QRectF& r : l.lineRects()) {
        if (!QRectF(l.rect()).contains(r)) return false;
        // lineRects are in the label's coordinates and the outline in those of its parent, so each
        // rectangle is moved by the label's position first.
        if (unit != nullptr && !unit->outline().contains(r.translated(l.pos()))) return false;
    }
    return true;
}

bool buttonFits(const QAbstractButton& b) {
    const QString text = shownButtonText(b.text());
    QStyleOptionButton option;
    option.initFrom(&b);
    option.text = b.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    int indicator = 0;
    // Check boxes and radio buttons give up part of their width to the indicator, so the style is
    // asked for their own contents area instead of a push button's.
    if (qobject_cast<const QCheckBox*>(&b) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(&b) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (!b.icon().isNull()) {
        // The icon shares the contents area with the text, so its width and a gap of 4 pixels are
        // added to the text's width below.
        indicator = b.iconSize().width() + 4;
    }
    const QRect room = b.style()->subElementRect(contents, &option, &b);
    const QFontMetrics m(b.font());
    const QStringList lines = text.split('\n');
    int widest = 0;
    for (const QString& line : lines) widest = qMax(widest, m.horizontalAdvance(line));
    const int height = static_cast<int>(lines.size() - 1) * m.lineSpacing() + m.height();
    // The height may exceed the room by up to 2 pixels, the width not at all.
    return widest + indicator <= room.width() && height <= room.height() + 2;
}

// A control inside a titled frame keeps clear of the frame's border and title.
bool insideFrame(const QWidget& w, int margin) {
    // Only the direct parent counts; a control that doesn't stand directly in a group box passes.
    const auto* g = qobject_cast<const QGroupBox*>(w.parentWidget());
    if (g == nullptr) return true;
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxContents;
    if (!g->title().isEmpty()) option.subControls |= QStyle::SC_GroupBoxLabel;
    const QRect frame = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, g);
    // Inside the frame's line; a control may stand in the title row (the diagram puts buttons there).
    QRect room = frame.adjusted(1 + margin, 0, -1 - margin, -1 - margin);
    // Opens the area up to the top of the box, so the title row is allowed and only the left,
    // right and bottom borders are kept clear. With a margin of 2 those three edges move in by 3
    // pixels.
    room.setTop(0);
    return room.contains(w.geometry());
}

// The title lies inside the frame and no control inside covers it.
bool groupTitleFits(const QGroupBox& g) {
    if (g.title().isEmpty()) return true;
    QStyleOptionGroupBox option;
    option.initFrom(&g);
    option.text = g.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (g.isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = g.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &g);
    const QFontMetrics m(g.font());
    // Takes the position from the style but the size from the font, so a title wider than the box
    // reaches past its edge and is caught by the next test.
    const QRect text(label.topLeft(), QSize(m.horizontalAdvance(shownButtonText(g.title())), m.height()));
    if (!g.rect().contains(text)) return false;
    for (const QObject* o : g.children()) {
        const auto* child = qobject_cast<const QWidget*>(o);
        // The title belongs to the box itself, so a visible child that overlaps it would paint
        // over it. Child windows float separately and don't count.
        if (child != nullptr && child->isVisibleTo(&g) && !child->isWindow() && child->geometry().intersects(text)) return false;
    }
    return true;
}

void collect(const QWidget& w, int margin, std::vector<std::string>& cut) {
    // A hidden widget ends the walk for its whole subtree. A root that hasn't been shown therefore
    // reports no cut widgets.
    if (!w.isVisible()) return;
    const bool hasText = (qobject_cast<const QLabel*>(&w) != nullptr && !qobject_cast<const QLabel*>(&w)->text().isEmpty()) ||
                         (qobject_cast<const QAbstractButton*>(&w) != nullptr && !qobject_cast<const QAbstractButton*>(&w)->text().isEmpty());
    if (hasText && !insideFrame(w, margin)) cut.push_back(describe(w, "on its frame's border"));
    // The first matching type picks the measure, so a unit label is judged by its line rectangles.
    // One widget can still add two entries, one for the frame and one for its text.
    if (const auto* u = qobject_cast<const UnitLabel*>(&w)) {
        if (!u->text().isEmpty() && !unitLabelFits(*u)) cut.push_back(describe(w, u->text()));
    } else if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        if (!l->text().isEmpty() && !labelFits(*l)) cut.push_back(describe(w, l->text()));
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        if (!b->text().isEmpty() && !buttonFits(*b)) cut.push_back(describe(w, b->text()));
    } else if (const auto* g = qobject_cast<const QGroupBox*>(&w)) {
        if (!groupTitleFits(*g)) cut.push_back(describe(w, g->title()));
    }
    for (const QObject* o : w.children()) {
        if (const auto* child = qobject_cast<const QWidget*>(o); child != nullptr && !child->isWindow()) collect(*child, margin, cut);
    }
}

// Where the boundary before character `at` is drawn, to the pixel: a box
// scrolls its text only when it paints.
int boundaryX(QLineEdit& box, int at) {
    box.grab();
    const int y = box.height() / 2;
    // Positions grow from left to right, so the first x that reaches the wanted one is the
    // boundary. If none does, as with an empty text, the result is the width of the box.
    for (int x = 0; x < box.width(); ++x)
        if (box.cursorPositionAt(QPoint(x, y)) >= at) return x;
    return box.width();
}

}  // namespace

// If the text fits, the boundary before its second character stays at the same pixel whether the
// caret is at the start or the end. If it is too long, moving the caret to the end scrolls the
// text and shifts that boundary.
bool showsWhole(QLineEdit& box, const QString& text) {
    const QString shown = box.text();
    const int caret = box.cursorPosition();
    // The box is borrowed for the trial: handlers must not see the trial text or its removal as an
    // edit.
    const QSignalBlocker block(&box);
    box.setText(text);
    box.setCursorPosition(0);
    const int atStart = boundaryX(box, 1);
    box.setCursorPosition(static_cast<int>(text.size()));
    const int atEnd = boundaryX(box, 1);
    box.setText(shown);
    // Comes after setText, which moves the caret to the end.
    box.setCursorPosition(caret);
    return atStart == atEnd;
}

std::vector<std::string> cutTexts(const QWidget& root, int frameMargin) {
    std::vector<std::string> cut;
    collect(root, frameMargin, cut);
    // A window's title needs room beside the title bar's buttons.
    if (root.isWindow() && !root.windowTitle().isEmpty()) {
        // The title is estimated with the application font in bold, plus 80 pixels for the
        // buttons: a title of 230 pixels needs 310 and is reported for a window 300 wide.
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        constexpr int kTitleBarButtons = 80;
        if (QFontMetrics(titleFont).horizontalAdvance(root.windowTitle()) + kTitleBarButtons > root.width()) {
            cut.push_back(describe(root, root.windowTitle()) + " (window title)");
        }
    }
    return cut;
}

}  // namespace tw::testing
