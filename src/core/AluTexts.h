#pragma once
// The names of the 128 ALU operations and the seven next-address rule texts.
#include "core/FixedText.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tw {

struct ALUFunktion {
    std::int16_t Code = 0;
    FixedText<30> Name{};
};

inline constexpr int kMCNextTexte = 7;

// Process-wide tables, filled once at start-up by the two Init operations.
extern std::array<ALUFunktion, 128> ALUFunktionen;
extern std::array<FixedText<27>, kMCNextTexte> MCNextTexte;

// The operation text of ALU code `code And 7FH` (the one source of the names).
std::string_view aluOperationText(int code);

// The rule text of entry 0 to 6 in language 0 (German) or 1 (English); an empty
// view for anything else.
std::string_view mcNextText(int entry, int sprache);

// ALUFunktionen(i) := {i, text of code i} for every code.
void Init_ALUOperationen();

// MCNextTexte := the rule texts of language `sprache`; any other value than 0 or 1 writes nothing.
void Init_MCAROperationen(int sprache);
// The same for the machine's current language (machine().Sprache).
void Init_MCAROperationen();

}  // namespace tw
