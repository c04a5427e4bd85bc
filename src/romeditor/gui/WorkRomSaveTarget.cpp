/*
 * Connects the ROM save to the work file pair of the current machine: it writes the ROM, offers a
 * save under another name and compares the RAM side with its file. Each call asks for the machine
 * anew, so the object holds no machine state, only the parent widget for dialogs.
 */
#include "romeditor/gui/WorkRomSaveTarget.h"

#include "core/MachineState.h"
#include "workfiles/WorkFileLayout.h"
#include "workfiles/WorkFileReader.h"
#include "workfiles/WorkFileWriter.h"
#include "workfiles/WorkPair.h"
#include "workfiles/WorkSaving.h"
#include "workfiles/gui/QtWorkFileUi.h"

#include <QApplication>

namespace tw {

namespace {

class WorkPairRomTarget : public RomSaveTarget {
public:
    explicit WorkPairRomTarget(QWidget* parent) : parent_(parent) {}

    bool workFileChosen() override { return isWorkFileChosen(machine()); }

    bool writeRom(std::string& reason) override {
        // Override cursors stack in Qt, so this call needs exactly one matching restore before the
        // function returns.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const WriteReport report = saveRomOfWork(machine());
        QApplication::restoreOverrideCursor();
        // The reason is written only on failure, in the machine's current language; on success the
        // caller's string is untouched.
        if (!report.ok) reason = report.error.in(machine().Sprache);
        return report.ok;
    }

    bool saveWorkAs() override {
        // The tw:: prefix is needed because this member hides the free function of the same name.
        // An already installed user interface is preferred; otherwise a temporary one serves this
        // call.
        if (WorkFileUi* ui = workFileUi()) return tw::saveWorkAs(machine(), *ui);
        QtWorkFileUi ui(parent_);
        return tw::saveWorkAs(machine(), ui);
    }

    // The .RAM file holds what the machine holds when its records equal the
    // machine's RAM, device memories and I2C registers.
    bool ramSideUnsaved() override {
        const MachineState& m = machine();
        const FileBytes file = readFileHead(currentWorkPair(m).ramPath, kRamFileBytes);
        // A file that cannot be read counts as unsaved.
        if (!file.ok) return true;
        return file.bytes != serialiseRam(m.ExtRAM, m.IODevRAM, m.I2CRegs);
    }

private:
    QWidget* parent_;
};

}  // namespace

std::unique_ptr<RomSaveTarget> workRomSaveTarget(QWidget* parent) { return std::make_unique<WorkPairRomTarget>(parent); }

}  // namespace tw
