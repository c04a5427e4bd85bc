#pragma once
// Import of RAM cell values from another work's .RAM file.
#include "workfiles/ImportModel.h"
#include "workfiles/WorkImage.h"

#include <memory>

namespace tw {

class RamImportModel : public ImportModel {
public:
    // The window's opening: range 0000H to 3FFFH, target 0000H, the RAM listed.
    RamImportModel();

    ImportStep targetRowClicked(int row) override;
    ImportStep targetRowDoubleClicked(int row) override { return takeTargetFromRow(row); }

    const RamImage* source() const { return source_.get(); }

private:
    SourceRead readSource(const WorkPair& pair) override;
    std::string sourceRowText(int row) const override;
    std::string targetRowText(int row) const override;
    // Only the values; the target cells keep their `Adresse`, and the device
    // memories and I2C registers of the source are not taken.
    int copyRange(int start, int end, int target) override;
    void afterLoad() override;
    void afterImport() override;

    std::unique_ptr<RamImage> source_;
};

}  // namespace tw
