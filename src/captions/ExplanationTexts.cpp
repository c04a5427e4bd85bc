/*
 * Finds the heading and explanation, in German or English, that belong to a named control of the
 * main window. The texts sit in the constant table kBoxes, and the smaller table kPassedOn lends a
 * box to controls that have none of their own. A request enters at explanationFor, which checks
 * the language and asks explanationBoxOf; that tries kPassedOn, then the control's array name,
 * then its full name. explainedControls walks the same two tables the other way and turns them
 * back into control names, so a new entry shows up in both directions. Nothing here changes at run
 * time, so the functions can be called in any order.
 */
#include "captions/ExplanationTexts.h"

#include "captions/MainWindowToolTips.h"

#include <array>
#include <charconv>

namespace tw {

namespace {

// Each text is joined from the literals it was written in; "\r\n" ends a line.
constexpr std::array kBoxes = std::to_array<ExplanationBox>({
    // General registers, the ALU and its registers, the bus lines, the RAM
    // frame, the periphery bus lines and the Power frame.
    {"Allzweckregister(0)",
     {"Allzweck-Register R0 oder Program-Counter (PC)",
      "Im 32Bit-Register R0 befindet sich der Program-Counter (PC). "
      "Dieser zeigt die RAM-Adresse des nächsten Maschinensprachebefehls an. "},
     {"All-purpose Register R0 or Program Counter (PC)",
      "This 32 bit register R0 for example is used as the Program Counter (PC). "
      "It displays the RAM address of the next used machine code. "}},
    {"Allzweckregister(1)",
     {"Allzweck-Register R1 oder Akkumulator A",
      "Im 32Bit-Register R1 befindet sich der Akkumulator A. "
      "Dieser wird oft auch als Hilfsregister benutzt. "},
     {"All-purpose Register R1 or Accumulator A",
      "This 32 bit register R1 for example is used as the Accumulator A. "
      "It is an auxiliary register. "}},
    {"Allzweckregister(2)",
     {"Allzweck-Register R2 oder Akkumulator B",
      "Im 32Bit-Register R2 befindet sich der Akkumulator B. "
      "Dieser wird oft auch als Hilfsregister benutzt. "},
     {"All-purpose Register R2 or Accumulator B",
      "This 32 bit register R2 could be used as the second Accumulator B. "
      "It has auxiliary character as well. "}},
    {"Allzweckregister(3)",
     {"Allzweck-Register R3 oder LOOP-Index I",
      "Im 32Bit-Register R3 befindet sich ein Schleifen-Index. "
      "Vor dem Durchlaufen einer Schleife wird der Index auf einen "
      "positiven Wert gesetzt und bis 0 um 1 inkrementiert. Bei "
      "Schleifenindex I=0, ist die Schleife abgelaufen."},
     {"All-purpose Register R3 or LOOP Index I",
      "This 32 bit register R3 represents a loop index. Machine codes which needs a loopindex "
      "can refer to that index counter. "
      "These codes set R3 before running the loop. During the loop R3 is increased by 1 "
      "until its value is 0. At R3=0 the machine code using the loop index should stop finally."}},
    {"Allzweckregister(4)",
     {"Allzweck-Register R4 (32Bit) oder Hilfsregister",
      "Das 32Bit-Register R4 kann als Akkumulator oder Hilfsregister betrachtet werden."},
     {"All-purpose Register R4 or Auxiliary Register",
      "This 32 bit register R4 can be used in any way you want."}},
    {"Allzweckregister(5)",
     {"Allzweck-Register R5 oder Input/Output Port",
      "Im 32Bit-Register R5 befindet sich ein IO-Port. "
      "Dieses Register wird dazu verwendet, anderen Peripherie-Geräten "
      "ein CPU-Register zur Verfügung zu stellen, "
      "in dem Daten abgerufen oder abgelegt werden können."},
     {"All-purpose Register R5 or Input/Output Port",
      "This 32 bit register R5 could be an IO-Port. "
      "It is used for other peripheral equipment which need "
      "one CPU register to get informations or to put some into it."}},
    {"Allzweckregister(6)",
     {"Allzweck-Register R6 oder Data-Pointer",
      "Im 32Bit-Register R6 befindet sich der Data-Pointer. "
      "Er wird dazu verwendet, um auf eine RAM-Speicherzelle zu zeigen, "
      "mit der die CPU Daten austauscht."},
     {"All-purpose Register R6 or Data Pointer",
      "This 32 bit register R6 is the Data Pointer into the RAM. "
      "Its value points at an address, which is the offset of a datensegment. "
      "A machinecode which needs the register R6 can read or write datas "
      "to or from this address. "}},
    {"Allzweckregister(7)",
     {"Allzweck-Register R7 oder Stack-Pointer",
      "Im 32Bit-Register R7 ist der Stack-Pointer untergebracht. "
      "Er zeigt auf den Stack, der am RAM-Ende bei 3FFFH beginnend "
      "nach 0000H wachsend aufgebaut wird. Im Register befindet sich "
      "die Adresse des Stack-Anfangs. Bei R7=4000H=0000H ist der Stack "
      "leer oder 16 KByte voll."},
     {"All-purpose Register R7 or Stack Pointer",
      "This 32 bit register R7 is the  Stack Pointer. "
      "It point at the top of the stack,  that increases starting from RAM address 3FFFH "
      "and grows downwards to 0000H. If R7=4000H=0000H, the stack is either empty or 16 kByte full. "}},
    {"ALU_Operation",
     {"Arithmetic-Logical-Unit (ALU) (32-Bit)",
      "Hier wird angezeigt, welcher Rechenbefehl in der\r\n"
      "Rechenphase durchgeführt wird."},
     {"Arithmetic Logical Unit (ALU) (32 bit)",
      "Here you can read the calculation being \r\n"
      "performed in the Calculatephase 2."}},
    {"X_Register",
     {"X-Register (32 Bit)",
      "Diese Register wird in der Phase 1 mit einem Wert \r\n"
      "aus den Allzweckregistern über den X-Bus belegt. \r\n"
      "In der Rechenphase Phase 2 wird das X-Register \r\n"
      "zur Berechnung herangezogen. "},
     {"X Register (32 bit)",
      "The X register can only get a value in the Getphase \r\n"
      "phase 1 from the All-purpose Registers. \r\n"
      "This register can be used by the ALU in \r\n"
      "the Calculatephase phase 2. "}},
    {"Y_Register",
     {"Y-Register (32 Bit)",
      "Diese Register kann in der Phase 1 mit einem Wert \r\n"
      "aus den Allzweckregistern über den Y-Bus belegt werden, \r\n"
      "mit höherer Priorität aber auch mit dem Wert \r\n"
      "aus dem MDR. In der Rechenphase Phase 2 wird \r\n"
      "das Y-Register zur Berechnung herangezogen. "},
     {"Y Register (32 bit)",
      "The Y register can only get a value in the Getphase \r\n"
      "phase 1 either from the All-purpose Registers or \r\n"
      "with higher priority from the momentary value \r\n"
      "of the MDR. This register can be used by the ALU \r\n"
      "in the Calculatephase phase 2. "}},
    {"Z_Register",
     {"Z-Register (32 Bit)",
      "In diesem Register können bis zu 4Byte gespeichert werden. \r\n"
      "Über das Z-Register läuft der Austausch von \r\n"
      "Rechenergebnissen der ALU mit dem externen RAM\r\n"
      "und den Allzweckregistern. "},
     {"Z Register (32 bit)",
      "The ALU writes its resultes at the calculatephase in this register. \r\n"
      "The Z Register datas are moved into the \r\n"
      "External RAM and into the All-purpose Registers \r\n"
      "by using the Z databus. "}},
    {"CC_Register_ALU",
     {"Condition-Code-Register der ALU (4 Bit)",
      "Nach jeder arithmetischen Berechnung der ALU in der\r\n"
      "Rechenphase Phase2 wird dessen CC-Register aufgefrischt. \r\n"
      "Dabei ist das linke Bit Bit3, das rechte Bit0. \r\n"
      "Bei arithmetischen Operationen ist \r\n"
      "Bit3 das Zero-Flag und wird 1, wenn das Ergebnis 0 ist. \r\n"
      "Bit2=1, wenn Z>0 und \r\n"
      "Bit1=1, wenn Z<0 ist. \r\n"
      "Bit0 ist das Overflow-Flag.\r\n"
      "Bei Vergleichen ist die Operation CMP\r\n"
      "mit der Subtraktion X von Y zu vergleichen.\r\n"
      "Die Flags werden gemäß der arithmetischen Operation berechnet."},
     {"ALU's Condition Code Register (4 bit)",
      "After each arithmetical calculation of the ALU \r\n"
      "its CC register is updated in the Calculatephase phase 2. \r\n"
      "The left bit is bit 3, the right one bit 0.\r\n"
      "At arithmetical operations is:\r\n"
      "Bit 3 the zero flag and will be 1 if the result \r\n"
      "of Z is 0. \r\n"
      "Bit2 is 1 if Z>0 and \r\n"
      "bit1 is 1 if Z<0. \r\n"
      "Bit0 is called overflow flag.\r\n"
      "Comparison with the ALU operation CMP\r\n"
      "has the same effect like the \r\n"
      "subtraction of X from Y.\r\n"
      "The flags are set according to that arithmetical operation."}},
    {"CC_Register",
     {"Condition-Code(CC)-Register (4 Bit)",
      "Nach jeder arithmetischen Berechnung der ALU\r\n"
      "in der Rechenphase Phase2 wird dessen CC-Register\r\n"
      "aufgefrischt und somit der alte Inhalt überschrieben. \r\n"
      "Mit einem speziellen ALU-Funktionscode ist es möglich,\r\n"
      "den Inhalt des CC-Registers der ALU in diesem Register\r\n"
      "zwischenzuspeichern.\r\n"
      "Somit kann der CC-Registerinhalt bis zum Lade mit einem\r\n"
      "weiteren ALU-Befehl in zu jedem späteren Zeitpunkt erfolgen."},
     {"Condition Code(CC) Register (4 bit)",
      "After each arithmetical calculation of the ALU \r\n"
      "its CC register is updated in the Calculatephase phase 2. \r\n"
      "Using a special ALU function code it is possible to copy the \r\n"
      "ALU's CC register content immediately in phase 2 into that\r\n"
      "second register. So the CC register value can be stored for\r\n"
      "read out at any point in time later. "}},
    {"X_Busleitung",
     {"X-Register-Datenbus (32Bit)",
      "Über diesen Datenbus laufen die Inhalte der Allzweckregister in das X-Register "
      "der ALU. Der X-Bus ist in der Holphase Phase 1 aktiv, wenn in der Rechenphase Phase 2 "
      "das X-Register mit einem benötigten Wert belegt sein soll."},
     {"X Register Databus (32 bit)",
      "This bus transports the values of the All-purpose Registers R0 to R7 "
      "into the X register "
      "of the ALU. The X databus is active in the Getphase phase 1 because in phase 2 the X and the Y register must be filled with datas which "
      "are needed for the computation."}},
    {"Y_Busleitung",
     {"Y-Register-Datenbus (32 Bit)",
      "Über diesen Datenbus laufen die Inhalte der Allzweckregister\r\n"
      "in das Y-Register der ALU. \r\n"
      "Der Y-Bus ist in der Holphase Phase 1 aktiv,\r\n"
      "wenn in der Rechenphase Phase 2 das Y-Register \r\n"
      "mit einem benötigten Wert belegt sein soll."},
     {"Y Register Data Bus (32 bit)",
      "The Y register of the ALU gets a value from the All-purpose \r\n"
      "Registers R0 to R7 or from the MDR with this bus.\r\n"
      "The Y databus is active in phase 1 because in the\r\n"
      "Calculatephase phase 2 the value of X and Y register\r\n"
      "are needed for the ALU computation phase."}},
    {"Z_Busleitung",
     {"Z-Register-Datenbus (32Bit)",
      "Über diesen Datenbus laufen die Inhalte des Z-Registers \r\n"
      "in die Allzweckregister in der Bringphase Phase 3."},
     {"Z Register Databus (32 bit)",
      "The result of the Calculatephase phase 2, the Z register value, \r\n"
      "is transported into the All-purpose Registers \r\n"
      "using this bus. This is the reason why phase 3 \r\n"
      "has the name Putphase."},
     3},
    {"MAR",
     {"MAR - Memory-Adressregister (14Bit)",
      "Im MAR steht ein 14 Bit großer Wert, der die Adresse angibt, \r\n"
      "auf die zugegriffen werden soll. Ist der IOStatus lesen,\r\n"
      "wird der Wert im MDR mit dem Wert im RAM in Phase 1 überschrieben.\r\n"
      "Ist der IOStatus schreibend, wird in Phase 3 das MDR an die\r\n"
      "Adresse des MAR geschrieben - dabei wird zuerst das HighByte\r\n"
      "und dann die niederwertigen Bytes in die RAM Register \r\n"
      "MAR, MAR+1, MAR+2 und evtl. MAR+3 geschrieben. Ist der IOStatus\r\n"
      "dagegen wartend, wird das MDR nicht mit dem Inhalt der Adresse \r\n"
      "des MAR aufgefrischt. Es wird lediglich vor jedem neuen Phasenzyklus\r\n"
      "eine MDR-Byteformatänderung vorgenommen, wobei wenigstens der"
      "LowByte-Wert des MDR erhalten bleibt."},
     {"MAR - Memory-Address-Register (14bit)",
      "In the MAR is a 14 bit value that represents a address of the RAM. \r\n"
      "When reading and writing bytes from or into the \r\n"
      "RAM, this address will be used.\r\n"
      "If the IOstatus is set to READ, bytes of the RAM are moved\r\n"
      "in the MDR in phase 1. \r\n"
      "If the IOstatus is set to WRITE, bytes of the MDR are moved\r\n"
      "into the RAM in phase 3. Then, at first the highbyte \r\n"
      "and afterwards the lowbytes were moved sequentially into the RAM at the address \r\n"
      "MAR, MAR+1, MAR+2 and perhaps MAR+3.\r\n"
      "However, if the IOstatus is WAIT, the MDR will \r\n"
      "not be updated with the contents of the RAM.\r\n"
      "Only the MDR-format will be changed if necessary."}},
    {"MDR",
     {"MDR - Memory-Datenregister (8Bit x Byte-Anzahl)",
      "Das MDR enthält immer einen Wert, der der Byteanzahl\r\n"
      "entsprechen angepaßt ist. \r\n"
      "Der Inhalt des MDR muß mit dem Inhalt der\r\n"
      "Adresse des MAR nicht unbedingt etwas zu tun haben. \r\n"
      "Nur bei Lese- und Schreibvorgängen steht das \r\n"
      "MDR mit dem [MAR] im Zusammenhang."},
     {"MDR - Memory Data Register (n=1...4 byte)",
      "The MDR has always a value which is adapted to the \r\n"
      "byte format n=1...4. \r\n"
      "The value of the MDR is not related to\r\n"
      "the RAM content at the address [MAR] all the time.\r\n"
      "Only after reading and writing actions there\r\n"
      "is a real relation between [MAR] and MDR."}},
    {"ByteAnzahl",
     {"MDR-Größenfestlegung (2Bit)",
      "Mit der Byteanzahl kann festgelegt werden,\r\n"
      "wie groß das MDR sein soll. \r\n"
      "Vor jedem Phasenzyklus wird die \r\n"
      "MDR-Interfacegröße aktualisiert."},
     {"MDR Byteformat (2 bit)",
      "The byte format indicates how many bytes the\r\n"
      "interface of the MDR can store in the \r\n"
      "next 3 Phase Tact.\r\n"
      "At the beginning of each 3 Phase Tact the \r\n"
      "MDR format will be adapted accordingly."}},
    {"IOStatus",
     {"IO-Statusanzeige (2Bit)",
      "Hier steht, in welchem Zustand sich das MAR befindet.\r\n"
      "Dieser kann entweder wartend(IOStatus 00 oder 11),\r\n"
      "schreibend (10) oder lesend(01) sein. \r\n"
      "Nach dem Beenden der Phase 3 wird der neue Mikrocode geladen. \r\n"
      "Dem neuen Mikrocode entsprechend wird das Byteformat \r\n"
      "im MDR, und der RAM-Zustand auf lesend, schreibend oder \r\n"
      "wartend gestellt. \r\n"
      "Der Lesevorgang ist jedoch ab der Phase 1 abgeschlossen, \r\n"
      "der Schreibvorgang erst nach der Phase 3. \r\n"
      "Also erst ab Phase 1 bzw. 3 ist [MAR]=MDR. \r\n"
      "Während den anderen Phasen stehen [MAR], MDR und MAR \r\n"
      "nicht notwendigerweise im Zusammenhang."},
     {"IO status display (2 bit)",
      "In this field the actual RAM status is written. \r\n"
      "The RAM status can be waiting (IOstatus 00 or 11), \r\n"
      "writing (10), or reading (01). After finishing phase \r\n"
      "3 the new microcode is loaded and perhaps the \r\n"
      "IOstatus must be modified. \r\n"
      "According to the new microcode the MDR format and \r\n"
      "the IOStatus of the RAM is changed. \r\n"
      "The reading process is finished after phase 1, \r\n"
      "but the writing process after phase 3. So only after \r\n"
      "phase 1 respectively 3 [MAR]=MDR.\r\n"
      "During the other phases the [MAR] is not necessarily ralated to\r\n"
      "content of the MDR."
      "to have relations."}},
    {"I2CBus",
     {"Inter-IC Bus I2C",
      "Über diesen Zwei-Draht-Signalbus wird der Controller mit seinen angeschlossenen Komponenten verbunden.\r\n"
      "Auf diese Weise ist ein Datenaustausch im Lese- und Schreibmodus m"},
     {"Inter-IC Bus I2C",
      "This two wire signal bus is connecting controller to its I2C devices.\r\n"
      "Data can be send and received from the devices.\r\n"},
     10},
    {"IRQBus",
     {"Interrupt Bus IRQ",
      "Über diesen Datenbus werden die Interruptsignale dem Controller zugeführt."},
     {"Interrupt Bus IRQ",
      "This signal bus provides the IRQ signals to the controller."},
     8},
    {"Step_Delay_Überschrift",
     {"Step-Delay",
      "Mit diesem Schieberegler kann die Ausführungsgeschwindigkeit\r\n"
      "des Tarnwelders verändert werden. \r\n"
      "Je höher der Verzögerungswert ist, \r\n"
      "desto langsamer läuft die Simulation ab."},
     {"Step Delay",
      "You are able to slow down the simulation speed of \r\n"
      "Tarnwelder with this slide. \r\n"
      "The higher the number of the slide of \r\n"
      "the display the slower the simulation goes on. "}},

    // The microcode bar, the ROM side and the microcode address calculator.
    {"MC",
     {"Mode (2Bit)",
      "Hier wird der festgelegte Sprungmodus des nächsten Mikrocodes angezeigt!\r\n"
      "Dabei können sowohl unbedingte und bedingte, relative und absolute Sprungzielberechnungsmodi\r\n"
      "festgelegt werden.\r\n\r\n"
      "Unbedingte, relative und absolute Mikrocodeadressen legen folgende Modi fest:\r\n"
      "   00:  MCAR := 4 x MCN\r\n"
      "   01:  MCAR := MCAR + 1 + 4 x MCN\r\n"
      "   10:  MCAR := MCAR + 1 - 4 x MCN\r\n\r\n"
      "Bedingte und unbedingte, absolute Mikrocodeadress-Modi werden festgelgt durch:\r\n"
      "   11:  MCAR := 4xMCOP (absolut)\r\n"
      "        oder\r\n"
      "   11:  MCAR:=4xMCOP(bedingt, wenn CC&&Maske<>/=0)\r\n\r\n"
      "Welcher der beiden '11'-Modi in Frage kommt,wird mit der MCNext-Code-Einstellung festgelegt.\r\n"},
     {"ROM Address Calculation Mode (2 bit)",
      "The way of calculating the next ROM address is shown here!\r\n"
      "The next microcodeaddress can be derived relatively or absolutely.\r\n\r\n"
      "For unconditional Jumps the next microcode address can be \r\n"
      "calculated relatively or absolutely as follows:\r\n"
      "   00:  MCAR := 4 x MCN\r\n"
      "   01:  MCAR := MCAR + 1 + 4 x MCN\r\n"
      "   10:  MCAR := MCAR + 1 - 4 x MCN\r\n"
      "Conditional and unconditional calculated, absolute adresses:\r\n"
      "   11:  MCAR := 4xMCOP(absolute)\r\n"
      "      or\r\n"
      "   11:  MCAR:=4xMCOP(conditional, if CC AND Mask<>/==0)\r\n"
      "        MCNext code setting specifices which of the two '11' instructions is used.\r\n"}},
    {"MCNext",
     {"Sprung-Mode(2Bit) und Maske(4Bit)",
      "Hier wird angezeigt, wie der nächste\r\n"
      "MCAR in abhängigkeit vom Sprungmode gebildet wird.\r\n"
      "Ist Mode<>11 so wird MCN als 5Bit-Wert interpretiert.\r\n"
      "Ist Mode=11, so wird MCN aufgespalten in MCN:=S-Mode|Maske.\r\n"
      "Dabei bedeutet:\r\n"
      "   S-Mode =00:  MCAR := 4 x MCOPcode\r\n"
      "   S-Mode =01:  MCAR := 4 x MCOPcode,\r\n"
      "                        falls (CC And Maske)<>0\r\n"
      "   S-Mode =10:  MCAR := 4 x MCOPcode,\r\n"
      "                        falls (CC And Maske)=0\r\n"
      "   S-Mode =11:  MCAR := MCAR + 1\r\n"},
     {"Jump Mode (2 bit) and Mask (4 bit)",
      "These 6 switches control the calculation of the next MCAR in\r\n"
      "combination with the mode setting.\r\n"
      "In case the mode setting is not '11' the MCN is interpreted\r\n"
      "as 5 bit number. In case the mode is '11' the MCN is interpreded as\r\n"
      "as MCNext=Jump-Mode|Mask.\r\n"
      "Following calculation rules are valid for Mode=11:\r\n"
      "   Jump Mode =00:  MCAR := 4 x MCOPcode\r\n"
      "   Jump Mode =01:  MCAR := 4 x MCOPcode,\r\n"
      "                        if (CC AND Mask)<>0\r\n"
      "   Jump Mode =10:  MCAR := 4 x MCOPcode,\r\n"
      "                        if (CC AND Mask)=0\r\n"
      "   Jump Mode =11:  MCAR := MCAR + 1\r\n"}},
    {"ALU_FC",
     {"ALU-Funktions-Code (7Bit)",
      "Der 7Bit lange Binärcode gibt an, welche Rechenoperation\r\n"
      "in der Rechenphase Phase2 durchgeführt wird.\r\n"
      "Welche Rechenoperationen durchgeführt werden können,\r\n"},
     {"ALU Function Code (ALU FC) (7 bit)",
      "The 7 bit binary code controls the calculation mode\r\n"
      "of the ALU."}},
    {"X_Bus",
     {"X-Datenbus-Schalter(8Bit)",
      "Jedes Bit steht für ein Schalter eines Allzweckregisters.\r\n"
      "Links steht das Bit 0, rechts das Bit 7.\r\n"
      "In der Holphase Phase1 wird das Allzweckregister \r\n"
      "mit der höchsten Registernummer \r\n"
      "in das X-Register der ALU geladen. Der Schalter \r\n"
      "muß auf 1 stehen."},
     {"X Databus Switches (8 bit)",
      "Each bit of this 8 bit values refers as switch\r\n"
      "accessing one All-purpose register. \r\n"
      "The left bit is bit 0 and the right one bit 7. \r\n"
      "In the Getphase phase 1 the value of the register\r\n"
      "with the highest switch number will be loaded into\r\n"
      "the X register if the value of the switch is 1."}},
    {"Y_Bus",
     {"Y-Datenbus-Schalter(8 Bit)",
      "Jedes Bit steht für ein Schalter eines Allzweckregisters.\r\n"
      "Links steht das Bit 0, rechts das Bit 7.\r\n"
      "In der Holphase Phase1 wird das Allzweckregister mit der höchsten Registernummer \r\n"
      "in das Y-Register der ALU geladen. Dazu muss der Schalter auf 1 stehen.\r\n"},
     {"Y Databus Switches (8 bit)",
      "Each bit of this 8 bit switch row refers to one All-purpose Register. \r\n"
      "The left bit is bit 0 and the right one bit 7. \r\n"
      "In the Getphase phase 1 the value of the register with the highest switch number \r\n"
      "will be loaded into the Y register if the value of the switch \r\n"
      "is 1."}},
    {"Z_Bus",
     {"Z-Datenbus-Schalter(8Bit)",
      "Jedes Bit steht für ein Schalter eines Allzweckregisters. Links steht das Bit 0 "
      "rechts das Bit 7.\r\n"
      "In der Bringphase Phase3 werden all jene Allzweckregister\r\n"
      "mit dem Z-Registerinhalt belegt, deren Schalter auf 1 steht."},
     {"Z Databus Switches (8 bit)",
      "Each bit of this 8 bit switch row refers to one All-purpose register. \r\n"
      "The left bit is bit 0 and the right one bit 7. \r\n"
      "In the Putphase phase 3 all these All-purpose Registers are filled \r\n"
      "with the value of the Z register if the related switch is set to 1."}},
    {"IOSchalter",
     {"Input/Output-Schalter (6Bit) und RAM-IOStatus (2Bit)",
      "Diese 8 Schalter regeln den Datentransfer\r\n"
      "zwischen den CPU-Bausteinen. "
      "Dabei haben die einzelnen Schalter, gelesen\r\n"
      "von links nach rechts die Bedeutung:\r\n"
      "- Z->MAR, Phase3\r\n"
      "- Z->MDR, Phase3\r\n"
      "- MDR->Z, Phase3\r\n"
      "- MDR->Y, Phase1\r\n"
      "- MDR->MCOP, Phase3\r\n"
      "- MAR->Z, Phase3\r\n"
      "- RAM-Zustand eines 3-Phasentakts:\r\n"
      "   00, 11 Wartezustand\r\n"
      "   01 lesebereiter Zustand\r\n"
      "   10 schreibbereiter Zustand \r\n\r\n"
      "Die Abarbeitungspriorität in den Phasen wird durch die Prioritäts-Tabelle der Hilfefunktion festgelegt."},
     {"Input/Output Switches (6 bit) and RAM IOStatus (2 bit)",
      "These 8 switches govern the datatransfer "
      "between the CPU components. "
      "The meaning of each switch reading from left to "
      "right is:\r\n"
      "- Z->MAR, phase3\r\n"
      "- Z->MDR, phase3\r\n"
      "- MDR->Z, phase3\r\n"
      "- MDR->Y, phase1\r\n"
      "- MDR->MCOP, phase3\r\n"
      "- MAR->Z, phase3\r\n"
      "- RAM-status of a complete 3-phase-tact:\r\n"
      "   00, 11 waiting\r\n"
      "   01 reading\r\n"
      "   10 writing \r\n\r\n"}},
    {"IOModus",
     {"Byte-Anzahl-Modus (2Bit)",
      "Diese 2Bit-Zahl gibt an, wieviel Bytes das "
      "MDR verarbeiten kann.\r\n"
      "   Byteanzahl=00B+1"},
     {"Byte Number Switches (2 bit)",
      "This 2 bit binary number arranges "
      "how many bytes the MDR is able to store.\r\n"
      "The Number of bytes is equal to 00B+1"}},
    {"MCAR_Speicher",
     {"MCAR - Mikrocodeadressregister (10 Bit)",
      "Hier wird die Adresse abgelegt, die den entsprechenden Mikrocode\r\n"
      "in das MCDR(Mikrocodedatenregister) holt. \r\n"
      "Der Mikrocode ist 49Bit lang. \r\n"
      "Die Adressierung der 1024 Befehle erfolgt mit 10Bit. "},
     {"MCAR - Microcode Address Register (10 bit)",
      "This is the ROM address whose value is loaded into the MCDR register.\r\n"
      "The Microcodedataregister (MCDR) 49 bits to address all 1024 codes.\r\n"}},
    {"MCDR_Busleitung",
     {"Mikrocode-Datenbus (48 Bit)",
      "Über diesen Datenbus laufen die Mikrocodebefehle nach der abgeschlossenen 3. Phase. "},
     {"Microcode Databus (48 bit)",
      "After phase 3 the new MCDR value of the\r\n"
      "Microcode Instruction Memory is transported\r\n"
      "about this databus into the microcode bar at\r\n"
      "the bottom of this window.\r\n"}},
    {"MCAdressdatenbus",
     {"Mikrocode-Adressdatenbus (10 Bit)",
      "In der Phase 1 und 3 werden die Adressen \r\n"
      "zwischen dem MCAR im Mikrocode-ROM \r\n"
      "und dem Mikrocodeadressrechner eigenen MCAR ausgetauscht."},
     {"Microcode Address Databus (10 bit)",
      "In phase 1 and 3 the Microcode ROM address of the MCAR register \r\n"
      "and the MCAR register value of the Microcode Address Calculator \r\n"
      "will be exchanged with this databus."}},
    {"MCAR_Adressrechner",
     {"Hilfsregister des Mikrocodeadressregisters",
      "In diesem 10-Bit-Register steht die MC-Adresse, \r\n"
      "die in der Phase 1 dem MCAR entnommen wird. Das \r\n"
      "MCAR wird mit dem MCN zur Berechnung des nächsten \r\n"
      "Mikrocodes herangezogen, wenn die Bits 1 und 2 \r\n"
      "des momentanen MC's ungleich 11 sind."},
     {"Auxiliary Register for Microcode Address Computing",
      "This 10 bit register contains the MC address \r\n"
      "which is loaded in phase 1 from the ROM MCAR. The MCAR \r\n"
      "is involved in calculating the next microcode address. Therefore \r\n"
      "bit 1 and 2 of the actual microcode have not to be 11. "}},
    {"MCN",
     {"MCN - Parameter für die nächste Mikrocodeadresse",
      "Im MCN werden die Bits 3-9 des MC's aufbewahrt. \r\n"
      "Sie werden als Binärzahl interpretiert, wenn die \r\n"
      "Bits 1-2 des MC's 00, 01 bzw. 10 sind. Wie diese \r\n"
      "Binärzahl zur Berechnung der nächstes MCAR's \r\n"
      "herangezogen wird, steht im grauen Feld, dem Operationsregister des Adressrechners. "},
     {"MCN - Parameter for the next microcode address",
      "In the MCN register bit 3 to bit 9 of the actual MC are moved. \r\n"
      "They must be interpreted as a binary number, if \r\n"
      "bits 1-2 of the MC is 00, 01 or 10. How this register \r\n"
      "is involved in the calculation of the next MCAR \r\n"
      "is written as equation in the gray coloured ALU. \r\n"}},
    {"MCOP",
     {"MCOP - Mikrocode-Operationsregister (8 Bit)",
      "Das MCOP enthält den Opcode, der im Load-Increment-Execute-Zyklus\r\n"
      "als nächstes abgearbeitet wird. \r\n"
      "Sein Inhalt wird bei dem Sprungmodus 11 (Bit 1 und 2 des MC) verwendet.\r\n"
      "4*[MCOP] gibt die Mikrocode-ROM-Adresse des nächsten Befehls an. \r\n"
      "[MCOP] selber stellt das Mikrocode-Segment dar."},
     {"MCOP - Microcode Operation Register (8 bit)",
      "The MCOP contains the opcode that will be used in the\r\n"
      "next Load-Increment-Execute-Cycle.\r\n"
      "Its value represents the next MCAR-value 4*[MCOP].\r\n"
      "The Jump-Mode 11 (this is Bit 1 and 2 of the complete MC)\r\n"
      "desides if the jump with that MCOP segment address is \r\n"
      "absolutly or conditionally. \r\n"
      "[MCOP] itself represents the Microcode segment."}},
    {"MCAR_Maske",
     {"Maske für bedingte Sprünge (4 Bit)",
      "Bei dem bedingten Sprung wird die 4Bit Maske mit dem Inhalt des \r\n"
      "CC-Registers verglichen. Der Vergleich entspricht der log. Operation \r\n"
      "(Maske AND CC)<>0. Hier steht also das erste Argument der log. Operation.\r\n"},
     {"Mask for the Conditional Jump (4 bit)",
      "If a conditional jump was programmed (MC-Mode=11), \r\n"
      "this 4 bit mask is compared with the value of the CC register. \r\n"
      "The comparision corresponds to the logical expression \r\n"
      "(Mask AND CC)<>0. If this comparision is not zero, \r\n"
      "the conditional jump will be done. \r\n"
      "So, this mask-register is the first argument of that logical expression."}},
    {"MCAR_CC_Register",
     {"CC-Hilfsregister (4 Bit)",
      "Bei dem bedingten Sprung wird die 4Bit Maske mit dem Inhalt des \r\n"
      "CC-Registers verglichen. \r\n"
      "Der Vergleich entspricht der log. Operation (Maske AND CC)<>/==0.\r\n"
      "Hier steht also das zweite Argument der log. Operation. "},
     {"CC Auxiliary Register (4 bit)",
      "If a conditional jump was programmed, the 4 bit mask \r\n"
      "is compared with the value of this register. \r\n"
      "The comparision corresponds to the logical expression (Mask AND CC)<>/==0. \r\n"
      "So this CC register is the second argument of the logical expression. "}},
    {"MCAR_Faktor",
     {"Vergleichsergebis (1 Bit)",
      "Bei dem bedingten Sprung wird die 4Bit Maske mit dem Inhalt des \r\n"
      "CC-Registers verglichen. Der Vergleich entspricht der log. Operation \r\n"
      "(Maske AND CC)<>0. Das Ergebnis dieser Boolschen Operation ist 1 oder 0, \r\n"
      " welches hier eingetragen wird."},
     {" Result of the Comparision (1 bit)",
      "This register gets the result of the logical "
      "expression  (Mask AND CC)<>0. "
      "The result has got the type boolean and therefore it is 1 or 0. "}},
    {"MCARALU(0)",
     {"MCAR-ALU für lineare Sprünge (10 Bit)",
      "In der Rechenphase Phase2 wird die nächste Mikrocode-Addresse \r\n"
      "berechnet, dessen Inhalt als nächster Mikrocode nach der Phase3 \r\n"
      "zur Verfügung gestellt wird. Die Berechnungen dieser ALU erfolgen \r\n"
      "nach denen der 32Bit-ALU, damit das CC-Register noch in der selben \r\n"
      "Rechenphase bei bedingten Sprüngen verwendent werden kann."},
     {"MCAR ALU for linear jumps (10 bit)",
      "The next microcode address is computed in the Calculatephase phase 2.\r\n"
      "The way, how the the linear jump is created, is shown here.\r\n"
      "After phase2, the computation is finished, and the result \r\n"
      "is in the Next-MCAR register below. The computation of the\r\n"
      "next MCAR is after the calculation of the 32 bit ALU, \r\n"
      "because the CC register have to be refreshed \r\n"
      "before calcuting the conditional jump in the same phase."}},
    {"MCARALU(1)",
     {"MCAR-ALU für absolute und bedingte Sprünge (10 Bit)",
      "In der Rechenphase Phase2 wird die nächste Mikrocode-Addresse berechnet, \r\n"
      "dessen Inhalt als nächster Mikrocode nach der Phase3 zur Verfügung gestellt wird. \r\n"
      "Die Berechnungen dieser ALU erfolgen nach der der 32Bit-ALU, damit das CC-Register \r\n"
      "noch in der selben Rechenphase bei bedingten Sprüngen verwendent werden kann.\r\n"},
     {"MCAR-ALU for absolute and conditional jumps (10Bit)",
      "In the Computephase Phase2 the next Microcode-Address is be computed. \r\n"
      "The way, how the the linear jump is created, is displayed here.  \r\n"
      "After Phase2, the computation is finished, an the result \r\n"
      "is in Next-MCAR-Register below. \r\n"
      "The computation of the next MCAR is after the calculations \r\n"
      "of the 32Bit-ALU, because for a conditional jump, the CC-Register \r\n"
      "must be refreshed in the same phase."}},
    {"MCARALU(2)",
     {"MCAR-ALU für logische Vergleiche (4Bit)",
      "In der Rechenphase Phase2 wird die nächste Mikrocode-Addresse berechnet, \r\n"
      "dessen Inhalt als nächster Mikrocode nach der Phase3 zur Verfügung gestellt wird. \r\n"
      "Die Berechnungen dieser ALU erfolgen nach der der 32Bit-ALU, damit das CC-Register \r\n"
      "noch in der selben Rechenphase bei bedingten Sprüngen verwendent werden kann."},
     {"MCAR-ALU for logical comparision (4Bit)",
      "In the Calculatephase Phase2 the next Microcode-Address is be computed. \r\n"
      "The way, how the the linear jump is created, is shown here. \r\n"
      "After Phase2, the computation is finished, an the result \r\n"
      "is in Next-MCAR-Register below.\r\n"
      "The computation of the next MCAR is after the calculations \r\n"
      "of the 32Bit-ALU, because for a conditional jump, the CC-Register \r\n"
      "must be refreshed in the same phase."}},
    {"NextMCAR_Adressrechner",
     {"Mikrocodeadressregister des nächsten MC",
      "In diesem 10Bit-Register steht die MC-Adresse, \r\n"
      "die in der Phase 3 dem MCAR übergeben wird. Hier \r\n"
      "steht die endgültige, berechnete Adresse im \r\n"
      "Mikrocode-ROM, die in dem nächsten 3-Phasentakt \r\n"
      "abgeabreitet wird."},
     {"Microcode Address Register of the Next MC",
      "This 10 bit register has the value of the MC address, \r\n"
      "that is written in Phase 3 into the MCAR of the Microcodes Instruction Memory. \r\n"
      "This address can be created in the way of a conditional jump, an absolute jump, or in the way of a normal, linear jump. "
      "The next complete 3 Phase Tact will be based on this MC Address."}}
});

// Controls that show no box of their own but that of another control.
struct PassedOn {
    // Compared as a whole string, index and parentheses included, so "MCARALULabel(2)" is one
    // plain name here and is never taken apart. An array that passes its box on therefore needs
    // one row per member; "MCARALULabel(4)" has no row and finds no box. A name given here also
    // hides a kBoxes entry of the same name, because this table is searched first.
    std::string_view control;
    // Must be spelled exactly like the element of a kBoxes entry. The compiler does not check it:
    // a misspelt name still compiles, the control then gets no explanation, yet explainedControls
    // goes on listing it. It cannot name another control of this table, since the lookup takes one
    // step and does not follow chains. To point at a box shared by an array, write the bare array
    // name without an index.
    std::string_view element;
};
// The size is written out, so it has to follow the rows. One row too many does not compile, but a
// 7 left standing over six rows would give a last row of empty names, and explainedControls would
// then return an empty string among its results. The four MCARALULabel rows go in pairs to two
// boxes: labels 0 and 1 to "MCARALU(0)", labels 2 and 3 to "MCARALU(1)".
constexpr std::array<PassedOn, 7> kPassedOn = {{
    {"RechnerALU", "ALU_Operation"},
    {"MC_Operation", "MCARALU(0)"},
    {"MCARALULabel(0)", "MCARALU(0)"},
    {"MCARALULabel(1)", "MCARALU(0)"},
    {"MCARALULabel(2)", "MCARALU(1)"},
    {"MCARALULabel(3)", "MCARALU(1)"},
    {"MaskenALULabel", "MCARALU(2)"},
}};

// Looks the name up exactly as given, with upper and lower case distinct and no handling of
// indexes or passed-on names; those belong to explanationBoxOf. It does not look at arrayMembers
// either, so a caller for whom the difference between a single control and an array matters has to
// test that on the result.
const ExplanationBox* boxOfElement(std::string_view element) {
    // A plain search from the front, so if two entries had the same element the first would win
    // and the second could never be reached through a lookup. The loop variable must stay a
    // reference: the address returned is that of the table entry, and with a copy it would point
    // at a local that is gone after the return.
    for (const ExplanationBox& box : kBoxes)
        if (box.element == element) return &box;
    // Null is the normal answer for a name without a box, not an error. explanationBoxOf relies on
    // it when it tries an array name first: "Allzweckregister" has no entry, so the search goes on
    // with the full name "Allzweckregister(3)".
    return nullptr;
}

// "Name(i)" with a decimal index (negative ones too) gives Name; anything else none.
std::optional<std::string_view> arrayOf(std::string_view control) {
    // Takes the first parenthesis, so a name with two index parts is refused further down: for
    // "Name(1)(2)" the text between the first '(' and the last ')' is "1)(2", which is not a
    // number.
    const std::size_t open = control.find('(');
    // The order of these tests matters. An empty name has no '(' and leaves at the first test,
    // before back() is called, which is not allowed on an empty view. A name that starts with '('
    // is refused because nothing would be left as the array name. The last test demands the
    // closing parenthesis at the very end, so "Name(1)x" is no array member.
    if (open == std::string_view::npos || open == 0 || control.back() != ')') return std::nullopt;
    // The 2 stands for the two parentheses. "I2CBus(12)" has 10 characters with '(' at position 6,
    // so the part starts at 7 and is 10 - 6 - 2 = 2 characters long: "12". The subtraction cannot
    // wrap below zero, because the tests above make sure that '(' is followed by a ')' at the end;
    // for "Name()" the length is exactly 0.
    const std::string_view digits = control.substr(open + 1, control.size() - open - 2);
    // Needed as a place for from_chars to write to; the value is not used afterwards. What counts
    // is whether the text is a number at all. The type still sets a limit, as an index too large
    // for a long is reported as out of range and the name is then not treated as an array member.
    long index = 0;
    // from_chars takes a leading minus sign but neither a plus sign nor leading spaces, does not
    // depend on the locale and reports errors without throwing. It stops at the first character
    // that does not fit and still reports success for what came before, which is why the end
    // pointer is kept as well as the error code.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // All characters must have been used. "2a" parses as 2 without an error, but the end pointer
    // then stands on the 'a' and the name is refused. "-1" passes, and so does "03", while "+1", "
    // 1" and an empty index do not. Without the comparison of the end pointer, a name such as
    // "Z_Busleitung(2a)" would be given the box of the bus lines.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // The result is a view into the caller's characters, not a string of its own, so it must not
    // be kept longer than the name passed in. explanationBoxOf uses it at once and drops it. For
    // "Z_Busleitung(2)" the parenthesis is at position 12, and the first 12 characters give
    // "Z_Busleitung".
    return control.substr(0, open);
}

}  // namespace

// Hands out a read-only view of the table without copying it. The table has static storage, so the
// view and pointers to its entries stay valid while the program runs. An array such as "I2CBus"
// appears here as one entry, and controls from kPassedOn do not appear at all; a caller who needs
// the names of the controls takes explainedControls instead.
std::span<const ExplanationBox> explanationBoxes() { return kBoxes; }

// Three lookups run from the most particular to the most general meaning of the name, and the
// first that fits decides. Null means that the control has no explanation. The pointer returned
// leads into the constant table, so the caller neither owns nor frees it.
const ExplanationBox* explanationBoxOf(std::string_view control) {
    // A match ends the search even when its target is not found, so a row with a wrong target
    // gives null and does not fall back on a box under the control's own name. "MaskenALULabel"
    // leads to the box "MCARALU(2)" here; that name is looked up whole, without being split into
    // array and index.
    for (const PassedOn& p : kPassedOn)
        if (p.control == control) return boxOfElement(p.element);
    // An index alone does not make a shared box. "Allzweckregister(3)" and "MCARALU(1)" also have
    // the form of array members, but each has its own entry under its full name, and there is no
    // entry for the bare array name. For them this block finds nothing and must let the search go
    // on rather than return null. "IRQBus(5)" does find "IRQBus" with 8 members and ends here. The
    // index is not compared with that count, so "IRQBus(20)" gets the same box.
    if (const auto array = arrayOf(control)) {
        // Boxes that every member of an array shows, whatever its index.
        if (const ExplanationBox* box = boxOfElement(*array); box != nullptr && box->arrayMembers > 0) return box;
    }
    // Reached by plain names such as "MAR" and by indexed names whose array has no shared box. The
    // full name is used again here, with its index, because the entries for single array members
    // are stored in that form.
    const ExplanationBox* box = boxOfElement(control);
    // The condition before the question mark is the whole && expression, and its null test has to
    // come first. A box shared by an array is held back here: the bare name "Z_Busleitung" finds
    // its entry, but with 3 members the answer is null, since the controls are "Z_Busleitung(0)"
    // and so on. This keeps the lookup in step with explainedControls, which does not list the
    // bare name of such an array.
    return box != nullptr && box->arrayMembers == 0 ? box : nullptr;
}

// Joins the choice of the box with the choice of the language. The result is empty both for a
// language number without texts and for a control without a box, and the caller cannot tell the
// two cases apart. One who needs to know can ask explanationBoxOf directly, as that does not
// depend on the language.
std::optional<ExplanationText> explanationFor(std::string_view control, int sprache) {
    // Limits the language to the two that the table holds: 0 for German, 1 for English. The last
    // line of this function relies on it, because it treats whatever is not 0 as English; without
    // this test a language of 2 or -1 would bring up the English text instead of no answer.
    if (sprache != 0 && sprache != 1) return std::nullopt;
    // Goes through the complete name lookup, so passed-on controls and array members get their
    // texts as well: "RechnerALU" is answered with the text of "ALU_Operation", and "I2CBus(4)"
    // with that of "I2CBus".
    const ExplanationBox* box = explanationBoxOf(control);
    // Has to stand before the texts are read, as the next statement follows the pointer without
    // testing it. Names that nobody has described are an ordinary case and end here quietly.
    if (box == nullptr) return std::nullopt;
    // The optional receives its own ExplanationText, copied from the table entry, so the caller
    // may change it without touching the table.
    return sprache == 0 ? box->german : box->english;
}

// Gives the names for which a box is set down, in a fixed order: first the boxes in table order,
// with the members of an array side by side, then the passed-on controls. The list is built anew
// on each call, so a caller that needs it often should keep the result. It is not a complete list
// of what explanationBoxOf accepts, because that also takes array indexes beyond the counts used
// here.
std::vector<std::string> explainedControls() {
    // Filled with strings of its own rather than views, because the names of array members are put
    // together on the spot and are stored nowhere in the tables.
    std::vector<std::string> names;
    // One entry can give several names. The three arrays "Z_Busleitung", "I2CBus" and "IRQBus"
    // carry the counts 3, 10 and 8 and so add 21 names between them, while a box for a single
    // control adds one.
    for (const ExplanationBox& box : kBoxes) {
        // Zero members marks a box for one control, the same test that explanationBoxOf makes on
        // the full name. The two must stay alike, or this list would name controls that the lookup
        // refuses.
        if (box.arrayMembers == 0) {
            // The element is taken over unchanged. For an entry such as "Allzweckregister(0)" it
            // already contains the index, so nothing may be added to it.
            names.emplace_back(box.element);
            continue;
        }
        // Indexes run from 0 to one below the count, so "IRQBus" with 8 members gives 0 to 7. The
        // names must come out in the form that arrayOf can split, the array name followed by a
        // decimal index in parentheses; otherwise explanationBoxOf would not find the controls
        // listed here. The count matters in this loop alone, as the lookup merely asks whether it
        // is above zero, so a wrong count shortens or lengthens the list without changing which
        // texts are found.
        for (int i = 0; i < box.arrayMembers; ++i) names.push_back(ControlArrayName(box.element, i));
    }
    // Adds the borrowing control, not the element it borrows from, which the first loop has
    // already listed. emplace_back is needed because a string can be made from a string_view only
    // explicitly; push_back with the view would not compile. Duplicates are not filtered, so a
    // control entered in both tables would appear twice in the list, although the lookup would use
    // its kPassedOn row.
    for (const PassedOn& p : kPassedOn) names.emplace_back(p.control);
    return names;
}

}  // namespace tw
