/*
 * Builds the RAM window and connects it to model_, which holds the rows, the box texts and the
 * disassembly. User actions go to the model, and the model answers through the listener methods
 * near the end, which redraw single lines or whole lists. While the window is hidden or under
 * construction those methods only set viewsStale_, and syncViews later brings all views up to date
 * in one pass. The model also asks its yes/no questions through the window, and save() hands the
 * window to saveRamFromEditor for the retry question.
 */
#include "rameditor/gui/RamEditorWindow.h"

#include "core/MachineState.h"
#include "core/gui/HelpWindow.h"
#include "core/gui/WindowHelpers.h"
#include "rameditor/RamEditorTexts.h"
#include "romeditor/gui/ExplainLabel.h"
#include "romeditor/gui/RomWindows.h"
#include "windowparts/CaptionAppliers.h"
#include "windowparts/HelpKey.h"
#include "windowparts/HexByteBox.h"
#include "windowparts/LineListView.h"
#include "windowparts/MachineText.h"
#include "windowparts/MessageBoxes.h"
#include "workfiles/WorkFileUi.h"
#include "workfiles/gui/QtWorkFileUi.h"
#include "windowparts/NamedButton.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

namespace tw {

namespace {

constexpr std::uint32_t kAddressPanelColour = 0x800080;  // purple
constexpr std::uint32_t kBytesPanelColour = 0xFF00FF;    // magenta
// Fixes the table's height; the scroll bar reaches the other rows.
constexpr int kTableRowsShown = 12;
// A lower limit only: buildControls raises it when the button column needs a taller list beside
// it.
constexpr int kDisassemblyRowsShown = 9;

QFont listFont() {
    QFont font(QStringLiteral("Courier New"), 9);
    // Where Courier New is missing, the hint makes Qt choose another typewriter font; the widths
    // in buildControls count on equal character widths.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QFont captionFont() {
    QFont font(QStringLiteral("Arial"), 9);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QLabel* namedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QString byteBoxName(int i) { return QStringLiteral("Inhalt%1").arg(i); }

}  // namespace

// The order matters: the controls must exist before they are connected and before the model may
// call back, and the listener is set before load() so that its reports arrive here.
RamEditorWindow::RamEditorWindow() : QDialog(nullptr) {
    setObjectName(QString::fromLatin1(kRamEditorName));
    // Customised hints leave just the title and the close button, so the window has no minimise or
    // maximise button; its size is fixed in any case.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    buildControls();
    connectControls();
    model_.setListener(this);
    model_.setQuestions(this);

    // Window load: captions, tool tips, contents, centred. The window is
    // created with the German captions, which a language other than 0 and 1 keeps.
    applyCaptions(this, ramEditorCaptionedControls(), [](std::string_view name) { return ramEditorCaption(name, 0); });
    ExternesRAMBeschriftungaendern();
    Load_RAMToolTipps();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    model_.load();
    QApplication::restoreOverrideCursor();
    // From here on model reports may reach the views. What load() reported was only noted as
    // stale, and the syncViews below makes up for it.
    building_ = false;
    syncViews();
    CenterForm(this);
}

// Detaches the model before the child widgets are destroyed, so that a late report cannot reach a
// control that is gone.
RamEditorWindow::~RamEditorWindow() {
    model_.setListener(nullptr);
    model_.setQuestions(nullptr);
}

// Places everything by hand from top to bottom, with y as the running upper edge and no Qt
// layouts. Sizes follow from the font metrics, so a different font moves all later controls too.
void RamEditorWindow::buildControls() {
    setFont(captionFont());
    const QFont mono = listFont();
    const QFontMetrics metrics(mono);
    // Width of one character cell; the factors in the widths below are numbers of characters, the
    // added constants are padding.
    const int cw = metrics.horizontalAdvance(QLatin1Char('0'));
    const int lineHeight = metrics.height() + 2;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int margin = 8;
    const int boxHeight = metrics.height() + 10;

    // The widths the monospaced texts need decide the window's width.
    const int tableWidth = 50 * cw + scrollBar + 16;
    const int addressWidth = 6 * cw + 12;
    const int byteWidth = 3 * cw + 12;
    const int charsWidth = 9 * cw + 12;
    const int gap = 4;
    // Must match the steps x takes further down: address box, 16 pixels, the byte boxes with their
    // gaps, 12 pixels, character box.
    const int boxesWidth = addressWidth + 16 + kByteBoxes * (byteWidth + gap) + 12 + charsWidth;
    const int buttonWidth = 140;
    const int disassemblyWidth = 33 * cw + scrollBar + 16;
    // The widest of the three bands decides. With cw 7, a scroll bar of 17 and kByteBoxes 8 they
    // need 383, 453 and 416 pixels, so the window becomes 453 + 16 = 469 wide.
    const int width = margin * 2 + std::max({tableWidth, boxesWidth, buttonWidth + 12 + disassemblyWidth});

    int y = margin;
    auto* heading = namedLabel("TabellenkopfLabel", this);
    heading->setGeometry(margin, y, 200, 18);
    y += 20;

    rowLines_ = new ModelLines(kRamRows, [this](int row) { return visibleRowText(model_.rowText(row).view()); }, this);
    table_ = new LineListView(this);
    table_->setObjectName(QStringLiteral("RAMTabelle"));
    table_->setFont(mono);
    table_->setModel(rowLines_);
    // Rows of one fixed height, so that the lists show whole rows in every style.
    const int rowHeight = lineHeight + 2;
    // The frame is drawn inside the widget, so both its edges are added to keep the last row
    // whole: rows of 19 pixels and a frame of 1 give 12 * 19 + 2 = 230.
    const int tableHeight = kTableRowsShown * rowHeight + 2 * table_->frameWidth();
    // Frame and scroll bar are taken off the cell width, so that a row fits the visible area
    // without sideways scrolling.
    table_->setGridSize(QSize(width - 2 * margin - 2 * table_->frameWidth() - scrollBar, rowHeight));
    table_->setGeometry(margin, y, width - 2 * margin, tableHeight);
    y += tableHeight + 10;

    // Address box on its purple panel, byte boxes on the magenta one, their labels under them.
    const int panelTop = y;
    const int labelTop = y + 4 + boxHeight + 2;
    // Comes to boxHeight + 24: 4 pixels above the box, 2 between box and label, and 18 for the
    // label's strip.
    const int panelHeight = labelTop + 18 - panelTop;
    int x = margin;
    // Created before the box and label that lie on it: later siblings stack on top, and in the
    // reverse order the panel would cover them.
    auto* addressPanel = new ExplainLabel(QStringLiteral("TabellenfussLabel1"), kAddressPanelColour, this);
    addressPanel->setGeometry(x, panelTop, addressWidth + 8, panelHeight);
    address_ = new QLineEdit(this);
    address_->setObjectName(QStringLiteral("Adresse"));
    address_->setFont(mono);
    // Display only: the text comes from the model in showBoxes.
    address_->setEnabled(false);
    address_->setAlignment(Qt::AlignCenter);
    address_->setGeometry(x + 4, panelTop + 4, addressWidth, boxHeight);
    auto* addressLabel = new ExplainLabel(QStringLiteral("AdresseLabel"), kAddressPanelColour, this);
    addressLabel->setGeometry(x + 4, labelTop, addressWidth, 16);
    addressLabel->setAlignment(Qt::AlignCenter);
    QPalette white = addressLabel->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    addressLabel->setPalette(white);
    x += addressWidth + 16;

    // Leaves 4 pixels on both sides: the boxes start at x + 4, and the gap after the last one
    // forms the right margin.
    const int bytesPanelWidth = kByteBoxes * (byteWidth + gap) + 4;
    auto* bytesPanel = new ExplainLabel(QStringLiteral("TabellenfussLabel2"), kBytesPanelColour, this);
    bytesPanel->setGeometry(x, panelTop, bytesPanelWidth, panelHeight);
    for (int i = 0; i < kByteBoxes; ++i) {
        // The index travels with the box's signals, so one set of handlers serves all boxes and
        // finds the right one in bytes_.
        auto* box = new HexByteBox(i, {}, this);
        box->setObjectName(byteBoxName(i));
        box->setFont(mono);
        box->setGeometry(x + 4 + i * (byteWidth + gap), panelTop + 4, byteWidth, boxHeight);
        bytes_[static_cast<std::size_t>(i)] = box;
    }
    auto* bytesLabel = new ExplainLabel(QStringLiteral("InhaltLabel"), kBytesPanelColour, this);
    bytesLabel->setGeometry(x + 4, labelTop, bytesPanelWidth - 8, 16);
    bytesLabel->setText(QString::fromLatin1(kByteOffsetsCaption));
    bytesLabel->setFont(QFont(captionFont().family(), 7));
    bytesLabel->setAlignment(Qt::AlignCenter);
    x += bytesPanelWidth + 12;

    characters_ = new QLineEdit(this);
    characters_->setObjectName(QStringLiteral("AsciiDump"));
    characters_->setFont(mono);
    characters_->setReadOnly(true);
    characters_->setAlignment(Qt::AlignCenter);
    // Keeps Tab and clicks from putting the focus on this read-only box.
    characters_->setFocusPolicy(Qt::NoFocus);
    characters_->setGeometry(x, panelTop + 4, charsWidth, boxHeight);
    resetButton_ = namedButton("Resetten", this);
    resetButton_->setText(QString::fromLatin1(kResetCaption));
    resetButton_->setGeometry(x, labelTop - 2, charsWidth, 22);
    y = panelTop + panelHeight + 10;

    // Only the position is kept here; paintEvent draws the line.
    separator_ = QRect(margin, y, width - 2 * margin, 0);
    y += 10;

    // Buttons on the left, the disassembly on the right.
    const int listLeft = margin + buttonWidth + 12;
    const int listWidth = width - margin - listLeft;
    saveButton_ = namedButton("Speichern", this);
    machineCodesButton_ = namedButton("MaschinenspracheButton", this);
    helpButton_ = namedButton("Hilfe", this);
    cancelButton_ = namedButton("Abbrechen", this);
    refreshButton_ = namedButton("RefreshCmd", this);
    refreshButton_->setText(QString::fromLatin1(kRefreshCaption));
    int buttonTop = y + 20;
    // This list gives the order from top to bottom, which differs from the order of creation that
    // Tab follows. After the loop buttonTop stands 32 pixels below the last button's upper edge,
    // and the list height further down uses it.
    for (QPushButton* button : {refreshButton_, saveButton_, machineCodesButton_, helpButton_, cancelButton_}) {
        button->setGeometry(margin, buttonTop, buttonWidth, 26);
        buttonTop += 32;
    }
    // In a QDialog Enter goes to the default button unless another button has the focus, so it
    // hides the window and starts no action.
    cancelButton_->setDefault(true);

    auto* listHeading = namedLabel("DisassemblerLabel", this);
    // The 130 pixels left free hold the 120 pixel button at the right edge and a gap of 10.
    listHeading->setGeometry(listLeft, y, listWidth - 130, 18);
    disassembleButton_ = namedButton("DisassembleButton", this);
    disassembleButton_->setText(QString::fromLatin1(kDisassembleCaption));
    disassembleButton_->setGeometry(listLeft + listWidth - 120, y - 3, 120, 24);
    // Nothing to disassemble again yet; staleChanged and syncViews switch it later.
    disassembleButton_->setEnabled(false);

    disassemblyLines_ = new ModelLines(
        kDisassemblyLines, [this](int line) { return fromMachineText(model_.lineText(line)); }, this);
    disassembly_ = new LineListView(this);
    disassembly_->setObjectName(QStringLiteral("DisassemblerTabelle"));
    disassembly_->setFont(mono);
    disassembly_->setModel(disassemblyLines_);
    // Lets the list reach at least as far down as the buttons. They take 156 pixels from the
    // list's top, so rows of 19 give 156 / 19 + 1 = 9 and rows of 15 give 11.
    const int listRows = std::max(kDisassemblyRowsShown, (buttonTop - (y + 24)) / rowHeight + 1);
    const int listHeight = listRows * rowHeight + 2 * disassembly_->frameWidth();
    disassembly_->setGridSize(QSize(listWidth - 2 * disassembly_->frameWidth() - scrollBar, rowHeight));
    disassembly_->setGeometry(listLeft, y + 24, listWidth, listHeight);

    setFixedSize(width, y + 24 + listHeight + margin);
}

// Runs once after buildControls, since it needs the finished controls and the lists' models.
void RamEditorWindow::connectControls() {
    connect(table_, &LineListView::pressed, this, [this](int row, int shiftState) {
        // The model learns of the pressed row first; the cursor then only shows which kind of drag
        // the modifier keys chose. A plain press leaves the cursor alone, and tableReleased takes
        // it back.
        model_.tablePressed(row);
        const RowDrag drag = rowDragFor(shiftState);
        if (drag == RowDrag::Move) table_->viewport()->setCursor(Qt::DragMoveCursor);
        if (drag == RowDrag::Copy) table_->viewport()->setCursor(Qt::DragCopyCursor);
    });
    connect(table_, &LineListView::released, this, &RamEditorWindow::tableReleased);
    connect(table_, &LineListView::keyReleased, this, [this](int row) { model_.tableKeyReleased(row); });
    // The selection model belongs to the item model set in buildControls; connecting before
    // setModel would listen to an object the view no longer uses.
    connect(disassembly_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& at) {
        // Selections made by selectLine come from the model itself, so they are not reported back
        // as clicks.
        if (at.isValid() && !disassembly_->selectingByProgram()) model_.lineClicked(at.row());
    });

