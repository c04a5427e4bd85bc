/*
 * Asks for one end of a listing range, through the number-system editor if a presenter is
 * installed and through a small hex dialog if not. Both ways pass an accepted number through
 * reduceEnteredAddress, and both give back the current address unchanged on Cancel. The dialog
 * holds its own value, which starts as the current address and is replaced only after the text has
 * parsed.
 */
#include "workfiles/gui/PrintAddressEntry.h"

#include "core/MachineState.h"
#include "core/NumberText.h"
#include "core/gui/QtText.h"
#include "numbersystem/NumberEntry.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tw {

PrintAddressDialog::PrintAddressDialog(QWidget* parent, std::string_view title, ListingMemory memory, int current)
    : QDialog(parent), memory_(memory), value_(current) {
    setObjectName(QStringLiteral("PrintAddressDialog"));
    setWindowTitle(qtText(title));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    // One digit count feeds the prompt, the address shown at first and the length limit, so the
    // three agree for either memory.
    const int digits = rangeDigits(memory);
    auto* prompt = new QLabel(qtText(machine().Sprache == 0
                                         ? "Adresse (hexadezimal, bis " + std::to_string(digits) + " Ziffern):"
                                         : "Address (hexadecimal, up to " + std::to_string(digits) + " digits):"),
                              this);
    edit_ = new QLineEdit(qtText(IntToBaseStr(current, 16, digits)), this);
    edit_->setObjectName(QStringLiteral("AddressEdit"));
    edit_->setMaxLength(digits + 1);  // room for a final "H"
    edit_->selectAll();
    reason_ = new QLabel(this);
    reason_->setObjectName(QStringLiteral("Reason"));
    reason_->setStyleSheet(QStringLiteral("color: #C00000"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PrintAddressDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(prompt);
    layout->addWidget(edit_);
    layout->addWidget(reason_);
    layout->addWidget(buttons);
}

void PrintAddressDialog::accept() {
    const AddressEntry entry = parseEnteredAddress(memory_, edit_->text().toStdString());
    // A refused text leaves value_ as it was and skips QDialog::accept, so exec() keeps running
    // and the user can correct the entry.
    if (!entry.ok) {
        reason_->setText(qtText(entry.reason.in(machine().Sprache)));
        edit_->setFocus();
        return;
    }
    value_ = reduceEnteredAddress(memory_, entry.value);
    QDialog::accept();
}

int enterListingAddress(QWidget* parent, std::string_view title, ListingMemory memory, int current) {
    // The number-system editor when the program has installed it; the line edit otherwise.
    NumberEntryPresenter* presenter = setNumberEntryPresenter(nullptr);
    // The setter returns the previous presenter, so swapping in null is how the installed one is
    // read; it has to go back before EditSystemzahl is called.
    setNumberEntryPresenter(presenter);
    if (presenter) {
        MachineState& m = machine();
        // Fourteen bits span 0 to 3FFFH, twelve bits 0 to FFFH.
        m.EditBits = memory == ListingMemory::Ram ? 14 : 12;
        m.EditBasis = 16;
        const std::optional<NumberEntryResult> result = EditSystemzahl(current, std::string(title));
        return result ? reduceEnteredAddress(memory, result->value) : current;
    }
    PrintAddressDialog dialog(parent, title, memory, current);
    return dialog.exec() == QDialog::Accepted ? dialog.value() : current;
}

}  // namespace tw
