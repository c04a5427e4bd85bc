// The shipped example works: the files are what the generator writes, and each
// runs from Reset to its break point into the end state its help page gives.
#include "core/EngineFixture.h"
#include "periphery/PeripheryFixture.h"

#include "ExampleWorks.h"
#include "core/Reset.h"
#include "core/RunController.h"
#include "core/UserPrompts.h"
#include "periphery/ChipSet.h"
#include "periphery/DisplayControls.h"
#include "periphery/PeripheryCore.h"
#include "workfiles/WorkFileWriter.h"
#include "workfiles/WorkLoading.h"
#include "workfiles/WorkPair.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace tw::test {
namespace {

std::string examplePath(const std::string& name, const char* extension) {
    return std::string(TARNWELDER_EXAMPLES_DIR) + "/" + name + extension;
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ExampleWorkFiles, AreWhatTheGeneratorWrites) {
    const auto works = examples::exampleWorks();
    ASSERT_EQ(works.size(), 3u);
    for (const examples::ExampleWork& work : works) {
        SCOPED_TRACE(work.name);
        const RamImage& ram = work.image->ram;
        EXPECT_TRUE(fileBytes(examplePath(work.name, ".ROM")) == serialiseRom(work.image->rom.words))
            << "regenerate with tarnwelder_make_examples examples";
        EXPECT_TRUE(fileBytes(examplePath(work.name, ".RAM")) == serialiseRam(ram.cells, ram.devices, ram.i2c))
            << "regenerate with tarnwelder_make_examples examples";
    }
}

// Opens an example as Open does, resets and runs to the break point.
class ExampleRun : public EngineFixture {
protected:
    ExampleRun() : runs(engine, prompts, [] {}) {}

    void openResetAndRun(const std::string& name) {
        const WorkPair pair = resolveWorkPair(examplePath(name, ".ROM"));
        const LoadedWork work = loadWorkPair(pair);
        ASSERT_TRUE(work.ok) << work.message.english;
        installWork(m(), work, pair);
        resetAndRun();
    }
    void resetAndRun() {
        Init_Grundzustand(engine);
        m().MikrocodeZaehler = 0;
        m().MCZaehler = 0;
        prompts.boxes.clear();
        runs.clickBreakPoint();
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].title, "Simulation Runtime");
    }
    static double reg(int i) { return m().AllzweckRegister[static_cast<std::size_t>(i)]; }

    RecordingPrompts prompts;
    RunController runs;
};

TEST_F(ExampleRun, FirstStepsSumsIntoTheAccumulator) {
    openResetAndRun("FirstSteps");
    EXPECT_EQ(m().MCARWert, 0x3FC);  // stopped before HALT (segment FFH)
    EXPECT_EQ(m().MCOPWert, 0xFF);
    EXPECT_EQ(reg(0), 8);            // PC behind the HALT byte
    EXPECT_EQ(reg(1), 0x19);         // A = 10 + 5 + 4 + 3 + 2 + 1
    EXPECT_EQ(reg(2), 0);            // C counted down
    EXPECT_EQ(ram(0xF0), 0x19);
    EXPECT_EQ(m().ALUCCReg, 0b0100);  // the last ALU step was PC + 1
    // START 1, LDA 5, LDC 5, SUMC 2 + 5 x 2 + 1, STA 6, the fetch of HALT 2.
    EXPECT_EQ(m().MikrocodeZaehler, 32);
}

TEST_F(ExampleRun, CircleAreaComputesInSinglePrecision) {
    openResetAndRun("CircleArea");
    EXPECT_EQ(m().MCARWert, 0x3FC);
    EXPECT_EQ(reg(0), 0x0B);
    EXPECT_EQ(reg(1), 314);
    // 100 x Pi as the ALU's single pattern 439D1462H (314.15924), high byte first.
    EXPECT_EQ(ram(0xF0), 0x43);
    EXPECT_EQ(ram(0xF1), 0x9D);
    EXPECT_EQ(ram(0xF2), 0x14);
    EXPECT_EQ(ram(0xF3), 0x62);
    EXPECT_EQ(ram(0xF4), 0x3A);  // low byte of 314 = 13AH
    EXPECT_EQ(m().MikrocodeZaehler, 33);
}

