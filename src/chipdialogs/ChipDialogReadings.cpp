/*
 * Turns register bytes into what a dialog shows, and a list choice back into a byte. Reading and
 * writing a field use the same mask and shift, so the two stay inverse for an entry that fits the
 * mask. The text builders stack: a byte becomes two hex digits, these go into port lines, and
 * finished lines are joined into one status text. The functions keep no state and change no
 * register; they work on the snapshot or value passed in.
 */
#include "chipdialogs/ChipDialogReadings.h"

#include "core/JoinedText.h"
#include "core/NumberText.h"
#include "periphery/BusSteps.h"

#include <array>
#include <cstddef>

namespace tw {

int listField(const RegisterList& list, int registerValue) {
    // A shift outside 0..7 counts as 0. With mask 30H and shift 4, the value A5H gives 20H and
    // then field 2.
    const int shift = list.shift < 0 || list.shift > 7 ? 0 : list.shift;
    return ((registerValue & 0xFF) & list.mask) >> shift;
}

int shownListEntry(const RegisterList& list, const RegisterSnapshot& registers) {
    const int count = static_cast<int>(list.entries.size());
    const int value = registers[list.address];
    const int entry = list.shownEntry != nullptr ? list.shownEntry(value, registers) : listField(list, value);
    if (entry == -1 && list.shownEntry != nullptr) return -1;  // the rule names no entry: none is shown
    // A field without an entry falls back to entry 0: the value 9 in a list of seven entries shows
    // the first one.
    return entry >= 0 && entry < count ? entry : 0;
}

int shownListEntry(const RegisterList& list, int registerValue) {
    RegisterSnapshot registers;
    registers.set(list.address, registerValue);
    return shownListEntry(list, registers);
}

int listWriteValue(const RegisterList& list, int registerValue, int entry) {
    const int shift = list.shift < 0 || list.shift > 7 ? 0 : list.shift;
    // Bits outside the mask keep their value: with mask 30H and shift 4, C5H and entry 2 give C5H
    // Or 20H = E5H. An entry too large for the field loses its upper bits instead of spilling into
    // a neighbouring field.
    return (((registerValue & 0xFF) & ~list.mask) | ((entry << shift) & list.mask)) & 0xFF;
}

namespace {
constexpr std::array<std::string_view, 8> kI2CCommands = {
    "0: no Command",  "1: no Command",  "2: Write 1Byte", "3: Read  1Byte",
    "4: Write 2Byte", "5: Read  2Byte", "6: Write 4Byte", "7: Read  4Byte"};
constexpr std::array<std::string_view, kI2CRegistersPerDevice> kI2CRegisters = {
    "0: @Reg#0",  "1: @Reg#1",  "2: @Reg#2",  "3: @Reg#3",  "4: @Reg#4",  "5: @Reg#5",  "6: @Reg#6",  "7: @Reg#7",
    "8: @Reg#8",  "9: @Reg#9",  "10: @Reg#A", "11: @Reg#B", "12: @Reg#C", "13: @Reg#D", "14: @Reg#E", "15: @Reg#F"};

// A count out of range selects the full set, so first() is never asked for more entries than the
// table holds.
int registerCountOf(int count) { return count < 1 || count > kI2CRegistersPerDevice ? kI2CRegistersPerDevice : count; }
}  // namespace

std::span<const std::string_view> i2cCommandEntries() { return kI2CCommands; }

std::span<const std::string_view> i2cRegisterEntries(int count) {
    return std::span<const std::string_view>(kI2CRegisters).first(static_cast<std::size_t>(registerCountOf(count)));
}

int i2cCommandEntry(int commandRegister) { return commandRegister & 7; }

int i2cRegisterEntry(int registerAddressRegister, int commandRegister, int count) {
    const int address = registerAddressRegister & 0xFF;
    const int size = i2cTransferSize(commandRegister & 0xFF);
    // For a power of two, And with the negative size clears the low bits: 7 And -4 = 4. Size 0 is
    // split off because And 0 would show register 0 for whatever address is stored.
    const int first = size == 0 ? address : address & -size;
    return first < registerCountOf(count) ? first : -1;
}

std::vector<std::string> i2cRegisterLines(const RegisterSnapshot& registers, int device, int count) {
    auto line = [&](std::string head, int first, int last) {
        for (int r = first; r <= last; ++r) head += DblToBaseStr(registers.i2c(device, r), 16, 2) + " ";
        return head;
    };
    // Just 6 and 8 have a one-line form; any other count reads registers 0 to 15.
    if (count == 6) return {line("0-5H: ", 0, 5)};
    if (count == 8) return {line("0-7H: ", 0, 7)};
    return {line("00-07H: ", 0, 7), line("08-0FH: ", 8, 15)};
}

std::string hexByte(int value) { return IntToBaseStr(value & 0xFF, 16, 2); }

std::string portValueLine(std::string_view head, int address, const RegisterSnapshot& registers) {
    std::string text(head);
    text += "Port[" + hexByte(address) + "H]= " + hexByte(registers[address]) + "H";
    return text;
}

std::string portRangeLine(std::string_view head, int first, int last, const RegisterSnapshot& registers) {
    std::string text(head);
    text += "Port[" + hexByte(first) + "H, ..., " + hexByte(last) + "H]= {";
    for (int a = first; a <= last; ++a) {
        if (a != first) text += ", ";
        text += hexByte(registers[a]) + "H";
    }
    return text + "}";
}

std::array<std::string, 2> portRangeLines(std::string_view head, int first, int last, const RegisterSnapshot& registers) {
    std::string line = portRangeLine(head, first, last, registers);
    // The split is at the first brace, so `head` must not contain one.
    const std::size_t brace = line.find('{');
    return {line.substr(0, brace), line.substr(brace)};
}

std::array<std::string, 2> portRangeLinesAtEquals(std::string_view head, int first, int last,
                                                  const RegisterSnapshot& registers) {
    const std::string line = portRangeLine(head, first, last, registers);
    const std::size_t equals = line.find("= {");
    // The + 2 skips "= ", and the joined "=" brings the sign back without its blank.
    return {line.substr(0, equals), joinedText("=", std::string_view(line).substr(equals + 2))};
}

std::string statusLines(std::span<const std::string> lines, LastLine last) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        // The line end is added inside the loop, so an empty span gives an empty text even with
        // LastLine::Ended.
        if (i + 1 < lines.size() || last == LastLine::Ended) text += "\r\n";
    }
    return text;
}

}  // namespace tw
