/*
 * Edits the microcode words of the ROM: a table of word lines on top, the fields of the shown word
 * in lists and bit boxes below, then remark, segment map and opcode list. The window keeps hardly
 * any state of its own. User actions are handed to the model, and the model calls back to rebuild
 * lines, select rows or show the fields, which are written only where they differ. Questions the
 * model or the save routine must ask come back to the window too. Controls must be built before
 * they are connected, and the listener set before the first refresh.
 */
#include "core/NumberText.h"
#include "core/gui/WindowHelpers.h"
#include "romeditor/gui/RomEditorWindow.h"
#include "windowparts/MessageBoxes.h"
#include "workfiles/gui/QtWorkFileUi.h"

#include "core/MachineState.h"
#include "romeditor/InstructionOverviewModel.h"
#include "romeditor/RomEditorTexts.h"
#include "romeditor/gui/BitBoxEdit.h"
#include "romeditor/gui/EventListWidget.h"
#include "romeditor/gui/ExplainLabel.h"
#include "romeditor/gui/RomGuiText.h"
#include "romeditor/gui/RomWindows.h"
#include "romeditor/gui/SegmentMapWidget.h"
#include "romeditor/gui/WorkRomSaveTarget.h"
#include "windowparts/CaptionAppliers.h"
#include "windowparts/HelpKey.h"
#include "windowparts/NamedButton.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleOptionFrame>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr int kWindowWidthTwips = 8685;
constexpr int kWindowHeightTwips = 6525;

