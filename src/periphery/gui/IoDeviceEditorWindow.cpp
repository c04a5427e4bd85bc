/*
 * Builds the editor's controls by hand and keeps them in step with an IoDeviceEditorModel. User
 * actions go into the model as selections, box texts and validations, and the model reports back
 * through the listener callbacks, which update the controls. Tracked device writes enter the same
 * way: the observer looks up the loaded window and hands the write to the model through
 * followWrite(). While the window is hidden, the callbacks only set viewsStale_, and the next
 * showEvent() catches up through syncViews().
 */
#include "periphery/gui/IoDeviceEditorWindow.h"

#include "core/MachineState.h"
#include "core/gui/HelpWindow.h"
#include "core/gui/QtText.h"
#include "core/gui/WindowHelpers.h"
#include "periphery/IoDeviceEditorTexts.h"
#include "periphery/IoDeviceMemory.h"
#include "windowparts/CaptionAppliers.h"
#include "windowparts/HelpKey.h"
#include "windowparts/HexByteBox.h"
#include "windowparts/LineListView.h"
#include "windowparts/WindowRegistry.h"
#include "windowparts/TextFitting.h"
#include "windowparts/NamedButton.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace tw {

namespace {

QFont courier() {
    QFont font(QStringLiteral("Courier New"), 9);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QFont arial(double points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The layout was drawn for a narrower monospaced font than the substitutes
// here: smaller steps until `chars` characters fit `room` pixels.
QFont courierFitting(int chars, int room) {
    // The width is measured on a run of W, so the result depends on the number of characters and
    // not on the text shown later.
    return fontFittingWidth(courier(), QString(chars, QLatin1Char('W')), room);
}

QRect twips(int x, int y, int w, int h) { return {twipsToPx(x), twipsToPx(y), twipsToPx(w), twipsToPx(h)}; }

QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// Follows tracked chip writes while the window is loaded; a window that loads
// later reads the memories anyway.
class IoDeviceTracking final : public IoDeviceObserver {
public:
    // Asks with false, so a chip write never loads the window; without a loaded one the write is
    // simply not followed.
    void ioDeviceCellWritten(int device, int address) override {
        if (IoDeviceEditorWindow* editor = ioDeviceEditorWindow(false)) editor->followWrite(device, address);
    }
};

// The static object outlives every window, so the pointer handed over at registration stays valid
// when windows come and go.
IoDeviceTracking& ioDeviceTracking() {
    static IoDeviceTracking tracking;
    return tracking;
}

}  // namespace

// The order matters: connectControls() dereferences the pointers that buildControls() fills, and
// the listener is set once the controls exist. The closing syncViews() also clears viewsStale_, so
// the first show redraws only if the model has reported a change since.
IoDeviceEditorWindow::IoDeviceEditorWindow() : QDialog(nullptr) {
    setObjectName(QLatin1String(kIoDeviceEditorName));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    buildControls();
    connectControls();
    model_.setListener(this);
    IODevicesBeschriftungaendern();
    Load_IODevicesToolTipps();
    syncViews();
    CenterForm(this);
}

// Detaches the listener while the window's overrides are still intact; model_ itself is destroyed
// right after this body.
IoDeviceEditorWindow::~IoDeviceEditorWindow() { model_.setListener(nullptr); }

void IoDeviceEditorWindow::buildControls() {
    setFixedSize(twipsToPx(6000), twipsToPx(4455));
    setFont(arial(9));
    const QFont mono = courier();

    devices_ = new QComboBox(this);
    devices_->setObjectName(QStringLiteral("IODeviceCombo"));
    devices_->setFont(mono);
    devices_->setGeometry(twips(150, 150, 4305, 345));
    for (int d = 0; d < kIoDeviceCount; ++d) devices_->addItem(qtText(ioDeviceEntry(d)));

    refreshButton_ = namedButton("RefreshCmd", twips(4470, 180, 1365, 315), this);
    refreshButton_->setText(QLatin1String(kIoDeviceRefreshCaption));

    // The row text is fetched from model_ when the callback runs, so rows follow the model without
    // being pushed here.
    lines_ = new ModelLines(kIoDeviceLines, [this](int line) { return visibleRowText(model_.lineText(line)); }, this);
    listing_ = new LineListView(this);
    listing_->setObjectName(QStringLiteral("IODeviceListBox"));
    listing_->setModel(lines_);
    listing_->setGeometry(twips(150, 630, 5715, 2310));
    // What remains for text once both frame edges, a vertical scroll bar and 14 spare pixels are
    // taken off. The font is then chosen so that a full line fits, since eliding is switched off.
    const int listRoom = listing_->width() - 2 * listing_->frameWidth() -
                         listing_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 14;
    listing_->setTextElideMode(Qt::ElideNone);
    listing_->setFont(courierFitting(kIoDeviceLineLength, listRoom));

    constexpr std::array<int, 3> labelX{180, 1200, 4890};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(indexed("IODeviceLabel", i));
        label->setFont(arial(8.25));
        label->setGeometry(twips(labelX[static_cast<std::size_t>(i)], 3150, i == 1 ? 3600 : 975, 240));
    }

    // The loop index is the model's box number too: byteBoxEdited() and showBoxes() use it for
    // both the array and the model. The byte boxes come first and are editable; those from
    // kIoDeviceLineBytes on are locked.
    for (int i = 0; i < kIoDeviceBoxes; ++i) {
        const bool locked = i >= kIoDeviceLineBytes;
        auto* box = new HexByteBox(i, {.keys = HexByteBox::Keys::ValidateOnEnter, .locked = locked}, this);
        box->setObjectName(indexed("IODeviceTextBox", i));
        // Byte boxes stand 450 twips apart and are 435 wide: box 0 starts at 1200, box 1 at 1650,
        // with 15 twips between them.
        if (i < kIoDeviceLineBytes) box->setGeometry(twips(1200 + 450 * i, 3390, 435, 315));
        else box->setGeometry(twips(i == kIoDeviceAddressBox ? 150 : 4860, 3390, 975, 330));
        box->setFont(locked ? courierFitting(8, box->width() - 10) : mono);
        boxes_[static_cast<std::size_t>(i)] = box;
    }

    helpButton_ = namedButton("HelpCmd", twips(3960, 3840, 825, 495), this);
    okButton_ = namedButton("OKButton", twips(5010, 3840, 825, 495), this);
    okButton_->setText(QLatin1String(kIoDeviceOkCaption));
    okButton_->setDefault(true);
}

void IoDeviceEditorWindow::connectControls() {
    // QComboBox emits activated only for a choice by the user, so the setCurrentIndex() calls in
    // syncViews() and listingRebuilt() do not come back as a new selection.
    connect(devices_, &QComboBox::activated, this, [this](int index) { model_.selectDevice(index); });
    connect(refreshButton_, &QPushButton::clicked, this, [this] { IODeviceRefresh(); });
    connect(listing_, &LineListView::released, this, [this](int line, int) { model_.selectLine(line); });
    connect(listing_, &LineListView::keyReleased, this, [this](int line) { model_.selectLine(line); });
    for (HexByteBox* box : boxes_) {
        // Locked boxes have nothing to report to the model; a key only moves their one-character
        // selection.
        if (box->isReadOnly()) {
            connect(box, &HexByteBox::keyReleased, box, [box](int) { box->selectLeftOfCaret(); });
            continue;
        }
        // QLineEdit emits textEdited for typing but not for setText(), so text set by the program
        // is not taken for input.
        connect(box, &QLineEdit::textEdited, this, [this, box] { byteBoxEdited(box->index()); });
        connect(box, &HexByteBox::keyReleased, this, [this](int i) { byteBoxKeyReleased(i); });
        connect(box, &HexByteBox::enterPressed, this, [this](int i) { model_.validateByteBox(i); });
        // Leaving a box validates it just as Enter does, so a half-typed value is not left
        // unchecked when the focus moves on.
        connect(box, &HexByteBox::focusLost, this, [this](int i) { model_.validateByteBox(i); });
    }
    connect(helpButton_, &QPushButton::clicked, this, [] { ShowHelpTopic(kIoDeviceEditorHelpPage); });
    // Hiding keeps the window and its model alive, so the chosen device and line are still there
    // at the next show.
    connect(okButton_, &QPushButton::clicked, this, [this] { hide(); });
    installHelpKey(this, kIoDeviceEditorHelpPage);
}

void IoDeviceEditorWindow::IODeviceRefresh() { model_.IODeviceRefresh(); }

// The language current when the window loads; German for any other value.
void IoDeviceEditorWindow::IODevicesBeschriftungaendern() {
    const int sprache = machine().Sprache == 1 ? 1 : 0;
    applyCaptions(this, ioDeviceEditorCaptionedControls(),
                  [sprache](std::string_view name) { return ioDeviceEditorCaption(name, sprache); });
}

void IoDeviceEditorWindow::Load_IODevicesToolTipps() {
    const int sprache = machine().Sprache == 1 ? 1 : 0;
    applyToolTips(this, ioDeviceEditorToolTipControls(),
                  [sprache](std::string_view name) { return ioDeviceEditorToolTip(name, sprache); });
}

void IoDeviceEditorWindow::followWrite(int device, int address) { model_.trackedWrite(device, address); }

void IoDeviceEditorWindow::byteBoxEdited(int box) {
    model_.setByteBoxText(box, boxes_[static_cast<std::size_t>(box)]->text().toStdString());
}

// Validation comes first because it can lead to boxesChanged(), and showBoxes() then sets the
// texts again; a selection made before that could be lost.
void IoDeviceEditorWindow::byteBoxKeyReleased(int box) {
    model_.validateByteBox(box);
    boxes_[static_cast<std::size_t>(box)]->selectLeftOfCaret();
}

void IoDeviceEditorWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (viewsStale_) syncViews();
}

