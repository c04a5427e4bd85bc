/*
 * Builds and tidies the remark text of a microcode word. DocAutoGen() strips old phase headings
 * from the given text and appends what the word's fields do under P1, P2 and P3, with operation
 * and next-address names from a CoreTexts. DocFormating() works on the text alone, through ordered
 * replacements that bring headings into one spelling and onto their own lines. Neither stores
 * anything; that is left to the caller.
 */
#include "romeditor/RemarkText.h"

#include "core/MachineState.h"
#include "core/WordFields.h"

namespace tw {

std::string_view trimBlanks(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    return text.substr(begin, end - begin);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty search text would match at every position without moving pos on, so the loop would
    // never end.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (;;) {
        const std::size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text, pos, hit - pos);
        out.append(to);
        // The search goes on behind the match in the source, so inserted text is never searched:
        // "P3:" can become "P2:P3:" without matching again.
        pos = hit + from.size();
    }
    out.append(text, pos);
    return out;
}

namespace {

void appendLine(std::string& t, std::string_view item) {
    t.append(item);
    t.append(kCrLf);
}

// Bytes moved by a RAM access, read as the phases read them, so the remark
// names what the word really does even when a field is damaged.
char byteCountDigit(const MikroCodeWort& w) { return static_cast<char>('0' + byteCountOf(w)); }

void appendBusSource(std::string& t, std::string_view bus, std::string_view suffix) {
    if (bus == "00000000") return;
    // The remark names the highest switched register; a field with no "1"
    // (damaged) names none.
    for (int i = 7; i >= 0; --i) {
        // The character position, counted from the left, is the register number: "01000100" has a
        // "1" at 1 and 5 and gives R5.
        if (bus[static_cast<std::size_t>(i)] == '1') {
            std::string item = "R";
            item += static_cast<char>('0' + i);
            item.append(suffix);
            appendLine(t, item);
            return;
        }
    }
}

// MCMode alone decides for 00, 01 and 10; only 11 looks at MCNextMode, so 11 with 01 gives entry
// 4. A damaged code gives an empty text, which DocAutoGen() still writes as an empty line.
std::string_view nextAddressText(const MikroCodeWort& w, const CoreTexts& texts) {
    const std::string_view mode = w.MCMode;
    const std::string_view sub = w.MCNextMode;
    if (mode == "00") return trimBlanks(texts.nextAddress[0]);
    if (mode == "01") return trimBlanks(texts.nextAddress[1]);
    if (mode == "10") return trimBlanks(texts.nextAddress[2]);
    if (mode != "11") return {};
    if (sub == "00") return trimBlanks(texts.nextAddress[3]);
    if (sub == "01") return trimBlanks(texts.nextAddress[4]);
    if (sub == "10") return trimBlanks(texts.nextAddress[5]);
    if (sub == "11") return texts.nextAddress[6];  // kept with its trailing blanks
    return {};
}

}  // namespace