QFont listFont() {
    QFont font(QStringLiteral("Courier New"), 9);
    // If Courier New is missing, the hint and the fixed pitch ask for a substitute with even
    // columns, on which the strips under the word table depend.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QFont buttonFont(double points = 9) {
    // The constructor takes whole points only, so the 1 is a placeholder that setPointSizeF()
    // replaces; sizes such as 8.25 and 7.5 need this.
    QFont font(QStringLiteral("Arial"), 1);
    font.setPointSizeF(points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Used both to work out the scale and to place the box. The two must agree, or the widest mnemonic
// no longer fits.
constexpr int kMnemonicWidthTwips = 1515;
constexpr int kMnemonicChars = static_cast<int>(decltype(MikroCodeWort::Mnemonik)::size());  // what a word stores

// The width a line edit in `font` needs to show `chars` of its widest
// characters whole: the text, the caret, the font's overhang, the edit's inner
// margins of two pixels a side and the style's frame.
int lineEditWidthFor(const QFont& font, int chars) {
    // Never shown; it only lends its style and font for measuring.
    QLineEdit probe;
    probe.setFont(font);
    const QFontMetrics m(font);
    int text = 0;
    int overhang = 0;
    // Which of the two is wider depends on the font, so both are measured.
    for (const QChar wide : {QLatin1Char('W'), QLatin1Char('M')}) {
        text = std::max(text, m.horizontalAdvance(QString(chars, wide)));
        // A negative bearing means that the glyph reaches beyond its own advance; that part would
        // be clipped at the ends of the box.
        overhang = std::max(overhang, std::max(0, -m.leftBearing(wide)) + std::max(0, -m.rightBearing(wide)));
    }
    // The frame: what the style keeps of a wide box for its contents.
    QStyleOptionFrame option;
    option.initFrom(&probe);
    option.rect = QRect(0, 0, 1000, m.height() + 10);
    option.lineWidth = probe.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &probe);
    option.state |= QStyle::State_Sunken;
    // The style is asked how much of a box 1000 pixels wide it leaves for the contents. If it
    // answers 996, the frame takes 4.
    const int frame = option.rect.width() - probe.style()->subElementRect(QStyle::SE_LineEditContents, &option, &probe).width();
    // For 20 characters of 8 pixels without overhang and with a frame of 4 this gives 160 + 1 + 0
    // + 4 + 4 = 169.
    return text + 1 + overhang + 2 * 2 + frame;
}

// Twips to pixels with one factor for the whole window, large enough that a
// word line of 84 characters fits the word table and a mnemonic of 20 wide
// characters its box, in the font at hand.
class Layout {
public:
    explicit Layout(const QFont& mono, int scrollBarWidth) {
        const double line = QFontMetricsF(mono).horizontalAdvance(QString(84, QLatin1Char('0'))) + scrollBarWidth + 24.0;
        const double mnemonic = lineEditWidthFor(mono, kMnemonicChars);
        // The largest demand wins. With 8-pixel characters and a scroll bar of 17, a word line
        // needs 713 pixels for 8505 twips, about 0.084, and a mnemonic 169 pixels for 1515 twips,
        // about 0.112. The mnemonic decides, unless the plain twips conversion is larger still,
        // and the window becomes 969 pixels wide.
        scale_ = std::max({1.0 / kTwipsPerPixel, line / 8505.0, mnemonic / kMnemonicWidthTwips});
    }
    int operator()(int twips) const { return static_cast<int>(std::lround(twips * scale_)); }
    QRect rect(int l, int t, int w, int h) const { return {(*this)(l), (*this)(t), (*this)(w), (*this)(h)}; }

private:
    double scale_;
};

// A coloured strip under the word table. Both character positions belong to the field, so 1 to 4
// covers four characters.
struct StripPlace {
    const char* name;
    std::uint32_t colour;
    int firstChar;  // 1-based, in the word line
    int lastChar;
};
// The columns must follow the format of the model's word lines, whose 84 characters are also what
// Layout makes room for. The name becomes the strip's object name and so the key under which
// explain() looks up the text.
constexpr StripPlace kStrips[] = {
    {"AdressenTeil", 0x80FFFF, 1, 4},   {"ModeTeil", 0x000040, 7, 8},        {"MCNTeil", 0x0000FF, 10, 16},
    {"ALUFCTeil", 0x00FFFF, 18, 24},    {"xbusTeil", 0x808000, 26, 33},      {"yBusTeil", 0xFFFF00, 35, 42},
    {"zBusTeil", 0xFF0000, 44, 51},     {"IOSchalterTeil", 0xFF00FF, 53, 60}, {"ByteAnzahlTeil", 0x800080, 62, 63},
    {"ReglerTeil", 0x80FFFF, 65, 84},
};

// Position and size are in twips; the box value is the index under which the widget is stored.
struct BoxPlace {
    BitBox box;
    const char* name;
    int left, top, width, height;
};
// Each bit box the model counts needs its row here, because connectControls() and showFields()
// walk the whole array without checking for gaps.
constexpr BoxPlace kBitBoxes[] = {
    {BitBox::NextMask, "MCNextCC", 7860, 2460, 735, 315},  {BitBox::XBus, "X_Register", 3840, 3120, 1065, 315},
    {BitBox::YBus, "Y_Register", 4920, 3120, 1065, 315},   {BitBox::ZBus, "Z_Register", 6000, 3120, 1035, 315},
    {BitBox::ZtoMAR, "ZtoMAR", 120, 3690, 375, 330},       {BitBox::ZtoMDR, "ZToMDR", 750, 3690, 375, 330},
    {BitBox::MDRtoZ, "MDRtoZ", 1320, 3690, 375, 330},      {BitBox::MDRtoY, "MDRtoY", 1920, 3690, 375, 330},
    {BitBox::MDRtoMCOP, "MDRtoMCOP", 2730, 3690, 375, 330}, {BitBox::MARtoZ, "MARtoZ", 3660, 3690, 375, 330},
};

// The height is left out, as buildControls() gives the lists a common one of 315 twips.
struct ListPlace {
    FieldList list;
    const char* name;
    int left, top, width;
};
// As with the bit boxes, a field list without a row would leave a gap in lists_ that the later
// loops run into.
constexpr ListPlace kLists[] = {
    {FieldList::Mode, "MC", 840, 2460, 2955},          {FieldList::NextMode, "MCNextMode", 3840, 2460, 4035},
    {FieldList::AluCode, "ALU_FC", 60, 3120, 3735},    {FieldList::IoStatus, "IOStatus", 4140, 3720, 1575},
    {FieldList::ByteMode, "Bytemodus", 5730, 3720, 1335},
};

struct LabelPlace {
    const char* name;
    std::uint32_t colour;
    int left, top, width, height;
};
// The names are also the keys for the explanations, so renaming a label needs a matching change in
// the texts.
constexpr LabelPlace kFieldLabels[] = {
    {"MikrocodeTabelleLabel", 0xC0C0C0, 60, 30, 8505, 255}, {"AdresseLabel", 0x80FFFF, 60, 2220, 735, 240},
    {"ModeLabel", 0x000080, 840, 2220, 2955, 240},          {"MCNLabel", 0x0000FF, 3840, 2220, 4755, 240},
    {"ALULabel", 0x00FFFF, 60, 2850, 3735, 240},            {"XBusLabel", 0x808000, 3840, 2850, 1065, 240},
    {"yBusLabel", 0xFFFF00, 4920, 2850, 1065, 240},         {"zBusLabel", 0xFF0000, 6000, 2850, 1035, 240},
    {"IOSchalterLabel", 0xFF00FF, 60, 3480, 4065, 585},     {"IOStatusLabel", 0xFF00FF, 4140, 3480, 1575, 240},
    {"ByteAnzahlLabel", 0x800080, 5730, 3480, 1335, 240},   {"SegmentLabel", 0x80FFFF, 7080, 3480, 1515, 240},
    {"BeschreibungLabel", 0xC0C0C0, 30, 4260, 1410, 285},
};

QStringList toQStringList(const std::vector<std::string>& lines) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) out.push_back(fromMachineText(line));
    return out;
}

