/*
 * Builds the listing window for either memory and turns its address range and check boxes into
 * lines to print or export. The constructor settles the services first, then creates the controls,
 * then fills in their texts, because captions and tool tips are attached by looking controls up by
 * object name. Printing and exporting both start with the range check and both get their lines
 * from listingLines, which reads the boxes at that moment. The two file-wide settings, services
 * and disassembly source, are copied into a window when it is created, so a later change reaches
 * only windows built afterwards.
 */
#include "workfiles/gui/PrintListingDialog.h"

#include "core/MachineState.h"
#include "core/gui/HelpWindow.h"
#include "core/gui/QtText.h"
#include "core/gui/WindowHelpers.h"
#include "windowparts/HelpKey.h"
#include "workfiles/ListingDialogTexts.h"
#include "workfiles/ListingTexts.h"
#include "workfiles/gui/PrintAddressEntry.h"
#include "workfiles/gui/PrintQtPrinter.h"
#include "workfiles/gui/QtWorkFileUi.h"
#include "windowparts/NamedButton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace tw {

namespace {

// Not owned: the object pointed to must live for as long as new windows may be created, since each
// constructor copies from it. Null means that each window uses the defaults.
const PrintListingServices* g_services = nullptr;

DisassemblyLineSource& programDisassembly() {
    static DisassemblyLineSource source;
    return source;
}

QString name(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

QLabel* addressLabelWidget(std::string_view objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name(objectName));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setFixedPitch(true);
    label->setFont(mono);
    // Room for five digits and the final H plus 12 pixels, so the column does not change width as
    // shorter addresses come and go.
    label->setMinimumWidth(QFontMetrics(mono).horizontalAdvance(QStringLiteral("00000H")) + 12);
    return label;
}

// The option boxes of each window, top to bottom.
std::vector<const char*> optionNames(ListingMemory memory) {
    // These strings become the object names of the check boxes, and listingLines looks the boxes
    // up by the same strings. A name changed in one place only would make that lookup return null.
    if (memory == ListingMemory::Ram) return {"Maschinencodetabelle", "DisassemblerTabelle"};
    return {"Segmentkennzeichen", "Zeilennummern", "Mnemonic", "Bemerkungen", "Maschinencodetabelle"};
}

// Captions of labels, buttons, check boxes, frames and the window itself.
void setCaption(QWidget* window, std::string_view control, std::string_view text) {
    const QString objectName = name(control);
    const QString caption = qtText(text);
    // The window is compared first because findChild searches only its children. After that the
    // first match by type wins: group box, then button (check boxes included), then label. A name
    // that matches nothing is ignored.
    if (objectName == window->objectName()) window->setWindowTitle(caption);
    else if (auto* box = window->findChild<QGroupBox*>(objectName)) box->setTitle(caption);
    else if (auto* button = window->findChild<QAbstractButton*>(objectName)) button->setText(caption);
    else if (auto* label = window->findChild<QLabel*>(objectName)) label->setText(caption);
}

}  // namespace

void setPrintListingServices(const PrintListingServices* services) { g_services = services; }

void setProgramDisassemblySource(DisassemblyLineSource source) { programDisassembly() = std::move(source); }

// The range starts as the whole memory, from 0 to its last address, so printing without touching
// the address buttons lists everything.
PrintListingDialog::PrintListingDialog(ListingMemory memory, QWidget* parent)
    : QDialog(parent), memory_(memory), range_{0, lastAddress(memory)} {
    // The object name must be set before applyTexts, as setCaption recognises the window's own
    // title by it.
    setObjectName(name(listingWindowName(memory)));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    // Each field left empty is filled separately below, so a caller can replace just the printer,
    // say, and keep the other defaults. Objects made here belong to the window through ownUi_ and
    // ownPrinter_; services_ only points at them.
    if (g_services) services_ = *g_services;
    if (!services_.ui) {
        ownUi_ = std::make_unique<QtWorkFileUi>(this);
        services_.ui = ownUi_.get();
    }
    if (!services_.printer) {
        ownPrinter_ = std::make_unique<QtListingPrinter>();
        services_.printer = ownPrinter_.get();
    }
    if (!services_.enterAddress) services_.enterAddress = enterListingAddress;
    if (!services_.disassembly) services_.disassembly = programDisassembly();

    build();
    applyTexts();
    // The window is as wide as its title needs, whatever the font.
    if (auto* outer = qobject_cast<QBoxLayout*>(layout())) {
        // The strut sets a minimum width inside the margins, so these are taken off first: a title
        // needing 300 pixels with margins of 9 on each side gives a strut of 282.
        const QMargins margins = outer->contentsMargins();
        outer->addStrut(titleBarWidth(*this) - margins.left() - margins.right());
    }
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CenterForm(this);
}