// The same with the chips attached, as the program has them: the event
// counter counts periphery cycles, so the run does not depend on the host's time.
class ExampleRunWithChips : public ExampleRun {
protected:
    ExampleRunWithChips() {
        Init_IOPortMap();
        installPortDisplayKeyboardBufferChips(chips.chips());
        engine.setPeriphery(chips);
        chips.Init_PeripheryState();
    }

    FakeChipTime time;
    ScriptedRandom sensorRandom;
    PeripheryCore chips{display, time, sensorRandom};
};

TEST_F(ExampleRunWithChips, InterruptCountsTheEventCounterOnTheLeds) {
    openResetAndRun("Interrupt");
    EXPECT_EQ(m().MCARWert, 0x3FC);
    EXPECT_EQ(m().MCOPWert, 0xFF);
    EXPECT_EQ(reg(0), 0x1C);  // PC behind the HALT byte
    EXPECT_EQ(reg(1), 0x40);  // 64 passes of INC A: every exit gave the main loop its A back
    EXPECT_EQ(reg(2), 0);
    EXPECT_EQ(reg(7), 0);     // SP back where START put it
    // Three requests of line 0 served, none pending.
    EXPECT_EQ(ram(0x60), 3);
    EXPECT_EQ(peripheryDisplays().LedCtl[0].Value(), 3);
    EXPECT_EQ(ram(0x40), 0);  // Set
    EXPECT_EQ(ram(0x43), 0);  // Next
    // The last entry's frame below 4000H: CC, A (00000036H) and PC (0019H, the DJNZ it interrupted).
    const int frame[] = {0x00, 0x00, 0x00, 0x00, 0x36, 0x00, 0x19};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(ram(0x3FF9 + i), frame[i]) << std::hex << 0x3FF9 + i;
    EXPECT_EQ(m().CCReg, 0);
    EXPECT_EQ(m().MikrocodeZaehler, 852);
}

// The program sets up what it relies on, so a second run ends the same; with
// line 0 disabled the requests are lost and the service routine never runs.
TEST_F(ExampleRunWithChips, InterruptRunsAgainAndLosesDisabledRequests) {
    openResetAndRun("Interrupt");
    resetAndRun();
    EXPECT_EQ(ram(0x60), 3);
    EXPECT_EQ(reg(1), 0x40);
    EXPECT_EQ(m().MikrocodeZaehler, 852);
    ram(0x41, 0x01);
    resetAndRun();
    EXPECT_EQ(m().MCARWert, 0x3FC);
    EXPECT_EQ(ram(0x60), 0);
    EXPECT_EQ(peripheryDisplays().LedCtl[0].Value(), 0);
    EXPECT_EQ(reg(1), 0x40);
    EXPECT_EQ(m().MikrocodeZaehler, 786);  // 22 microinstructions fewer per interrupt
}

}  // namespace
}  // namespace tw::test

