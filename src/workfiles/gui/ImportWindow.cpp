/*
 * Runs the import dialog for either ROM or RAM, with the same controls for both and a model chosen
 * by the kind. The model holds the source, the addresses and the selected rows; a click or an
 * entry goes to it first, and render then copies its state back into the controls. Lists are
 * refilled only after a load or an import that was done. Selections set by the program are kept
 * silent, so they do not come back to the model as clicks. After an import that changed memory,
 * the other windows are told.
 */
#include "workfiles/gui/ImportWindow.h"

#include "core/ChipDialogUpdates.h"
#include "core/MachineObserver.h"
#include "core/MachineState.h"
#include "core/gui/HelpWindow.h"
#include "core/gui/WindowHelpers.h"
#include "windowparts/CaptionAppliers.h"
#include "windowparts/HelpKey.h"
#include "windowparts/LineListView.h"
#include "windowparts/MachineText.h"
#include "windowparts/WindowRegistry.h"
#include "workfiles/ImportRamModel.h"
#include "workfiles/ImportRomModel.h"
#include "workfiles/ImportRows.h"
#include "workfiles/gui/ImportWindows.h"
#include "windowparts/NamedButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <array>

namespace tw {
namespace {

// Design size in twips; buildControls converts it to pixels and places the frames and lower
// buttons from the resulting width and height.
constexpr int kWidthTwips = 8745;
constexpr int kHeightTwips = 4380;

// Closed after a RAM import, in this order; each reads its registers anew when next opened.
constexpr std::array<ChipDialog, kChipDialogCount> kDialogsClosedByRamImport{
    ChipDialog::DMAController, ChipDialog::I2CController, ChipDialog::IRQController,  ChipDialog::PortIC,
    ChipDialog::DispIC,        ChipDialog::EventIC,       ChipDialog::ClockIC,        ChipDialog::SensorIC,
    ChipDialog::KeyBoardIC,    ChipDialog::OutputBufferIC, ChipDialog::InputBufferIC,
};

// The length is passed along because a string_view need not end in a zero byte.
QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Columns in the rows line up only with a fixed pitch, so the style hint asks for a typewriter
// font where Courier New is missing.
QFont listFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

// Display-only: disabled, sunken, changed only by the window's steps.
QLabel* addressLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setEnabled(false);
    return label;
}

QListWidget* rowList(const QString& name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFont(listFont());
    // Lets Qt measure one row for all of them, which keeps long lists quick to lay out.
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// Shows the row the model has selected. Signals are blocked because setCurrentRow would otherwise
// reach the currentRowChanged handlers as if the user had clicked. A row outside the list, such as
// -1, removes the highlight.
void selectRow(QListWidget* list, int row) {
    const QSignalBlocker quiet(list);
    if (row < 0 || row >= list->count()) {
        list->clearSelection();
        return;
    }
    list->setCurrentRow(row);
    list->scrollToItem(list->item(row));
}

}  // namespace

ImportWindow::ImportWindow(ImportKind kind) : QDialog(nullptr), kind_(kind) {
    // The model must exist before the lists are filled and render runs, since all of them ask it
    // for their contents.
    if (kind == ImportKind::Rom) model_ = std::make_unique<RomImportModel>();
    else model_ = std::make_unique<RamImportModel>();
    // Set before buildControls, because setCaption recognises the window title by comparing with
    // this name.
    setObjectName(QString::fromLatin1(kind == ImportKind::Rom ? kImportRomName : kImportRamName));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    buildControls();
    connectControls();

    // Window load: centred, captions and tool tips, the placeholder row and the live memory.
    CenterForm(this);
    Beschriftungaendern();
    Load_ImportToolTipps();
    fillSourceList();
    fillTargetList();
    render();
}

ImportWindow::~ImportWindow() = default;

void ImportWindow::buildControls() {
    setFixedSize(twipsToPx(kWidthTwips), twipsToPx(kHeightTwips));
    const int w = width();
    const int m = 6;
    const int buttonWidth = 118;  // room for the longest caption, "... &from Address"
    // The lists start right of the button column: 6 + 118 + 6 = 130 pixels from the left edge of
    // their frame.
    const int listLeft = m + buttonWidth + 6;

    sourceFrame_ = new QGroupBox(this);
    // The object name is the key by which setCaption finds a frame or button, so it must agree
    // with the names that importCaptionedControls lists.
    sourceFrame_->setObjectName(QStringLiteral("vonRahmen"));
    sourceFrame_->setGeometry(m, 2, w - 2 * m, 140);
    chooseButton_ = namedButton("ImportQuelleButton", sourceFrame_);
    chooseButton_->setGeometry(m, 18, buttonWidth, 24);
    startButton_ = namedButton("vonAdresse", sourceFrame_);
    startButton_->setGeometry(m, 46, buttonWidth, 22);
    startLabel_ = addressLabel("anfangsadresse", sourceFrame_);
    startLabel_->setGeometry(m, 69, buttonWidth, 18);
    endButton_ = namedButton("bisadresse", sourceFrame_);
    endButton_->setGeometry(m, 90, buttonWidth, 22);
    endLabel_ = addressLabel("Endadresse", sourceFrame_);
    endLabel_->setGeometry(m, 113, buttonWidth, 18);
    sourceList_ = rowList(kind_ == ImportKind::Rom ? QStringLiteral("vonROMTabelle") : QStringLiteral("vonRAMTabelle"),
                          sourceFrame_);
    sourceList_->setGeometry(listLeft, 16, sourceFrame_->width() - listLeft - m, 118);

    targetFrame_ = new QGroupBox(this);
    targetFrame_->setObjectName(QStringLiteral("nachRahmen"));
    targetFrame_->setGeometry(m, 144, w - 2 * m, 114);
    targetButton_ = namedButton("nachAdresse", targetFrame_);
    targetButton_->setGeometry(m, 18, buttonWidth, 22);
    targetLabel_ = addressLabel("zieladresse", targetFrame_);
    targetLabel_->setGeometry(m, 41, buttonWidth, 18);
    importButton_ = namedButton("ImportButton", targetFrame_);
    importButton_->setGeometry(m, 66, buttonWidth, 26);
    targetList_ = rowList(kind_ == ImportKind::Rom ? QStringLiteral("nachROMTabelle") : QStringLiteral("nachRAMTabelle"),
                          targetFrame_);
    targetList_->setGeometry(listLeft, 16, targetFrame_->width() - listLeft - m, 92);

    helpButton_ = namedButton("Hilfe", this);
    cancelButton_ = namedButton("Abbrechen", this);
    // Counted from the right edge: Hilfe covers w - 192 to w - 102 and Abbrechen starts at w - 96,
    // which leaves a gap of 6 pixels.
    helpButton_->setGeometry(w - 2 * (90 + m), height() - 30, 90, 24);
    cancelButton_->setGeometry(w - 90 - m, height() - 30, 90, 24);
    // Enter then closes the window instead of starting an import, as long as no other button has
    // the focus.
    cancelButton_->setDefault(true);

    // Built with the design captions, which a language other than 0 and 1 keeps.
    for (std::string_view name : importCaptionedControls(kind_)) setCaption(name, importDesignCaption(kind_, name));
}

// Looks for the name first as the window itself, then among the group boxes, then among the push
// buttons. A name that matches none of them is ignored.
void ImportWindow::setCaption(std::string_view control, std::string_view text) {
    const QString objectName = QString::fromLatin1(control.data(), static_cast<qsizetype>(control.size()));
    if (objectName == this->objectName()) setWindowTitle(utf8(text));
    else if (auto* frame = findChild<QGroupBox*>(objectName)) frame->setTitle(utf8(text));
    else if (auto* button = findChild<QPushButton*>(objectName)) button->setText(utf8(text));
}

void ImportWindow::connectControls() {
    connect(chooseButton_, &QPushButton::clicked, this, &ImportWindow::chooseSource);
    connect(startButton_, &QPushButton::clicked, this, [this] { enterAddress(ImportAddress::Start); });
    connect(endButton_, &QPushButton::clicked, this, [this] { enterAddress(ImportAddress::End); });
    connect(targetButton_, &QPushButton::clicked, this, [this] { enterAddress(ImportAddress::Target); });
    connect(importButton_, &QPushButton::clicked, this, &ImportWindow::importRange);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    // Picked once for both ways to the help, the button and the help key, so they open the same
    // page.
    const char* helpPage = kind_ == ImportKind::Rom ? kImportRomHelpPage : kImportRamHelpPage;
    connect(helpButton_, &QPushButton::clicked, this, [helpPage] { ShowHelpTopic(helpPage); });
    installHelpKey(this, helpPage);

    // A plain change of the source row is only noted in the model; the list already shows it, so
    // no render is needed.
    connect(sourceList_, &QListWidget::currentRowChanged, this, [this](int row) { model_->selectSourceRow(row); });
    connect(sourceList_, &QListWidget::doubleClicked, this, [this](const QModelIndex& at) {
        report(model_->sourceRowDoubleClicked(at.row()));
        render();
    });
    // A target row can draw a message from the model and change what is shown, hence report and
    // render. The render selects rows with signals blocked, so this handler does not call itself
    // again.
    connect(targetList_, &QListWidget::currentRowChanged, this, [this](int row) {
        report(model_->targetRowClicked(row));
        render();
    });
    connect(targetList_, &QListWidget::doubleClicked, this, [this](const QModelIndex& at) {
        report(model_->targetRowDoubleClicked(at.row()));
        render();
    });
}

// Applies the captions of the current language. A control without a caption in that language keeps
// the text it has, which is why buildControls sets the design captions first.
void ImportWindow::Beschriftungaendern() {
    const int sprache = machine().Sprache;
    for (std::string_view name : importCaptionedControls(kind_)) {
        if (const auto text = importCaption(kind_, name, sprache)) setCaption(name, *text);
    }
}

void ImportWindow::Load_ImportToolTipps() {
    applyToolTips(this, importToolTipControls(kind_),
                  [this](std::string_view name) { return importToolTip(kind_, name, machine().Sprache); });
}

// Both lists take their text from here, so source and target rows of one kind are converted alike.
QString ImportWindow::listText(const std::string& row) const {
    return kind_ == ImportKind::Rom ? fromMachineText(row) : visibleRowText(row);
}

void ImportWindow::fillSourceList() {
    // Clearing a list can change its current row; without the block the model would be told of a
    // selection nobody made.
    const QSignalBlocker quiet(sourceList_);
    sourceList_->clear();
    if (!model_->hasSource()) {
        // This row is not one of the model's rows. It stands alone until a source is loaded, and
        // render keeps the list disabled meanwhile.
        sourceList_->addItem(utf8(importPlaceholderRow(kind_, machine().Sprache)));
        return;
    }
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(model_->sourceRows().size()));
    for (const std::string& row : model_->sourceRows()) rows << listText(row);
    sourceList_->addItems(rows);
}

