/*
 * Shows the benchmark window, runs the measurements on a click and displays the report as it
 * grows. The run happens inside the click handler, which processes events between the lines, so
 * other handlers can run and the form can even be destroyed before the handler returns. While
 * measuring_ is set, an application-wide event filter holds back input and window closing outside
 * this form and the help window. report_ keeps the text with CR LF for the clipboard, and the text
 * box gets a copy with plain line feeds.
 */
#include "captions/gui/PerformanceIndexForm.h"

#include "captions/PerformanceIndexKernels.h"
#include "captions/PerformanceIndexRun.h"
#include "captions/PerformanceIndexTexts.h"
#include "captions/ProcessorInfo.h"
#include "core/Clock.h"
#include "core/MachineState.h"
#include "core/McpsMeasurement.h"
#include "core/PhaseEngine.h"
#include "core/YieldPacing.h"
#include "core/gui/HelpWindow.h"
#include "core/gui/QtText.h"
#include "core/gui/WindowHelpers.h"
#include "windowparts/MessageBoxes.h"
#include "windowparts/WindowRegistry.h"
#include "windowparts/NamedButton.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace tw {

namespace {

// Shared by all forms of this kind. Each increment in clickPerformance is matched by one
// decrement, either at the end of the run or in the destructor when the form dies during it.
int runningMeasurements = 0;

class QtServices final : public PerformanceIndexServices {
public:
    void showInformation(QWidget* owner, const QString& title, const QString& text) override {
        showMessageBox(owner, QMessageBox::Information, title, text);
    }
    void copyToClipboard(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    void showHelp(std::string_view topic) override { ShowHelpTopic(topic); }
};

class HostProbes final : public PerformanceProbes {
public:
    float hostMips(int kind, int scale) override { return HostMIPS(kind, scale); }
    float hostMflops(int kind, int scale) override { return HostMFLOPS(kind, scale); }
    float mcps(int test, int scale) override {
        // With the user's options, step delay and displays, and yielding as a
        // run yields: the figures are those a run gets.
        YieldPacing pacing(systemClock());
        const MachineState& m = machine();
        const auto yield = [&] {
            // Events are processed in the middle of a measurement here, so the form's state can
            // change before the probe returns. The options are read through the reference at each
            // yield, so a change made meanwhile takes effect.
            if (pacing.onYield(m.InterneAktivitaeten == 1, m.StepDelay).runEventLoop) QCoreApplication::processEvents();
        };
        return GetMCPS(test, scale, engine(), yield, McpsOptions::Current);
    }
    std::string processorInfo() override { return GetProcessorInfo(); }
    double monotonicSeconds() override { return systemClock().monotonicSeconds(); }
};

QString shownText(const QString& crLfText) {
    QString text = crLfText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QPushButton* buttonAtTwips(const char* name, QWidget* parent, int x, int y, int w, int h) {
    return namedButton(name, QRect(twipsToPx(x), twipsToPx(y), twipsToPx(w), twipsToPx(h)), parent);
}

// A small gauge as the window's picture.
QPixmap gaugePicture() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.setBrush(QColor(255, 255, 224));
    p.drawEllipse(2, 2, 28, 28);
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(16, 16, 25, 8);
    p.setPen(QPen(Qt::darkGray, 1));
    // Five scale marks from 162 down to 18 degrees in steps of 36. The sine is subtracted because
    // y grows downwards in a pixmap.
    for (int i = 0; i < 5; ++i) {
        const double angle = 3.14159265 * (0.9 - 0.2 * i);
        p.drawPoint(QPointF(16 + 11 * std::cos(angle), 16 - 11 * std::sin(angle)));
    }
    return pixmap;
}

QMainWindow* mainWindowOfProgram() {
    // The window with the expected object name wins; without one, any main window will do, and
    // callers must cope with nullptr.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w); main != nullptr && main->objectName() == "Tarnwelder")
            return main;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w)) return main;
    return nullptr;
}

// Names the events that the filter may hold back during a run. Painting and timers are not among
// them, so the other windows keep redrawing.
bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

}  // namespace

PerformanceIndexServices& defaultPerformanceIndexServices() {
    static QtServices services;
    return services;
}

PerformanceProbes& hostPerformanceProbes() {
    static HostProbes probes;
    return probes;
}

