/*
 * Creates push buttons that carry an object name, with or without a fixed place.
 */
#include "windowparts/NamedButton.h"

namespace tw {

QPushButton* namedButton(std::string_view name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    // Inside a QDialog a button is auto-default otherwise, and Enter could press it.
    button->setAutoDefault(false);
    return button;
}

QPushButton* namedButton(std::string_view name, const QRect& place, QWidget* parent) {
    QPushButton* button = namedButton(name, parent);
    button->setGeometry(place);
    return button;
}

}  // namespace tw
