#pragma once
// A box of the I/O-device editor. Byte boxes take hex digits (upper-cased),
// Backspace as it is and any other character as "0"; Enter asks for the
// validation. Locked boxes only show. Both keep one character selected: the
// one left of the caret, or the first one.
#include "rameditor/gui/RamEditorWidgets.h"

namespace tw {

class IoDeviceByteBox : public RamEditorByteBox {
    Q_OBJECT
public:
    IoDeviceByteBox(int index, bool locked, QWidget* parent);

    void selectLeftOfCaret();

signals:
    void enterPressed(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tw
