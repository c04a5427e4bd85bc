/*
 * Builds the texts of the start screen and the about box for a language number, together with the
 * version text and the web and mail links. Both text functions take the revision as an argument,
 * so the caller decides what is shown, for example the result of ProgramRevision(). Languages 0
 * and 1 get full German and English texts; other numbers get a fixed mixture of both without build
 * date or revision.
 */
#include "core/ProgramInfo.h"

#ifndef TARNWELDER_VERSION_MAJOR
// All three fallbacks hang on the major number alone, so a build that defines it must define the
// minor and patch numbers too.
#define TARNWELDER_VERSION_MAJOR 0
#define TARNWELDER_VERSION_MINOR 0
#define TARNWELDER_VERSION_PATCH 0
#endif

namespace tw {

namespace {

constexpr std::string_view kSloganGerman = "... das ultimative CPU-Simulationsprogramm";

// The distributor's name and address; the last line depends on the language.
constexpr std::string_view kDistributorLines = "Tarnwelder Lehrmittel\nMusterweg 12\n";

// The views are copied into the result, so they need to live only for the call.
std::string join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

}  // namespace

std::string ProgramRevisionText(int major, int minor, int revision) {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

std::string ProgramRevision() {
    return ProgramRevisionText(TARNWELDER_VERSION_MAJOR, TARNWELDER_VERSION_MINOR, TARNWELDER_VERSION_PATCH);
}

std::string MakerMailUrl() { return join({"mailto:", kMakerMailAddress}); }

std::optional<std::string> ProductWebUrl(int sprache) {
    if (sprache == 0) return join({kWebHost, "/index.php"});
    if (sprache == 1) return join({kWebHost, "/index_eng.php"});
    return std::nullopt;
}

StartScreenTexts StartScreenTextsFor(int sprache, std::string_view revision) {
    StartScreenTexts t;
    t.programName = kProductName;
    switch (sprache) {
        case 0:
            t.slogan = kSloganGerman;
            t.product = "Ein Software-Produkt von";
            t.buildLine = join({kOwnershipNotice, ", erstellt: ", kBuildDate, ", Rev.: ", revision});
            break;
        case 1:
            t.slogan = "... the ultimate CPU Simulation Program";
            t.product = "A Software Product of";
            t.buildLine = join({kOwnershipNotice, ", compiled: ", kBuildDate, ", Rev.: ", revision});
            break;
        default:
            t.slogan = kSloganGerman;
            t.product = "A Software Product of";
            t.buildLine = kOwnershipNotice;
            break;
    }
    return t;
}

AboutBoxTexts AboutBoxTextsFor(int sprache, std::string_view revision) {
    AboutBoxTexts t;
    t.productName = kProductName;
    t.mailLink = kMakerMailAddress;
    t.webLink = join({kWebHost.substr(kWebHost.find("www.")), "/"});
    t.okButton = "&OK";
    switch (sprache) {
        case 0:
            t.caption = join({"Infos über den ", kProductName});
            t.slogan = kSloganGerman;
            t.productOf = "Ein Software-Produkt von";
            t.distributed = "vertrieben durch:";
            // kDistributorLines ends in a line break, so the town becomes the third line.
            t.distributor = join({kDistributorLines, "12345 Musterstadt, Deutschland"});
            t.buildLine = join({kOwnershipNotice, ", erstellt: ", kBuildDate, ", Rev.: ", revision});
            break;
        case 1:
            t.caption = join({"Infos about ", kProductName});
            // Differs from the start screen's slogan by the hyphen, and the build line below has
            // "Rev:" without the dot; sharing one constant would change one of the two screens.
            t.slogan = "... the ultimate CPU-Simulation Program";
            t.productOf = "A Software Product of";
            t.distributed = "distributed by:";
            t.distributor = join({kDistributorLines, "12345 Musterstadt, Germany"});
            t.buildLine = join({kOwnershipNotice, ", compiled: ", kBuildDate, ", Rev: ", revision});
            break;
        default:
            t.caption = kProductName;
            t.slogan = kSloganGerman;
            t.productOf = "A Software Product of";
            t.distributed = "Distributed by:";
            t.distributor = join({kDistributorLines, "12345 Musterstadt"});
            t.buildLine = kOwnershipNotice;
            break;
    }
    return t;
}

}  // namespace tw
