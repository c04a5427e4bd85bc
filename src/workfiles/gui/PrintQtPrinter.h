#pragma once
// Printed listings on a printer the user picks: one document, the lines in
// the printer's default font, a new page when a page is full.
#include "workfiles/ListingExport.h"

#include <QPointer>
#include <QWidget>

namespace tw {

class QtListingPrinter : public ListingPrinter {
public:
    explicit QtListingPrinter(QWidget* owner) : owner_(owner) {}
    PrintOutcome printLines(const std::vector<std::string>& lines, const std::string& documentName) override;

private:
    QPointer<QWidget> owner_;
};

}  // namespace tw
