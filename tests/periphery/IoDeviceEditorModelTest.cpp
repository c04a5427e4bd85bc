// The I/O-device memory editor without its window: listing lines and their
// characters, byte boxes and what an edit or a tracked write does.
#include "core/MachineState.h"
#include "periphery/IoDeviceEditorModel.h"
#include "periphery/IoDeviceEditorTexts.h"
#include "periphery/IoDeviceMemory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

// Keeps the notifications in one list, so a test compares their order as well as their number.
class Recorder final : public IoDeviceEditorListener {
public:
    void listingRebuilt() override { log.push_back("rebuilt"); }
    void lineChanged(int line) override { log.push_back("line " + std::to_string(line)); }
    void lineSelected(int line) override { log.push_back("select " + std::to_string(line)); }
    void boxesChanged() override { log.push_back("boxes"); }
    std::vector<std::string> log;
};

class IoDeviceEditorModelTest : public ::testing::Test {
protected:
    // The device memory and the change mark belong to the global machine, so they are cleared
    // before a test and again after it to keep its bytes out of the next one.
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        for (auto& device : machine().IODevRAM) device.fill(0);
        machine().DatenGeaendert = 0;
    }
    // Gives direct access to the memory, past SetIODevRAM: a write through it sets no change mark
    // and tells neither an observer nor the model.
    static std::int16_t& cell(int device, int address) {
        return machine().IODevRAM[static_cast<std::size_t>(device)][static_cast<std::size_t>(address)];
    }
    // Typing alone changes only the box; the validation, as on leaving the box, stores the byte.
    static void typeAndValidate(IoDeviceEditorModel& model, int box, const std::string& text) {
        model.setByteBoxText(box, text);
        model.validateByteBox(box);
    }
};

TEST_F(IoDeviceEditorModelTest, CharacterColumnShowsCodes30To127Only) {
    struct Case {
        int byte;
        char shown;
    };
    // The value is cut to its low byte before the range is tested: 0x141 becomes 41H and shows as
    // A, while -1 becomes FFH and shows as a dot.
    const Case cases[] = {{0x41, 'A'}, {30, '\x1E'}, {31, '\x1F'}, {29, '.'}, {0, '.'},  {127, '\x7F'},
                          {128, '.'},  {255, '.'},   {0x141, 'A'}, {-1, '.'},  {-191, 'A'}};  // -191 And FFH = 41H
    for (const Case& c : cases) EXPECT_EQ(ioDeviceCharacter(c.byte), c.shown) << c.byte;
}

TEST_F(IoDeviceEditorModelTest, LineTextsAndDeviceEntries) {
    const int bytes[8] = {0x41, 0x1E, 0x1D, 0x80, 0x7F, 0x20, 0xFF, 0x0A};
    for (int j = 0; j < 8; ++j) cell(3, 8 + j) = static_cast<std::int16_t>(bytes[j]);
    cell(3, 255) = 0x2C;

    // Line n starts at address 8 * n. Byte j stands at column 9 + 4 * j and the eight characters
    // begin at column 42, which makes 50 columns in all; the substr calls in these tests rely on
    // this layout.
    EXPECT_EQ(ioDeviceLine(3, 1), "08-0FH:  41H 1EH 1DH 80H 7FH 20H FFH 0AH  A\x1E..\x7F ..");
    EXPECT_EQ(ioDeviceLine(3, 1).size(), static_cast<std::size_t>(kIoDeviceLineLength));
    EXPECT_EQ(ioDeviceLine(3, 0), "00-07H:  00H 00H 00H 00H 00H 00H 00H 00H  ........");
    // The last line ends with the buffer pointer.
    EXPECT_EQ(ioDeviceLine(3, 31), "F8-FFH:  00H 00H 00H 00H 00H 00H 00H 2CH  .......,");
    // Indices out of range are reduced, never used as they come; a cell
    // loaded beyond a byte shows as its low byte.
    EXPECT_EQ(ioDeviceLine(11, 33), ioDeviceLine(3, 1));
    cell(2, 0) = 0x1234;
    EXPECT_EQ(ioDeviceLine(2, 0).substr(9, 3), "34H");

    EXPECT_EQ(ioDeviceEntry(0), "0: IO-Device#0");
    EXPECT_EQ(ioDeviceEntry(7), "7: IO-Device#7");
}

