#pragma once
// Import of microcode words from another work's .ROM file.
#include "workfiles/ImportModel.h"
#include "workfiles/WorkImage.h"

#include <memory>

namespace tw {

class RomImportModel : public ImportModel {
public:
    // The window's opening: range 000H to 3FFH, target 000H, the ROM listed.
    RomImportModel();

    ImportStep targetRowClicked(int row) override { return takeTargetFromRow(row); }
    // The click that came first took the target already.
    ImportStep targetRowDoubleClicked(int /*row*/) override { return {true, {}}; }

    const RomImage* source() const { return source_.get(); }

private:
    SourceRead readSource(const WorkPair& pair) override;
    std::string sourceRowText(int row) const override;
    std::string targetRowText(int row) const override;
    // Whole words; each target word keeps its own address text.
    int copyRange(int start, int end, int target) override;
    void afterLoad() override;
    void afterImport() override;

    std::unique_ptr<RomImage> source_;
};

}  // namespace tw
