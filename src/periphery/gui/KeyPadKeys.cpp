/*
 * Creates one push button for each key of the pad and copies the key pad state onto them. A click
 * goes to KeyPad_PushKey() and then to refresh(), which compares the state's generation with the
 * one last shown and calls apply() only when they differ. apply() in turn touches only the
 * properties that changed.
 */
#include "periphery/gui/KeyPadKeys.h"

#include "periphery/KeyPad.h"

#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace tw {
namespace {

constexpr int kTwipsPerPixel = 15;

// The state's colours are combined with a full alpha byte, so 0x102030 becomes the opaque
// 0xFF102030.
QColor colourOf(Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }

}  // namespace

KeyPadKeys::KeyPadKeys(QWidget* frame) : QObject(frame) {
    QFont font(QStringLiteral("Arial Narrow"));
    font.setPointSizeF(8.25);
    font.setStretch(QFont::Condensed);
    font.setStyleHint(QFont::SansSerif);
    for (int k = 0; k < kPadKeys; ++k) {
        auto* b = new QPushButton(frame);
        b->setFont(font);
        // A click must not take the keyboard focus away from the widget that has it.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        b->setAutoFillBackground(true);
        b->setObjectName(QStringLiteral("PF(%1)").arg(k));
        connect(b, &QPushButton::clicked, this, [this, k] {
            KeyPad_PushKey(k);
            refresh();  // a sticky or layout-changing reader may follow; keep the keys current
        });
        keys_[static_cast<std::size_t>(k)] = b;
    }
    refresh();
}

void KeyPadKeys::refresh() {
    if (keyPad().generation == shown_) return;
    apply();
}

void KeyPadKeys::apply() {
    const KeyPadState& pad = keyPad();
    shown_ = pad.generation;
    for (int k = 0; k < kPadKeys; ++k) {
        const KeyControl& c = pad.PF[static_cast<std::size_t>(k)];
        QPushButton* b = keys_[static_cast<std::size_t>(k)];
        const QString caption = QString::fromStdString(c.caption);
        if (b->text() != caption) b->setText(caption);
        const QRect place(c.left / kTwipsPerPixel, c.top / kTwipsPerPixel, c.width / kTwipsPerPixel, c.height / kTwipsPerPixel);
        if (b->geometry() != place) b->setGeometry(place);
        QPalette p = b->palette();
        if (p.color(QPalette::Button) != colourOf(c.back) || p.color(QPalette::ButtonText) != colourOf(c.fore)) {
            p.setColor(QPalette::Button, colourOf(c.back));
            p.setColor(QPalette::ButtonText, colourOf(c.fore));
            b->setPalette(p);
        }
        if (b->isEnabled() != c.enabled) b->setEnabled(c.enabled);
        // isVisibleTo() gives the button's own setting even while the frame is hidden; isVisible()
        // would then be false for every key and cause needless calls.
        if (b->isVisibleTo(b->parentWidget()) != c.visible) b->setVisible(c.visible);
    }
}

}  // namespace tw