TEST_F(IoDeviceEditorModelTest, LoadShowsDeviceZeroLineZeroAndClicksFillTheBoxes) {
    cell(0, 0) = 0x31;
    cell(0, 21) = 0x5A;
    IoDeviceEditorModel model;
    EXPECT_EQ(model.device(), 0);
    EXPECT_EQ(model.line(), 0);
    EXPECT_EQ(model.box(kIoDeviceAddressBox), "00-07H");
    EXPECT_EQ(model.box(0), "31");
    EXPECT_EQ(model.box(kIoDeviceCharsBox), "1.......");

    model.selectLine(2);
    EXPECT_EQ(model.box(kIoDeviceAddressBox), "10-17H");
    EXPECT_EQ(model.box(5), "5A");
    EXPECT_EQ(model.box(kIoDeviceCharsBox), ".....Z..");
    // 34 mod 32 = 2, so the selection stays where it was.
    model.selectLine(34);
    EXPECT_EQ(model.line(), 2);
}

TEST_F(IoDeviceEditorModelTest, DeviceChoiceAndRefreshReadTheMemoryAnew) {
    IoDeviceEditorModel model;
    Recorder recorder;
    model.setListener(&recorder);
    model.selectLine(5);
    cell(5, 3) = 0x42;  // changed by other means: shown only after a refresh
    EXPECT_EQ(model.lineText(0).substr(21, 3), "00H");

    model.selectDevice(5);
    EXPECT_EQ(model.device(), 5);
    EXPECT_EQ(model.line(), 0);
    EXPECT_EQ(model.box(3), "42");
    cell(5, 3) = 0x43;
    model.IODeviceRefresh();
    EXPECT_EQ(model.box(3), "43");
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"select 5", "boxes", "rebuilt", "select 0", "boxes", "rebuilt",
                                                      "select 0", "boxes"}));
    // 13 mod 8 = 5. Looking at devices and refreshing must leave the change mark alone, which the
    // last check confirms.
    model.selectDevice(13);
    EXPECT_EQ(model.device(), 5);
    EXPECT_EQ(machine().DatenGeaendert, 0);
}

TEST_F(IoDeviceEditorModelTest, ByteBoxValidationTable) {
    struct Case {
        const char* typed;
        const char* shown;
        int stored;
    };
    // Short input is padded, long input keeps its low byte and empty input counts as 0. The memory
    // is not cleared between cases, so the empty text meets the 05 of the case before it and its 0
    // is a real store.
    const Case cases[] = {
        {"7F", "7F", 0x7F}, {"5", "05", 0x05},  {"", "00", 0},     {"1A2", "A2", 0xA2},
        {"ff", "FF", 0xFF}, {"0C", "0C", 0x0C}, {"F0", "F0", 0xF0},
    };
    for (const Case& c : cases) {
        IoDeviceEditorModel model;
        model.selectLine(2);
        typeAndValidate(model, 3, c.typed);
        EXPECT_EQ(model.box(3), c.shown) << c.typed;
        EXPECT_EQ(cell(0, 19), c.stored) << c.typed;
    }
}

TEST_F(IoDeviceEditorModelTest, EditStoresTheByteRedrawsItsLineAndMarksOnlyARealChange) {
    IoDeviceEditorModel model;
    model.selectDevice(4);
    model.selectLine(2);
    Recorder recorder;
    // Attached only after the device and line are chosen, so the log holds nothing but the edit's
    // own notifications.
    model.setListener(&recorder);

    typeAndValidate(model, 3, "7F");
    EXPECT_EQ(cell(4, 19), 127);
    EXPECT_EQ(machine().DatenGeaendert, 1);
    EXPECT_EQ(model.lineText(2), "10-17H:  00H 00H 00H 7FH 00H 00H 00H 00H  ...\x7F....");
    EXPECT_EQ(model.box(kIoDeviceCharsBox), "...\x7F....");
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"line 2", "select 2", "boxes"}));
    for (int d = 0; d < 8; ++d) {
        if (d == 4) continue;
        EXPECT_EQ(cell(d, 19), 0) << d;
    }

    // The same value typed again changes nothing, so nothing is marked.
    machine().DatenGeaendert = 0;
    // The text differs from the 7F shown but the value is equal, so the mark depends on the stored
    // byte and not on the typing.
    typeAndValidate(model, 3, "07F");
    EXPECT_EQ(machine().DatenGeaendert, 0);
    EXPECT_EQ(cell(4, 19), 127);
}

