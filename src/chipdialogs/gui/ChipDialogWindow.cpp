/*
 * Builds a dialog from a ChipDialogDescription and ties its controls to the machine's registers.
 * The constructor creates and connects the controls; rebuild then loads lists, boxes, check boxes
 * and status text from the machine, and refresh repeats this for all but the lists and the I2C
 * frame. User input goes the other way: a handler writes the register and calls refresh, so the
 * screen shows what the machine now holds. Control i of a kind belongs to row i of its description
 * table, and flags mark boxes with typed text not yet stored.
 */
#include "chipdialogs/gui/ChipDialogWindow.h"

#include "chipdialogs/ChipDialogReadings.h"
#include "chipdialogs/ChipDialogTexts.h"
#include "chipdialogs/DialogActions.h"
#include "core/JoinedText.h"
#include "core/MachineState.h"
#include "core/NumberText.h"
#include "core/gui/WindowHelpers.h"
#include "windowparts/CaptionAppliers.h"
#include "windowparts/HexByteBox.h"
#include "windowparts/WindowRegistry.h"
#include "windowparts/TextFitting.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

namespace tw {

namespace {

// Two periphery cycles a second while the continuous check box is ticked.
constexpr int kPeripheryTimerMs = 500;

// The length is passed along because a string_view need not end in a zero byte.
QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// CR LF is one line break on screen.
QString shownLines(const std::string& text) { return qText(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Reads the live machine, not a snapshot. The address wraps at 4000H, so 4090H reads cell 0090H,
// and a cell's upper eight bits are dropped.
int cell(int address) { return machine().ExtRAM[static_cast<std::size_t>(address & 0x3FFF)].Wert & 0xFF; }

QString boxName(const char* array, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i); }

QPushButton* button(const PlacedControl& control, QWidget* parent) {
    auto* b = new QPushButton(qText(control.text), parent);
    b->setObjectName(qText(control.name));
    // Push buttons in a Qt dialog are auto-default unless told otherwise, and Enter could then
    // press one; in the byte boxes Enter is meant to validate.
    b->setAutoDefault(false);
    b->setGeometry(QRect(twipsToPx(control.place.left), twipsToPx(control.place.top), twipsToPx(control.place.width),
                         twipsToPx(control.place.height)));
    return b;
}

// The caret after a key's release: a typed digit is written back as the
// toolkit writes a text (the caret at its end), then the digit left of the
// caret is selected, so two digits typed in turn fill the box; a key that
// typed nothing (an arrow) leaves the caret where the key put it.
void afterKey(HexByteBox* box, bool typed) {
    if (typed) box->setCursorPosition(static_cast<int>(box->text().size()));
    box->selectLeftOfCaret();
}

HexByteBox::Format byteBoxFormat(bool locked) {
    return {.width = 2, .digits = "0123456789ABCDEF", .keys = HexByteBox::Keys::ValidateOnEnter, .locked = locked};
}

}  // namespace

// The controls must exist before connectControls, which walks the vectors filled by the build
// steps. No register is read here: boxes show 00 and the DMA frame's lists are empty until rebuild
// runs.
ChipDialogWindow::ChipDialogWindow(const ChipDialogDescription& description)
    : DialogWindow(description.formName, description.helpTopic, description.ok), description_(description) {
    setFixedSize(twipsToPx(description.width), twipsToPx(description.height));
    buildDmaFrame();
    buildI2CFrame();
    buildOwnControls();
    connectControls();
}

void ChipDialogWindow::buildDmaFrame() {
    const ChipDialogDescription& d = description_;
    dmaFrame_ = new QGroupBox(this);
    dmaFrame_->setObjectName(qText(d.dmaFrame.name));
    dmaFrame_->setGeometry(twips(d.dmaFrame.place));
    dmaFrame_->setTitle(QStringLiteral("DMA Config ID#%1").arg(d.dmaBit));

    for (const FixedLabel& l : d.labels) {
        auto* label = new QLabel(qText(l.text), dmaFrame_);
        label->setObjectName(qText(l.name));
        label->setGeometry(twips(l.place));
        if (l.alignRight) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The index goes into the box and comes back with its signals, where it selects both the
    // edited flag and the description row.
    for (std::size_t i = 0; i < d.boxes.size(); ++i) {
        const RegisterBox& b = d.boxes[i];
        auto* box = new HexByteBox(static_cast<int>(i), byteBoxFormat(b.readOnly), dmaFrame_);
        box->setObjectName(qText(b.name));
        box->setGeometry(twips(b.place));
        box->setFont(boxFont());
        box->setText(QStringLiteral("00"));
        boxes_.push_back(box);
    }
    // One flag per box, so this has to follow the loop that creates them.
    edited_.assign(boxes_.size(), false);
    for (std::size_t i = 0; i < d.lists.size(); ++i) {
        auto* combo = new QComboBox(dmaFrame_);
        combo->setObjectName(qText(d.lists[i].name));
        combo->setGeometry(twips(d.lists[i].place));
        combo->setFont(boxFont());
        combo->setEditable(false);
        lists_.push_back(combo);
        // An empty record of what the list holds, so the first fillList sees a difference and adds
        // the entries.
        listFilledWith_.emplace_back();
    }
    for (const ModeCheck& c : d.checks) {
        auto* check = new QCheckBox(dmaFrame_);
        check->setObjectName(qText(c.name));
        check->setGeometry(twips(c.place));
        checks_.push_back(check);
    }
    if (d.dmaBit >= 0) {
        dmaButton_ = button(d.dmaButton, dmaFrame_);
        if (d.dmaButton.text.empty()) dmaButton_->setText(QStringLiteral("DMA-Write-Read"));
    }
}

void ChipDialogWindow::buildI2CFrame() {
    const I2CGroup& g = description_.i2c;
    // Without a device the frame's controls are never made; connectControls and rebuild test for
    // that before using them.
    if (g.device <= 0) return;
    auto* frame = new QGroupBox(QStringLiteral("I2C-Config ID#%1").arg(g.device), this);
    frame->setObjectName(qText(g.frame.name));
    frame->setGeometry(twips(g.frame.place));
    for (const FixedLabel& l : g.labels) {
        auto* label = new QLabel(qText(l.text), frame);
        label->setObjectName(qText(l.name));
        label->setGeometry(twips(l.place));
        if (l.alignRight) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Choice only: typed text would give no entry, and 51H and 52H must hold a command and a register.
    auto combo = [frame](const char* name, const TwipsRect& place, std::span<const std::string_view> entries) {
        auto* c = new QComboBox(frame);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(twips(place));
        c->setFont(boxFont());
        c->setEditable(false);
        for (std::string_view e : entries) c->addItem(qText(e));
        return c;
    };
    // Entries are added in order and sendI2C sends the picked index as the command number, so an
    // entry's position is its meaning. The register list works the same way.
    i2cCommand_ = combo("I2CCmdCombo", g.commandCombo, i2cCommandEntries());
    i2cRegister_ = combo("I2CRegCombo", g.registerCombo, i2cRegisterEntries(g.registerCount));
    sendButton_ = button({"SendI2CRequestCmd", g.sendButton, "Send I2C Request"}, frame);
    // Write box i and read box i share a left edge and stand for byte i of the request and of its
    // answer. The read boxes are locked.
    for (int i = 0; i < 4; ++i) {
        const int left = g.bufferBoxLefts[static_cast<std::size_t>(i)];
        auto* write = new HexByteBox(i, byteBoxFormat(false), frame);
        write->setObjectName(boxName("I2CWrByte", i));
        write->setGeometry(twips({left, g.writeBoxTop, g.bufferBoxWidth, g.bufferBoxHeight}));
        auto* read = new HexByteBox(i, byteBoxFormat(true), frame);
        read->setObjectName(boxName("I2CRdByte", i));
        read->setGeometry(twips({left, g.readBoxTop, g.bufferBoxWidth, g.bufferBoxHeight}));
        for (HexByteBox* b : {write, read}) {
            b->setFont(boxFont());
            b->setText(QStringLiteral("00"));
        }
        writeBytes_[static_cast<std::size_t>(i)] = write;
        readBytes_[static_cast<std::size_t>(i)] = read;
    }
    auto* listLabel = new QLabel(QStringLiteral("I2C-Register Set:"), frame);
    listLabel->setObjectName(QStringLiteral("I2CRegListLabel"));
    listLabel->setGeometry(twips(g.registerListLabel));
    registerList_ = new QListWidget(frame);
    registerList_->setObjectName(QStringLiteral("I2CRegList"));
    registerList_->setGeometry(twips(g.registerList));
    registerList_->setFont(boxFont());
}

void ChipDialogWindow::buildOwnControls() {
    const ChipDialogDescription& d = description_;
    status_ = new QLabel(this);
    status_->setObjectName(qText(d.statusLabel.name));
    status_->setGeometry(twips(d.statusLabel.place));
    status_->setFrameShape(QFrame::Box);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_->setWordWrap(true);
    status_->setFont(statusFont());
    status_->setTextFormat(Qt::PlainText);

    // A negative line number means the chip has no interrupt, and refresh then skips the check box
    // as well.
    if (d.irqLine >= 0) {
        auto* frame = new QGroupBox(QStringLiteral("IRQ#%1 Config").arg(d.irqLine), this);
        frame->setObjectName(qText(d.irqFrame.name));
        frame->setGeometry(twips(d.irqFrame.place));
        irqCheck_ = new QCheckBox(QStringLiteral("IRQ active"), frame);
        irqCheck_->setObjectName(qText(d.irqCheck.name));
        irqCheck_->setGeometry(twips(d.irqCheck.place));
    }
    if (d.peripheryCycle) {
        continuousCycle_ = new QCheckBox(QStringLiteral("Exec. Cont. Periphery Cycle"), this);
        continuousCycle_->setObjectName(qText(d.continuousCycleCheck.name));
        continuousCycle_->setGeometry(twips(d.continuousCycleCheck.place));
        continuousCycle_->setFont(statusFont());
        cycleButton_ = button({d.cycleButton.name, d.cycleButton.place, "Exec. Single Periphery Cycle"}, this);
        // Created stopped; ticking the continuous check box starts it.
        peripheryTimer_ = new QTimer(this);
        peripheryTimer_->setObjectName(QStringLiteral("PeripheryTimer"));
        peripheryTimer_->setInterval(kPeripheryTimerMs);
    }
    helpButton_ = button(d.helpButton, this);
    okButton_ = button(d.okButton, this);
    okButton_->setDefault(d.okIsDefault);
}

void ChipDialogWindow::connectControls() {
    const ChipDialogDescription& d = description_;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        // activated: a user's choice only, never one made by code.
        connect(lists_[i], &QComboBox::activated, this, [this, i](int entry) {
            const RegisterList& l = description_.lists[i];
            // The stored byte goes in with the chosen entry because a list may own only some bits:
            // the sensor's rate list has mask 07H, and check boxes own the rest of that register.
            writeDialogRegister(l.address, listWriteValue(l, cell(l.address), entry));
            listChosen(static_cast<int>(i), entry);
        });
    }
    for (HexByteBox* b : boxes_) {
        const int i = b->index();
        // A locked box gets the caret handling alone; skipping the rest means no path from it
        // writes a register.
        if (b->isReadOnly()) {
            connect(b, &HexByteBox::keyReleased, b, [b](int) { b->selectLeftOfCaret(); });
            continue;
        }
        connect(b, &QLineEdit::textEdited, this, [this, i] { edited_[static_cast<std::size_t>(i)] = true; });
        connect(b, &HexByteBox::keyReleased, this, [this, b](int i) {
            // Read before validateBox, which clears the flag; afterwards a typed digit could no
            // longer be told from an arrow key.
            const bool typed = edited_[static_cast<std::size_t>(i)];
            validateBox(i);
            afterKey(b, typed);
        });
        connect(b, &HexByteBox::enterPressed, this, [this](int box) { validateBox(box); });
        // Leaving the box stores what was typed, as Enter does. If a key release has already
        // stored it, the flag is clear and nothing is written twice.
        connect(b, &HexByteBox::focusLost, this, [this](int box, Qt::FocusReason) { validateBox(box); });
    }
    for (std::size_t i = 0; i < checks_.size(); ++i) {
        connect(checks_[i], &QCheckBox::toggled, this, [this, i](bool on) {
            const ModeCheck& c = description_.checks[i];
            const int bit = 1 << (c.bit & 7);
            // Changes one bit and keeps its neighbours: with 2DH stored, ticking bit 4 writes 3DH,
            // and clearing bit 3 writes 25H. The byte is read at the moment of the click, so
            // changes made by a running program since the last refresh are kept.
            writeDialogRegister(c.address, on ? cell(c.address) | bit : cell(c.address) & ~bit);
            refresh();
        });
    }
    if (dmaButton_ != nullptr) {
        connect(dmaButton_, &QPushButton::clicked, this, [this] {
            dmaWriteRead(description_.dmaBit);
            refresh();
        });
    }
    if (sendButton_ != nullptr) {
        connect(sendButton_, &QPushButton::clicked, this, [this] { sendI2C(); });
        for (HexByteBox* b : writeBytes_) {
            connect(b, &QLineEdit::textEdited, this, [this, b] { writeByteTyped_[static_cast<std::size_t>(b->index())] = true; });
            connect(b, &HexByteBox::keyReleased, this, [this, b](int i) {
                // This flag decides only where the caret goes. Unlike a register box, a write byte
                // is not stored on validation; its text waits in the box until sendI2C reads it.
                const bool typed = writeByteTyped_[static_cast<std::size_t>(i)];
                writeByteTyped_[static_cast<std::size_t>(i)] = false;
                validateWriteByte(i);
                afterKey(b, typed);
            });
            connect(b, &HexByteBox::enterPressed, this, [this](int i) { validateWriteByte(i); });
            connect(b, &HexByteBox::focusLost, this, [this](int i, Qt::FocusReason) { validateWriteByte(i); });
        }
        for (HexByteBox* b : readBytes_) connect(b, &HexByteBox::keyReleased, b, [b](int) { b->selectLeftOfCaret(); });
    }
    if (irqCheck_ != nullptr) {
        connect(irqCheck_, &QCheckBox::toggled, this, [this](bool on) { setIrqRequest(description_.irqLine, on); });
    }
    if (peripheryTimer_ != nullptr) {
        connect(continuousCycle_, &QCheckBox::toggled, this, [this](bool on) {
            if (on) peripheryTimer_->start();
            else peripheryTimer_->stop();
        });
        // The timer runs the cycle and does not call refresh itself, whatever singleCycleRefreshes
        // says; that setting belongs to the button.
        connect(peripheryTimer_, &QTimer::timeout, this, [] { runPeripheryCycle(); });
        // Unloading stops the cycles at once, not when the window is deleted later.
        connect(&windowRegistry(), &WindowRegistry::windowUnloaded, this, [this](const QString& name) {
            // The registry reports windows by name, so the unloading of another one must not stop
            // this timer.
            if (name == objectName()) peripheryTimer_->stop();
        });
        connect(cycleButton_, &QPushButton::clicked, this, [this] {
            runPeripheryCycle();
            if (description_.singleCycleRefreshes) refresh();
        });
    }
    connectHelpAndOk(helpButton_, okButton_);
    (void)d;
}

// Finds a caption for each named child, at any depth, by its object name. A control without an
// entry keeps the text it has, such as a frame title with its ID number. Check boxes and push
// buttons share the QAbstractButton branch. Fitting comes last because it measures the new texts.
void ChipDialogWindow::setCaptions() {
    const int language = sprache();
    const ChipDialogDescription& d = description_;
    if (auto title = chipDialogCaption(d, d.formName, language)) setWindowTitle(qText(*title));
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->objectName().isEmpty()) continue;
        const auto text = chipDialogCaption(d, w->objectName().toStdString(), language);
        if (!text) continue;
        if (auto* frame = qobject_cast<QGroupBox*>(w)) frame->setTitle(qText(*text));
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(qText(*text));
        else if (auto* label = qobject_cast<QLabel*>(w)) label->setText(qText(*text));
    }
    fitCaptions();
}

// The layouts were drawn for narrower fonts: a label or check box whose text
// does not fit grows to the right inside its frame, and what still does not
// fit gets a smaller font.
void ChipDialogWindow::fitCaptions() {
    // Controls grow here but never shrink. In a frame 300 pixels wide, a label at x 200 has room
    // for 300 - 200 - 4 = 96: if it is 80 wide and wants 120, it becomes 96 and relies on the font
    // step for the rest. The status label is left out because fitStatusFont handles it.
    for (QWidget* w : findChildren<QWidget*>()) {
        const bool fits = qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QCheckBox*>(w) != nullptr;
        if (!fits || w == status_ || w->parentWidget() == nullptr) continue;
        const int room = w->parentWidget()->width() - w->x() - 4;
        const int wanted = std::min(w->sizeHint().width(), room);
        if (wanted > w->width()) w->resize(wanted, w->height());
    }
    fitLabelCaptions(this);
    for (QPushButton* b : findChildren<QPushButton*>()) {
        // The ampersand marks the shortcut letter and is not drawn, so it must not count towards
        // the width. It is removed from a copy; the button's text stays as it is.
        b->setFont(fontFittingWidth(b->font(), b->text().remove(QLatin1Char('&')), b->width() - 10));
    }
}

// The status text keeps its lines: a smaller font until the widest line fits.
void ChipDialogWindow::fitStatusFont() {
    // Measures in the base font, not in the label's present one, which may already be reduced;
    // otherwise the width could not be compared with the remembered one.
    const QFont base = statusFont();
    const QFontMetrics metrics(base);
    QString widest;
    // Starts below zero so that even an empty text, whose one line is 0 wide, picks a line.
    int widestPx = -1;
    for (const QString& line : status_->text().split(QLatin1Char('\n'))) {
        const int px = metrics.horizontalAdvance(line);
        if (px > widestPx) {
            widestPx = px;
            widest = line;
        }
    }
    // The window has a fixed size, so an unchanged widest line needs no new font. This saves the
    // search on most calls, as refresh comes here each time.
    if (widestPx == fittedStatusWidth_) return;
    fittedStatusWidth_ = widestPx;
    status_->setFont(fontFittingWidth(base, widest, status_->contentsRect().width() - 4));
}

// A list's entries keep their text: a smaller font until the widest entry
// fits the closed box, and an open list at least as wide as its entries.
void ChipDialogWindow::fitListFont(QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // The room is the style's text field without the arrow button, less 4 pixels, so it depends on
    // the platform's look.
    const int room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width() - 4;
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
    const auto widest = [&entries](const QFont& f) { return widestLine(QFontMetrics(f), entries); };
    const QFont font = shrunkFont(boxFont(), [&](const QFont& f) { return widest(f) > room; });
    combo->setFont(font);
    // The open list may be wider than the closed box. With a box of 150 pixels, a widest entry of
    // 180 and an average character of 7, the minimum is 180 + 14 + 8 = 202.
    combo->view()->setMinimumWidth(std::max(combo->width(), widest(font) + 2 * QFontMetrics(font).averageCharWidth() + 8));
}

void ChipDialogWindow::setToolTips() {
    const int language = sprache();
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->objectName().isEmpty()) continue;
        if (auto tip = chipDialogToolTip(description_, w->objectName().toStdString(), language)) w->setToolTip(qText(*tip));
    }
}