PrintListingDialog::~PrintListingDialog() = default;

void PrintListingDialog::build() {
    auto* rangeFrame = new QGroupBox(this);
    rangeFrame->setObjectName(QStringLiteral("DruckbereichRahmen"));
    auto* rangeGrid = new QGridLayout(rangeFrame);
    QPushButton* from = namedButton("vonAdresse", rangeFrame);
    QPushButton* to = namedButton(endAddressButtonName(memory_), rangeFrame);
    startLabel_ = addressLabelWidget("anfangsadresse", rangeFrame);
    endLabel_ = addressLabelWidget("Endadresse", rangeFrame);
    startLabel_->setText(qtText(addressLabel(memory_, range_.start)));
    endLabel_->setText(qtText(addressLabel(memory_, range_.end)));
    rangeGrid->addWidget(from, 0, 0);
    rangeGrid->addWidget(startLabel_, 0, 1);
    rangeGrid->addWidget(to, 1, 0);
    rangeGrid->addWidget(endLabel_, 1, 1);

    auto* optionFrame = new QGroupBox(this);
    optionFrame->setObjectName(QStringLiteral("OptionalRahmen"));
    auto* optionColumn = new QVBoxLayout(optionFrame);
    for (const char* n : optionNames(memory_)) {
        auto* box = new QCheckBox(optionFrame);
        box->setObjectName(QString::fromLatin1(n));
        box->setChecked(true);
        optionColumn->addWidget(box);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(rangeFrame);
    left->addWidget(optionFrame);
    left->addStretch();

    QPushButton* print = namedButton("Drucken", this);
    QPushButton* file = namedButton("File", this);
    QPushButton* help = namedButton("Hilfe", this);
    QPushButton* cancel = namedButton("Abbrechen", this);
    cancel->setDefault(true);  // Enter and Esc close the window
    auto* right = new QVBoxLayout;
    right->addWidget(print);
    right->addWidget(file);
    // The stretch decides where the spare height goes: for ROM between the File and help buttons,
    // which pushes the last two to the bottom, for RAM below all four.
    if (memory_ == ListingMemory::Rom) right->addStretch();
    right->addWidget(help);
    right->addWidget(cancel);
    if (memory_ == ListingMemory::Ram) right->addStretch();

    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);
    columns->addLayout(left);
    columns->addLayout(right);

    connect(from, &QPushButton::clicked, this, &PrintListingDialog::enterStartAddress);
    connect(to, &QPushButton::clicked, this, &PrintListingDialog::enterEndAddress);
    // The window closes only after a successful print; after a refused range or a print that did
    // not happen it stays open with its settings.
    connect(print, &QPushButton::clicked, this, [this] {
        if (printListing()) accept();
    });
    connect(file, &QPushButton::clicked, this, [this] { exportListingFile(); });
    const std::string_view topic = listingHelpTopic(memory_);
    connect(help, &QPushButton::clicked, this, [topic] { ShowHelpTopic(topic); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    installHelpKey(this, topic.data());
}

void PrintListingDialog::applyTexts() {
    const int sprache = machine().Sprache;
    for (std::string_view control : listingDialogControls(memory_)) {
        // A caption for the current language comes first and the built-in one is the fallback;
        // with neither, the control keeps the text it has. The two address labels are left out
        // because they show the range, which build has already written into them.
        auto text = listingDialogCaption(memory_, control, sprache);
        if (!text) text = listingDialogBuiltInCaption(memory_, control);
        if (text && control != "anfangsadresse" && control != "Endadresse") setCaption(this, control, *text);
        if (auto tip = listingDialogToolTip(memory_, control, sprache))
            if (QWidget* w = findChild<QWidget*>(name(control))) w->setToolTip(qtText(*tip));
    }
}

// Gives null for a box this window does not have, so callers may ask only for names that
// optionNames lists for the same memory.
QCheckBox* PrintListingDialog::option(const char* n) const { return findChild<QCheckBox*>(QString::fromLatin1(n)); }

void PrintListingDialog::enterStartAddress() { enterAddress(range_.start, kStartEntryTitle, startLabel_); }
void PrintListingDialog::enterEndAddress() { enterAddress(range_.end, kEndEntryTitle, endLabel_); }

// Whatever the entry gives back is taken, Cancel's start value included.
void PrintListingDialog::enterAddress(int& address, std::string_view title, QLabel* label) {
    // The address is a reference into range_, so the assignment changes the range itself. Reducing
    // here as well covers a replaced enterAddress service that returns an unreduced number.
    address = reduceEnteredAddress(memory_, services_.enterAddress(this, title, memory_, address));
    label->setText(qtText(addressLabel(memory_, address)));
}

bool PrintListingDialog::rangeAccepted() {
    // The range is checked here and not while addresses are entered, so start and end can be
    // changed in either order, passing through a combination that would be refused.
    const RangeCheck check = checkListingRange(memory_, range_);
    if (!check.ok) services_.ui->showWarning(check.title.in(machine().Sprache), check.text.in(machine().Sprache));
    return check.ok;
}

std::vector<std::string> PrintListingDialog::listingLines(ListingOutput output) const {
    const MachineState& m = machine();
    // Only the RAM listing uses the disassembly source; the ROM listing takes its lines from the
    // machine state, the range and the options alone.
    if (memory_ == ListingMemory::Ram) {
        RamListingOptions options;
        options.disassembly = option("DisassemblerTabelle")->isChecked();
        options.machineCodeTable = option("Maschinencodetabelle")->isChecked();
        return ramListingLines(m, range_, options, output, services_.disassembly);
    }
    RomListingOptions options;
    options.segmentLines = option("Segmentkennzeichen")->isChecked();
    options.wordLines = option("Zeilennummern")->isChecked();
    options.mnemonics = option("Mnemonic")->isChecked();
    options.remarks = option("Bemerkungen")->isChecked();
    options.machineCodeTable = option("Maschinencodetabelle")->isChecked();
    return romListingLines(m, range_, options, output);
}

bool PrintListingDialog::printListing() {
    if (!rangeAccepted()) return false;
    services_.ui->setBusy(true);
    const std::vector<std::string> lines = listingLines(ListingOutput::Print);
    // The busy pointer covers only the building of the lines and is gone before the printer runs
    // or a warning can appear.
    services_.ui->setBusy(false);
    const PrintOutcome outcome = services_.printer->printLines(lines, std::string(listingWindowName(memory_)));
    // Only a failure is reported. Any other outcome short of Printed returns false without a
    // message, which keeps the window open.
    if (outcome == PrintOutcome::Failed) {
        const int sprache = machine().Sprache;
        services_.ui->showWarning(listing_texts::kPrintFailedTitle.in(sprache), listing_texts::printFailedText().in(sprache));
    }
    return outcome == PrintOutcome::Printed;
}

ListingExportOutcome PrintListingDialog::exportListingFile() {
    // A refused range has already been explained by the warning, so the caller gets the same
    // outcome as for a cancelled export.
    if (!rangeAccepted()) return ListingExportOutcome::Cancelled;
    // The lines are passed as a function, not as a finished list, so exportListing decides when
    // they are built.
    return exportListing(machine(), *services_.ui, memory_, [this] { return listingLines(ListingOutput::Export); });
}

}  // namespace tw
