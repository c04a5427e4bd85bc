#pragma once
// The entry of a listing's start or end address. For now a validated hex line
// edit; when the number-system editor takes over, only enterListingAddress
// changes.
#include "workfiles/ListingRange.h"

#include <QDialog>

#include <string_view>

class QLabel;
class QLineEdit;

namespace tw {

// Modal entry of an address of `memory` with its current value; returns the
// entered value reduced as the range holds it, or `current` after Cancel.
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