// fillList and shownEntry both ask here, so the texts in a list and the index picked in it come
// from the same entries.
std::span<const std::string_view> ChipDialogWindow::listEntries(int list) const {
    return description_.lists[static_cast<std::size_t>(list)].entries;
}

// A mode may decide what another list shows; the chosen list keeps the choice.
void ChipDialogWindow::listChosen(int chosen, int) {
    // The other lists are refilled after the register write, so they are read from the new value.
    for (int i = 0; i < static_cast<int>(lists_.size()); ++i) {
        if (i != chosen) fillList(i);
    }
    refresh();
}

void ChipDialogWindow::fillList(int i) {
    const std::size_t at = static_cast<std::size_t>(i);
    QComboBox* combo = lists_[at];
    const std::span<const std::string_view> entries = listEntries(i);
    // Clearing, filling and picking would otherwise send index-change signals as if something had
    // been chosen.
    const QSignalBlocker quiet(combo);
    // Compares where the entries lie and how many there are, not their texts. An unchanged list is
    // not refilled or refitted, but an array altered in place would go unnoticed, so a different
    // set of entries needs an array of its own that outlives the window.
    if (listFilledWith_[at].data() != entries.data() || listFilledWith_[at].size() != entries.size()) {
        combo->clear();
        for (std::string_view e : entries) combo->addItem(qText(e));
        listFilledWith_[at] = entries;
        fitListFont(combo);
    }
    // An index of -1 leaves the list with nothing picked, which is how a value without an entry
    // can be shown.
    combo->setCurrentIndex(shownEntry(i));
}

