#pragma once
// Pieces the main window's source files share: text conversion, the controls
// of the display model's labels, and the name lists of the secondary windows.
#include "core/DisplayModel.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string_view>

class QWidget;

namespace tw::mainwindow_detail {

inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline QColor rgbColour(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// The main window's control for a label of the display model, and back (-1: none).
const char* labelControlName(Label label);
int labelOfControl(std::string_view name);
// Texts that come from ROM words are Windows-1252 bytes.
inline bool fromRomText(Label label) { return label == Label::MnemonikLabel || label == Label::Beschreibung; }
// Sets the text of a label, button, text box or frame title when it differs.
void setWidgetText(QWidget* w, const QString& text);

// The element edit buttons and configuration buttons that Reset enables (the
// key pad's keys are enabled through the key pad's model).
const QStringList& editButtonNames();
// The three editors the mode entries close and reload.
const QStringList& editorNames();
// Every secondary window, in the order the language switch closes them.
const QStringList& allSecondaryWindows();
// What the exploration mode entry closes after reloading the editors.
const QStringList& dialogsClosedByModeEntry();

}  // namespace tw::mainwindow_detail