    for (HexByteBox* box : bytes_) {
        connect(box, &HexByteBox::focused, this, [this](int i) { model_.byteBoxFocused(i); });
        connect(box, &HexByteBox::keyReleased, this, &RamEditorWindow::byteBoxKeyReleased);
        connect(box, &HexByteBox::focusLost, this, [this](int i, Qt::FocusReason reason) {
            HexByteBox* b = bytes_[static_cast<std::size_t>(i)];
            // A mouse press on the table takes the focus from the box before the table handles the
            // press. Validating can select a row, and scrolling to it would move another row under
            // the pointer; the flag stops that in rowSelected and is restored when the handler
            // ends.
            const QScopedValueRollback hold(tableHoldsItsPlace_,
                                            reason == Qt::MouseFocusReason && QApplication::focusWidget() == table_);
            // The text must be stored first, because validateByteBox is given only the index.
            model_.setByteBoxText(i, b->text().toStdString());
            model_.validateByteBox(i);
        });
    }

    connect(resetButton_, &QPushButton::clicked, this, [this] { model_.resetRow(); });
    connect(refreshButton_, &QPushButton::clicked, this, &RamEditorWindow::refreshFromButton);
    connect(disassembleButton_, &QPushButton::clicked, this, &RamEditorWindow::disassembleFromButton);
    connect(saveButton_, &QPushButton::clicked, this, &RamEditorWindow::save);
    connect(machineCodesButton_, &QPushButton::clicked, this, [] { openInstructionOverview(); });
    connect(helpButton_, &QPushButton::clicked, this, [] { ShowHelpTopic(kRamEditorHelpPage); });
    // Cancel hides the window and destroys nothing, so model_ keeps its state and goes on
    // following changes until the next show.
    connect(cancelButton_, &QPushButton::clicked, this, &QWidget::hide);
    // Picks up both panels and their labels at once; each passes its own name to explain().
    for (auto* label : findChildren<ExplainLabel*>())
        connect(label, &ExplainLabel::clicked, this, &RamEditorWindow::explain);
    installHelpKey(this, kRamEditorHelpPage);
}

void RamEditorWindow::RAMEditorRefresh() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    model_.RAMEditorRefresh();
    QApplication::restoreOverrideCursor();
}

