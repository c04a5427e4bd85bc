/*
 * Builds the number-system window from tables of positions and runs it modally over an editor
 * model that holds the entry. Key, caret and focus events from the boxes go to the model, after
 * which render() writes the model's state back into the controls, so the window keeps no copy of
 * the entry. The constructor creates the controls and sets captions and tips; runEntry() then fits
 * the window to the width of the entry, fills it and waits for OK or cancel. Installing the
 * presenter at the end is what connects the number entry to this window.
 */
#include "numbersystem/gui/NumberSystemDialog.h"

#include "core/MachineState.h"
#include "core/gui/HelpWindow.h"
#include "core/gui/QtText.h"
#include "core/gui/WindowHelpers.h"
#include "numbersystem/NumberEntry.h"
#include "numbersystem/NumberSystemTexts.h"
#include "numbersystem/gui/NumberSystemBoxEdit.h"
#include "windowparts/CaptionAppliers.h"
#include "windowparts/HelpKey.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

// Positions and sizes are given in twips, a twentieth of a point, and become pixels through px()
// alone, so the window scales as a whole.
constexpr int kDesignWidthTwips = 5100;
constexpr int kDesignHeightTwips = 5325;
constexpr int kButtonsTopWide = 4770;   // 32 bits: below the single-precision controls
constexpr int kButtonsTopNarrow = 2790;
constexpr int kButtonHeightTwips = 375;
constexpr int kNoticeGapTwips = 420;    // the notice line under the buttons
constexpr int kNoticeHeightTwips = 285;
// Named because it serves twice, as the width in the box table and as the base of the window's
// scale.
constexpr int kBinaryBoxWidthTwips = 3825;

// The name becomes the Qt object name and is also the key into the caption and tool tip tables, so
// it has to be spelled the same in each place.
struct Place {
    const char* name;
    int left, top, width, height;
};

struct LabelPlace {
    Place place;
    bool framed;
    Qt::Alignment alignment;
};

constexpr LabelPlace kLabels[] = {
    {{"EingabeAufforderung1Label", 600, 30, 3735, 255}, false, Qt::AlignLeft | Qt::AlignVCenter},
    {{"Eingabeaufforderung2Label", 600, 300, 4350, 225}, false, Qt::AlignLeft | Qt::AlignVCenter},
    {{"Uebergabe1Label", 630, 600, 405, 225}, false, Qt::AlignRight | Qt::AlignVCenter},
    {{"Uebergabe2Label", 1050, 570, 1815, 285}, true, Qt::AlignCenter},
    {{"Uebergabe3Label", 2910, 600, 2160, 225}, false, Qt::AlignLeft | Qt::AlignVCenter},
    {{"VorzeichenLosLabel", 60, 930, 2295, 495}, true, Qt::AlignLeft | Qt::AlignVCenter},
    {{"VorzeichenbehaftetLabel", 60, 1410, 2295, 495}, true, Qt::AlignLeft | Qt::AlignVCenter},
    {{"HexZahlLabel", 60, 1890, 2295, 345}, true, Qt::AlignLeft | Qt::AlignVCenter},
    {{"BinaerLabel", 60, 2250, 1095, 375}, true, Qt::AlignLeft | Qt::AlignVCenter},
    {{"SingleFloatLabel", 1170, 3090, 3825, 255}, true, Qt::AlignCenter},
    {{"FloatNumberLabel", 90, 3540, 4935, 315}, true, Qt::AlignLeft | Qt::AlignVCenter},
    {{"Label1", 3180, 3870, 1845, 315}, true, Qt::AlignCenter},
};

struct BoxPlace {
    NumberBox box;
    Place place;
    bool centred;
};

// The row order is also the Tab order. A box without a row would leave a null pointer in boxes_,
// which render() and runEntry() use without a test.
constexpr BoxPlace kBoxes[] = {
    {NumberBox::Unsigned, {"vorzeichenloseDezimalzahl", 2340, 930, 2625, 495}, false},
    {NumberBox::Signed, {"VorzeichenbehafteteDezimalzahl", 2340, 1410, 2625, 495}, false},
    {NumberBox::Hex, {"Hexadezimalzahl", 2340, 1890, 2625, 345}, false},
    {NumberBox::Binary, {"Binaerzahl", 1140, 2250, kBinaryBoxWidthTwips, 375}, false},
    {NumberBox::Sign, {"SignTextBox", 1170, 2700, 210, 375}, true},
    {NumberBox::Exponent, {"ExponentTextBox", 1440, 2700, 975, 375}, true},
    {NumberBox::Mantissa, {"MantisseTextBox", 2460, 2700, 2535, 375}, true},
    {NumberBox::FloatNumber, {"FloatNumberTextBox", 1410, 3870, 1755, 315}, true},
};

