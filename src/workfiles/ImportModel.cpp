/*
 * Carries out the steps common to the ROM and the RAM import: it loads a source work, keeps a
 * start, an end and a target address, and has the chosen range copied into the live machine. The
 * subclasses supply the reading, the row texts and the copying through virtual methods; the
 * address arithmetic and the checks stay here. A load must succeed first, because sourceUnits_ is
 * 0 until then and hasSource() holds back entries, row choices and the import. A source may be
 * shorter than the memory, so start and end are measured against sourceUnits_, the target against
 * addresses_.
 */
#include "workfiles/ImportModel.h"

#include "core/MachineState.h"
#include "core/NumberText.h"
#include "workfiles/FileMessages.h"

#include <cmath>

namespace tw {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// `text` as unsigned hexadecimal digits, none when a character is no digit.
std::optional<int> hexValue(std::string_view text) {
    // Without this an empty text would pass the loop untouched and count as address 0.
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (char c : text) {
        const int d = hexDigit(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + d;
    }
    return value;
}

}  // namespace

// The target rows cannot be built here, since targetRowText is still pure virtual while the base
// is constructed; each subclass constructor calls rebuildTargetRows itself.
ImportModel::ImportModel(ImportKind kind, int digits, int entryBits, int addresses, int cellsPerRow)
    : kind_(kind),
      digits_(digits),
      entryBits_(entryBits),
      addresses_(addresses),
      cellsPerRow_(cellsPerRow),
      end_(addresses - 1) {}

int ImportModel::address(ImportAddress which) const {
    switch (which) {
    case ImportAddress::Start:
        return start_;
    case ImportAddress::End:
        return end_;
    case ImportAddress::Target:
        break;
    }
    return target_;
}

std::string ImportModel::hex(int value) const { return IntToBaseStr(value, 16, digits_) + "H"; }

std::string ImportModel::label(ImportAddress which) const { return hex(address(which)); }

ImportStep ImportModel::loadSource(const std::string& chosenPath) {
    const WorkPair pair = resolveWorkPair(chosenPath);
    SourceRead read = readSource(pair);
    // Nothing of the model has been assigned yet, so a refused read leaves the path, the rows and
    // the addresses of the previous source in place.
    if (read.units <= 0) return {false, std::move(read.message)};
    sourceUnits_ = read.units;
    sourcePath_ = pair.dateiName;
    const std::string& file = kind_ == ImportKind::Rom ? pair.romPath : pair.ramPath;
    sourceExtension_ = file.substr(pair.dateiName.size());
    if (sourceUnits_ < addresses_)
        file_messages::append(read.message, import_messages::partlyRead(hex(0), hex(sourceUnits_ - 1)));

    // Rounds up so that a partly read last row is listed too: 12 cells at 8 per row give (12 + 7)
    // / 8 = 2 rows.
    const int rows = (sourceUnits_ + cellsPerRow_ - 1) / cellsPerRow_;
    sourceRows_.clear();
    sourceRows_.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) sourceRows_.push_back(sourceRowText(row));
    afterLoad();
    return {true, std::move(read.message)};
}

int ImportModel::entryStartValue(ImportAddress which) const {
    const int row = which == ImportAddress::Target ? selectedTarget_ : selectedSource_;
    return row < 0 ? 0 : row * cellsPerRow_;
}

BilingualText ImportModel::outsideSource(int value) const {
    return import_messages::outsideSource(hex(value), hex(0), hex(sourceUnits_ - 1));
}

ImportStep ImportModel::applyEntry(ImportAddress which, double value) {
    if (!hasSource()) return {false, import_messages::noSource()};
    // With 3 digits the modulus is 4096: 4100 becomes 4, and -1 becomes 4095 (FFFH), which the
    // range check then refuses. The reduction comes before the cast because converting a double
    // beyond the range of int is undefined.
    const double modulus = std::pow(16.0, digits_);
    const double reduced = std::isfinite(value) ? std::fmod(std::floor(value), modulus) : 0.0;
    const int v = static_cast<int>(reduced < 0 ? reduced + modulus : reduced);
    if (which == ImportAddress::Target) {
        if (v >= addresses_) return {false, import_messages::outsideMemory(hex(v), hex(addresses_ - 1))};
        target_ = v;
        selectedTarget_ = rowOf(v);
    } else {
        if (v >= sourceUnits_) return {false, outsideSource(v)};
        (which == ImportAddress::Start ? start_ : end_) = v;
        selectedSource_ = rowOf(v);
    }
    return {true, {}};
}

std::optional<int> ImportModel::rowAddress(const std::string& row, int limit, BilingualText& why) const {
    // One character more than the digits that are parsed; it serves the messages only.
    const std::string text = row.substr(0, static_cast<std::size_t>(digits_) + 1);
    const auto value = hexValue(std::string_view(row).substr(0, static_cast<std::size_t>(digits_)));
    if (!value) {
        why = import_messages::notAnAddress(text);
        return std::nullopt;
    }
    if (*value >= limit) {
        why = limit == addresses_ ? import_messages::outsideMemory(text, hex(addresses_ - 1)) : outsideSource(*value);
        return std::nullopt;
    }
    return value;
}

ImportStep ImportModel::sourceRowDoubleClicked(int row) {
    if (!hasSource() || !validRow(sourceRows_, row)) return {};
    selectedSource_ = row;
    BilingualText why;
    const auto value = rowAddress(sourceRows_[static_cast<std::size_t>(row)], sourceUnits_, why);
    if (!value) return {false, std::move(why)};
    // Two double clicks choose a range: 010H and then 020H leave start 010H and end 020H. After a
    // single one the start holds the earlier end, which may lie above the new end; importRange
    // refuses such a range.
    start_ = end_;
    end_ = *value;
    return {true, {}};
}

void ImportModel::selectSourceRow(int row) {
    if (hasSource() && validRow(sourceRows_, row)) selectedSource_ = row;
}

ImportStep ImportModel::takeTargetFromRow(int row) {
    if (!hasSource() || !validRow(targetRows_, row)) return {};
    selectedTarget_ = row;
    BilingualText why;
    const auto value = rowAddress(targetRows_[static_cast<std::size_t>(row)], addresses_, why);
    if (!value) return {false, std::move(why)};
    target_ = *value;
    return {true, {}};
}

ImportResult ImportModel::importRange() {
    if (!hasSource()) return {{false, import_messages::noSource()}, 0};
    if (start_ > end_) return {{false, import_messages::rangeReversed(hex(start_), hex(end_))}, 0};
    // The end begins at the last memory address and a load does not move it, so it can lie beyond
    // a short source. As start <= end holds by now, this one check covers both.
    if (end_ >= sourceUnits_) return {{false, outsideSource(end_)}, 0};
    const int changed = copyRange(start_, end_, target_);
    if (changed > 0) machine().DatenGeaendert = 1;
    rebuildTargetRows();
    afterImport();
    return {{true, {}}, changed};
}

void ImportModel::rebuildTargetRows() {
    const int rows = addresses_ / cellsPerRow_;
    targetRows_.resize(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) targetRows_[static_cast<std::size_t>(row)] = targetRowText(row);
}

}  // namespace tw