// A null argument selects the shared default object. Objects passed in are held by reference and
// must outlive the form.
PerformanceIndexForm::PerformanceIndexForm(PerformanceProbes* probes, PerformanceIndexServices* services)
    : QDialog(nullptr),
      probes_(probes != nullptr ? *probes : hostPerformanceProbes()),
      services_(services != nullptr ? *services : defaultPerformanceIndexServices()),
      report_(QString::fromLatin1(kInitialPerformanceReport)) {
    setObjectName(qtText(kPerformanceIndexName));
    setWindowTitle(qtText(kPerformanceIndexCaption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    // Has to come first: centring needs the fixed size, and the tool tips and captions look the
    // controls up by name.
    buildControls();

    CenterForm(this);
    Load_PerformanceToolTipps();
    applyCaptions();
    // When the program quits, a run in progress ends at its next refresh.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { abort_ = true; });
}

// Destruction during a run undoes what clickPerformance set up, as that function returns without
// touching the form once its guarded pointer is null.
PerformanceIndexForm::~PerformanceIndexForm() {
    if (measuring_) {
        qApp->removeEventFilter(this);
        --runningMeasurements;
        setBusy(false);
    }
}

bool PerformanceIndexForm::anyMeasurementRunning() { return runningMeasurements > 0; }

// The texts set here are provisional for the controls with an entry in the caption table.
// ClipBoardCmd and OKButton have none and keep theirs in every language.
void PerformanceIndexForm::buildControls() {
    // The client area holds the button row with a margin below it.
    setFixedSize(twipsToPx(5130), twipsToPx(3900 + 405 + 90));

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("HinweisLabel"));
    note_->setGeometry(twipsToPx(180), twipsToPx(60), twipsToPx(4065), twipsToPx(1095));
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note_->setText(QStringLiteral("Hinweis-Label"));

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setGeometry(twipsToPx(4410), twipsToPx(240), 32, 32);
    picture_->setPixmap(gaugePicture());

    index_ = new QPlainTextEdit(this);
    index_->setObjectName(QStringLiteral("IndexStatistik"));
    index_->setGeometry(twipsToPx(150), twipsToPx(1230), twipsToPx(4845), twipsToPx(2565));
    index_->setReadOnly(true);
    index_->setLineWrapMode(QPlainTextEdit::NoWrap);
    index_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    index_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    index_->setPlainText(shownText(report_));

    performanceButton_ = buttonAtTwips("PerformanceButton", this, 180, 3900, 1605, 405);
    performanceButton_->setText(QStringLiteral("&Benchmark-Test"));
    clipboardButton_ = buttonAtTwips("ClipBoardCmd", this, 1830, 3900, 1305, 405);
    clipboardButton_->setText(QStringLiteral("Clip-Board"));
    helpButton_ = buttonAtTwips("HelpButton", this, 3270, 3900, 825, 405);
    helpButton_->setText(QStringLiteral("&Help"));
    okButton_ = buttonAtTwips("OKButton", this, 4170, 3900, 825, 405);
    okButton_->setText(QStringLiteral("&OK"));
    okButton_->setDefault(true);

    connect(performanceButton_, &QPushButton::clicked, this, [this] { clickPerformance(); });
    connect(clipboardButton_, &QPushButton::clicked, this, [this] { clickClipBoard(); });
    connect(helpButton_, &QPushButton::clicked, this, [this] { clickHelp(); });
    connect(okButton_, &QPushButton::clicked, this, [this] { clickOK(); });
}

void PerformanceIndexForm::applyCaptions() {
    const int sprache = machine().Sprache;
    for (std::string_view name : performanceIndexCaptionedControls()) {
        QWidget* w = findChild<QWidget*>(qtText(name));
        const QString text = shownText(qtText(performanceIndexCaption(name, sprache)));
        if (auto* button = qobject_cast<QPushButton*>(w)) button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
    }
    // Comes after the texts are set, because the height needed depends on the note's text.
    fitNote();
}

// A font wider than the design's wraps the note's long lines; the report box
// below gives up the height the note needs.
void PerformanceIndexForm::fitNote() {
    note_->setWordWrap(true);
    const int needed = note_->heightForWidth(note_->width());
    if (needed <= note_->height()) return;
    // Taken before the resize so that the report box keeps its lower edge. bottom() is the last
    // row inside the rectangle, hence the + 1: with a note ending at 90 and a box ending at 252,
    // the box starts at 94 and is 159 high.
    const int bottom = index_->geometry().bottom();
    note_->resize(note_->width(), needed);
    const int top = note_->geometry().bottom() + 4;
    index_->setGeometry(index_->x(), top, index_->width(), bottom - top + 1);
}

void PerformanceIndexForm::Load_PerformanceToolTipps() {
    const int sprache = machine().Sprache;
    for (std::string_view name : performanceIndexToolTipControls()) {
        const auto tip = performanceIndexToolTip(name, sprache);
        // The names come from the tool tip table itself, so a missing tip means the language has
        // none and the remaining names need no lookup.
        if (!tip) return;
        if (QWidget* w = findChild<QWidget*>(qtText(name))) w->setToolTip(qtText(*tip));
    }
}

void PerformanceIndexForm::showReport(const QString& report) {
    report_ = report;
    index_->setPlainText(shownText(report_));
    // Paints at once instead of queueing an update, since the next measurement may keep the event
    // loop waiting.
    index_->viewport()->repaint();
}

void PerformanceIndexForm::setBusy(bool on) {
    QMainWindow* main = mainWindowOfProgram();
    if (on) {
        setCursor(Qt::WaitCursor);
        if (main != nullptr) main->setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
        if (main != nullptr) main->unsetCursor();
    }
}

void PerformanceIndexForm::clickPerformance() {
    // Events are processed during a run, so a second call can arrive before the first has
    // returned.
    if (measuring_) return;
    measuring_ = true;
    abort_ = false;
    ++runningMeasurements;
    qApp->installEventFilter(this);
    okButton_->setEnabled(false);
    performanceButton_->setEnabled(false);
    setBusy(true);

    // Becomes null when the form is destroyed while events are processed; `this` must not be used
    // after the run until it has been checked.
    QPointer<PerformanceIndexForm> self(this);
    const PerformanceRunResult result = runPerformanceIndex(probes_, [self](const std::string& report) {
        // Tested before the report is shown because a simulator measurement may itself have
        // processed events, and again below because processEvents can destroy or abort the form.
        if (!self || self->abort_) return false;
        self->showReport(QString::fromStdString(report));
        QCoreApplication::processEvents();
        return self && !self->abort_;
    });
    if (!self) return;  // destroyed meanwhile; its destructor undid the run's state

    // The filter and the flag are cleared before the closing message; otherwise the filter would
    // hold back the input to the message box, which is a window of its own.
    qApp->removeEventFilter(this);
    --runningMeasurements;
    measuring_ = false;
    showReport(QString::fromStdString(result.report));
    okButton_->setEnabled(true);
    performanceButton_->setEnabled(true);
    if (result.completed) {
        const QString point = QLocale().decimalPoint();
        // The message takes a single char, so a decimal point that is longer or outside ASCII is
        // replaced by '.'.
        const char separator = point.size() == 1 && point.at(0).unicode() < 128 ? point.at(0).toLatin1() : '.';
        const QString text = qtText(performanceClosingMessage(machine().Sprache, result.seconds, separator));
        services_.showInformation(this, QString::fromLatin1(kPerformanceClosingTitle), shownText(text));
    }
    if (self) setBusy(false);
}

// Copies the stored report, not the text box content, so the lines keep their CR LF.
void PerformanceIndexForm::clickClipBoard() { services_.copyToClipboard(report_); }

void PerformanceIndexForm::clickHelp() { services_.showHelp(kPerformanceHelpTopic); }

void PerformanceIndexForm::clickOK() {
    if (measuring_) return;
    WindowRegistry& registry = windowRegistry();
    const QString name = qtText(kPerformanceIndexName);
    // A form the registry holds under this name is removed through it; one opened directly just
    // closes.
    if (registry.loaded(name) == this) registry.unload(name);
    else close();
}

void PerformanceIndexForm::keyPressEvent(QKeyEvent* event) {
    // Works during a run too, since the filter lets this window's input through.
    if (event->key() == Qt::Key_F1) {
        event->accept();
        clickHelp();
        return;
    }
    if (event->key() == Qt::Key_Escape) {  // a window without a cancel button keeps Escape from closing it
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PerformanceIndexForm::closeEvent(QCloseEvent* event) {
    // The filter does not stop a close request to this form, so it is refused here until the run
    // is over.
    if (measuring_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool PerformanceIndexForm::inputMayPass(QObject* receiver) const {
    auto* widget = qobject_cast<QWidget*>(receiver);
    // Qt hands mouse and key events to a native window object before the widget; those objects
    // pass here, and the widget is judged when the event reaches it.
    if (widget == nullptr) return !receiver->inherits("QAction");  // menu and window shortcuts wait
    QWidget* window = widget->window();
    return window == this || qobject_cast<HelpWindow*>(window) != nullptr;
}

// Closing another program window (the main window above all) waits too;
// tool tips and popups close as they like.
static bool isWindowClose(QObject* receiver, QEvent::Type type) {
    if (type != QEvent::Close) return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    return widget != nullptr && widget->isWindow() && widget->windowType() != Qt::ToolTip &&
           widget->windowType() != Qt::Popup;
}

bool PerformanceIndexForm::eventFilter(QObject* watched, QEvent* event) {
    if (measuring_ && (isUserInput(event->type()) || isWindowClose(watched, event->type())) &&
        !inputMayPass(watched)) {
        // Returning true stops the delivery, and ignore() tells the sender of a close request that
        // it was refused.
        event->ignore();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void registerPerformanceIndexWindow(WindowRegistry& registry) {
    // Registered under the name clickOK looks up; with a different name here, OK would take the
    // plain close() path.
    registry.add(qtText(kPerformanceIndexName), [] { return new PerformanceIndexForm; },
                 WindowRegistry::CloseAction::Unload);
}

}  // namespace tw
