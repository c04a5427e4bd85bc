/*
 * Checks the lookup that turns a control's name and a language number into the title and text of
 * its explanation box. explanationBoxOf finds the box from the name alone, several controls may
 * share one, and explanationFor then picks the German text for 0 or the English one for 1. Samples
 * pin whole texts, a table pins which control leads to which box, and the last test walks the full
 * lists to find boxes that no control reaches or that lack a text. The tests only read, so they
 * can run in any order.
 */
#include "captions/ExplanationTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tw {
namespace {

// One expected box: the control's name as the window knows it, with the index in brackets for
// array members, and the language, 0 for German or 1 for English.
struct BoxCase {
    const char* control;
    int sprache;
    const char* title;
    // Held against the whole text, so trailing blanks, doubled spaces and the exact places of the
    // CR LF breaks count. A text that stops in mid-word is expected to stop just there.
    const char* text;
};

// A sample of every group in both languages, the texts joined in full; the
// joins that run words together, the texts that stop short and the ones that
// end in line breaks are among them.
const BoxCase kSamples[] = {
    // General registers
    {"Allzweckregister(3)", 0, "Allzweck-Register R3 oder LOOP-Index I",
     "Im 32Bit-Register R3 befindet sich ein Schleifen-Index. Vor dem Durchlaufen einer Schleife wird der Index auf "
     "einen positiven Wert gesetzt und bis 0 um 1 inkrementiert. Bei Schleifenindex I=0, ist die Schleife abgelaufen."},
    {"Allzweckregister(3)", 1, "All-purpose Register R3 or LOOP Index I",
     "This 32 bit register R3 represents a loop index. Machine codes which needs a loopindex can refer to that index "
     "counter. These codes set R3 before running the loop. During the loop R3 is increased by 1 until its value is 0. "
     "At R3=0 the machine code using the loop index should stop finally."},
    {"Allzweckregister(7)", 1, "All-purpose Register R7 or Stack Pointer",
     "This 32 bit register R7 is the  Stack Pointer. It point at the top of the stack,  that increases starting from "
     "RAM address 3FFFH and grows downwards to 0000H. If R7=4000H=0000H, the stack is either empty or 16 kByte full. "},
    {"Allzweckregister(0)", 0, "Allzweck-Register R0 oder Program-Counter (PC)",
     "Im 32Bit-Register R0 befindet sich der Program-Counter (PC). Dieser zeigt die RAM-Adresse des nächsten "
     "Maschinensprachebefehls an. "},
    // ALU and its registers
    {"ALU_Operation", 0, "Arithmetic-Logical-Unit (ALU) (32-Bit)",
     "Hier wird angezeigt, welcher Rechenbefehl in der\r\nRechenphase durchgeführt wird."},
    {"ALU_Operation", 1, "Arithmetic Logical Unit (ALU) (32 bit)",
     "Here you can read the calculation being \r\nperformed in the Calculatephase 2."},
    {"CC_Register", 1, "Condition Code(CC) Register (4 bit)",
     "After each arithmetical calculation of the ALU \r\nits CC register is updated in the Calculatephase phase 2. "
     "\r\nUsing a special ALU function code it is possible to copy the \r\nALU's CC register content immediately in "
     "phase 2 into that\r\nsecond register. So the CC register value can be stored for\r\nread out at any point in "
     "time later. "},
    // Bus lines
    {"X_Busleitung", 1, "X Register Databus (32 bit)",
     "This bus transports the values of the All-purpose Registers R0 to R7 into the X register of the ALU. The X "
     "databus is active in the Getphase phase 1 because in phase 2 the X and the Y register must be filled with datas "
     "which are needed for the computation."},
    {"Z_Busleitung(1)", 0, "Z-Register-Datenbus (32Bit)",
     "Über diesen Datenbus laufen die Inhalte des Z-Registers \r\nin die Allzweckregister in der Bringphase Phase 3."},
    // RAM frame
    {"MAR", 0, "MAR - Memory-Adressregister (14Bit)",
     "Im MAR steht ein 14 Bit großer Wert, der die Adresse angibt, \r\nauf die zugegriffen werden soll. Ist der "
     "IOStatus lesen,\r\nwird der Wert im MDR mit dem Wert im RAM in Phase 1 überschrieben.\r\nIst der IOStatus "
     "schreibend, wird in Phase 3 das MDR an die\r\nAdresse des MAR geschrieben - dabei wird zuerst das HighByte\r\n"
     "und dann die niederwertigen Bytes in die RAM Register \r\nMAR, MAR+1, MAR+2 und evtl. MAR+3 geschrieben. Ist "
     "der IOStatus\r\ndagegen wartend, wird das MDR nicht mit dem Inhalt der Adresse \r\ndes MAR aufgefrischt. Es "
     "wird lediglich vor jedem neuen Phasenzyklus\r\neine MDR-Byteformatänderung vorgenommen, wobei wenigstens "
     "derLowByte-Wert des MDR erhalten bleibt."},
    {"ByteAnzahl", 1, "MDR Byteformat (2 bit)",
     "The byte format indicates how many bytes the\r\ninterface of the MDR can store in the \r\nnext 3 Phase Tact.\r\n"
     "At the beginning of each 3 Phase Tact the \r\nMDR format will be adapted accordingly."},
    {"IOStatus", 0, "IO-Statusanzeige (2Bit)",
     "Hier steht, in welchem Zustand sich das MAR befindet.\r\nDieser kann entweder wartend(IOStatus 00 oder 11),"
     "\r\nschreibend (10) oder lesend(01) sein. \r\nNach dem Beenden der Phase 3 wird der neue Mikrocode geladen. "
     "\r\nDem neuen Mikrocode entsprechend wird das Byteformat \r\nim MDR, und der RAM-Zustand auf lesend, schreibend "
     "oder \r\nwartend gestellt. \r\nDer Lesevorgang ist jedoch ab der Phase 1 abgeschlossen, \r\nder Schreibvorgang "
     "erst nach der Phase 3. \r\nAlso erst ab Phase 1 bzw. 3 ist [MAR]=MDR. \r\nWährend den anderen Phasen stehen "
     "[MAR], MDR und MAR \r\nnicht notwendigerweise im Zusammenhang."},
    {"IOStatus", 1, "IO status display (2 bit)",
     "In this field the actual RAM status is written. \r\nThe RAM status can be waiting (IOstatus 00 or 11), \r\n"
     "writing (10), or reading (01). After finishing phase \r\n3 the new microcode is loaded and perhaps the \r\n"
     "IOstatus must be modified. \r\nAccording to the new microcode the MDR format and \r\nthe IOStatus of the RAM is "
     "changed. \r\nThe reading process is finished after phase 1, \r\nbut the writing process after phase 3. So only "
     "after \r\nphase 1 respectively 3 [MAR]=MDR.\r\nDuring the other phases the [MAR] is not necessarily ralated "
     "to\r\ncontent of the MDR.to have relations."},
    // Periphery bus lines
    {"I2CBus(4)", 0, "Inter-IC Bus I2C",
     "Über diesen Zwei-Draht-Signalbus wird der Controller mit seinen angeschlossenen Komponenten verbunden.\r\n"
     "Auf diese Weise ist ein Datenaustausch im Lese- und Schreibmodus m"},
    {"I2CBus(9)", 1, "Inter-IC Bus I2C",
     "This two wire signal bus is connecting controller to its I2C devices.\r\nData can be send and received from "
     "the devices.\r\n"},
    {"IRQBus(6)", 1, "Interrupt Bus IRQ", "This signal bus provides the IRQ signals to the controller."},
    // Power frame
    {"Step_Delay_Überschrift", 0, "Step-Delay",
     "Mit diesem Schieberegler kann die Ausführungsgeschwindigkeit\r\ndes Tarnwelders verändert werden. \r\nJe höher "
     "der Verzögerungswert ist, \r\ndesto langsamer läuft die Simulation ab."},
    {"Step_Delay_Überschrift", 1, "Step Delay",
     "You are able to slow down the simulation speed of \r\nTarnwelder with this slide. \r\nThe higher the number of "
     "the slide of \r\nthe display the slower the simulation goes on. "},
    // Microcode bar
    {"ALU_FC", 0, "ALU-Funktions-Code (7Bit)",
     "Der 7Bit lange Binärcode gibt an, welche Rechenoperation\r\nin der Rechenphase Phase2 durchgeführt wird.\r\n"
     "Welche Rechenoperationen durchgeführt werden können,\r\n"},
    {"ALU_FC", 1, "ALU Function Code (ALU FC) (7 bit)", "The 7 bit binary code controls the calculation mode\r\nof the ALU."},
    {"IOSchalter", 0, "Input/Output-Schalter (6Bit) und RAM-IOStatus (2Bit)",
     "Diese 8 Schalter regeln den Datentransfer\r\nzwischen den CPU-Bausteinen. Dabei haben die einzelnen Schalter, "
     "gelesen\r\nvon links nach rechts die Bedeutung:\r\n- Z->MAR, Phase3\r\n- Z->MDR, Phase3\r\n- MDR->Z, Phase3\r\n"
     "- MDR->Y, Phase1\r\n- MDR->MCOP, Phase3\r\n- MAR->Z, Phase3\r\n- RAM-Zustand eines 3-Phasentakts:\r\n"
     "   00, 11 Wartezustand\r\n   01 lesebereiter Zustand\r\n   10 schreibbereiter Zustand \r\n\r\nDie "
     "Abarbeitungspriorität in den Phasen wird durch die Prioritäts-Tabelle der Hilfefunktion festgelegt."},
    {"IOSchalter", 1, "Input/Output Switches (6 bit) and RAM IOStatus (2 bit)",
     "These 8 switches govern the datatransfer between the CPU components. The meaning of each switch reading from "
     "left to right is:\r\n- Z->MAR, phase3\r\n- Z->MDR, phase3\r\n- MDR->Z, phase3\r\n- MDR->Y, phase1\r\n"
     "- MDR->MCOP, phase3\r\n- MAR->Z, phase3\r\n- RAM-status of a complete 3-phase-tact:\r\n   00, 11 waiting\r\n"
     "   01 reading\r\n   10 writing \r\n\r\n"},
    {"IOModus", 0, "Byte-Anzahl-Modus (2Bit)",
     "Diese 2Bit-Zahl gibt an, wieviel Bytes das MDR verarbeiten kann.\r\n   Byteanzahl=00B+1"},
    {"MCNext", 0, "Sprung-Mode(2Bit) und Maske(4Bit)",
     "Hier wird angezeigt, wie der nächste\r\nMCAR in abhängigkeit vom Sprungmode gebildet wird.\r\nIst Mode<>11 so "
     "wird MCN als 5Bit-Wert interpretiert.\r\nIst Mode=11, so wird MCN aufgespalten in MCN:=S-Mode|Maske.\r\n"
     "Dabei bedeutet:\r\n   S-Mode =00:  MCAR := 4 x MCOPcode\r\n   S-Mode =01:  MCAR := 4 x MCOPcode,\r\n"
     "                        falls (CC And Maske)<>0\r\n   S-Mode =10:  MCAR := 4 x MCOPcode,\r\n"
     "                        falls (CC And Maske)=0\r\n   S-Mode =11:  MCAR := MCAR + 1\r\n"},
    // ROM side
    {"MCAR_Speicher", 0, "MCAR - Mikrocodeadressregister (10 Bit)",
     "Hier wird die Adresse abgelegt, die den entsprechenden Mikrocode\r\nin das MCDR(Mikrocodedatenregister) holt. "
     "\r\nDer Mikrocode ist 49Bit lang. \r\nDie Adressierung der 1024 Befehle erfolgt mit 10Bit. "},
    {"MCAR_Speicher", 1, "MCAR - Microcode Address Register (10 bit)",
     "This is the ROM address whose value is loaded into the MCDR register.\r\nThe Microcodedataregister (MCDR) 49 "
     "bits to address all 1024 codes.\r\n"},
    {"MCDR_Busleitung", 1, "Microcode Databus (48 bit)",
     "After phase 3 the new MCDR value of the\r\nMicrocode Instruction Memory is transported\r\nabout this databus "
     "into the microcode bar at\r\nthe bottom of this window.\r\n"},
    {"MCAdressdatenbus", 0, "Mikrocode-Adressdatenbus (10 Bit)",
     "In der Phase 1 und 3 werden die Adressen \r\nzwischen dem MCAR im Mikrocode-ROM \r\nund dem "
     "Mikrocodeadressrechner eigenen MCAR ausgetauscht."},
    // Microcode address calculator
    {"MCAR_Faktor", 1, " Result of the Comparision (1 bit)",
     "This register gets the result of the logical expression  (Mask AND CC)<>0. The result has got the type boolean "
     "and therefore it is 1 or 0. "},
    {"MCAR_Faktor", 0, "Vergleichsergebis (1 Bit)",
     "Bei dem bedingten Sprung wird die 4Bit Maske mit dem Inhalt des \r\nCC-Registers verglichen. Der Vergleich "
     "entspricht der log. Operation \r\n(Maske AND CC)<>0. Das Ergebnis dieser Boolschen Operation ist 1 oder 0, "
     "\r\n welches hier eingetragen wird."},
    {"MCAR_Maske", 0, "Maske für bedingte Sprünge (4 Bit)",
     "Bei dem bedingten Sprung wird die 4Bit Maske mit dem Inhalt des \r\nCC-Registers verglichen. Der Vergleich "
     "entspricht der log. Operation \r\n(Maske AND CC)<>0. Hier steht also das erste Argument der log. "
     "Operation.\r\n"},
    {"MCN", 1, "MCN - Parameter for the next microcode address",
     "In the MCN register bit 3 to bit 9 of the actual MC are moved. \r\nThey must be interpreted as a binary "
     "number, if \r\nbits 1-2 of the MC is 00, 01 or 10. How this register \r\nis involved in the calculation of the "
     "next MCAR \r\nis written as equation in the gray coloured ALU. \r\n"},
    {"MCARALU(2)", 1, "MCAR-ALU for logical comparision (4Bit)",
     "In the Calculatephase Phase2 the next Microcode-Address is be computed. \r\nThe way, how the the linear jump is "
     "created, is shown here. \r\nAfter Phase2, the computation is finished, an the result \r\nis in "
     "Next-MCAR-Register below.\r\nThe computation of the next MCAR is after the calculations \r\nof the 32Bit-ALU, "
     "because for a conditional jump, the CC-Register \r\nmust be refreshed in the same phase."},
    {"NextMCAR_Adressrechner", 1, "Microcode Address Register of the Next MC",
     "This 10 bit register has the value of the MC address, \r\nthat is written in Phase 3 into the MCAR of the "
     "Microcodes Instruction Memory. \r\nThis address can be created in the way of a conditional jump, an absolute "
     "jump, or in the way of a normal, linear jump. The next complete 3 Phase Tact will be based on this MC "
     "Address."},
};

TEST(ExplanationTexts, SampleOfEveryGroupInBothLanguages) {
    for (const BoxCase& c : kSamples) {
        // Control and language together name the failing sample, as several controls occur once
        // per language.
        SCOPED_TRACE(std::string(c.control) + " / " + std::to_string(c.sprache));
        const auto box = explanationFor(c.control, c.sprache);
        // An empty result ends the test here, because reading through an empty optional is
        // undefined; the samples after it are then not looked at.
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->title, c.title);
        EXPECT_EQ(box->text, c.text);
    }
}