// The Reset caption on two lines, broken at the blank nearest its middle.
QString twoLines(const std::string& caption) {
    // Decoded before measuring, so that the middle is counted in characters and not in UTF-8
    // bytes. "Reset this word" has 15 characters and its middle at 7; the blank at 5 is nearer
    // than the one at 10, so "Reset" stands above "this word". On a tie the first blank wins, and
    // a caption without blanks stays on one line.
    QString text = QString::fromUtf8(caption);
    const qsizetype middle = text.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - middle) < std::abs(best - middle))) best = i;
    if (best >= 0) text[best] = QLatin1Char('\n');
    return text;
}

QPixmap dragPointerPixmap() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    // Three sheets drawn from back to front, each covering part of the one behind it.
    for (int i = 2; i >= 0; --i) {
        p.setBrush(Qt::white);
        p.drawRect(10 + 3 * i, 12 + 3 * i, 14, 16);
    }
    // The tip lies at (0, 0), the hot spot the cursor is created with, so it points at the row
    // under the mouse.
    const QPoint arrow[] = {{0, 0}, {0, 12}, {3, 9}, {6, 14}, {8, 13}, {5, 8}, {9, 8}};
    p.setBrush(Qt::white);
    p.drawPolygon(arrow, 7);
    return pixmap;
}

}  // namespace

