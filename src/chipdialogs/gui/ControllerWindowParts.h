#pragma once
// Pieces the three controller windows build their controls from: places in
// twips, named labels and buttons, the bordered status label and the fonts
// the layouts were drawn for.
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QObject;
class QWidget;

namespace tw {

class HexByteBox;

// "Name(i)", the object name of box i of a control array.
QString indexedName(const char* name, int index);

QLabel* namedLabel(const char* name, const QRect& place, QWidget* parent);
// A bordered multi-line label for a status text.
QLabel* statusLabel(const char* name, const QRect& place, QWidget* parent);
// A button that never presses itself on Enter.
QPushButton* namedButton(const char* name, const QRect& place, QWidget* parent);

// A box's validation, run after every key released, on Enter and when the box
// loses the focus. After a key that typed, the digit after the typed one is
// selected (the last one at the end), so digits typed in turn fill the box;
// after any other key the digit left of the caret is.
void onBoxValidation(HexByteBox* box, QObject* context, const std::function<void(int index)>& validate);

// One tool tip for every box of a control array (none: they keep theirs).
void setArrayToolTip(const std::vector<QWidget*>& boxes, std::optional<std::string_view> text);

// A status text with CR LF line ends as a label shows it.
QString statusLabelText(const std::string& text);

// The layouts were drawn for narrower fonts than the ones the system puts in
// their place: these shrink a control's font, in small steps, until its text fits.
// Every line of a multi-line label, in its width and its height:
void fitLabelText(QLabel* label);
// Check boxes' captions beside their indicators, one font for all of them:
void fitCheckBoxCaptions(const std::vector<QCheckBox*>& boxes);
// `lines` lines of `chars` characters in a list without scrolling:
void fitListFont(QListWidget* list, int chars, int lines);

}  // namespace tw
