/*
 * Shows HTML pages from the compiled-in resources in at most one reused window per language. A
 * request runs from a window name or topic through ShowHelpTopic, which finds or creates the
 * window, to resourceUrl, which picks the page the browser loads. The windows enter themselves in
 * the table behind helpWindows and leave it in their destructor. While a modal window is active,
 * the help becomes its child so that it can be used, and an event filter on that owner frees it
 * again when the owner hides.
 */
#include "core/gui/HelpWindow.h"

#include "core/HelpTopics.h"
#include "core/MachineState.h"
#include "core/gui/QtText.h"
#include "core/gui/WindowHelpers.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <string>

// The pages are compiled into this static library; register them before use
// (the linker would otherwise drop the unreferenced resource object).
static void registerHelpResources() {
    static const bool registered = [] {
        // The macro declares a function of the resource object, so it has to be used outside any
        // namespace; within tw the name would not link.
        Q_INIT_RESOURCE(help);
        return true;
    }();
    (void)registered;
}

namespace tw {

namespace {

// The open help window of each language (0 German, 1 English).
std::array<QPointer<HelpWindow>, 2>& helpWindows() {
    // QPointer entries turn null when a window is destroyed, so a window the user closed is not
    // found again.
    static std::array<QPointer<HelpWindow>, 2> windows;
    return windows;
}

// Any value but 0 gives slot 1, so the result is a valid index for the table whatever the caller
// passes.
int slotOf(int language) { return language == 0 ? 0 : 1; }

QString resourceUrl(int language, std::string_view topic) {
    registerHelpResources();
    std::string path = HelpResourcePath(language, topic);
    // A plain page that the help does not hold opens the start page.
    if (!QFile::exists(qtText(path.substr(0, path.find('#'))))) path = HelpResourcePath(language, {});
    // The path starts with ":/", which QFile takes as it is; the browser needs the same path as a
    // URL, "qrc:/...". An anchor after "#" was cut off only for the existence test and stays in
    // the URL.
    return QStringLiteral("qrc") + qtText(path);
}

QToolButton* navigationButton(QWidget* parent, const QString& text, const char* name) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    return button;
}

}  // namespace

HelpWindow::HelpWindow(int language, QWidget* parent)
    : QWidget(parent, Qt::Window), language_(slotOf(language)), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing destroys the window, so one made with new and no parent needs no other owner.
    setAttribute(Qt::WA_DeleteOnClose);
    const bool german = language_ == 0;
    setWindowTitle(german ? QStringLiteral("Tarnwelder Quimbrel – Hilfe") : QStringLiteral("Tarnwelder Quimbrel – Help"));
    resize(760, 620);

    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    registerHelpResources();
    QFile css(QStringLiteral(":/help/help.css"));
    // The document applies its default style sheet only to HTML set afterwards, so this must come
    // before the first showTopic. If the file cannot be opened, the pages appear unstyled.
    if (css.open(QIODevice::ReadOnly)) browser_->document()->setDefaultStyleSheet(QString::fromUtf8(css.readAll()));

    auto* back = navigationButton(this, german ? QStringLiteral("◀ Zurück") : QStringLiteral("◀ Back"), "HelpBack");
    auto* forward = navigationButton(this, german ? QStringLiteral("Vor ▶") : QStringLiteral("Forward ▶"), "HelpForward");
    auto* home = navigationButton(this, german ? QStringLiteral("Inhalt") : QStringLiteral("Contents"), "HelpHome");
    // There is no history yet; from here on the browser's availability signals switch both
    // buttons.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, this, [this] { showTopic({}); });
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    // Runs after each page change, whether by link, button or showTopic. A page titled "Editor"
    // gives "Tarnwelder Quimbrel – Help: Editor" in English.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this, german] {
        const QString title = browser_->documentTitle();
        const QString base = german ? QStringLiteral("Tarnwelder Quimbrel – Hilfe") : QStringLiteral("Tarnwelder Quimbrel – Help");
        // The start page's own title is the window's name already.
        setWindowTitle(title.isEmpty() || title == base ? base : base + QStringLiteral(": ") + title);
    });

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 0);
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addWidget(home);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(bar);
    layout->addWidget(browser_);

    helpWindows()[language_] = this;
}

HelpWindow::~HelpWindow() {
    if (owner_) owner_->removeEventFilter(this);
    // Clears the slot only if it still holds this window; another window of the same language may
    // have taken it, or CloseAllHelpWindows may have emptied it.
    if (helpWindows()[language_] == this) helpWindows()[language_] = nullptr;
}

// Makes the help a child window of the owner and watches the owner for hiding. Calling it again
// with the same owner changes nothing, so a visible help window is not hidden needlessly.
void HelpWindow::belongTo(QWidget* owner) {
    if (owner == nullptr || owner == this || owner == owner_) return;
    if (owner_) owner_->removeEventFilter(this);
    // Read before setParent, which may lose the position on the screen; it is put back right
    // after.
    const QRect place = geometry();
    owner_ = owner;
    setParent(owner, Qt::Window);  // hides it; the caller shows it again
    setGeometry(place);
    owner->installEventFilter(this);
}

// Undoes belongTo when the owner hides. Without the new parent the help would be destroyed along
// with the dialog, for instance one on the stack whose exec has just returned. Since setParent
// hides the window, it has to be shown again here.
void HelpWindow::standAlone() {
    if (!owner_) return;
    owner_->removeEventFilter(this);
    owner_ = nullptr;
    const QRect place = geometry();
    setParent(nullptr, Qt::Window);
    setGeometry(place);
    show();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The event is passed on afterwards, so the owner hides as usual.
    if (watched == owner_ && event->type() == QEvent::Hide) standAlone();
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::showTopic(std::string_view topic) { browser_->setSource(QUrl(resourceUrl(language_, topic))); }

QString HelpWindow::currentPage() const { return browser_->source().toString(); }

HelpWindow* HelpWindow::openWindow(int language) { return helpWindows()[slotOf(language)]; }

void ShowHelpTopic(std::string_view topic) {
    const int language = machine().Sprache == 0 ? 0 : 1;
    HelpWindow* window = HelpWindow::openWindow(language);
    if (window == nullptr) {
        window = new HelpWindow(language);
        CenterForm(window);
    }
    // A modal window blocks every window but its own.
    if (QWidget* modal = QApplication::activeModalWidget()) window->belongTo(modal);
    // The page is set before the window is shown, and show must follow belongTo because changing
    // the parent hides the window.
    window->showTopic(topic);
    window->show();
    window->raise();
    window->activateWindow();
}

void ShowHelpForWindow(std::string_view windowName) { ShowHelpTopic(HelpPageOfWindow(windowName)); }

void installHelpShortcut(QWidget* window, std::string_view windowName) {
    if (window == nullptr) return;
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), window);
    shortcut->setContext(Qt::WindowShortcut);
    // An owned copy, because the view's text may be gone by the time F1 is pressed.
    const std::string name(windowName);
    QObject::connect(shortcut, &QShortcut::activated, window, [name] { ShowHelpForWindow(name); });
}

void CloseAllHelpWindows() {
    for (QPointer<HelpWindow>& window : helpWindows()) {
        if (!window) continue;
        HelpWindow* w = window;
        // The slot is emptied first, so the destructor finds nothing left to clear.
        window = nullptr;
        w->close();
        // close only schedules the deletion for the event loop, which may not run again at program
        // end, so the window is destroyed at once.
        delete w;
    }
}

}  // namespace tw
