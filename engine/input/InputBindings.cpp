/*
 * Builds the starting set of axes and buttons as plain values that InputSystem::Reset registers
 * one by one. Nothing is kept here, so each call returns fresh copies the caller may move from.
 * Key names are matched as lower-case strings.
 */
#include "engine/input/InputBindings.h"

#include <SDL_gamecontroller.h>

namespace eng {

std::vector<AxisDef> DefaultAxes() {
    std::vector<AxisDef> axes;
    AxisDef h;
    h.name = "Horizontal";
    h.positiveKey = "d";
    h.negativeKey = "a";
    h.altPositiveKey = "right";
    h.altNegativeKey = "left";
    h.gamepadAxis = SDL_CONTROLLER_AXIS_LEFTX;
    axes.push_back(h);

    AxisDef v;
    v.name = "Vertical";
    v.positiveKey = "w";
    v.negativeKey = "s";
    v.altPositiveKey = "up";
    v.altNegativeKey = "down";
    v.gamepadAxis = SDL_CONTROLLER_AXIS_LEFTY;
    v.gamepadScale = -1.0f;  // SDL's stick y grows downward; forward is positive here
    axes.push_back(v);

    AxisDef mx;
    mx.name = "Mouse X";
    // Picks the source InputSystem::Axis adds: 0 is horizontal motion, 1 vertical motion, 2 the
    // wheel.
    mx.mouseAxis = 0;
    mx.gamepadAxis = SDL_CONTROLLER_AXIS_RIGHTX;
    axes.push_back(mx);

    AxisDef my;
    my.name = "Mouse Y";
    my.mouseAxis = 1;
    my.gamepadAxis = SDL_CONTROLLER_AXIS_RIGHTY;
    my.gamepadScale = -1.0f;
    axes.push_back(my);

    AxisDef wheel;
    wheel.name = "Mouse ScrollWheel";
    wheel.mouseAxis = 2;
    axes.push_back(wheel);
    return axes;
}

// Each entry gives name, keys, mouse button and gamepad button. A mouse button of -1 fails
// ValidMouse, so UpdateButtons skips the mouse for that entry.
std::vector<ButtonDef> DefaultButtons() {
    // A is jump and confirm, B is cancel; the shoulders fire, leaving the face buttons to move.
    return {
        {"Fire1", {"left ctrl"}, 0, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
        {"Fire2", {"left alt"}, 1, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
        {"Fire3", {"left shift"}, 2, SDL_CONTROLLER_BUTTON_X},
        {"Jump", {"space"}, -1, SDL_CONTROLLER_BUTTON_A},
        {"Submit", {"return", "keypad enter"}, -1, SDL_CONTROLLER_BUTTON_A},
        {"Cancel", {"escape"}, -1, SDL_CONTROLLER_BUTTON_B},
    };
}

}  // namespace eng
