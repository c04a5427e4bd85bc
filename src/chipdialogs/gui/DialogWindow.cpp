/*
 * Gives the dialogs their common life: registration, a load sequence that runs once, refreshing,
 * help and OK. The registry gets a factory and a callback that starts runLoadSequence(); this is
 * kept out of the constructor because it calls virtual hooks that need the finished derived
 * object. Afterwards Update() rebuilds at once, while markStale() puts the rebuild off to the
 * event loop or, for a hidden window, to its next showing.
 */
#include "chipdialogs/gui/DialogWindow.h"

#include "chipdialogs/ChipDialogCatalog.h"
#include "chipdialogs/gui/ChipDialogWindow.h"
#include "chipdialogs/gui/ChipDialogWindowFactory.h"
#include "chipdialogs/gui/ControllerDialogs.h"
#include "core/ChipDialogUpdates.h"
#include "core/MachineState.h"
#include "core/gui/HelpWindow.h"
#include "core/gui/WindowHelpers.h"
#include "windowparts/HelpKey.h"
#include "windowparts/WindowRegistry.h"

#include <QPushButton>
#include <QTimer>

namespace tw {

namespace {
QString qName(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }
}  // namespace

DialogWindow::DialogWindow(std::string_view formName, std::string_view helpTopic, OkAction ok)
    : QDialog(nullptr), formName_(formName), helpTopic_(helpTopic), ok_(ok) {
    // The object name is also the registry key, which clickOk() uses to find the window.
    setObjectName(qName(formName));
    // CustomizeWindowHint drops the default title bar hints, so just the title and the close
    // button are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setFont(labelFont());
}

void DialogWindow::runLoadSequence() {
    // A repeated call leaves the window where the user moved it.
    if (loaded_) return;
    loaded_ = true;
    auto place = [this] {
        CenterForm(this);
        // Above the other windows for good; message boxes are placed above it (windowparts/MessageBoxes.h).
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    };
    if (placesBeforeCaptions()) place();
    setCaptions();
    setToolTips();
    if (!placesBeforeCaptions()) place();
    installHelpKey(this, [this] { showHelp(); });
    Update();
}

void DialogWindow::Update() {
    // Cleared before rebuild(), so that a markStale() arriving during the rebuild is not lost.
    stale_ = false;
    rebuild();
}

void DialogWindow::markStale() {
    stale_ = true;
    // A hidden window keeps only the mark, and showEvent() acts on it. Three calls on a visible
    // window before the event loop runs queue one timer and so cause one rebuild.
    if (!isVisible() || updateQueued_) return;
    updateQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        updateQueued_ = false;
        // By now a direct Update() may have cleared the mark, or the window may have been hidden;
        // in the second case the mark stays for showEvent().
        if (stale_ && isVisible()) Update();
    });
}

void DialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (stale_) Update();
}

void DialogWindow::connectHelpAndOk(QPushButton* help, QPushButton* ok) {
    // Either pointer may be null, for a dialog without that button.
    if (help != nullptr) connect(help, &QPushButton::clicked, this, [this] { showHelp(); });
    if (ok != nullptr) connect(ok, &QPushButton::clicked, this, [this] { clickOk(); });
}

// The help window comes up above the dialog, which stays above all others.
void DialogWindow::showHelp() {
    ShowHelpTopic(helpTopic_);
    HelpWindow* help = HelpWindow::openWindow(machine().Sprache == 0 ? 0 : 1);
    if (help == nullptr || (help->windowFlags() & Qt::WindowStaysOnTopHint)) return;
    help->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Changing a window flag hides the window in Qt, so it has to be shown again.
    help->show();
    help->raise();
    help->activateWindow();
}

void DialogWindow::clickOk() {
    WindowRegistry& registry = windowRegistry();
    const QString name = objectName();
    // Unloads only when the registry holds this very window under its name; otherwise the window
    // is just hidden. The name is a local copy, independent of the window's life.
    if (ok_ == OkAction::Unload && registry.loaded(name) == this) registry.unload(name);
    else hide();
}

int DialogWindow::sprache() { return machine().Sprache == 1 ? 1 : 0; }

QRect DialogWindow::twips(const TwipsRect& p) {
    return {twipsToPx(p.left), twipsToPx(p.top), twipsToPx(p.width), twipsToPx(p.height)};
}

QFont DialogWindow::boxFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QFont DialogWindow::labelFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont DialogWindow::statusFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void registerDialogWindow(WindowRegistry& registry, std::string_view formName, std::function<DialogWindow*()> factory) {
    registry.add(
        qName(formName), [factory = std::move(factory)]() -> QWidget* { return factory(); },
        WindowRegistry::CloseAction::Unload, [](QWidget* window) {
            if (auto* dialog = qobject_cast<DialogWindow*>(window)) dialog->runLoadSequence();
        });
}

DialogWindow* dialogWindow(std::string_view formName, bool loadHidden) {
    WindowRegistry& registry = windowRegistry();
    const QString name = qName(formName);
    // Without loadHidden a window that is not loaded gives null, so callers have to test the
    // result.
    QWidget* window = loadHidden ? registry.load(name) : registry.loaded(name);
    return qobject_cast<DialogWindow*>(window);
}

void registerChipDialogWindows(WindowRegistry& registry) {
    for (const ChipDialogDescription* description : chipDialogDescriptions()) {
        // The lambda keeps the pointer and ChipDialogWindow a reference, so the descriptions must
        // outlive both the registration and the windows.
        registerDialogWindow(registry, description->formName,
                             [description] { return newChipDialogWindow(*description); });
    }
    // Dialogs with a class of their own (the controllers, a description with
    // extra behaviour) register here; a second registration replaces the
    // template's factory of the same name.
    setChipDialogUpdater([](ChipDialog dialog) {
        if (DialogWindow* window = dialogWindow(chipDialogName(dialog), true)) window->Update();
    });
    registerControllerDialogs(registry);
}

}  // namespace tw
