#pragma once
// The save prompt's question and the save dialog's setup, in both languages.
#include "workfiles/WorkFileUi.h"

#include <string>

namespace tw {

struct QuestionText {
    std::string title;
    std::string text;  // lines joined by CR LF
};

// German for language 0, English for every other value: the question must be
// asked even under a language outside 0 and 1, or changes would be dropped unasked.
QuestionText savePromptQuestion(int sprache);

// The Save As dialog (also used by Save and the prompt's Yes for an unbound work).
FileDialogRequest saveAsDialogRequest(int sprache);

// New's question when the other file of the chosen pair exists already.
QuestionText replacePartnerQuestion(int sprache, const std::string& partnerPath);

// Titles of the warnings of Open and New (German 0, English otherwise).
std::string openTitle(int sprache);
std::string newTitle(int sprache);

// Title of the warning that a save failed.
std::string saveFailedTitle(int sprache);

}  // namespace tw