RomEditorWindow::RomEditorWindow() : QWidget(nullptr), model_(instructionOverview()) {
    setObjectName(QStringLiteral("MikrocodeROM"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    connectControls();
    // From here on the model may call back into the window, so the widgets exist already; the
    // refresh below fills them through these callbacks.
    model_.setListener(this);

    // Window load: captions, tool tips, contents, centred.
    MikrocodeROMBeschriftungaendern();
    Load_MikroCodeROMToolTipps();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ROMEditorRefresh();
    QApplication::restoreOverrideCursor();
    CenterForm(this);
}

RomEditorWindow::~RomEditorWindow() { model_.setListener(nullptr); }

// Creates the controls from the tables above, with one Layout factor for the window. Object names
// matter: explain() receives them from the labels and strips.
void RomEditorWindow::buildControls() {
    const QFont mono = listFont();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const Layout L(mono, scrollBar);
    setFixedSize(L(kWindowWidthTwips), L(kWindowHeightTwips));
    setFont(buttonFont());

    for (const LabelPlace& s : kFieldLabels) {
        auto* label = new ExplainLabel(QString::fromLatin1(s.name), s.colour, this);
        label->setGeometry(L.rect(s.left, s.top, s.width, s.height));
        // Only the label that is 585 twips high passes 300 and starts at the top; the flat ones
        // centre their text vertically.
        label->setAlignment(s.height > 300 ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
        // The constructor has just set black text, which would be hard to read on these dark
        // colours, so white has to be set afterwards.
        if (s.colour == 0x000080 || s.colour == 0x0000FF || s.colour == 0xFF0000 || s.colour == 0x800080) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, Qt::white);
            label->setPalette(palette);
        }
        connect(label, &ExplainLabel::clicked, this, &RomEditorWindow::explain);
    }

    refreshButton_ = namedButton("RefreshCmd", L.rect(7200, 30, 1365, 255), this);

    wordTable_ = new EventListWidget(this);
    wordTable_->setObjectName(QStringLiteral("MikrocodeROMTabelle"));
    wordTable_->setFont(mono);
    wordTable_->setGeometry(L.rect(60, 300, 8505, 1635));

    // The strips stand under the characters of the word lines that hold their field.
    // Character widths are fractional; measuring each run of characters keeps
    // the right-hand strips from drifting off their columns.
    const QFontMetricsF fm(mono);
    const auto advance = [&fm](int chars) { return fm.horizontalAdvance(QString(chars, QLatin1Char('0'))); };
    // Where the list draws the first character: its frame, then the margin the item delegate keeps
    // on the left of the text.
    const int textLeft = wordTable_->x() + wordTable_->frameWidth() + style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    for (const StripPlace& s : kStrips) {
        auto* strip = new ExplainLabel(QString::fromLatin1(s.name), s.colour, this);
        // The left edge lies behind the characters before the field, the right edge behind its
        // last one. For characters 10 to 16 at 7.2 pixels that is 64.8 and 115.2 past textLeft,
        // rounded to 65 and 115. Rounding a sum once keeps the error below a pixel, where adding
        // up rounded widths would let it grow along the line.
        const int left = textLeft + static_cast<int>(std::lround(advance(s.firstChar - 1)));
        const int right = textLeft + static_cast<int>(std::lround(advance(s.lastChar)));
        // At least 5 pixels high, so that the strip can still be hit with the mouse.
        strip->setGeometry(left, L(1950), right - left, std::max(5, L(105)));
        connect(strip, &ExplainLabel::clicked, this, &RomEditorWindow::explain);
    }

    address_ = new QLineEdit(this);
    address_->setObjectName(QStringLiteral("MCADR"));
    address_->setReadOnly(true);
    address_->setFont(mono);
    address_->setGeometry(L.rect(60, 2490, 735, 315));

    for (const ListPlace& s : kLists) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(s.name));
        combo->setFont(mono);
        combo->setEditable(false);
        combo->setGeometry(L.rect(s.left, s.top, s.width, 315));
        // Stored by enum value and not by table order, so the loops elsewhere can turn an index
        // back into a FieldList.
        lists_[static_cast<std::size_t>(s.list)] = combo;
    }
    for (const BoxPlace& s : kBitBoxes) {
        auto* box = new BitBoxEdit(bitBoxWidth(s.box), this);
        box->setObjectName(QString::fromLatin1(s.name));
        box->setFont(mono);
        box->setGeometry(L.rect(s.left, s.top, s.width, s.height));
        bitBoxes_[static_cast<std::size_t>(s.box)] = box;
    }

    resetButton_ = namedButton("Resetten", L.rect(7110, 2850, 1515, 585), this);
    resetButton_->setFont(buttonFont(8.25));

    mnemonic_ = new QLineEdit(this);
    mnemonic_->setObjectName(QStringLiteral("Mnemonic"));
    mnemonic_->setFont(mono);
    // Typing stops at the number of characters a microcode word can store.
    mnemonic_->setMaxLength(kMnemonicChars);
    mnemonic_->setGeometry(L.rect(7080, 3750, kMnemonicWidthTwips, 330));

    docButton_ = namedButton("DocuButton", L.rect(1470, 4260, 645, 285), this);
    formatButton_ = namedButton("FormatButton", L.rect(2130, 4260, 645, 285), this);

    remark_ = new QPlainTextEdit(this);
    remark_->setObjectName(QStringLiteral("Bemerkungen"));
    remark_->setFont(mono);
    remark_->setLineWrapMode(QPlainTextEdit::NoWrap);
    remark_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    remark_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    remark_->setGeometry(L.rect(30, 4530, 2775, 1905));

    auto* mapHeading = colouredLabel(QStringLiteral("OpCodeOverviewLabel"), 0xC0C0C0, this);
    mapHeading->setGeometry(L.rect(2910, 4260, 4155, 285));
    map_ = new SegmentMapWidget(model_.picture(), this);
    map_->setObjectName(QStringLiteral("OpcodeOverview"));
    map_->setGeometry(L.rect(2910, 4530, 1695, 1695));
    opcodeList_ = new EventListWidget(this);
    opcodeList_->setObjectName(QStringLiteral("OpCodeTabelle"));
    opcodeList_->setFont(mono);
    opcodeList_->setGeometry(L.rect(4620, 4530, 2445, 1635));
    // The legend labels stand 1380 twips apart but are 1395 wide, so neighbouring frames overlap
    // instead of leaving a gap.
    const int legendLeft[] = {2910, 4290, 5670};
    int legend = 0;
    for (auto [name, colour] : {std::pair{"BelegtesLabel", 0x0000FFu}, {"FreiesLabel", 0x00FF00u}, {"AusgewaehltesLabel", 0x00FFFFu}}) {
        QLabel* label = colouredLabel(QString::fromLatin1(name), colour, this);
        label->setFont(buttonFont(7.5));
        label->setGeometry(L.rect(legendLeft[legend++], 6210, 1395, 255));
    }

    helpButton_ = namedButton("HilfeButton", L.rect(7140, 4260, 1485, 495), this);
    saveButton_ = namedButton("Speichern", L.rect(7140, 5400, 1485, 495), this);
    cancelButton_ = namedButton("Abbrechen", L.rect(7140, 5970, 1485, 495), this);

    // Enter in a bit box must not press a button.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        // findChildren() sees only buttons that exist already, so this loop has to stay behind the
        // last one created.
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    for (int y : {2130, 4170}) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(L(30), L(y) - 1, L(8610 - 30), 3);
    }
}

