/*
 * Shows the segment mnemonics as a list beside a map of the segments and keeps both in step
 * through a shared model. Clicks and key releases go to the model only; the model answers through
 * the listener callbacks at the end, which fill, change or select rows and repaint the map. The
 * constructor lays out fixed positions given in twips, scaled to the font at hand, then registers
 * with the model and refreshes. Closing by button or Enter hides the window, so it stays
 * registered until it is destroyed.
 */
#include "core/gui/WindowHelpers.h"
#include "romeditor/gui/InstructionOverviewWindow.h"

#include "core/MachineState.h"
#include "romeditor/RomEditorTexts.h"
#include "romeditor/gui/EventListWidget.h"
#include "romeditor/gui/ExplainLabel.h"
#include "romeditor/gui/RomGuiText.h"
#include "romeditor/gui/RomWindows.h"
#include "romeditor/gui/SegmentMapWidget.h"
#include "windowparts/CaptionAppliers.h"
#include "windowparts/HelpKey.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace tw {

InstructionOverviewWindow::InstructionOverviewWindow() : QWidget(nullptr), model_(instructionOverview()) {
    setObjectName(QStringLiteral("Maschinensprachebefehle"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    QFont mono(QStringLiteral("Courier New"), 9);
    mono.setStyleHint(QFont::TypeWriter);
    const QFontMetrics fm(mono);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The list is 2895 twips wide and must hold 25 characters, the scroll bar and 24 spare pixels.
    // With digits 7 pixels wide and a bar of 17 that is 175 + 17 + 24 = 216 pixels, a factor of
    // about 0.0746, which makes the window 413 pixels wide. The factor never falls below the plain
    // twips conversion.
    const double scale = std::max(1.0 / kTwipsPerPixel, (25.0 * fm.horizontalAdvance(QLatin1Char('0')) + scrollBar + 24) / 2895.0);
    auto L = [scale](int twips) { return static_cast<int>(twips * scale + 0.5); };
    auto R = [&L](int l, int t, int w, int h) { return QRect(L(l), L(t), L(w), L(h)); };
    setFixedSize(L(5535), L(3180));
    QFont arial(QStringLiteral("Arial"), 9);
    arial.setStyleHint(QFont::SansSerif);
    setFont(arial);

    colouredLabel(QStringLiteral("UebersichtstafelLabel"), 0xC0C0C0, this)->setGeometry(R(360, 90, 1695, 255));
    map_ = new SegmentMapWidget(model_.picture(), this);
    map_->setObjectName(QStringLiteral("UebersichtBild"));
    map_->setGeometry(R(360, 360, 1695, 1695));
    auto* listLabel = colouredLabel(QStringLiteral("MnemonikListenLabel"), 0xC0C0C0, this);
    listLabel->setGeometry(R(2550, 90, 2895, 465));
    listLabel->setWordWrap(true);
    list_ = new EventListWidget(this);
    list_->setObjectName(QStringLiteral("Tabelle"));
    list_->setFont(mono);
    list_->setGeometry(R(2550, 540, 2895, 1860));
    QFont small = arial;
    small.setPointSizeF(8.25);
    // The three legend labels stand at 2160, 2460 and 2760 twips, so the last ends at 3045, inside
    // the height of 3180.
    int y = 2160;
    for (auto [name, colour] : {std::pair{"BelegtesLabel", 0x0000FFu}, {"FreiesLabel", 0x00FF00u}, {"AusgewaehltesLabel", 0x00FFFFu}}) {
        QLabel* legend = colouredLabel(QString::fromLatin1(name), colour, this);
        legend->setFont(small);
        legend->setGeometry(R(150, y, 2055, 285));
        y += 300;
    }
    auto* help = new QPushButton(this);
    help->setObjectName(QStringLiteral("Hilfe"));
    help->setGeometry(R(2550, 2670, 975, 405));
    help->setAutoDefault(false);
    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("Beenden"));
    closeButton_->setGeometry(R(4320, 2670, 1155, 405));
    closeButton_->setDefault(true);
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(L(2370) - 1, L(120), 3, L(3030 - 120));

    connect(list_, &EventListWidget::pressed, this, [this](int row, int) { model_.selectLine(row); });
    connect(list_, &EventListWidget::keyReleased, this, [this](int row) { model_.selectLine(row); });
    connect(map_, &SegmentMapWidget::pressedAt, this, [this](int x, int y) { model_.mapPressed(x, y); });
    connect(help, &QPushButton::clicked, this, [] { showRomWindowHelp("maschinenbefehleditor.htm"); });
    // Hiding keeps the object, its contents and its place as listener.
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::hide);
    installHelpKey(this, "maschinenbefehleditor.htm");
    // Both Enter keys press the default button.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        enter->setContext(Qt::WindowShortcut);
        // Hides the window directly instead of clicking the button, so Enter closes it even while
        // the list or the help button has the focus.
        connect(enter, &QShortcut::activated, this, &QWidget::hide);
    }

    // The callbacks use list_ and map_, so both must exist by now; the refresh at the end needs
    // the listener in place to fill them.
    model_.setListener(this);
    MaschinenCodeBeschriftungaendern();
    Load_MaschinenCodeToolTipps();
    CenterForm(this);
    QApplication::restoreOverrideCursor();
    MaschinencodeEditorRefresh();
}

// The model serves the whole process and outlives the window, so it must lose its pointer to the
// window here.
InstructionOverviewWindow::~InstructionOverviewWindow() { model_.removeListener(this); }

void InstructionOverviewWindow::MaschinencodeEditorRefresh() {
    model_.refresh();
    // Takes down one busy pointer if one is set, including one set by the caller. The constructor
    // therefore restores its own before it calls this.
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void InstructionOverviewWindow::MaschinenCodeBeschriftungaendern() {
    // Read afresh on each call, so calling this again after a change of language renames the
    // controls.
    const int sprache = machine().Sprache;
    applyCaptions(this, overviewCaptionedControls(), [sprache](std::string_view name) { return overviewCaption(name, sprache); });
    fitLabelCaptions(this);
}

void InstructionOverviewWindow::Load_MaschinenCodeToolTipps() {
    const int sprache = machine().Sprache;
    applyToolTips(this, overviewToolTipControls(), [sprache](std::string_view name) { return overviewToolTip(name, sprache); });
}

void InstructionOverviewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Runs once control is back in the event loop, outside the show event. With `this` as context
    // the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { model_.repaintMap(); });
}

void InstructionOverviewWindow::overviewLinesRebuilt() {
    QStringList lines;
    for (const std::string& line : model_.lines()) lines.push_back(fromMachineText(line));
    list_->setLines(lines);
    list_->clearRowSelection();
}

void InstructionOverviewWindow::overviewLineChanged(int segment) {
    // The segment number is both the row and the index into the model's lines, so it must lie
    // within them; the index is not checked.
    list_->setLine(segment, fromMachineText(model_.lines()[static_cast<std::size_t>(segment)]));
}

// selectRow() emits nothing, so a selection made by the model does not come back to it as a user's
// choice.
void InstructionOverviewWindow::overviewLineSelected(int segment) { list_->selectRow(segment); }

// The widget received the picture when it was built; only a repaint is scheduled here.
void InstructionOverviewWindow::overviewMapChanged() { map_->update(); }

}  // namespace tw
