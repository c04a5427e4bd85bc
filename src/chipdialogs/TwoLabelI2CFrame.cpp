/*
 * Fills an I2CGroup with fixed positions inside the frame; the register list alone follows the
 * frame's width. Members not assigned here, such as the buffer box size, keep the caller's values.
 */
#include "chipdialogs/TwoLabelI2CFrame.h"

#include <array>

namespace tw {

namespace {

constexpr std::array<FixedLabel, 4> kLabels = {{
    {"I2CLabel(0)", "Command", {120, 180, 1395, 195}},
    {"I2CLabel(1)", "Register", {2340, 180, 1395, 195}},
    {"I2CWrLabel", "WrBuf", {2700, 780, 495, 165}, true},
    {"I2CRdLabel", "RdBuf", {2700, 1110, 495, 165}, true},
}};

}  // namespace

void placeTwoLabelI2CFrame(I2CGroup& g, int device, const TwipsRect& frame) {
    g.device = device;
    g.registerCount = 16;
    g.frame.place = frame;
    g.commandCombo = {120, 390, 2100, 330};
    g.registerCombo = {2340, 390, 1905, 330};
    g.sendButton = {120, 750, 2100, 345};
    g.bufferBoxLefts = {3240, 3645, 4050, 4455};
    g.writeBoxTop = 720;
    g.readBoxTop = 1050;
    g.registerListLabel = {120, 1200, 1695, 195};
    // Leaves 120 twips on either side: a frame 5000 wide gets a list 4760 wide.
    g.registerList = {120, 1410, frame.width - 240, 510};
    g.labels = kLabels;
}

}  // namespace tw