std::string DocAutoGen(std::string_view eintrag, const MikroCodeWort& w, const CoreTexts& texts) {
    std::string t(eintrag);
    t = replaceAll(t, "P1:\r\n", "");
    t = replaceAll(t, "P2:\r\n", "");
    t = replaceAll(t, "P3:\r\n", "");
    t = replaceAll(t, "\r\n\r\n", "\r\n");
    t = std::string(trimBlanks(t));

    t.append(kCrLf);
    appendLine(t, "P1:");
    if (w.IOStatusHi == "0" && w.IOStatusLo == "1") {
        std::string item = "Read ";
        item += byteCountDigit(w);
        item += " Bytes [MAR+x]->MDR";
        appendLine(t, item);
    }
    appendBusSource(t, w.XBus, "->X");
    appendBusSource(t, w.YBus, "->Y");
    if (w.MDRtoY == "1") appendLine(t, "MDR->Y");
    if (w.MDRtoMCOP == "1") appendLine(t, "MDR->MCOP");
    {
        std::string item = "Md:=";
        item.append(w.MCMode.view());
        item.append(", MCN:=");
        item.append(w.MCNextMode.view());
        item.append(w.MCNextMaske.view());
        appendLine(t, item);
    }
    {
        std::string item = "ALUFC:=";
        item.append(w.ALU_FC.view());
        appendLine(t, item);
    }

    appendLine(t, "P2:");
    // The operation the calculate phase runs: the code And 7FH.
    appendLine(t, trimBlanks(texts.aluNames[static_cast<std::size_t>(fieldValue(w.ALU_FC) & 0x7F)]));
    appendLine(t, nextAddressText(w, texts));

    appendLine(t, "P3:");
    if (w.ZtoMAR == "1") appendLine(t, "Z->MAR");
    if (w.ZtoMDR == "1") appendLine(t, "Z->MDR");
    if (w.MDRtoZ == "1") appendLine(t, "MDR->Z");
    if (w.MARtoZ == "1") appendLine(t, "MAR->Z");
    if (w.IOStatusHi == "1" && w.IOStatusLo == "0") {
        std::string item = "Write ";
        item += byteCountDigit(w);
        item += " Bytes MDR->[MAR+x]";
        appendLine(t, item);
    }
    if (w.ZBus != "00000000") {
        std::string item = "Z->R";
        // Unlike for the X and Y bus, each switched register is named: "01100000" gives "Z->R12",
        // meaning R1 and R2.
        for (int i = 0; i < 8; ++i)
            if (w.ZBus[static_cast<std::size_t>(i)] == '1') item += static_cast<char>('0' + i);
        appendLine(t, item);
    }
    return t;
}

std::string DocAutoGen(std::string_view eintrag, int mcadresse) {
    const auto& rom = machine().MikroROM;
    // The mask wraps an address outside the ROM into it, which needs kRomWords to be a power of
    // two; -1 reads the last word.
    const std::size_t a = static_cast<std::size_t>(mcadresse) & (kRomWords - 1);
    return DocAutoGen(eintrag, rom[a], currentCoreTexts());
}

std::string DocFormating(std::string_view eintrag) {
    std::string t(trimBlanks(eintrag));
    // Renaming first keeps a remark that starts with "Action:" from getting a second "Act:" in
    // front.
    t = replaceAll(t, "Action:", "Act:");
    if (t.compare(0, 4, "Act:") != 0) t.insert(0, "Act:");
    t = replaceAll(t, "Phase 1:", "P1:");
    t = replaceAll(t, "Phase 2:", "P2:");
    t = replaceAll(t, "Phase 3:", "P3:");
    t = replaceAll(t, "Phase1:", "P1:");
    t = replaceAll(t, "Phase2:", "P2:");
    t = replaceAll(t, "Phase3:", "P3:");
    // Missing headings are added from the back, each placed before the next: "Act:x" becomes
    // "Act:xP3:", then "Act:xP2:P3:", then "Act:xP1:P2:P3:".
    if (t.find("P3") == std::string::npos) t.append("P3:");
    if (t.find("P2") == std::string::npos) t = replaceAll(t, "P3:", "P2:P3:");
    if (t.find("P1") == std::string::npos) t = replaceAll(t, "P2:", "P1:P2:");
    // Line ends first become ", ", so the steps below can look for a heading followed by ", " and
    // give it its own line; other line breaks stay folded.
    t = replaceAll(t, "\r\n", ", ");
    t = replaceAll(t, "Act:, ", "Act:\r\n");
    t = replaceAll(t, "P1:, ", "\r\nP1:\r\n");
    t = replaceAll(t, ", P2:, ", "\r\nP2:\r\n");
    t = replaceAll(t, ", P3:, ", "\r\nP3:\r\n");
    // The cut comes last because the steps above can lengthen the text; what is lost is the end.
    if (t.size() > kRemarkChars) t.resize(kRemarkChars);
    return t;
}

}  // namespace tw