// These three stand apart from kLabels because they have no design text; render() fills them with
// what the editor decoded.
constexpr Place kSignValue{"SignValueLabel", 1410, 4200, 795, 315};
constexpr Place kExponentValue{"ExponentValueLabel", 2220, 4200, 945, 315};
constexpr Place kMantissaValue{"MantisseValueLabel", 3150, 4200, 1875, 315};

// Controls shown only for 32-bit entries.
constexpr const char* kSingleControls[] = {
    "SingleFloatLabel", "SignTextBox", "ExponentTextBox", "MantisseTextBox", "FloatNumberLabel",
    "CalcFloatToBinaryButton", "FloatNumberTextBox", "Label1", "SignValueLabel", "ExponentValueLabel",
    "MantisseValueLabel",
};

// A fixed-pitch font gives the digits one width, so 32 times the width of "0" measures the longest
// binary text.
QFont boxFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(9);
    return font;
}

// Slanted keyboard keys, the hand picture of the prompt.
QPixmap keysPicture() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // A key sits 8 pixels from its neighbour and each row starts 3 further right: the
            // middle key, row 1 and column 1, starts at (15, 12).
            const QPointF origin(4 + col * 8 + row * 3, 4 + row * 8);
            const QPointF corners[] = {origin, origin + QPointF(7, 0), origin + QPointF(9, 6), origin + QPointF(2, 6)};
            p.setBrush(row == 1 && col == 1 ? QColor(0, 160, 0) : QColor(230, 230, 230));
            p.drawPolygon(corners, 4);
        }
    return pixmap;
}

// The editor takes the separator as a single char. A German locale gives ","; a separator of
// several characters or outside ASCII, such as the Arabic U+066B, falls back to ".".
char localeSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point.front().unicode() < 0x80 ? static_cast<char>(point.front().unicode()) : '.';
}

class DialogPresenter : public NumberEntryPresenter {
public:
    bool present(NumberSystemEditor& editor, const std::string& title) override {
        // The dialog lives for this one call, so no box text or mark carries over to the next
        // entry. Without an active window the parent is null and the dialog stands alone.
        NumberSystemDialog dialog(editor, QApplication::activeWindow());
        return dialog.runEntry(qtText(title));
    }
};

}  // namespace

// The editor is held by reference and has to outlive the dialog. The controls are built before the
// captions and tips, which are applied to them by name.
NumberSystemDialog::NumberSystemDialog(NumberSystemEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
    setObjectName(QString::fromLatin1(kNumberSystemEditorName));
    // CustomizeWindowHint switches off the default title bar buttons, so just the title and the
    // close box asked for here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    editor_.setDecimalSeparator(localeSeparator());
    buildControls();
    // The window's load: captions, then tool tips.
    SystemzahlEditorBeschriftungaendern();
    Load_SystemEditorToolTipps();
    installHelpShortcut(this, kNumberSystemEditorName);
}

// Rounds to the nearest pixel: at a scale of 0.08, 2790 twips are 223.2 and give 223.
int NumberSystemDialog::px(int twips) const { return static_cast<int>(std::lround(twips * scale_)); }

