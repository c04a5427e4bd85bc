#pragma once
// A push button found by its object name (tests, captions and tool tips look
// it up so) that an Enter in one of the window's boxes never presses.
#include <QPushButton>
#include <QRect>

#include <string_view>

namespace tw {

QPushButton* namedButton(std::string_view name, QWidget* parent);
QPushButton* namedButton(std::string_view name, const QRect& place, QWidget* parent);

}  // namespace tw
