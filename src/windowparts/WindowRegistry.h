#pragma once
// The secondary windows of the program, by name.
//
// A window is "loaded" while its widget exists. The registry creates it on
// first use through the factory its subsystem registered, hidden; open()
// also shows it and brings it to the front. The close box either hides the
// window (CloseAction::Hide: the editors, the keyboard and buffer chip
// dialogs, the I/O-device editor) or unloads it (CloseAction::Unload: the
// other dialogs), as registered. New, Open, the exploration mode and a
// language switch unload windows through unload()/unloadAll().
//
// Registering: each subsystem's gui folder offers one function that adds its
// windows, e.g.
//     void registerRomEditorWindows(tw::WindowRegistry& registry) {
//         registry.add("MikrocodeROM", [] { return new RomEditorWindow; },
//                      tw::WindowRegistry::CloseAction::Hide);
//     }
// and src/mainwindow/gui/WindowCatalog.cpp calls it once at start-up. Names
// are the window names of the main window's launchers ("MikrocodeROM",
// "ExternesRAM", "Maschinensprachebefehle", "DMAControllerForm", ...);
// a launcher whose window is not registered stays disabled.
//
// A factory returns a new top-level widget (no parent, or the main window as
// parent with the Qt::Window flag for dialogs it owns). The registry owns the
// widget from then on; windows must not delete themselves.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>

namespace tw {

class WindowRegistry : public QObject {
    Q_OBJECT
public:
    enum class CloseAction { Hide, Unload };
    using Factory = std::function<QWidget*()>;
    // Runs once a new window is registered as loaded, before windowLoaded:
    // a load sequence that reaches the same name again (a nested Update)
    // finds this window instead of making a second one.
    using AfterLoad = std::function<void(QWidget*)>;

    // Adds or replaces the factory of a window name.
    void add(const QString& name, Factory factory, CloseAction onClose, AfterLoad afterLoad = {});
    bool isRegistered(const QString& name) const;

    // The window if it is loaded, else nullptr. Never loads.
    QWidget* loaded(const QString& name) const;
    bool isLoaded(const QString& name) const { return loaded(name) != nullptr; }

    // The window, loaded hidden first when it is not loaded (its own load
    // behaviour runs in its constructor). nullptr for an unregistered name.
    QWidget* load(const QString& name);

    // Loads if needed, shows, raises and activates. A window that is already
    // open keeps its contents. Returns nullptr for an unregistered name.
    QWidget* open(const QString& name);

    // Loads if needed and shows the window modally (exec() of a QDialog, else
    // an application-modal show that waits until it hides); a window
    // registered with CloseAction::Unload is unloaded when it closes.
    void exec(const QString& name);

    // Destroys the window if it is loaded (later, safely, even from inside one
    // of its own handlers); isLoaded() is false at once.
    void unload(const QString& name);
    void unloadAll();

    // Hides the windows of the list that are loaded; loads none.
    void hideLoaded(const QStringList& names);

    // Forgets every factory and unloads every window (tests).
    void clear();

signals:
    void windowLoaded(const QString& name);
    void windowUnloaded(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        Factory factory;
        AfterLoad afterLoad;
        CloseAction onClose = CloseAction::Hide;
        QPointer<QWidget> widget;
        bool closing = false;
    };
    Entry* entryOf(QObject* widget);
    std::map<QString, Entry> entries_;
};

// The registry of the process.
WindowRegistry& windowRegistry();

}  // namespace tw
