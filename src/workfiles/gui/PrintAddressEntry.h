#pragma once
// The entry of a listing's start or end address: the number-system editor, or
// a validated hex line edit where no editor is installed.
#include "workfiles/ListingRange.h"

#include <QDialog>

#include <string_view>

class QLabel;
class QLineEdit;

namespace tw {

// Modal entry of an address of `memory` with its current value (EditBits 14
// or 12, EditBasis 16); returns the entered value reduced as the range holds
// it (negative values as two's complement), or `current` after Cancel.
int enterListingAddress(QWidget* parent, std::string_view title, ListingMemory memory, int current);

// The line-edit entry: OK takes the text only when it is a valid address and
// says why otherwise, the dialog staying open.
class PrintAddressDialog : public QDialog {
    Q_OBJECT
public:
    PrintAddressDialog(QWidget* parent, std::string_view title, ListingMemory memory, int current);

    QLineEdit* edit() const { return edit_; }
    QLabel* reasonLabel() const { return reason_; }
    int value() const { return value_; }

    void accept() override;

private:
    ListingMemory memory_;
    QLineEdit* edit_;
    QLabel* reason_;
    int value_;
};

}  // namespace tw
