#include "chipdialogs/PortDialog.h"

#include "core/IoPortMap.h"
#include "core/MachineState.h"
#include "core/NumberText.h"

namespace tw {
namespace {

constexpr int kFirstRegister = 0x60;

constexpr std::array<std::string_view, 2> kBinaryLinear{"0: Binary", "1: Linear"};
constexpr std::array<std::string_view, 2> kBinaryCharacter{"0: Binary", "1: Character"};
// The chip's mode 1 is its graphic mode and command 1 writes the data; the
// entries keep their established wording.
constexpr std::array<std::string_view, 4> kLcdCommands{"0: no Command", "1: Set Pixel", "2: Invert", "3: Clear"};
constexpr std::array<std::string_view, 2> kLcdModes{"0: Char Mode", "1: Pixel Mode"};

// The chip reads these modes modulo 3; mode 2 has no entry.
int moduloThreeEntry(int value) {
    const int mode = value % 3;
    return mode < 2 ? mode : -1;
}

std::string hex2(int value) { return IntToBaseStr(value & 0xFF, 16, 2); }

}  // namespace

PortRegisterBytes readPortRegisters() {
    const MachineState& m = machine();
    PortRegisterBytes r{};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = m.ExtRAM[kFirstRegister + i].Wert & 0xFF;
    return r;
}

int portBoxAddress(int box) {
    const IoPortMap& p = ioPortMap();
    switch (box) {
    case 0: return p.Port8BitPort;
    case 1: return p.Segment7Port[0];
    case 2: return p.Segment7Port[1];
    case 3: return p.PegelPort[0];
    case 4: return p.PegelPort[1];
    default: break;
    }
    if (box >= 5 && box < kPortBoxCount) return p.LCD8x6Port[static_cast<std::size_t>(box - 5)];
    return -1;
}

std::string_view portListName(PortList list) {
    switch (list) {
    case PortList::EightBitMode: return "Port8BitModeCombo";
    case PortList::Segment7Mode: return "Segment7ModeCombo";
    case PortList::LevelMode: return "PegelModeCombo";
    case PortList::Lcd8x6Command: return "LCD8x6CmdCombo";
    case PortList::Lcd8x6Mode: return "LCD8x6ModeCombo";
    }
    return {};
}

int portListAddress(PortList list) {
    const IoPortMap& p = ioPortMap();
    switch (list) {
    case PortList::EightBitMode: return p.Port8BitModePort;
    case PortList::Segment7Mode: return p.Segment7ModePort;
    case PortList::LevelMode: return p.PegelModePort;
    case PortList::Lcd8x6Command: return p.LCD8x6CmdPort;
    case PortList::Lcd8x6Mode: return p.LCD8x6ModePort;
    }
    return p.Port8BitModePort;
}

std::span<const std::string_view> portListEntries(PortList list) {
    switch (list) {
    case PortList::EightBitMode:
    case PortList::LevelMode: return kBinaryLinear;
    case PortList::Segment7Mode: return kBinaryCharacter;
    case PortList::Lcd8x6Command: return kLcdCommands;
    case PortList::Lcd8x6Mode: return kLcdModes;
    }
    return {};
}

int portListEntryFor(PortList list, int value) {
    value &= 0xFF;
    switch (list) {
    case PortList::EightBitMode:
    case PortList::LevelMode: return value & 1;
    case PortList::Segment7Mode:
    case PortList::Lcd8x6Mode: return moduloThreeEntry(value);
    case PortList::Lcd8x6Command: return value <= 3 ? value : 0;  // other commands do nothing
    }
    return -1;
}

std::string portStatusText(const PortRegisterBytes& r) {
    const IoPortMap& p = ioPortMap();
    const auto a = [](int address) { return hex2(address); };
    const auto v = [&r](int address) { return hex2(r[static_cast<std::size_t>((address - kFirstRegister) & 0xF)]); };
    const std::string crlf = "\r\n";
    std::string s;
    s.reserve(600);
    s += "8Bit Port: " + crlf;
    s += "Value @ Port[" + a(p.Port8BitPort) + "H]= " + v(p.Port8BitPort) + "H" + crlf;
    s += "Modus @ Port[" + a(p.Port8BitModePort) + "H]= " + v(p.Port8BitModePort) + "H" + crlf;
    s += "0:Binary, 1:Linear" + crlf + crlf;
    s += "7Segment Display: " + crlf;
    s += "Value: Port[" + a(p.Segment7Port[0]) + "H," + a(p.Segment7Port[1]) + "H]= " + v(p.Segment7Port[0]) + "H," +
         v(p.Segment7Port[1]) + "H" + crlf;
    s += "Mode: Port[" + a(p.Segment7ModePort) + "H]= " + v(p.Segment7ModePort) + "H" + crlf;
    s += "0:Binary, 1:Char" + crlf + crlf;
    s += "L/R-Level Display: " + crlf;
    s += "Value: Port[" + a(p.PegelPort[0]) + "H," + a(p.PegelPort[1]) + "H]= " + v(p.PegelPort[0]) + "H," +
         v(p.PegelPort[1]) + "H" + crlf;
    s += "Modus: Port[" + a(p.PegelModePort) + "H]= " + v(p.PegelModePort) + "H" + crlf;
    s += "0:Binary, 1:Linear" + crlf + crlf;
    s += "8x6Dot Display: " + crlf;
    s += "Value: Port[" + a(p.LCD8x6Port[0]) + "H, ..., " + a(p.LCD8x6Port[5]) + "H]= " + crlf;
    s += "{" + v(p.LCD8x6Port[0]) + "H";
    for (std::size_t i = 1; i < 6; ++i) s += ", " + v(p.LCD8x6Port[i]) + "H";
    s += "}" + crlf;
    s += "Command: Port[" + a(p.LCD8x6CmdPort) + "H]= " + v(p.LCD8x6CmdPort) + "H" + crlf;
    s += "0:Inactive, 1:Set, 2:Invert, 3:Clear" + crlf;
    s += "Mode: Port[" + a(p.LCD8x6ModePort) + "H]= " + v(p.LCD8x6ModePort) + "H" + crlf;
    s += "0:Char, 1:Graphic" + crlf + crlf;
    return s;
}

}  // namespace tw