void ImportWindow::fillTargetList() {
    const QSignalBlocker quiet(targetList_);
    targetList_->clear();
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(model_->targetRows().size()));
    // The rows are gathered first and added in one call, so the list does not grow item by item.
    for (const std::string& row : model_->targetRows()) rows << listText(row);
    targetList_->addItems(rows);
}

// Copies labels, enabled states and selections from the model and can be called after any step,
// even a failed one. The button for choosing a source is left out of the disabling, as it is the
// only way to get one.
void ImportWindow::render() {
    startLabel_->setText(QString::fromStdString(model_->label(ImportAddress::Start)));
    endLabel_->setText(QString::fromStdString(model_->label(ImportAddress::End)));
    targetLabel_->setText(QString::fromStdString(model_->label(ImportAddress::Target)));
    const bool withSource = model_->hasSource();
    for (QWidget* control : std::initializer_list<QWidget*>{startButton_, endButton_, targetButton_, importButton_,
                                                            sourceList_, targetList_})
        control->setEnabled(withSource);
    // Without a source the list holds only the placeholder, which must not appear selected as row
    // 0.
    if (withSource) selectRow(sourceList_, model_->selectedSourceRow());
    selectRow(targetList_, model_->selectedTargetRow());
}

// An empty message means the step has nothing to tell, so callers can pass on every step
// unchecked.
void ImportWindow::report(const ImportStep& step) {
    if (step.message.empty()) return;
    const int sprache = machine().Sprache;
    importInteraction().showMessage(this, std::string(importMessageTitle(kind_, sprache)), step.message.in(sprache));
}

