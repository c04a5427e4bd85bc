#pragma once
// What the start screen and the about box say about the program: name,
// version, build line, maker's addresses. One place for each of these texts.
#include <optional>
#include <string>
#include <string_view>

namespace tw {

inline constexpr std::string_view kProductName = "Tarnwelder Quimbrel";
inline constexpr std::string_view kBuildDate = "20.06.2012";
inline constexpr std::string_view kOwnershipNotice = "\xC2\xA9 Tarnwelder Team";  // "© Tarnwelder Team"

// The maker's mail address and the product's web pages.
inline constexpr std::string_view kMakerMailAddress = "info@tarnwelder.example";
inline constexpr std::string_view kWebHost = "https://www.tarnwelder.example";

// "major.minor.revision" in decimal without blanks or leading zeros
// (3, 0, 13 gives "3.0.13").
std::string ProgramRevisionText(int major, int minor, int revision);
// The text of this build's version.
std::string ProgramRevision();

// The mail link: "mailto:" and the maker's address.
std::string MakerMailUrl();
// The web page in the language: "/index.php" for 0, "/index_eng.php" for 1,
// nothing for any other value.
std::optional<std::string> ProductWebUrl(int sprache);

// Texts of the start screen in a language; for a language other than 0
// and 1 the design-time texts.
struct StartScreenTexts {
    std::string programName;  // ProgrammNameLabel
    std::string slogan;       // Herzlich2Label
    std::string product;      // ProduktLabel
    std::string buildLine;
};
StartScreenTexts StartScreenTextsFor(int sprache, std::string_view revision);

// Texts of the about box in a language; for a language other than 0 and 1
// the design-time texts.
struct AboutBoxTexts {
    std::string caption;      // window title
    std::string productName;
    std::string slogan;       // Willkommen2Label
    std::string productOf;    // AdresseLabel(4)
    std::string distributed;  // AdresseLabel(3)
    std::string distributor;  // AdresseLabel(2), three lines
    std::string mailLink;     // AdresseLabel(0)
    std::string webLink;      // AdresseLabel(1)
    std::string okButton;
    std::string buildLine;    // ErstelltLabel
};
AboutBoxTexts AboutBoxTextsFor(int sprache, std::string_view revision);

}  // namespace tw