// Which box a control opens: passed-on clicks, arrays that ignore the index,
// arrays with a box per member, and controls that explain nothing.
TEST(ExplanationTexts, ControlsResolveToTheirBox) {
    // Pairs a control with the box it must lead to, independent of language.
    struct Case {
        const char* control;
        // The box's own name, which can differ from the control's: MCARALULabel(2) leads to
        // MCARALU(1), and Z_Busleitung(2) to a box without an index.
        const char* element;  // nullptr: no box
    };
    // Three kinds of rows. Controls with a name of their own or a box per member keep their name,
    // as Allzweckregister(5) does. Arrays with a shared box drop the index, so I2CBus(0) and
    // I2CBus(9) end at the same box. The rest must find nothing: an index out of range or
    // negative, an empty or partly numeric index such as 1x, an array's bare name, and controls
    // without an explanation.
    const Case cases[] = {
        {"RechnerALU", "ALU_Operation"},
        {"ALU_Operation", "ALU_Operation"},
        {"MCARALULabel(1)", "MCARALU(0)"},  // the last label of the first ALU
        {"MCARALULabel(2)", "MCARALU(1)"},  // the first of the second
        {"MCARALU(1)", "MCARALU(1)"},
        {"Z_Busleitung(0)", "Z_Busleitung"},
        {"Z_Busleitung(2)", "Z_Busleitung"},
        {"I2CBus(0)", "I2CBus"},
        {"I2CBus(9)", "I2CBus"},
        {"IRQBus(7)", "IRQBus"},
        {"Allzweckregister(5)", "Allzweckregister(5)"},
        {"MCARALULabel(4)", nullptr},
        {"MCARALULabel(-1)", nullptr},
        {"MCARALU(3)", nullptr},
        {"Allzweckregister(8)", nullptr},
        {"Allzweckregister(-1)", nullptr},
        {"Allzweckregister", nullptr},
        {"Z_Busleitung", nullptr},  // the array's name is no control
        {"I2CBus()", nullptr},
        {"I2CBus(1x)", nullptr},
        {"Button_MAR", nullptr},  // edit buttons and text boxes explain nothing
        {"Button_Register(0)", nullptr},
        {"MCDR_Speicher", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Returns a pointer with nullptr for no box, so one call serves both the rows that expect
        // a box and those that do not.
        const ExplanationBox* box = explanationBoxOf(c.control);
        if (c.element == nullptr) {
            EXPECT_EQ(box, nullptr);
            // The language is a valid one here, so the missing text can come only from the unknown
            // control.
            EXPECT_FALSE(explanationFor(c.control, 0).has_value());
        } else {
            // Ends the test on a null pointer, which the next line would otherwise dereference.
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->element, c.element);
        }
    }
}

