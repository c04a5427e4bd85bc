/*
 * Shows a splash window, reads the language setting into the shared machine state, and hands over
 * to the main window when a single-shot timer fires. The constructor only prepares the window with
 * design-time texts; start does the setup and starts the timer, whose timeout calls
 * StartHauptfenster. There the loader supplies the main window, this screen hides, and
 * mainWindowShown tells the outcome.
 */
#include "core/gui/StartScreen.h"

#include "core/LanguageSetting.h"
#include "core/MachineState.h"
#include "core/ProgramInfo.h"
#include "core/gui/QtText.h"
#include "core/gui/SettingsStore.h"
#include "core/gui/ShellArt.h"
#include "core/gui/WindowHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace tw {

namespace {

constexpr int kHandOverMs = 3000;

}  // namespace

// The loader is only stored here; it first runs at the hand-over, so building the screen creates
// no main window.
StartScreen::StartScreen(MainWindowLoader loader, bool takeOwnership, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      loader_(std::move(loader)),
      ownsMainWindow_(takeOwnership),
      zeitmesser_(new QTimer(this)) {
    setObjectName(QStringLiteral("Einstieg"));
    setFixedSize(twipsToPx(8535), twipsToPx(6285));

    zeitmesser_->setObjectName(QStringLiteral("Zeitmesser"));
    zeitmesser_->setSingleShot(true);
    // A coarse timer may fire up to 5 % (150 ms) early.
    zeitmesser_->setTimerType(Qt::PreciseTimer);
    zeitmesser_->setInterval(kHandOverMs);
    connect(zeitmesser_, &QTimer::timeout, this, [this] {
        zeitmesser_->stop();
        StartHauptfenster();
    });

    icon_ = new ProgramIconView(this);
    icon_->setObjectName(QStringLiteral("ProgrammIcon"));
    icon_->setGeometry(twipsToPx(7170), twipsToPx(480), twipsToPx(855), twipsToPx(855));

    programName_ = makeTwipsLabel(this, QStringLiteral("ProgrammNameLabel"), 540, 210, 5385, 360, 15.75, true, Qt::AlignHCenter);
    slogan_ = makeTwipsLabel(this, QStringLiteral("Herzlich2Label"), 1110, 570, 4245, 240, 9.75, true, Qt::AlignHCenter);
    product_ = makeTwipsLabel(this, QStringLiteral("ProduktLabel"), 6120, 150, 2175, 210, 9, true, Qt::AlignRight);
    buildLine_ = makeTwipsLabel(this, QStringLiteral("BuildLabel"), 450, 5940, 7605, 255, 8.25, false, Qt::AlignLeft);
    QPalette light = buildLine_->palette();
    light.setColor(QPalette::WindowText, Qt::white);
    buildLine_->setPalette(light);

    // Design-time texts, kept for a language without texts of its own.
    const StartScreenTexts design = StartScreenTextsFor(-1, {});
    programName_->setText(qtText(design.programName));
    slogan_->setText(qtText(design.slogan));
    product_->setText(qtText(design.product));
    buildLine_->setText(qtText(design.buildLine));
    for (QLabel* label : {programName_, slogan_, product_, buildLine_}) fitLabelToText(label);
}

StartScreen::~StartScreen() {
    // Without ownership the main window outlives this screen and its deletion is left to others.
    if (ownsMainWindow_ && mainWindow_) delete mainWindow_.data();
}

void StartScreen::start() {
    // A second start while the timer runs must not let the old countdown fire during processEvents
    // below.
    zeitmesser_->stop();
    CenterForm(this);
    // On top for a moment and back among the normal windows: brings it to the front.
    show();
    raise();
    activateWindow();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the screen paint itself before the settings are read.
    QCoreApplication::processEvents();

    installSystemSettingStore();  // unless the program or a test installed its own
    MachineState& m = machine();
    // The machine state must be filled before applyTexts, which takes both language and revision
    // from it.
    m.SpracheRegistry = ReadLanguageSetting();
    m.Sprache = m.SpracheRegistry;
    m.ProgrammRevision = ProgramRevision();
    applyTexts();

    QApplication::restoreOverrideCursor();
    // Started last, so the full interval counts from the moment the final texts are in place.
    zeitmesser_->start();
}

void StartScreen::applyTexts() {
    const MachineState& m = machine();
    if (m.Sprache != 0 && m.Sprache != 1) return;  // the design-time texts stay
    const StartScreenTexts texts = StartScreenTextsFor(m.Sprache, m.ProgrammRevision);
    programName_->setText(qtText(texts.programName));
    slogan_->setText(qtText(texts.slogan));
    product_->setText(qtText(texts.product));
    buildLine_->setText(qtText(texts.buildLine));
    for (QLabel* label : {programName_, slogan_, product_, buildLine_}) fitLabelToText(label);
}

// Also works when called directly before the timeout, since it stops the timer first.
void StartScreen::StartHauptfenster() {
    zeitmesser_->stop();
    setCursor(Qt::WaitCursor);
    // A main window that exists already is reused, so a repeated call does not load a second one.
    // With an empty loader the screen merely hides.
    if (loader_ && !mainWindow_) mainWindow_ = loader_();
    show();
    hide();
    if (mainWindow_) {
        mainWindow_->show();
        mainWindow_->unsetCursor();
    }
    unsetCursor();
    // Emitted even when there is no main window, so receivers must expect a null pointer.
    emit mainWindowShown(mainWindow_);
}

// On a running timer this restarts the countdown with the new interval.
void StartScreen::setHandOverInterval(int milliseconds) { zeitmesser_->setInterval(milliseconds); }
int StartScreen::handOverInterval() const { return zeitmesser_->interval(); }
bool StartScreen::isWaiting() const { return zeitmesser_->isActive(); }

void StartScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintShellBackdrop(painter, QRectF(rect()));
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(Qt::NoBrush);
    // One pixel smaller each way, so that the right and bottom lines fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tw
