#pragma once
// Pieces the three controller windows build their controls from: places in
// twips, named labels and buttons, the bordered status label and the fonts
// the layouts were drawn for.
#include <QRect>
#include <QString>

#include "core/CaptionTable.h"

#include <functional>
#include <span>
#include <string>
#include <vector>
#include "windowparts/NamedButton.h"

class QCheckBox;
class QGroupBox;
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

// A box's validation, run after every key released, on Enter and when the box
// loses the focus. After a key that typed, the digit after the typed one is
// selected (the last one at the end), so digits typed in turn fill the box;
// after any other key the digit left of the caret is.
void onBoxValidation(HexByteBox* box, QObject* context, const std::function<void(int index)>& validate);

// A window's captions from its table in `language`: its title, its labels'
// and buttons' texts and its frame's title.
void applyWindowCaptions(QWidget* window, QGroupBox* frame, std::span<const CaptionPair> table, int language);
// Its tool tips; a name without an index gives its tip to every box of the
// control array of that name ("IRQSetCheck" to "IRQSetCheck(0)" ...).
void applyWindowToolTips(QWidget* window, std::span<const CaptionPair> table, int language);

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
