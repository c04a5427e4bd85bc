/*
 * Turns a chosen file name into the two paths of a work and carries them to and from the machine.
 * The name is split into stem and suffix, a missing suffix is looked up on disk, and the machine
 * keeps the stem with both suffix spellings, from which the paths are joined again later. File
 * system queries take an error code, so a missing folder counts as nothing found instead of
 * throwing.
 */
#include "workfiles/WorkPair.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace tw {

namespace {

constexpr std::string_view kRomSuffix = ".ROM";
constexpr std::string_view kRamSuffix = ".RAM";

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Folds only the letters a to z, so the result does not depend on the locale.
               auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
               return up(x) == up(y);
           });
}

// The suffix of an existing `base` + suffix file in any case; upper case when none exists.
std::string partnerSuffix(const std::string& base, std::string_view upper) {
    namespace fs = std::filesystem;
    const fs::path basePath(base);
    const std::string stem = basePath.filename().string();
    // A bare file name has no parent path, and an empty path could not be listed.
    const fs::path folder = basePath.has_parent_path() ? basePath.parent_path() : fs::path(".");
    std::error_code ec;
    if (fs::exists(fs::path(base + std::string(upper)), ec)) return std::string(upper);
    std::vector<std::string> found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The stem must match exactly, only the suffix in any case: for "Work" the name "Work.rom"
        // passes with 8 = 4 + 4.
        if (name.size() == stem.size() + upper.size() && name.compare(0, stem.size(), stem) == 0 &&
            sameIgnoringCase(std::string_view(name).substr(stem.size()), upper))
            found.push_back(name.substr(stem.size()));
    }
    if (found.empty()) return std::string(upper);
    std::sort(found.begin(), found.end());  // the same choice on every run
    return found.front();
}

}  // namespace

WorkPair resolveWorkPair(std::string_view chosenPath) {
    WorkPair pair;
    const std::string chosen(chosenPath);
    pair.dateiEndung = chosen.size() >= 3 ? chosen.substr(chosen.size() - 3) : chosen;
    std::string romSuffix;
    std::string ramSuffix;
    // A view into `chosen`; a name under four characters gives an empty view, which matches
    // neither suffix.
    const std::string_view last4 = chosen.size() >= 4 ? std::string_view(chosen).substr(chosen.size() - 4) : "";
    if (sameIgnoringCase(last4, kRomSuffix)) {
        romSuffix = last4;
    } else if (sameIgnoringCase(last4, kRamSuffix)) {
        ramSuffix = last4;
    }
    // At most one suffix is set here, so the larger size is the length to cut: "a/Test.rom" leaves
    // "a/Test".
    pair.dateiName = chosen.substr(0, chosen.size() - std::max(romSuffix.size(), ramSuffix.size()));
    if (romSuffix.empty()) romSuffix = partnerSuffix(pair.dateiName, kRomSuffix);
    if (ramSuffix.empty()) ramSuffix = partnerSuffix(pair.dateiName, kRamSuffix);
    pair.romPath = pair.dateiName + romSuffix;
    pair.ramPath = pair.dateiName + ramSuffix;
    return pair;
}

WorkPair currentWorkPair(const MachineState& m) {
    return {m.DateiName, m.DateiName + m.RomFileSuffix, m.DateiName + m.RamFileSuffix, m.DateiEndung};
}

bool isWorkFileChosen(const MachineState& m) { return !m.DateiName.empty() && m.DateiName != kUnboundWorkName; }

bool anyFileOfPairExists(const WorkPair& pair) {
    std::error_code ec;
    return std::filesystem::exists(pair.romPath, ec) || std::filesystem::exists(pair.ramPath, ec);
}

void bindWorkPair(MachineState& m, const WorkPair& pair) {
    m.DateiName = pair.dateiName;
    m.DateiEndung = pair.dateiEndung;
    // The minimum keeps the start inside the string, because substr throws beyond its end.
    m.RomFileSuffix = pair.romPath.substr(std::min(pair.dateiName.size(), pair.romPath.size()));
    m.RamFileSuffix = pair.ramPath.substr(std::min(pair.dateiName.size(), pair.ramPath.size()));
}

}  // namespace tw
