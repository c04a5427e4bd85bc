#pragma once
// The two listing windows, DruckenRAM and DruckenROM: an address range, the
// optional sections, print (closes the window) and export (stays open). A
// thin window over the listing lines, the range check and the export.
#include "workfiles/ListingExport.h"
#include "workfiles/ListingLines.h"
#include "workfiles/ListingRange.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string_view>

class QCheckBox;
class QLabel;

namespace tw {

// What the windows ask of the rest of the program; tests install their own.
struct PrintListingServices {
    WorkFileUi* ui = nullptr;            // range warnings, export questions, busy pointer
    ListingPrinter* printer = nullptr;   // where printed lines go
    std::function<int(QWidget* parent, std::string_view title, ListingMemory memory, int current)> enterAddress;
    DisassemblyLineSource disassembly;  // the RAM editor's list
};

// Services for the windows created from now on (null fields keep the
// program's own); nullptr restores the program's own for all.
void setPrintListingServices(const PrintListingServices* services);

// The program's own disassembly lines; the RAM editor installs its list when it
// registers. Without one the listing's disassembly lines stay empty.
void setProgramDisassemblySource(DisassemblyLineSource source);

class PrintListingDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintListingDialog(ListingMemory memory, QWidget* parent = nullptr);
    ~PrintListingDialog() override;

    ListingMemory memory() const { return memory_; }
    ListingRange range() const { return range_; }

    // The button actions (also reachable by clicks).
    void enterStartAddress();
    void enterEndAddress();
    // True when the range passed and the listing was printed (the window then closes).
    bool printListing();
    ListingExportOutcome exportListingFile();

    // The lines as print or export would give them now.
    std::vector<std::string> listingLines(ListingOutput output) const;

private:
    void build();
    void enterAddress(int& address, std::string_view title, QLabel* label);
    void applyTexts();
    bool rangeAccepted();
    QCheckBox* option(const char* name) const;

    ListingMemory memory_;
    ListingRange range_;
    QLabel* startLabel_ = nullptr;
    QLabel* endLabel_ = nullptr;
    PrintListingServices services_;
    std::unique_ptr<WorkFileUi> ownUi_;
    std::unique_ptr<ListingPrinter> ownPrinter_;
};

}  // namespace tw