// Everything from the model in one go.
void IoDeviceEditorWindow::syncViews() {
    // The rows are rebuilt before the line is selected, so that the selection applies to the
    // current listing and not to the old one.
    viewsStale_ = false;
    if (devices_->currentIndex() != model_.device()) devices_->setCurrentIndex(model_.device());
    lines_->rebuilt();
    listing_->selectLine(model_.line());
    showBoxes();
}

// While hidden only the model follows; showing the window redraws once.
void IoDeviceEditorWindow::listingRebuilt() {
    if (!isVisible()) {
        viewsStale_ = true;
        return;
    }
    // Only the device and the rows are renewed here; the selected line and the boxes have
    // callbacks of their own.
    if (devices_->currentIndex() != model_.device()) devices_->setCurrentIndex(model_.device());
    lines_->rebuilt();
}

void IoDeviceEditorWindow::lineChanged(int line) {
    if (!isVisible()) {
        viewsStale_ = true;
        return;
    }
    lines_->lineChanged(line);
}

void IoDeviceEditorWindow::lineSelected(int line) {
    if (!isVisible()) {
        viewsStale_ = true;
        return;
    }
    listing_->selectLine(line);
}

void IoDeviceEditorWindow::boxesChanged() {
    if (!isVisible()) {
        viewsStale_ = true;
        return;
    }
    showBoxes();
}

