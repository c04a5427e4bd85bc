#pragma once
// Printed listings on the process's one printer: the printer setup chooses
// and configures it, every listing prints on it as one job without asking.
// The lines are set in a fixed-pitch font, one listing line per printed line,
// with a new page when a page is full.
#include "workfiles/ListingExport.h"

class QPrinter;
class QWidget;

namespace tw {

// The printer of the process (created on first use, deleted with the application).
QPrinter& listingPrinter();

// The printer setup dialog on that printer, owned by `owner`; Cancel keeps the setup.
void showPrinterSetup(QWidget* owner);

class QtListingPrinter : public ListingPrinter {
public:
    PrintOutcome printLines(const std::vector<std::string>& lines, const std::string& documentName) override;
};

}  // namespace tw
