/*
 * Keeps the operation names and the next-address texts as constant tables and hands them out in
 * two ways: as views through lookup functions and as copies in process-wide arrays. The lookups
 * need no set-up, whereas the arrays hold only default entries until their Init functions have
 * run. The next-address copies hold one language at a time and are filled through the same lookup
 * that callers can use directly.
 */
#include "core/AluTexts.h"

#include "core/MachineState.h"

namespace tw {

std::array<ALUFunktion, 128> ALUFunktionen{};
std::array<FixedText<27>, kMCNextTexte> MCNextTexte{};

namespace {

// Indexed by ALU code; the same in both languages.
constexpr std::array<std::string_view, 128> kAluNames = {
    "Z:=Z",
    "Z:=Z, X<->Y",
    "Z:=Z, X->Y, X:=0",
    "Z:=Z, Y->X, Y:=0",
    "Z:=X",
    "Z:=Y",
    "Z:=Y+1",
    "Z:=Y+2",
    "Z:=Y-1",
    "Z:=Y-2",
    "Z:=Y ADD X",  // 10
    "Z:=Y SUB X",
    "Z:=Y SHL X",
    "Z:=Y SHR X",
    "Z:=Y MUL X",
    "Z:=Y DIV X",
    "Z:=Y MOD X",
    "Z:=Y ROL X",
    "Z:=Y ROR X",
    "Z:=NOT Y",
    "Z:=Y AND X",  // 20
    "Z:=Y NAND X",
    "Z:=Y OR X",
    "Z:=Y NOR X",
    "Z:=Y XOR X",
    "Z:=Y NXOR X",
    "Z:=CMP arith. Y,X",
    "Z:=CMP log. Y,X",
    "Z:=Y SWAPBIT X",
    "Z:=Y SWAPBYTE X",
    "Z:=Y CLRBIT X(cnt+1|pos)",  // 30
    "Z:=Y SETBIT X(cnt+1|pos)",
    "Z:=Y INVBIT X(cnt+1|pos)",
    "Z:=Y GETBIT X(cnt+1|pos)",
    "Z:=MERGEBYTE(X,Y)",
    "Z:=MERGEWORD(X,Y)",
    "Z:=MERGEBITS(X,Y,Z)",
    "Z:=SPLITBITS(X,Y)",
    "Z:=X:=0",
    "Z:=X:=1",
    "Z:=X:=2",  // 40
    "Z:=X:=3",
    "Z:=X:=4",
    "Z:=X:=5",
    "Z:=X:=6",
    "Z:=X:=7",
    "Z:=X:=8",
    "Z:=X:=9",
    "Z:=X:=10",
    "Z:=X:=11",
    "Z:=X:=12",  // 50
    "Z:=X:=13",
    "Z:=X:=14",
    "Z:=X:=15",
    "Z:=X:=16",
    "Z:=X:=23",
    "Z:=X:=31",
    "Z:=X:=128",
    "Z:=2^X",
    "Z:=2^X-1",
    "CCreg:=Z:=CC:=Y",  // 60
    "CCreg:=Z:=CC",
    "Z:=CC",
    "Z:=CC:=CCreg",
    "IRQ Enter",
    "IRQ Exit",
    "Z:=INTtoBCD Y",
    "Z:=BCDtoINT Y",
    "Z:=INTln2(Y)",
    "Z:=INTalign(Y)",
    "Z:=bE(X)",  // 70
    "Z:=SINTln2(Y)",
    "Z:=SINTalign(Y)",
    "Z:=SINTsgn(Y)",
    "Z:=SINTsplitSEM(Y)",
    "Z:=FMergeSbEM(X,Y,Z)",
    "Z:=SINTtoF(Y)",
    "Z:=FsplitSbE(Y)",
    "Z:=FsplitM(Y)",
    "Z:=FsplitS(X)",
    "Z:=uE(X)",  // 80
    "Z:=FsplitSuEM(Y)",
    "Z:=FrescaleE(X,Y)",
    "Z:=FaddM(Y,X)",
    "Z:=FsubM(Y,X)",
    "Z:=FmulM(Y,X)",
    "Z:=FdivM(Y,X)",
    "Z:=FnormSbEM(Y,X)",
    "Z:=FadduE(Y,X)",
    "Z:=FsubuE(Y,X)",
    "Z:=FaddbE(Y,X)",  // 90
    "Z:=FsubbE(Y,X)",
    "Z:=Fsizecomp(Y,X)",
    "Z:=Fabscomp(Y,X)",
    "Z:=Fordersort(X,Y)",
    "Z:=Fsignsort(X,Y)",
    "Z:=Fchsgn(Y)",
    "Z:=FtoSINT(Y)",
    "Z:=Fadd(Y,X)",
    "Z:=Fsub(Y,X)",
    "Z:=Fmul(Y,X)",  // 100
    "Z:=Fdiv(Y,X)",
    "Z:=Fabs(Y)",
    "Z:=Fsgn(Y)",
    "Z:=Ffact(Y)",
    "Z:=Fsqu(Y)",
    "Z:=Fsqr(Y)",
    "Z:=F2pot(Y)",
    "Z:=Fexp(Y)",
    "Z:=FLn(Y)",
    "Z:=Fpot(Y,X)",  // 110
    "Z:=Frot(Y,X)",
    "Z:=Frec(Y)",
    "Z:=Fsin(Y)",
    "Z:=Fcos(Y)",
    "Z:=Ftan(Y)",
    "Z:=Fatan(Y)",
    "Z:=X:=Fconst_Pi",
    "Z:=X:=Fconst_e",
    "Z:=X:=Fconst_+inf",
    "Z:=X:=Fconst_-inf",  // 120
    "Z:=X:=Fconst_1",
    "Z:=X:=Fconst_ln2",
    "Z:=X:=Fconst_ln10",
    "Z:=X:=Fconst_2^X",
    "Z:=X:=Fconst_|X|!",
    "Z:=X:=Fconst_EO|X|!",
    "Z:=X:=RndSeed",
};

// Entries: mode 0, 1, 2, then mode 3 with sub-modes 0 to 3. German blanks after "bed.", English none.
constexpr std::array<std::array<std::string_view, kMCNextTexte>, 2> kMcNextTexts = {{
    {"MCAR:=4xMCN", "MCAR:=MCAR+1+4xMCN", "MCAR:=MCAR+1-4xMCN", "MCAR:=4xMCOP(absolut)",
     "MCAR:=4xMCOP(bed. <>0)", "MCAR:=4xMCOP(bed. ==0)", "MCAR:=MCAR+1"},
    {"MCAR:=4xMCN", "MCAR:=MCAR+1+4xMCN", "MCAR:=MCAR+1-4xMCN", "MCAR:=4xMCOP(absolute)",
     "MCAR:=4xMCOP(cond.<>0)", "MCAR:=4xMCOP(cond.==0)", "MCAR:=MCAR+1"},
}};

}  // namespace

// The mask keeps the index within 0 to 127, exactly the table's range, so no bounds check is
// needed: code 130 reads entry 2. The view points at a string literal and stays valid for the
// whole run.
std::string_view aluOperationText(int code) { return kAluNames[static_cast<std::size_t>(code & 0x7F)]; }

// Modes 0 to 2 are their own entry number and mode 3 uses 3 plus its sub-mode, so mode 3 with
// sub-mode 2 is entry 5, the "==0" text.
std::string_view mcNextText(int entry, int sprache) {
    // Both arguments are tested while still signed; after the cast to size_t a negative one would
    // index far outside the table.
    if (sprache < 0 || sprache > 1 || entry < 0 || entry >= kMCNextTexte) return {};
    return kMcNextTexts[static_cast<std::size_t>(sprache)][static_cast<std::size_t>(entry)];
}

// Running this again writes the same values, since both fields depend only on the index.
void Init_ALUOperationen() {
    for (int i = 0; i < static_cast<int>(kAluNames.size()); ++i) {
        ALUFunktionen[static_cast<std::size_t>(i)].Code = static_cast<std::int16_t>(i);
        ALUFunktionen[static_cast<std::size_t>(i)].Name = kAluNames[static_cast<std::size_t>(i)];
    }
}

void Init_MCAROperationen(int sprache) {
    // Without this early return mcNextText would deliver empty views, and the loop would overwrite
    // the texts already stored.
    if (sprache != 0 && sprache != 1) return;
    for (int i = 0; i < kMCNextTexte; ++i) MCNextTexte[static_cast<std::size_t>(i)] = mcNextText(i, sprache);
}

// The language is read at the moment of the call, so a later change of Sprache reaches MCNextTexte
// only when an Init_MCAROperationen overload runs again.
void Init_MCAROperationen() { Init_MCAROperationen(machine().Sprache); }

}  // namespace tw