int ChipDialogWindow::shownEntry(int i) const {
    const RegisterList& l = description_.lists[static_cast<std::size_t>(i)];
    // Works on a copy with the current entries put in, as listEntries decides what the list holds
    // and the description must stay unchanged.
    RegisterList shown = l;
    shown.entries = listEntries(i);
    return shownListEntry(shown, RegisterSnapshot::ofMachine());
}

// The full reload, for when registers may have changed outside this window's controls. Calling
// refresh alone would leave the DMA lists, the two I2C lists and the register lines at their old
// state.
void ChipDialogWindow::rebuild() {
    for (int i = 0; i < static_cast<int>(lists_.size()); ++i) fillList(i);
    if (i2cCommand_ != nullptr) {
        const IoPortMap& p = ioPortMap();
        const QSignalBlocker quietCommand(i2cCommand_);
        const QSignalBlocker quietRegister(i2cRegister_);
        i2cCommand_->setCurrentIndex(i2cCommandEntry(cell(p.I2CCmdPort)));
        i2cRegister_->setCurrentIndex(
            i2cRegisterEntry(cell(p.I2CRegAdrPort), cell(p.I2CCmdPort), description_.i2c.registerCount));
        showRegisterLines();
    }
    refresh();
}

void ChipDialogWindow::refresh() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // A box with typed text not yet stored is passed over, so a refresh in the middle of
        // typing does not wipe the digit.
        if (!edited_[i]) boxes_[i]->showText(qText(hexByte(cell(description_.boxes[i].address))));
    }
    // Status text, check boxes and the IRQ box are read from this one copy, so they agree with
    // each other.
    const RegisterSnapshot registers = RegisterSnapshot::ofMachine();
    // The member keeps the text with its original line ends, while the label gets the converted
    // form. A description without a status function gives an empty text.
    statusText_ = description_.statusText != nullptr ? description_.statusText(registers, sprache()) : std::string();
    status_->setText(shownLines(statusText_));
    fitStatusFont();
    for (std::size_t i = 0; i < checks_.size(); ++i) {
        const ModeCheck& c = description_.checks[i];
        // Without the blocker, setChecked would fire toggled, whose handler writes the register
        // and calls refresh again.
        const QSignalBlocker quiet(checks_[i]);
        checks_[i]->setChecked(((registers[c.address] >> (c.bit & 7)) & 1) != 0);
    }
    if (irqCheck_ != nullptr) {
        // Blocked for the same reason: showing a request must not itself set or clear one.
        const QSignalBlocker quiet(irqCheck_);
        irqCheck_->setChecked(registers.irqRequest(description_.irqLine) != 0);
    }
}