namespace tw::test {
namespace {

std::string helpPage(const char* language) {
    return fileBytes(std::string(TARNWELDER_EXAMPLES_DIR) + "/../resources/help/" + language + "/einleitung.htm");
}

// The cells of every table row of the given class: "<tr class="word"><td>...</td>...".
std::vector<std::vector<std::string>> rowsOfClass(const std::string& page, const std::string& cls) {
    std::vector<std::vector<std::string>> rows;
    const std::string open = "<tr class=\"" + cls + "\">";
    for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
        const std::size_t end = page.find("</tr>", at);
        std::vector<std::string> cells;
        for (std::size_t c = page.find("<td>", at); c < end; c = page.find("<td>", c + 1)) {
            const std::size_t close = page.find("</td>", c);
            cells.push_back(page.substr(c + 4, close - c - 4));
        }
        rows.push_back(cells);
    }
    return rows;
}

// The first cells of a word row: address, MC, MCNext, mask, ALU-FC, the three
// buses, the IO switches and the byte format.
std::vector<std::string> shownFields(const MikroCodeWort& w) {
    const std::string io = std::string(w.ZtoMAR) + std::string(w.ZtoMDR) + std::string(w.MDRtoZ) +
                           std::string(w.MDRtoY) + std::string(w.MDRtoMCOP) + std::string(w.MARtoZ) +
                           std::string(w.IOStatusHi) + std::string(w.IOStatusLo);
    return {w.Adresse.str(), w.MCMode.str(), w.MCNextMode.str(), w.MCNextMaske.str(), w.ALU_FC.str(),
            w.XBus.str(), w.YBus.str(), w.ZBus.str(), io, w.ByteFormat.str()};
}

// The word rows of a part of the page by their address.
std::map<int, std::vector<std::string>> wordRows(const std::string& part) {
    std::map<int, std::vector<std::string>> rows;
    for (const auto& cells : rowsOfClass(part, "word")) {
        EXPECT_EQ(cells.size(), 10u);
        if (cells.size() != 10u) continue;
        EXPECT_TRUE(rows.emplace(std::stoi(cells[0], nullptr, 16), cells).second) << cells[0] << " shown twice";
    }
    return rows;
}

void expectProgramRows(const std::string& part, const RamCellArray& ram) {
    for (const auto& cells : rowsOfClass(part, "program")) {
        int address = std::stoi(cells[0], nullptr, 16);
        for (std::size_t at = 0; at < cells[1].size(); at += 3)
            EXPECT_EQ(ram[static_cast<std::size_t>(address++)].Wert, std::stoi(cells[1].substr(at, 2), nullptr, 16))
                << cells[0];
    }
}

const examples::ExampleWork& exampleNamed(const std::vector<examples::ExampleWork>& works, const std::string& name) {
    for (const examples::ExampleWork& work : works)
        if (work.name == name) return work;
    throw std::runtime_error("no example " + name);
}

// The help page shows every word and the machine programs of the shipped
// works as they are. The interrupt section has words of its own; where it has
// none, the Interrupt work shares the earlier sections' words.
TEST(ExampleHelpPage, ShowsEveryWordAndProgramOfTheShippedWorks) {
    const auto works = examples::exampleWorks();
    for (const char* language : {"de", "en"}) {
        SCOPED_TRACE(language);
        const std::string page = helpPage(language);
        const std::size_t split = page.find("<h2 id=\"interrupt\">");
        ASSERT_NE(split, std::string::npos);
        const std::string sharedPart = page.substr(0, split);
        const std::string interruptPart = page.substr(split);
        const auto shared = wordRows(sharedPart);
        const auto own = wordRows(interruptPart);
        ASSERT_EQ(shared.size(), 26u);
        ASSERT_EQ(own.size(), 16u);
        std::set<const std::vector<std::string>*> matched;
        for (const examples::ExampleWork& work : works) {
            SCOPED_TRACE(work.name);
            const bool interrupt = work.name == "Interrupt";
            for (std::size_t address = 0; address < kRomWords; ++address) {
                const std::vector<std::string> fields = shownFields(work.image->rom.words[address]);
                if (fields == shownFields(freshMicrocodeWord(address))) continue;
                const auto& rows = interrupt && own.contains(static_cast<int>(address)) ? own : shared;
                const auto row = rows.find(static_cast<int>(address));
                if (row == rows.end()) {
                    ADD_FAILURE() << "word " << fields[0] << " is not shown";
                    continue;
                }
                matched.insert(&row->second);
                for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(row->second[i], fields[i]) << fields[0];
            }
        }
        for (const auto* rows : {&shared, &own})
            for (const auto& [address, cells] : *rows) EXPECT_TRUE(matched.contains(&cells)) << cells[0] << " is in no work";
        ASSERT_EQ(rowsOfClass(sharedPart, "program").size(), 5u);
        expectProgramRows(sharedPart, exampleNamed(works, "FirstSteps").image->ram.cells);
        ASSERT_EQ(rowsOfClass(interruptPart, "program").size(), 20u);
        expectProgramRows(interruptPart, exampleNamed(works, "Interrupt").image->ram.cells);
    }
}

}  // namespace
}  // namespace tw::test