void IoDeviceEditorWindow::showBoxes() {
    for (int i = 0; i < kIoDeviceBoxes; ++i) {
        const std::string& text = model_.box(i);
        // The characters box goes through the same conversion as the listing's rows, the others
        // through the plain one.
        boxes_[static_cast<std::size_t>(i)]->showText(i == kIoDeviceCharsBox ? visibleRowText(text) : qtText(text));
    }
}

// The registry receives a function that creates the window, not a window. The observer is
// installed at the same time and finds no editor until one is loaded.
void registerIoDeviceEditorWindow(WindowRegistry& registry) {
    registry.add(QLatin1String(kIoDeviceEditorName), [] { return new IoDeviceEditorWindow; },
                 WindowRegistry::CloseAction::Hide);
    setIoDeviceObserver(&ioDeviceTracking());
}

// Only a load registers the window (tests that build no main window); asking
// for the loaded one changes nothing in the registry.
IoDeviceEditorWindow* ioDeviceEditorWindow(bool loadHidden) {
    WindowRegistry& registry = windowRegistry();
    const QString name = QLatin1String(kIoDeviceEditorName);
    // qobject_cast passes a null pointer through, so a window that is not loaded comes back as
    // nullptr.
    if (!loadHidden) return qobject_cast<IoDeviceEditorWindow*>(registry.loaded(name));
    if (!registry.isRegistered(name)) registerIoDeviceEditorWindow(registry);
    return qobject_cast<IoDeviceEditorWindow*>(registry.load(name));
}

}  // namespace tw
