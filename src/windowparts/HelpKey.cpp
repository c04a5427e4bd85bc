/*
 * Opens help on F1 through one event filter shared by a window and its child widgets, so the key
 * is caught before a focused control handles it.
 */
#include "windowparts/HelpKey.h"

#include "core/gui/HelpWindow.h"

#include <QKeyEvent>
#include <QWidget>

namespace tw {

namespace {
class HelpKeyFilter : public QObject {
public:
    HelpKeyFilter(QObject* parent, std::function<void()> openHelp) : QObject(parent), openHelp_(std::move(openHelp)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends ShortcutOverride ahead of the key press. Accepting it makes F1 arrive as an
        // ordinary key press instead of a shortcut; help opens only on that press, so not twice.
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (key && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            if (event->type() == QEvent::KeyPress) openHelp_();
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> openHelp_;
};
}  // namespace

void installHelpKey(QWidget* window, const char* topic) {
    // The lambda keeps the pointer, not the characters, so the topic string must outlive the
    // window.
    installHelpKey(window, [topic] { ShowHelpTopic(topic); });
}

void installHelpKey(QWidget* window, std::function<void()> openHelp) {
    // The window is the filter's parent and deletes it.
    auto* filter = new HelpKeyFilter(window, std::move(openHelp));
    window->installEventFilter(filter);
    for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(filter);
}

}  // namespace tw