void ImportWindow::chooseSource() {
    const std::string chosen = importInteraction().chooseSource(this, importSourceDialog(kind_, machine().Sprache));
    if (chosen.empty()) return;
    setCursor(Qt::WaitCursor);
    const ImportStep step = model_->loadSource(chosen);
    if (step.done) {
        // The new title is derived from the one now shown, so the caption in the current language
        // stays its basis.
        sourceFrame_->setTitle(utf8(renewedSourceCaption(sourceFrame_->title().toStdString(), model_->sourcePath(),
                                                         model_->sourceExtension())));
        fillSourceList();
    }
    render();
    // The normal pointer returns before report, which may open a message the user has to answer.
    unsetCursor();
    report(step);
}

void ImportWindow::enterAddress(ImportAddress which) {
    MachineState& m = machine();
    // Width and number base are stored in the machine before the entry opens, and they stay set
    // when it is cancelled.
    m.EditBits = model_->entryBits();
    m.EditBasis = 16;
    const auto value = importInteraction().enterAddress(this, model_->entryBits(), model_->entryStartValue(which),
                                                        std::string(importEntryTitle(which, m.Sprache)));
    if (!value) return;  // cancelled: the address stays as it was
    report(model_->applyEntry(which, *value));
    render();
}

void ImportWindow::importRange() {
    setCursor(Qt::WaitCursor);
    const ImportResult result = model_->importRange();
    if (result.step.done) {
        // With no word or cell changed the other windows are left alone, so a RAM import without
        // effect closes no chip dialog. The target list is refilled either way.
        if (result.changed > 0) followImport();
        fillTargetList();
    }
    render();
    unsetCursor();
    report(result.step);
}

// The other windows show the changed memory.
void ImportWindow::followImport() {
    if (kind_ == ImportKind::Rom) {
        // A ROM import sends two notices, one for the replaced words and one for the disassembly
        // made from them, and closes no dialogs.
        notifyRomWordsReplaced();
        notifyDisassemblyStale();
        return;
    }
    notifyRamCellsReplaced();
    // The dialogs are unloaded by name after the notice about the cells, in the order of the
    // array.
    for (ChipDialog dialog : kDialogsClosedByRamImport) windowRegistry().unload(QString::fromLatin1(chipDialogName(dialog)));
}

}  // namespace tw