// Takes its names from the list of explained controls, whose members all have a box with both
// texts, as the last test checks. An empty result is therefore due to the language number and not
// to the name.
TEST(ExplanationTexts, NoBoxForALanguageOtherThanGermanOrEnglish) {
    for (const std::string& control : explainedControls()) {
        // 2 is the first number past English, -1 lies below the range and 255 far above it. None
        // may fall back to German or English, nor be used as an index into the texts.
        for (int sprache : {2, -1, 255}) EXPECT_FALSE(explanationFor(control, sprache).has_value()) << control;
    }
}

// Every box is reachable from some control of the window, complete in both
// languages, and no two controls of the list coincide.
TEST(ExplanationTexts, EveryBoxIsReachableAndComplete) {
    const std::vector<std::string> controls = explainedControls();
    // A set drops duplicates, so it is smaller than the list as soon as one name occurs twice.
    EXPECT_EQ(std::set<std::string>(controls.begin(), controls.end()).size(), controls.size());
    // Collects addresses, not names: controls that share a box add the same pointer again, and the
    // set still counts that box once. This needs explanationBoxOf to return the stored box each
    // time and not a fresh copy.
    std::set<const ExplanationBox*> reached;
    for (const std::string& control : controls) {
        const ExplanationBox* box = explanationBoxOf(control);
        // A listed control without a box ends the test, as a null pointer in the set would count
        // as one more box and could hide an unreachable one in the comparison of sizes.
        ASSERT_NE(box, nullptr) << control;
        reached.insert(box);
    }
    // Equal sizes mean that no box is left over. A box added to the table without a control that
    // leads to it makes the right side larger by one.
    EXPECT_EQ(reached.size(), explanationBoxes().size());
    for (const ExplanationBox& box : explanationBoxes()) {
        // Both languages go through the same checks, so a box translated into just one of them
        // fails under its element's name.
        for (const ExplanationText& t : {box.german, box.english}) {
            EXPECT_FALSE(t.title.empty()) << box.element;
            EXPECT_FALSE(t.text.empty()) << box.element;
            // A lone CR or LF would break the box's lines differently from the rest.
            for (std::size_t i = 0; i < t.text.size(); ++i) {
                // A CR needs an LF right after it. The bound is tested first, so a CR as the last
                // character fails the check instead of reading past the end.
                if (t.text[i] == '\r') {
                    EXPECT_TRUE(i + 1 < t.text.size() && t.text[i + 1] == '\n') << box.element;
                }
                // The counterpart: an LF needs a CR right before it, and one at position 0 has
                // none. With both checks, "a\r\nb" passes, "a\nb" fails here, "a\rb" fails above,
                // and a reversed pair LF CR fails here and, unless another LF follows, above as
                // well.
                if (t.text[i] == '\n') {
                    EXPECT_TRUE(i > 0 && t.text[i - 1] == '\r') << box.element;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tw