void RamEditorWindow::RAMZeileErneuern(int address) { model_.RAMZeileErneuern(address); }

// Reads the language at the time of the call, so it has to be called again after a change,
// together with Load_RAMToolTipps. Questions and explanations look the language up whenever they
// are shown.
void RamEditorWindow::ExternesRAMBeschriftungaendern() {
    applyCaptions(this, ramEditorCaptionedControls(),
                  [](std::string_view name) { return ramEditorCaption(name, machine().Sprache); });
}

void RamEditorWindow::Load_RAMToolTipps() {
    applyToolTips(this, ramEditorToolTipControls(),
                  [](std::string_view name) { return ramEditorToolTip(name, machine().Sprache); });
}

void RamEditorWindow::Disassembler() { model_.Disassembler(); }

// Entry points for the rest of the program: they pass the address on to the model, and the views
// change only through the listener methods.
void RamEditorWindow::followRead(int address) { model_.trackedRead(address); }
void RamEditorWindow::followWrite(int address) { model_.trackedWrite(address); }
void RamEditorWindow::refreshCell(int address) { model_.refreshCell(address); }
void RamEditorWindow::markDisassemblyStale() { model_.markStale(); }

void RamEditorWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Syncs only if a report was held back; otherwise the views already agree with the model.
    if (viewsStale_) syncViews();
}

void RamEditorWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    const QPalette& p = palette();
    painter.setPen(p.color(QPalette::Dark));
    // A dark line with a light one directly beneath it looks like an engraved groove in the
    // palette's own colours.
    painter.drawLine(separator_.left(), separator_.top(), separator_.right(), separator_.top());
    painter.setPen(p.color(QPalette::Light));
    painter.drawLine(separator_.left(), separator_.top() + 1, separator_.right(), separator_.top() + 1);
}

void RamEditorWindow::explain(const QString& control) {
    // Controls and languages without an explanation give no text, and then no box opens.
    if (const auto text = ramEditorExplanation(control.toStdString(), machine().Sprache))
        showMessageBox(this, QMessageBox::Information, *text);
}

void RamEditorWindow::save() {
    setCursor(Qt::WaitCursor);
    WorkFileUi* ui = workFileUi();
    // Fallback for when the program offers no WorkFileUi. It is declared before target, which
    // keeps a reference to whichever is used, so it outlives target.
    QtWorkFileUi ownUi(this);
    WorkRamSaveTarget target(ui != nullptr ? *ui : ownUi);
    // The window itself serves as the questions object, so a failed write comes back through
    // retryAfterFailure while this call is still running.
    saveRamFromEditor(target, *this);
    unsetCursor();
}

