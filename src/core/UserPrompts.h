#pragma once
// The message boxes the core shows: an interface the window implements; tests
// use a recording double. Texts use "\n" between lines.
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    // A message box with the information icon and an OK button; returns when closed.
    virtual void showInformation(std::string_view title, std::string_view text) = 0;
    // The decimal separator of the user's locale, for times shown with decimals.
    virtual char decimalSeparator() const { return '.'; }
};

// Shows nothing.
class SilentPrompts final : public UserPrompts {
public:
    void showInformation(std::string_view, std::string_view) override {}
};

// Records every box, for tests.
class RecordingPrompts final : public UserPrompts {
public:
    struct Box {
        std::string title;
        std::string text;
    };
    void showInformation(std::string_view title, std::string_view text) override {
        boxes.push_back({std::string(title), std::string(text)});
    }
    char decimalSeparator() const override { return separator; }
    std::vector<Box> boxes;
    char separator = '.';
};

}  // namespace tw
