/*
 * Keeps windows under their names, creates them on demand and takes them down again. load() runs
 * the factory once and installs this object as the window's event filter; open() and exec() go
 * through load(). A close ends in unload() by one of two ways: the filter sees Close followed by
 * Hide, or exec() returns. An entry outlives its widget, so an unloaded window can be loaded
 * again.
 */
#include "windowparts/WindowRegistry.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace tw {

void WindowRegistry::add(const QString& name, Factory factory, CloseAction onClose, AfterLoad afterLoad) {
    // An existing entry keeps its widget: a loaded window stays, and the new factory serves the
    // next load.
    Entry& entry = entries_[name];
    entry.factory = std::move(factory);
    entry.afterLoad = std::move(afterLoad);
    entry.onClose = onClose;
}

bool WindowRegistry::isRegistered(const QString& name) const {
    const auto it = entries_.find(name);
    return it != entries_.end() && it->second.factory != nullptr;
}

QWidget* WindowRegistry::loaded(const QString& name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.widget.data();
}

QWidget* WindowRegistry::load(const QString& name) {
    const auto it = entries_.find(name);
    if (it == entries_.end() || !it->second.factory) return nullptr;
    Entry& entry = it->second;
    if (entry.widget) return entry.widget;
    QWidget* widget = entry.factory();
    if (widget == nullptr) return nullptr;
    // Qt would otherwise destroy a closed window that the registry means to keep hidden.
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    widget->installEventFilter(this);
    entry.widget = widget;
    entry.closing = false;
    if (entry.afterLoad) {
        // unload() empties the entry at once, but the object lives until its deferred deletion.
        // The guard alone would miss that, so the entry is compared too.
        QPointer<QWidget> guard(widget);
        entry.afterLoad(widget);
        if (!guard || entry.widget != guard) return nullptr;  // unloaded by its own load sequence
    }
    emit windowLoaded(name);
    return widget;
}

QWidget* WindowRegistry::open(const QString& name) {
    QWidget* widget = load(name);
    if (widget == nullptr) return nullptr;
    widget->show();
    widget->raise();
    widget->activateWindow();
    return widget;
}

void WindowRegistry::exec(const QString& name) {
    QPointer<QWidget> widget = load(name);
    if (!widget) return;
    if (auto* dialog = qobject_cast<QDialog*>(widget.data())) {
        dialog->exec();
    } else {
        widget->setWindowModality(Qt::ApplicationModal);
        widget->show();
        QEventLoop loop;
        while (widget && widget->isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Looked up again because handlers may have changed the entries meanwhile. A dialog ended by
    // accept() hides without a Close event, so the filter does not unload it; if the filter
    // already did, unload() returns at once.
    const auto it = entries_.find(name);
    if (widget && it != entries_.end() && it->second.onClose == CloseAction::Unload) unload(name);
}

void WindowRegistry::unload(const QString& name) {
    const auto it = entries_.find(name);
    if (it == entries_.end() || !it->second.widget) return;
    QWidget* widget = it->second.widget;
    // Emptied before hide(), so code run by the hiding already finds the window unloaded.
    it->second.widget.clear();
    widget->removeEventFilter(this);
    widget->hide();
    // Later, so that an unload from inside one of the window's own handlers
    // does not pull the object from under its stack frame.
    widget->deleteLater();
    emit windowUnloaded(name);
}

void WindowRegistry::unloadAll() {
    for (auto& [name, entry] : entries_) {
        if (entry.widget) unload(name);
    }
}

void WindowRegistry::hideLoaded(const QStringList& names) {
    for (const QString& name : names) {
        if (QWidget* widget = loaded(name)) widget->hide();
    }
}

void WindowRegistry::clear() {
    // Must come first: the entries hold only QPointers, and dropping them would leave the widgets
    // alive.
    unloadAll();
    entries_.clear();
}

WindowRegistry::Entry* WindowRegistry::entryOf(QObject* widget) {
    // `widget` must not be null, which would match an unloaded entry.
    for (auto& [name, entry] : entries_) {
        if (entry.widget == widget) return &entry;
    }
    return nullptr;
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        // Whether the window accepts its close is known only when it hides
        // right after; a refused close leaves the mark to be cleared.
        if (Entry* entry = entryOf(watched); entry != nullptr && entry->onClose == CloseAction::Unload) {
            entry->closing = true;
            QPointer<QObject> guard(watched);
            // Fires back in the event loop, after a hide that belongs to this close. Without it, a
            // window that refused its close would be unloaded by a later plain hide.
            QTimer::singleShot(0, this, [this, guard] {
                if (guard) {
                    if (Entry* e = entryOf(guard)) e->closing = false;
                }
            });
        }
    } else if (event->type() == QEvent::Hide) {
        Entry* entry = entryOf(watched);
        if (entry != nullptr && entry->closing) {
            entry->closing = false;
            for (auto& [name, e] : entries_) {
                if (&e == entry) {
                    unload(name);
                    break;
                }
            }
        }
    }
    // The base returns false, so the window still receives the event.
    return QObject::eventFilter(watched, event);
}

WindowRegistry& windowRegistry() {
    static WindowRegistry registry;
    return registry;
}

}  // namespace tw
