/*
 * Builds a fixed-size, frameless dialog of text labels over a painted backdrop and sends clicks on
 * two of them to the mail client or the browser. The constructor makes the labels empty, fills
 * them with the texts for the machine's current Sprache, and only then fits and centres, since
 * both work on final contents. Clicks come in through the event filter on the adresse_ labels, go
 * to adresseLabelClicked by index, and leave through openUrl. The array index ties everything
 * together: place, text and action of a label must keep the same number.
 */
#include "core/gui/AboutBox.h"

#include "core/MachineState.h"
#include "core/ProgramInfo.h"
#include "core/gui/QtText.h"
#include "core/gui/ShellArt.h"
#include "core/gui/UrlOpener.h"
#include "core/gui/WindowHelpers.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

namespace tw {

namespace {

// Strict parsing gives an invalid QUrl for a malformed address instead of a silently corrected
// one.
QUrl urlOf(std::string_view text) { return QUrl(qtText(text), QUrl::StrictMode); }

}  // namespace

void OpenMailClient(std::string_view address) {
    openUrl(urlOf(std::string("mailto:") + std::string(address)));
}

void OpenWebPage(QWidget* owner, std::string_view address) {
    (void)owner;  // the browser opens as a window of its own
    // Override cursors form a stack, so this call needs exactly one restoreOverrideCursor, or the
    // whole application keeps the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    openUrl(urlOf(address));
    QApplication::restoreOverrideCursor();
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Information"));
    setFixedSize(twipsToPx(8535), twipsToPx(6285));
    QFont base(QStringLiteral("MS Sans Serif"));
    base.setPointSizeF(8.25);
    base.setBold(true);
    setFont(base);

    auto* icon = new ProgramIconView(this);
    icon->setObjectName(QStringLiteral("ProgrammIconInfo"));
    icon->setGeometry(twipsToPx(5610), twipsToPx(1890), twipsToPx(1770), twipsToPx(1770));

    auto* productName = makeTwipsLabel(this, QStringLiteral("ProduktnameLabel"), 1410, 150, 5295, 360, 15.75, true, Qt::AlignHCenter);
    auto* slogan = makeTwipsLabel(this, QStringLiteral("Willkommen2Label"), 1320, 510, 5265, 285, 11.25, true, Qt::AlignHCenter);
    struct Place { int x, y, w, h; double size; bool bold; };
    // Ordered by label index, not from top to bottom: index 4 stands highest (y 1590), then 3, 2,
    // 0 and 1.
    static constexpr Place kPlaces[5] = {
        {5040, 5370, 2955, 255, 8.25, true}, {4830, 5580, 3375, 255, 8.25, true}, {4800, 3960, 3585, 840, 9.75, true},
        {4950, 3690, 3195, 300, 8.25, false}, {5250, 1590, 2565, 225, 9.75, true}};
    for (int i = 0; i < 5; ++i) {
        const Place& p = kPlaces[i];
        adresse_[i] = makeTwipsLabel(this, QStringLiteral("AdresseLabel(%1)").arg(i), p.x, p.y, p.w, p.h, p.size, p.bold,
                                     Qt::AlignHCenter);
        // A QLabel has no clicked signal, so the dialog watches the mouse events of its labels
        // itself.
        adresse_[i]->installEventFilter(this);
    }
    for (int i = 0; i < 2; ++i) {  // the two links
        QFont font = adresse_[i]->font();
        font.setUnderline(true);
        adresse_[i]->setFont(font);
        QPalette palette = adresse_[i]->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        adresse_[i]->setPalette(palette);
        adresse_[i]->setCursor(Qt::PointingHandCursor);
    }
    auto* buildLine = makeTwipsLabel(this, QStringLiteral("ErstelltLabel"), 360, 5910, 6720, 210, 8.25, false, Qt::AlignLeft);
    // Light on the backdrop's dark foot, as on the start screen.
    QPalette light = buildLine->palette();
    light.setColor(QPalette::WindowText, Qt::white);
    buildLine->setPalette(light);

    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(twipsToPx(5760), twipsToPx(4860), twipsToPx(1455), twipsToPx(495));
    QFont okFont(QStringLiteral("Arial"));
    okFont.setPointSizeF(8.25);
    ok->setFont(okFont);
    // Enter presses this button and ends in accept, while Escape takes QDialog's own reject, so
    // exec returns different results for the two.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Design-time texts, then those of the language.
    const int sprache = machine().Sprache;
    // Only 0 and 1 select a language; a Sprache of 2, for example, is passed on as -1.
    const AboutBoxTexts texts = AboutBoxTextsFor(sprache == 0 || sprache == 1 ? sprache : -1, machine().ProgrammRevision);
    setWindowTitle(qtText(texts.caption));
    productName->setText(qtText(texts.productName));
    slogan->setText(qtText(texts.slogan));
    adresse_[4]->setText(qtText(texts.productOf));
    adresse_[3]->setText(qtText(texts.distributed));
    adresse_[2]->setText(qtText(texts.distributor));
    adresse_[0]->setText(qtText(texts.mailLink));
    adresse_[1]->setText(qtText(texts.webLink));
    ok->setText(qtText(texts.okButton));
    buildLine->setText(qtText(texts.buildLine));
    for (QLabel* label : {productName, slogan, buildLine}) fitLabelToText(label);
    for (QLabel* label : adresse_) fitLabelToText(label);

    CenterForm(this);
}

QLabel* AboutBox::adresseLabel(int index) const { return index >= 0 && index < 5 ? adresse_[index] : nullptr; }

void AboutBox::adresseLabelClicked(int index) {
    if (index == 0) {
        OpenMailClient(kMakerMailAddress);
    } else if (index == 1) {
        // A language without a web address makes the click do nothing.
        if (const auto url = ProductWebUrl(machine().Sprache)) OpenWebPage(this, *url);
    }
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the release of the left button only; presses and other buttons take the normal path.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 5; ++i)
            if (watched == adresse_[i]) {
                // Labels 2 to 4 arrive here too and do nothing, but their release is still
                // consumed.
                adresseLabelClicked(i);
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintShellBackdrop(painter, QRectF(rect()), 0.52);  // the right side holds the texts
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size. In a widget 100
    // pixels wide the reduced width of 99 puts the right edge on pixel 99, the last visible one.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tw
