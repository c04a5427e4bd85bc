/*
 * Gathers string views onto the process-wide text tables; no characters are copied, so the tables
 * must outlive the result.
 */
#include "romeditor/CoreTexts.h"

#include "core/AluTexts.h"

namespace tw {

CoreTexts currentCoreTexts() {
    CoreTexts texts;
    for (std::size_t i = 0; i < texts.aluNames.size(); ++i) texts.aluNames[i] = ALUFunktionen[i].Name.view();
    for (std::size_t i = 0; i < texts.nextAddress.size(); ++i) texts.nextAddress[i] = MCNextTexte[i].view();
    return texts;
}

}  // namespace tw