TEST_F(IoDeviceEditorModelTest, LeavingAnUntouchedBoxNeverOverwritesANewerByte) {
    IoDeviceEditorModel model;
    cell(0, 2) = 0x55;  // written elsewhere after the boxes were filled
    // The box still shows 00 while the memory holds 55H. Only a box whose text was set counts as
    // edited; storing without that test would put the old 00 back.
    model.validateByteBox(2);
    EXPECT_EQ(cell(0, 2), 0x55);
    EXPECT_EQ(machine().DatenGeaendert, 0);

    // Editing a neighbour brings the other boxes up to the memory.
    typeAndValidate(model, 1, "11");
    // The edit of box 1 reads the whole line again, so box 2 now catches up with the byte written
    // behind its back.
    EXPECT_EQ(model.box(2), "55");
    EXPECT_EQ(model.lineText(0).substr(9, 12), "00H 11H 55H ");
    // Boxes other than the byte boxes are no edit targets.
    model.setByteBoxText(kIoDeviceAddressBox, "FF");
    model.validateByteBox(kIoDeviceAddressBox);
    EXPECT_EQ(model.box(kIoDeviceAddressBox), "00-07H");
}

TEST_F(IoDeviceEditorModelTest, TrackedWriteRedrawsOnlyTheShownDevice) {
    IoDeviceEditorModel model;
    Recorder recorder;
    model.setListener(&recorder);

    cell(5, 0x42) = 0x61;
    // Device 0 is shown, so a write to device 5 returns false and sends no notification.
    EXPECT_FALSE(model.trackedWrite(5, 0x42));
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_EQ(model.lineText(8).substr(9, 3), "00H");

    cell(0, 0xFF) = 0x09;
    EXPECT_TRUE(model.trackedWrite(8, 0x1FF));  // both reduced: device 0, address FFH
    EXPECT_EQ(model.line(), 31);
    EXPECT_EQ(model.box(7), "09");
    EXPECT_EQ(model.box(kIoDeviceAddressBox), "F8-FFH");
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"line 31", "select 31", "boxes"}));
}

// Through the chips' write path: the mark follows every changed byte, the
// observer hears only tracked changes.
TEST_F(IoDeviceEditorModelTest, ChipWritePathMarksChangesAndReportsTrackedOnes) {
    struct Observer final : IoDeviceObserver {
        void ioDeviceCellWritten(int device, int address) override { heard.push_back({device, address}); }
        std::vector<std::pair<int, int>> heard;
    } observer;
    // The observer is a local object, so it is detached again below before the test returns and
    // the pointer goes stale.
    setIoDeviceObserver(&observer);
    SetIODevRAM(5, 0x10, 0x41, 1);
    EXPECT_EQ(machine().DatenGeaendert, 1);
    machine().DatenGeaendert = 0;
    SetIODevRAM(5, 0x10, 0x41, 1);  // unchanged: nothing at all
    SetIODevRAM(2, 0x11, 0x42, 0);  // untracked: no report
    setIoDeviceObserver(nullptr);
    // Of three writes only the first is heard: the second repeats the value and the third has its
    // tracking argument at 0.
    EXPECT_EQ(observer.heard, (std::vector<std::pair<int, int>>{{5, 0x10}}));
    EXPECT_EQ(cell(2, 0x11), 0x42);
}

TEST_F(IoDeviceEditorModelTest, CaptionsAndToolTipsInBothLanguages) {
    EXPECT_EQ(ioDeviceEditorCaption("IODevicesForm", 0), "Ein-Ausgabe-Speicherbelegung");
    EXPECT_EQ(ioDeviceEditorCaption("IODevicesForm", 1), "Input-Output-Memory Allocation");
    EXPECT_EQ(ioDeviceEditorCaption("HelpCmd", 1), "&Help");
    // The index in the control name is carried into the text, here as #5.
    EXPECT_EQ(ioDeviceEditorToolTip("IODeviceTextBox(5)", 0), "Byte-Inhalt [Adr + #5]");
    EXPECT_EQ(ioDeviceEditorToolTip("IODeviceTextBox(5)", 1), "Byte Content [Addr + #5]");
    EXPECT_EQ(ioDeviceEditorToolTip("IODeviceListBox", 1), "Content fo the IO-Memory Range");
    // A language other than 0 and 1, or a control without a text, gives a result that tests false
    // instead of a substitute text.
    EXPECT_FALSE(ioDeviceEditorCaption("IODevicesForm", 2));
    EXPECT_FALSE(ioDeviceEditorCaption("RefreshCmd", 0));
}

}  // namespace
}  // namespace tw