void RamEditorWindow::refreshFromButton() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    model_.refreshButton();
    QApplication::restoreOverrideCursor();
    // No listener method reports this state, so it is read back from the model after the refresh,
    // as in syncViews.
    refreshButton_->setEnabled(model_.refreshEnabled());
}

void RamEditorWindow::disassembleFromButton() {
    setCursor(Qt::WaitCursor);
    model_.disassembleButton();
    unsetCursor();
}

void RamEditorWindow::tableReleased(int row, int shiftState) {
    model_.tableReleased(row, shiftState);
    // Takes back the drag cursor set by the press, whatever the model made of the release.
    table_->viewport()->unsetCursor();
}

void RamEditorWindow::byteBoxKeyReleased(int i) {
    HexByteBox* box = bytes_[static_cast<std::size_t>(i)];
    // Store, validate, then select: validating may rewrite the boxes through boxesChanged, so the
    // digit to overwrite next is selected last.
    model_.setByteBoxText(i, box->text().toStdString());
    model_.validateByteBox(i);
    box->selectAtCaret();
}

// Copies all box texts from the model. Control characters in the character box appear as visible
// signs, as in the table.
void RamEditorWindow::showBoxes() {
    for (int i = 0; i < kByteBoxes; ++i) bytes_[static_cast<std::size_t>(i)]->showText(QString::fromStdString(model_.byteBox(i)));
    address_->setText(QString::fromStdString(model_.addressBox()));
    characters_->setText(visibleRowText(model_.characterBox()));
}

