#include "windowparts/HelpKey.h"

#include "core/gui/HelpWindow.h"

#include <QKeyEvent>
#include <QWidget>

namespace tw {

namespace {
class HelpKeyFilter : public QObject {
public:
    HelpKeyFilter(QObject* parent, const char* topic) : QObject(parent), topic_(topic) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (key && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            if (event->type() == QEvent::KeyPress) ShowHelpTopic(topic_);
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const char* topic_;
};
}  // namespace

void installHelpKey(QWidget* window, const char* topic) {
    auto* filter = new HelpKeyFilter(window, topic);
    window->installEventFilter(filter);
    for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(filter);
}

}  // namespace tw