// Sends user actions to the model. Several handlers pass the window itself along, so that the
// model can put its questions to the user.
void RomEditorWindow::connectControls() {
    connect(wordTable_, &EventListWidget::pressed, this, [this](int row, int shift) {
        // While this is set, wordRowSelected() does not scroll, so the row under the mouse stays
        // where it is during the press. The old value returns at the end of the handler.
        const QScopedValueRollback hold(wordTableHoldsItsPlace_, true);
        if (model_.wordTablePressed(row, shift))
            wordTable_->viewport()->setCursor(QCursor(dragPointerPixmap(), 0, 0));
    });
    connect(wordTable_, &EventListWidget::released, this, [this](int row, int shift) {
        // The window goes along as the one to ask. Afterwards the pointer is reset in any case,
        // whether or not the press had changed it.
        model_.wordTableReleased(row, shift, *this);
        wordTable_->viewport()->unsetCursor();
    });
    connect(wordTable_, &EventListWidget::keyReleased, this, [this](int row) { model_.wordTableKeyReleased(row); });
    connect(opcodeList_, &EventListWidget::pressed, this, [this](int row, int) {
        // The list reports -1 when no row is selected; the model gets an empty optional instead of
        // a row number.
        model_.opcodeListChosen(row >= 0 ? std::optional<int>(row) : std::nullopt);
    });
    connect(opcodeList_, &EventListWidget::keyReleased, this, [this](int row) {
        model_.opcodeListChosen(row >= 0 ? std::optional<int>(row) : std::nullopt);
    });
    connect(map_, &SegmentMapWidget::pressedAt, this, [this](int x, int y) { model_.mapPressed(x, y); });

    for (int l = 0; l < kFieldListCount; ++l) {
        // `activated` comes only from the user; the window's own selections go through the model.
        connect(lists_[static_cast<std::size_t>(l)], &QComboBox::activated, this,
                [this, l](int index) { model_.chooseListEntry(static_cast<FieldList>(l), index); });
    }
    // The signal is a direct call: if the model shows the fields in answer, showFields() may
    // rewrite the box while its validate() is still running, and validate() then puts the caret
    // back.
    for (int b = 0; b < kBitBoxCount; ++b) {
        connect(bitBoxes_[static_cast<std::size_t>(b)], &BitBoxEdit::validationRequested, this,
                [this, b](const QString& text) { model_.validateBitBox(static_cast<BitBox>(b), toMachineText(text)); });
    }
    // textEdited is sent for the user's typing and not for setText(), so filling the field does
    // not come back as an edit.
    connect(mnemonic_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Selecting the edited word's row again must not make the table jump while the user types.
        const QScopedValueRollback hold(wordTableHoldsItsPlace_, true);
        model_.mnemonicEdited(toMachineText(text));
    });
    connect(remark_, &QPlainTextEdit::textChanged, this, [this] {
        // This signal also fires when the program sets the text; the flag, set around that call in
        // showFields(), tells the two apart.
        if (!settingRemark_) model_.remarkEdited(remarkFromBox(remark_->toPlainText()));
    });
    connect(docButton_, &QPushButton::clicked, this, [this] { model_.generateRemark(); });
    connect(formatButton_, &QPushButton::clicked, this, [this] { model_.formatRemark(); });
    connect(resetButton_, &QPushButton::clicked, this, [this] {
        const QScopedValueRollback hold(wordTableHoldsItsPlace_, true);
        model_.resetSelectedWord(*this);
    });
    connect(refreshButton_, &QPushButton::clicked, this, &RomEditorWindow::refreshFromButton);
    connect(saveButton_, &QPushButton::clicked, this, &RomEditorWindow::save);
    connect(helpButton_, &QPushButton::clicked, this, [] { showRomWindowHelp("rom-editor.htm"); });
    // Only hides the window. Edits have gone to the model as they were made, and nothing here
    // takes them back.
    connect(cancelButton_, &QPushButton::clicked, this, &QWidget::hide);

    installHelpKey(this, "rom-editor.htm");
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Works wherever the focus is within the window, as a plain QWidget does not close on Escape
    // by itself.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::hide);
}

void RomEditorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The map is drawn anew when it appears; outside the paint event, since
    // drawing it also selects the segment's line.
    QTimer::singleShot(0, this, [this] { model_.repaintMap(); });
}

void RomEditorWindow::Load_MikroCodeROMToolTipps() {
    // The language is read at each lookup, so a later call picks up a change of language.
    applyToolTips(this, romEditorToolTipControls(), [](std::string_view name) { return romEditorToolTip(name, machine().Sprache); });
}

void RomEditorWindow::MikrocodeROMBeschriftungaendern() {
    const int sprache = machine().Sprache;
    applyCaptions(this, romEditorCaptionedControls(), [sprache](std::string_view name) { return romEditorCaption(name, sprache); });
    // This caption contains the address of the shown word, so it is set after the general captions
    // and again in showFields(). For a language other than 0 or 1 the button keeps the text it
    // has.
    if (sprache == 0 || sprache == 1) resetButton_->setText(twoLines(resetButtonCaption(model_.fields().address, sprache)));
    fitLabelCaptions(this);
}

// This and the next four are entry points for the rest of the program. They only forward; what
// changes on screen comes back through the listener callbacks below.
void RomEditorWindow::ROMEditorRefresh() { model_.refresh(); }
void RomEditorWindow::MikrocodeROMAufschluesselung(int address) { model_.showWord(address); }
void RomEditorWindow::SetOpCodeOverviewPixel(int segment) { model_.SetOpCodeOverviewPixel(segment); }
void RomEditorWindow::Inhalterneuern(int address) { model_.rebuildLine(address); }
void RomEditorWindow::followFetch(int address) { model_.followFetch(address); }

void RomEditorWindow::refreshFromButton() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    model_.refresh();
    QApplication::restoreOverrideCursor();
    refreshButton_->setEnabled(false);
}

void RomEditorWindow::explain(const QString& control) {
    // A control may have several texts, which appear one after the other, or none, and then
    // nothing opens.
    for (const MessageText& text : fieldExplanations(control.toStdString(), machine().Sprache))
        showMessageBox(this, QMessageBox::Information, text);
}

void RomEditorWindow::save() {
    // The target shows the busy pointer while it writes; the warning and the
    // file dialog of Save As keep the normal one.
    auto target = workRomSaveTarget(this);
    // The window is passed as the one to ask, so a failed write can come back through
    // retryAfterFailure().
    saveRomFromEditor(*target, *this);
}

// --- model to widgets

void RomEditorWindow::wordLinesRebuilt() { wordTable_->setLines(toQStringList(model_.wordLines())); }

// The address serves as row and as index into the model's lines, so it must be a valid word
// address; the index is not checked.
void RomEditorWindow::wordLineChanged(int address) {
    wordTable_->setLine(address, fromMachineText(model_.wordLines()[static_cast<std::size_t>(address)]));
}

// Scrolls the row into view, except while a handler holds the table in place: a press in the
// table, typing a mnemonic, or a reset.
void RomEditorWindow::wordRowSelected(int address) { wordTable_->selectRow(address, !wordTableHoldsItsPlace_); }