void NumberSystemDialog::buildControls() {
    const QFont mono = boxFont();
    // One factor for the whole window, large enough that 32 binary digits fit their box.
    const double needed = 32.0 * QFontMetrics(mono).horizontalAdvance(QLatin1Char('0')) + 14.0;
    // With digits 8 pixels wide the box needs 32 * 8 + 14 = 270 pixels, and 270 / 3825 gives a
    // scale of about 0.071. The larger value wins, so a narrow font does not shrink the window
    // below its design size.
    scale_ = std::max(1.0 / kTwipsPerPixel, needed / kBinaryBoxWidthTwips);
    const auto rect = [this](const Place& p) { return QRect(px(p.left), px(p.top), px(p.width), px(p.height)); };

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("HandBild"));
    picture->setPixmap(keysPicture());
    picture->setGeometry(px(30), px(60), px(495), px(435));

    for (const LabelPlace& l : kLabels) {
        auto* label = new QLabel(qtText(numberSystemDesignText(l.place.name)), this);
        label->setObjectName(QString::fromLatin1(l.place.name));
        label->setGeometry(rect(l.place));
        label->setAlignment(l.alignment);
        if (l.framed) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Applies to the two decimal labels, 495 twips high; the next tallest label has 375 and
        // stays on one line.
        if (l.place.height >= 480) label->setWordWrap(true);
    }
    // Found through its row in kLabels; if that name changed, the pointer would be null and the
    // next line would fail.
    auto* legend = findChild<QLabel*>(QStringLiteral("Uebergabe2Label"));
    // A label paints its Window colour only with this switched on, so the green would not show
    // without it.
    legend->setAutoFillBackground(true);
    QPalette green = legend->palette();
    green.setColor(QPalette::Window, QColor(0, 255, 0));
    legend->setPalette(green);

    const NumberSystemBoxEdit::Handlers handlers{
        [this](NumberBox b, KeyStroke s) { onKey(b, s); },
        [this](NumberBox b, BoxSelection s) { onPlace(b, s); },
        [this](NumberBox b, std::optional<BoxSelection> s) { onFocus(b, s); },
    };
    for (const BoxPlace& b : kBoxes) {
        auto* edit = new NumberSystemBoxEdit(b.box, handlers, this);
        edit->setObjectName(QString::fromLatin1(b.place.name));
        edit->setGeometry(rect(b.place));
        edit->setFont(mono);
        if (b.centred) edit->setAlignment(Qt::AlignCenter);
        // Stored by enum value, not by row, so that box() and render() can go from a NumberBox to
        // its widget directly.
        boxes_[static_cast<std::size_t>(b.box)] = edit;
    }
    // Tab order as the boxes are laid out, top to bottom.
    for (std::size_t i = 1; i < std::size(kBoxes); ++i)
        setTabOrder(box(kBoxes[i - 1].box), box(kBoxes[i].box));

    const auto valueLabel = [this, &rect](const Place& p) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(p.name));
        label->setGeometry(rect(p));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return label;
    };
    signValue_ = valueLabel(kSignValue);
    exponentValue_ = valueLabel(kExponentValue);
    mantissaValue_ = valueLabel(kMantissaValue);

    auto* toBits = new QPushButton(qtText(numberSystemDesignText("CalcFloatToBinaryButton")), this);
    toBits->setObjectName(QStringLiteral("CalcFloatToBinaryButton"));
    toBits->setGeometry(px(90), px(3840), px(1305), px(705));
    // Push buttons in a dialog are auto-default and would take Enter while focused; switched off
    // here and on the help and cancel buttons, Enter stays with OK.
    toBits->setAutoDefault(false);
    connect(toBits, &QPushButton::clicked, this, [this] {
        editor_.convertRealToBits();
        render();
    });
    auto* toReal = new QPushButton(qtText(numberSystemDesignText("CalcBinaryToFloatButton")), this);
    toReal->setObjectName(QStringLiteral("CalcBinaryToFloatButton"));
    toReal->setGeometry(px(90), px(3060), px(1065), px(315));
    toReal->hide();  // never visible; its click is the decode

    help_ = new QPushButton(qtText(numberSystemDesignText("Hilfe")), this);
    help_->setObjectName(QStringLiteral("Hilfe"));
    help_->setAutoDefault(false);
    connect(help_, &QPushButton::clicked, this, [] { ShowHelpForWindow(kNumberSystemEditorName); });
    cancel_ = new QPushButton(qtText(numberSystemDesignText("Abbrechen")), this);
    cancel_->setObjectName(QStringLiteral("Abbrechen"));
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    ok_ = new QPushButton(qtText(numberSystemDesignText("OK")), this);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setDefault(true);
    QPalette white = ok_->palette();
    white.setColor(QPalette::Button, Qt::white);
    ok_->setPalette(white);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("HinweisLabel"));
    QPalette red = notice_->palette();
    red.setColor(QPalette::WindowText, QColor(176, 0, 0));
    notice_->setPalette(red);
    notice_->setWordWrap(true);

    setFixedSize(px(kDesignWidthTwips), px(kDesignHeightTwips));
}

void NumberSystemDialog::SystemzahlEditorBeschriftungaendern() {
    // Read anew at each call; this runs in the constructor and once more in runEntry().
    const int sprache = machine().Sprache;
    applyCaptions(this, numberSystemCaptionControls(),
                  [sprache](std::string_view control) { return numberSystemCaption(control, sprache); });
    fitLabelCaptions(this);
}

void NumberSystemDialog::Load_SystemEditorToolTipps() {
    const int sprache = machine().Sprache;
    applyToolTips(this, numberSystemToolTipControls(),
                  [sprache](std::string_view control) { return numberSystemToolTip(control, sprache); });
}

