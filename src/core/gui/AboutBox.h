#pragma once
// The about box "Information": name, slogan, maker, distributor, build line
// and two links (mail to the maker, the product's web page in the interface
// language). Texts follow Sprache when the box is made. Enter and Escape
// close it (OK is the default and the cancel button).
//
// The main window opens it modally:
//     tw::AboutBox box(this);
//     box.exec();
#include <QDialog>

#include <string_view>

class QLabel;
class QPushButton;

namespace tw {

// The two link actions; the address goes to the system's mail client or
// browser through the opener seam (core/gui/UrlOpener.h).
void OpenMailClient(std::string_view address);
void OpenWebPage(QWidget* owner, std::string_view address);

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // A click on AdresseLabel(index): 0 mail, 1 web page, 2 to 4 nothing.
    void adresseLabelClicked(int index);
    QLabel* adresseLabel(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* adresse_[5] = {};
};

}  // namespace tw
