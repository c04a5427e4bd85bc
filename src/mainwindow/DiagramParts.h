#pragma once
// The fifteen parts of the data-path diagram and what showing and hiding them
// does to the controls of the diagram table (DiagramLayout.h): visibility,
// the heights of the five trunks and the display chip's indicator colours.
// The window renders the model; the model touches no machine state.
#include "mainwindow/DiagramLayout.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tw {

enum class DiagramPart : std::uint8_t {
    Power, Register, ALU, ExtRAM, MCROM, MCAdressrechner,
    Controller, PortIC, DispIC, EventIC, ClockIC, SensorIC, KeyBoardIC, OutputBufferIC, InputBufferIC,
    Count
};
inline constexpr int kDiagramPartCount = static_cast<int>(DiagramPart::Count);

// The nine periphery parts in menu order: 0 controllers, 1 port ... 8 input buffer.
constexpr DiagramPart peripheryPart(int i) { return static_cast<DiagramPart>(static_cast<int>(DiagramPart::Controller) + i); }

// The show and hide operations (Show_Power ... Hide_InputBufferIC) and the
// four composites built from them.
class DiagramParts {
public:
    virtual ~DiagramParts() = default;
    virtual void show(DiagramPart part) = 0;
    virtual void hide(DiagramPart part) = 0;

    void showKompletteCPU();
    void hideKompletteCPU();
    void showCPUPeripherie();
    void hideCPUPeripherie();
};

class DiagramModel : public DiagramParts {
public:
    DiagramModel();

    void show(DiagramPart part) override;
    void hide(DiagramPart part) override;

    bool visible(int control) const { return visible_[static_cast<std::size_t>(control)] != 0; }
    bool visible(std::string_view name) const;
    // A control is seen when it and every frame holding it are visible.
    bool seen(int control) const;
    // The control's height in pixels (the trunks change theirs).
    int height(int control) const { return height_[static_cast<std::size_t>(control)]; }
    int height(std::string_view name) const;

    // Grows by one with every change the window must render.
    std::uint64_t generation() const { return generation_; }

private:
    void set(int control, bool on);
    void set(std::string_view name, bool on);
    void setArray(std::string_view name, int first, int last, bool on);
    void setDma(int n, bool on);
    void stretch(std::string_view trunk, std::string_view line);
    void setPart(DiagramPart part, bool on);

    std::vector<char> visible_;
    std::vector<int> height_;
    std::uint64_t generation_ = 0;
};

}  // namespace tw