void ChipDialogWindow::validateBox(int i) {
    const std::size_t at = static_cast<std::size_t>(i);
    HexByteBox* b = boxes_[at];
    // Brings the text into two-digit form with 255 as the limit before anything is stored, and the
    // box shows that form even when nothing is written.
    const std::string digits = HexMask(b->text().toStdString(), 2, 255);
    b->showText(QString::fromLatin1(digits.c_str()));
    if (!edited_[at]) return;  // a box the user did not type into writes nothing
    // Cleared before the refresh below, which skips edited boxes; this box then shows the byte the
    // register really holds.
    edited_[at] = false;
    // The leading 0 gives the conversion a digit even for an empty text: \"3F\" becomes \"03F\",
    // which is 63.
    writeDialogRegister(description_.boxes[at].address, BaseStrToInt("0" + digits, 16));
    refresh();
}

void ChipDialogWindow::validateWriteByte(int i) {
    HexByteBox* b = writeBytes_[static_cast<std::size_t>(i)];
    b->showText(QString::fromLatin1(HexMask(b->text().toStdString(), 2, 255).c_str()));
}

void ChipDialogWindow::sendI2C() {
    I2CRequest request;
    request.device = description_.i2c.device;
    // With no command picked the index is -1, and command 0 is sent instead.
    request.command = std::max(i2cCommand_->currentIndex(), 0);
    // A register the list cannot show (none picked) stays as stored.
    const int pickedRegister = i2cRegister_->currentIndex();
    request.registerAddress = pickedRegister >= 0 ? pickedRegister : cell(ioPortMap().I2CRegAdrPort);
    for (std::size_t i = 0; i < 4; ++i) {
        // Tidies each box first, so a byte still being edited when the button is pressed is sent
        // in the form the box then shows.
        validateWriteByte(static_cast<int>(i));
        request.writeBytes[i] = BaseStrToInt(joinedText("0", writeBytes_[i]->text().toStdString()), 16);
    }
    const std::array<int, 4> read = sendI2CRequest(request);
    // Follows the request, because it takes a snapshot of its own and would otherwise list the
    // registers as they were before.
    showRegisterLines();
    for (std::size_t i = 0; i < 4; ++i) readBytes_[i]->showText(qText(hexByte(read[i])));
}

void ChipDialogWindow::showRegisterLines() {
    const std::vector<std::string> lines =
        i2cRegisterLines(RegisterSnapshot::ofMachine(), description_.i2c.device, description_.i2c.registerCount);
    registerList_->clear();
    for (const std::string& line : lines) registerList_->addItem(qText(line));
}

}  // namespace tw
