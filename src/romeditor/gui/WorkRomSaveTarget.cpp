#include "romeditor/gui/WorkRomSaveTarget.h"

#include "core/MachineState.h"

#include <cstdio>
#include <fstream>

namespace tw {

namespace {

// Writes the records to a temporary file beside the .ROM and renames it over
// the old one, so a failed write leaves the old file whole.
class FallbackRomTarget : public RomSaveTarget {
public:
    bool workFileChosen() override { return !machine().DateiName.empty() && machine().DateiName != "Quimbrel"; }
    bool writeRom(std::string& reason) override {
        const std::string path = machine().DateiName + ".ROM";
        const std::string temp = path + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            for (const MikroCodeWort& w : machine().MikroROM)
                out.write(reinterpret_cast<const char*>(&w), static_cast<std::streamsize>(sizeof w));
            out.flush();
            if (!out) {
                reason = "cannot write " + temp;
                std::remove(temp.c_str());
                return false;
            }
        }
        if (std::rename(temp.c_str(), path.c_str()) != 0) {
            reason = "cannot replace " + path;
            std::remove(temp.c_str());
            return false;
        }
        return true;
    }
    bool saveWorkAs() override { return false; }
    bool ramSideUnsaved() override { return true; }
};

static_assert(sizeof(MikroCodeWort) == kMicrocodeWordChars);

}  // namespace

std::unique_ptr<RomSaveTarget> workRomSaveTarget(QWidget*) { return std::make_unique<FallbackRomTarget>(); }

}  // namespace tw
