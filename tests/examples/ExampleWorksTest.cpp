// The shipped example works: the files are what the generator writes, and each
// runs from Reset to its break point into the end state its help page gives.
#include "core/EngineFixture.h"

#include "ExampleWorks.h"
#include "core/Reset.h"
#include "core/RunController.h"
#include "core/UserPrompts.h"
#include "workfiles/WorkFileWriter.h"
#include "workfiles/WorkLoading.h"
#include "workfiles/WorkPair.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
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
    ASSERT_EQ(works.size(), 2u);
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
        Init_Grundzustand(engine);
        m().MikrocodeZaehler = 0;
        m().MCZaehler = 0;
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

// The help page's word tables and machine program are the shipped works' own.
TEST(ExampleHelpPage, ShowsTheFieldValuesAndBytesOfTheShippedWorks) {
    const auto works = examples::exampleWorks();
    for (const char* language : {"de", "en"}) {
        SCOPED_TRACE(language);
        const std::string page = helpPage(language);
        const auto words = rowsOfClass(page, "word");
        ASSERT_EQ(words.size(), 26u);
        for (const auto& cells : words) {
            ASSERT_EQ(cells.size(), 11u);
            const int address = std::stoi(cells[0], nullptr, 16);
            SCOPED_TRACE(cells[0]);
            int shownIn = 0;
            for (const examples::ExampleWork& work : works) {
                const MikroCodeWort& w = work.image->rom.words[static_cast<std::size_t>(address)];
                if (w.Mnemonik.trimmedRight().starts_with("OpCode")) continue;
                ++shownIn;
                const std::string io = std::string(w.ZtoMAR) + std::string(w.ZtoMDR) + std::string(w.MDRtoZ) +
                                       std::string(w.MDRtoY) + std::string(w.MDRtoMCOP) + std::string(w.MARtoZ) +
                                       std::string(w.IOStatusHi) + std::string(w.IOStatusLo);
                const std::vector<std::string> fields = {w.Adresse.str(), w.MCMode.str(), w.MCNextMode.str(),
                                                         w.MCNextMaske.str(), w.ALU_FC.str(), w.XBus.str(),
                                                         w.YBus.str(), w.ZBus.str(), io, w.ByteFormat.str()};
                for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(cells[i], fields[i]) << work.name;
            }
            EXPECT_GT(shownIn, 0);
        }
        const auto program = rowsOfClass(page, "program");
        ASSERT_EQ(program.size(), 5u);
        const RamCellArray& ram = works[0].image->ram.cells;
        for (const auto& cells : program) {
            int address = std::stoi(cells[0], nullptr, 16);
            for (std::size_t at = 0; at < cells[1].size(); at += 3)
                EXPECT_EQ(ram[static_cast<std::size_t>(address++)].Wert, std::stoi(cells[1].substr(at, 2), nullptr, 16))
                    << cells[0];
        }
    }
}

}  // namespace
}  // namespace tw::test
