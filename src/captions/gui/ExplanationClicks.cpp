#include "captions/gui/ExplanationClicks.h"

#include "captions/ExplanationTexts.h"
#include "captions/gui/DiagramControls.h"
#include "core/MachineState.h"
#include "core/UserPrompts.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace tw {

namespace {

// One filter for all explainable controls. A click is a left press and a
// left release on the same control, as a button counts it; both are taken
// here, so the frame or picture box behind the control sees neither.
class ExplanationClickFilter final : public QObject {
public:
    ExplanationClickFilter(UserPrompts& prompts, QObject* parent) : QObject(parent), prompts_(prompts) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // A double click is one click: its second press only ends in a release.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            pressed_ = event->type() == QEvent::MouseButtonPress ? qobject_cast<QWidget*>(watched) : nullptr;
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            auto* widget = qobject_cast<QWidget*>(watched);
            const bool click = widget != nullptr && pressed_ == widget && widget->rect().contains(mouse->position().toPoint());
            pressed_ = nullptr;
            if (click) explain(*widget);
            return true;
        }
        default:
            return false;
        }
    }

private:
    void explain(const QWidget& widget) {
        const QByteArray name = widget.objectName().toUtf8();
        const auto box = explanationFor(std::string_view(name.constData(), static_cast<std::size_t>(name.size())),
                                        machine().Sprache);
        if (box) prompts_.showInformation(box->title, box->text);
    }

    UserPrompts& prompts_;
    QPointer<QWidget> pressed_;
};

}  // namespace

int installExplanationBoxes(DiagramControls& window, UserPrompts& prompts) {
    auto* filter = new ExplanationClickFilter(prompts, &window.controlsOwner());
    int wired = 0;
    for (const std::string& name : explainedControls()) {
        QWidget* control = window.control(QString::fromStdString(name));
        if (control == nullptr) continue;
        control->setCursor(Qt::WhatsThisCursor);
        control->installEventFilter(filter);
        ++wired;
    }
    return wired;
}

}  // namespace tw