void NumberSystemDialog::CalcBinaryToFloatButton_Click() {
    editor_.decode();
    render();
}

// The window is laid out and filled before exec() so that it first appears complete. The editor
// has to be opened beforehand, since the marked box, the layout and the first focus are taken from
// it.
bool NumberSystemDialog::runEntry(const QString& title) {
    SystemzahlEditorBeschriftungaendern();
    CenterForm(this);  // at the design size; the window keeps this top edge
    setWindowTitle(title);
    markResultBox();
    layOutForWidth();
    render();
    fitLabelCaptions(this);  // the decoded labels are written only now
    // The entry starts in the box of the result format, or in the binary box when the editor names
    // none.
    if (QWidget* first = box(editor_.resultBox().value_or(NumberBox::Binary))) first->setFocus(Qt::TabFocusReason);
    const bool accepted = exec() == QDialog::Accepted;
    if (!accepted) {
        // The model is reset first and the boxes are then redrawn from it, so both agree after a
        // cancel.
        editor_.cancel();
        render();
    }
    return accepted;
}

void NumberSystemDialog::markResultBox() {
    const std::optional<NumberBox> result = editor_.resultBox();
    for (const NumberBox b : {NumberBox::Binary, NumberBox::Unsigned, NumberBox::Signed, NumberBox::Hex}) {
        QPalette palette = box(b)->palette();
        // An empty result compares unequal to each of the four formats, so no box turns green. The
        // others take the window's own colour.
        palette.setColor(QPalette::Base, result == b ? QColor(0, 255, 0) : palette.color(QPalette::Window));
        box(b)->setPalette(palette);
    }
}

void NumberSystemDialog::layOutForWidth() {
    const bool single = editor_.floatFieldsInUse();
    // CalcBinaryToFloatButton is left out of this list because setVisible(true) would bring the
    // hidden button into view.
    for (const char* name : kSingleControls)
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(name))) w->setVisible(single);
    const int buttonsTop = single ? kButtonsTopWide : kButtonsTopNarrow;
    help_->setGeometry(px(30), px(buttonsTop), px(1455), px(kButtonHeightTwips));
    cancel_->setGeometry(px(1530), px(buttonsTop), px(1455), px(kButtonHeightTwips));
    ok_->setGeometry(px(3510), px(buttonsTop), px(1455), px(kButtonHeightTwips));
    // The height follows from the button row: 4770 + 420 + 2 * 285 + 45 = 5805 twips with the
    // single-precision controls and 3825 without them. The notice gets two lines because it may
    // wrap.
    const int noticeTop = buttonsTop + kNoticeGapTwips;
    notice_->setGeometry(px(30), px(noticeTop), px(kDesignWidthTwips - 60), px(kNoticeHeightTwips) * 2);
    setFixedSize(px(kDesignWidthTwips), px(noticeTop + 2 * kNoticeHeightTwips + 45));
}

// Refreshes the whole window, since a change in one box can alter the others. Writing to the boxes
// raises no key or mouse event and their signals are blocked, so it does not lead back into the
// handlers.
void NumberSystemDialog::render() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const auto b = static_cast<NumberBox>(i);
        boxes_[i]->display(editor_.text(b), editor_.selection(b));
    }
    signValue_->setText(qtText(editor_.signValueText()));
    exponentValue_->setText(qtText(editor_.exponentValueText()));
    mantissaValue_->setText(qtText(editor_.mantissaValueText()));
    notice_->setText(qtText(numberEntryNoticeText(editor_.notice(), editor_.bits(), machine().Sprache)));
}

void NumberSystemDialog::onKey(NumberBox b, KeyStroke stroke) {
    editor_.key(b, stroke);
    render();
}

void NumberSystemDialog::onPlace(NumberBox b, BoxSelection selection) {
    editor_.place(b, selection);
    render();
}

void NumberSystemDialog::onFocus(NumberBox b, std::optional<BoxSelection> caret) {
    // The caret is placed before the focus call, so the editor's focus handling starts from where
    // the click or Tab put it. Without a caret the selection in the model stands.
    if (caret) editor_.place(b, *caret);
    editor_.focus(b);
    render();
}

void installNumberSystemEditor() {
    // The presenter is handed over by address and has to outlive this call, hence static; calling
    // again passes the same object.
    static DialogPresenter presenter;
    setNumberEntryPresenter(&presenter);
}

}  // namespace tw
