#pragma once
// A text of exactly N characters: shorter texts are padded with blanks on the
// right, longer ones are cut. Copies as a value and never allocates.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tw {

template <std::size_t N>
class FixedText {
public:
    FixedText() { chars_.fill(' '); }
    FixedText(std::string_view text) { assign(text); }  // NOLINT: implicit, as a field assignment reads

    FixedText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }

    void assign(std::string_view text) {
        const std::size_t n = text.size() < N ? text.size() : N;
        for (std::size_t i = 0; i < n; ++i) chars_[i] = text[i];
        for (std::size_t i = n; i < N; ++i) chars_[i] = ' ';
    }

    static constexpr std::size_t size() { return N; }
    std::string_view view() const { return {chars_.data(), N}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }  // NOLINT: reads as the field's text

    // The text without its trailing blanks (for displays that trim).
    std::string_view trimmedRight() const {
        std::size_t n = N;
        while (n > 0 && chars_[n - 1] == ' ') --n;
        return {chars_.data(), n};
    }

    char operator[](std::size_t i) const { return chars_[i]; }
    char& operator[](std::size_t i) { return chars_[i]; }
    const char* data() const { return chars_.data(); }
    char* data() { return chars_.data(); }

    bool operator==(const FixedText&) const = default;
    friend bool operator==(const FixedText& a, std::string_view b) { return a.view() == FixedText(b).view(); }

private:
    std::array<char, N> chars_;
};

}  // namespace tw