void RomEditorWindow::opcodeLinesRebuilt() {
    opcodeList_->setLines(toQStringList(model_.opcodeLines()));
    // New lines start without a selected row; one is marked when opcodeLineSelected() arrives.
    opcodeList_->clearRowSelection();
}

void RomEditorWindow::opcodeLineChanged(int segment) {
    opcodeList_->setLine(segment, fromMachineText(model_.opcodeLines()[static_cast<std::size_t>(segment)]));
}

void RomEditorWindow::opcodeLineSelected(int segment) { opcodeList_->selectRow(segment); }

void RomEditorWindow::listsRebuilt() {
    for (int l = 0; l < kFieldListCount; ++l) {
        QComboBox* combo = lists_[static_cast<std::size_t>(l)];
        const QSignalBlocker block(combo);
        combo->clear();
        combo->addItems(toQStringList(model_.entries(static_cast<FieldList>(l))));
        // Filling an empty combo box makes it select its first entry. That would show a value the
        // word does not have, so the box is left blank until showFields() sets it.
        combo->setCurrentIndex(-1);
    }
}

void RomEditorWindow::fieldsShown() { showFields(); }

// Brings the controls in line with the model's fields. It can run in the middle of an edit, so
// texts and lists are compared first: writing an equal text again would throw the user's caret to
// another place.
void RomEditorWindow::showFields() {
    const RomEditorFields& f = model_.fields();
    address_->setText(QString::fromStdString(IntToBaseStr(f.address, 16, 3) + "H"));
    for (int l = 0; l < kFieldListCount; ++l) {
        QComboBox* combo = lists_[static_cast<std::size_t>(l)];
        const auto& index = f.lists[static_cast<std::size_t>(l)];
        // A field without an entry, or with one past the end of the list, shows as blank. In a
        // list of 8 entries index 7 is selected, while 8 becomes -1.
        const int wanted = index && *index < combo->count() ? *index : -1;
        if (combo->currentIndex() != wanted) {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(wanted);
        }
    }
    for (int b = 0; b < kBitBoxCount; ++b) {
        BitBoxEdit* box = bitBoxes_[static_cast<std::size_t>(b)];
        const QString text = fromMachineText(f.bits[static_cast<std::size_t>(b)]);
        // No blocker is needed: the window listens only to validationRequested, which setText()
        // does not send.
        if (box->text() != text) box->setText(text);
    }
    const QString mnemonic = fromMachineText(f.mnemonic);
    if (mnemonic_->text() != mnemonic) {
        const QSignalBlocker block(mnemonic_);
        mnemonic_->setText(mnemonic);
    }
    mnemonic_->setEnabled(f.mnemonicEnabled);
    const QString remark = remarkForBox(f.remark);
    if (remark_->toPlainText() != remark) {
        // setPlainText() sends textChanged at once; without the flag the remark would go back to
        // the model as if the user had typed it.
        settingRemark_ = true;
        remark_->setPlainText(remark);
        settingRemark_ = false;
    }
    const int sprache = machine().Sprache;
    // The caption names the shown address, so it has to change along with the fields.
    if (sprache == 0 || sprache == 1) resetButton_->setText(twoLines(resetButtonCaption(f.address, sprache)));
}

void RomEditorWindow::mapChanged() { map_->update(); }

// --- questions

namespace {
bool askYesNo(QWidget* parent, const MessageText& message) {
    // Only a Yes counts as consent; any other result of the box leaves things as they are.
    return showMessageBox(parent, QMessageBox::Question, message, {QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) ==
           QMessageBox::Yes;
}
}  // namespace

// This and the two functions after it answer the model, which reaches them through the window
// passed to wordTableReleased() and resetSelectedWord().
bool RomEditorWindow::confirmReset(int address) { return askYesNo(this, resetQuestion(address, machine().Sprache)); }
bool RomEditorWindow::confirmMove(int source, int target) {
    return askYesNo(this, moveQuestion(source, target, machine().Sprache));
}
bool RomEditorWindow::confirmCopy(int source, int target) {
    return askYesNo(this, copyQuestion(source, target, machine().Sprache));
}

// Reached from save(), which passes the window to the save routine; the reason is shown to the
// user as part of the question.
bool RomEditorWindow::retryAfterFailure(const std::string& reason) { return askRetryAfterSaveFailure(this, reason); }

}  // namespace tw