// Brings every view to the model's state and needs no record of what changed. The lists are
// rebuilt before rows are selected, because a Qt model reset clears a view's current row.
void RamEditorWindow::syncViews() {
    viewsStale_ = false;
    rowLines_->rebuilt();
    disassemblyLines_->rebuilt();
    table_->selectLine(model_.selectedRow());
    // A negative line means that none is selected in the disassembly.
    if (model_.selectedLine() >= 0) disassembly_->selectLine(model_.selectedLine());
    showBoxes();
    disassembleButton_->setEnabled(model_.disassemblyStale());
    refreshButton_->setEnabled(model_.refreshEnabled());
}

// While hidden (or still being built) only the model follows; showing syncs.
template <typename Render>
void RamEditorWindow::whenShown(Render render) {
    // One flag covers any number of skipped reports, since syncViews redraws everything; render is
    // simply dropped and not queued.
    if (building_ || !viewsLive()) viewsStale_ = true;
    else render();
}

// Does not select a row again after the rebuild; that comes from rowSelected or syncViews.
void RamEditorWindow::rowsRebuilt() {
    whenShown([this] {
        table_->setEnabled(false);
        rowLines_->rebuilt();
        table_->setEnabled(true);
    });
}

void RamEditorWindow::rowChanged(int row) {
    whenShown([this, row] { rowLines_->lineChanged(row); });
}

void RamEditorWindow::rowSelected(int row) {
    // Normally scrolls to the row; it stays put only while a mouse press on the table is taking
    // the focus from a byte box.
    whenShown([this, row] { table_->selectLine(row, !tableHoldsItsPlace_); });
}

void RamEditorWindow::linesRebuilt() {
    whenShown([this] {
        disassembly_->setEnabled(false);
        disassemblyLines_->rebuilt();
        disassembly_->setEnabled(true);
    });
}

void RamEditorWindow::lineChanged(int line) {
    whenShown([this, line] { disassemblyLines_->lineChanged(line); });
}

void RamEditorWindow::lineSelected(int line) {
    whenShown([this, line] { disassembly_->selectLine(line); });
}

void RamEditorWindow::boxesChanged() {
    whenShown([this] { showBoxes(); });
}

// Works without whenShown, as it only switches a button, so the button is right even while the
// window is hidden.
void RamEditorWindow::staleChanged(bool stale) { disassembleButton_->setEnabled(stale); }

bool RamEditorWindow::ask(const MessageText& question) {
    // No is the default button, so only a deliberate Yes returns true; closing the box counts as
    // No.
    return showMessageBox(this, QMessageBox::Question, question, {QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) ==
           QMessageBox::Yes;
}

bool RamEditorWindow::confirmMove(int sourceAddress, int targetAddress) {
    const auto question = ramMoveQuestion(sourceAddress, targetAddress, machine().Sprache);
    // For a language without texts there is no question, and the move counts as refused without a
    // box being shown. Copy and reset follow the same rule.
    return question && ask(*question);
}

bool RamEditorWindow::confirmCopy(int sourceAddress, int targetAddress) {
    const auto question = ramCopyQuestion(sourceAddress, targetAddress, machine().Sprache);
    return question && ask(*question);
}

bool RamEditorWindow::confirmReset(int rowAddress) {
    const auto question = ramResetQuestion(rowAddress, machine().Sprache);
    // Brings the window to the front before the question opens, so that the row it concerns is in
    // view.
    raise();
    activateWindow();
    return question && ask(*question);
}

// Called by the save with the reason already in the current language.
bool RamEditorWindow::retryAfterFailure(const std::string& reason) { return askRetryAfterSaveFailure(this, reason); }

}  // namespace tw
