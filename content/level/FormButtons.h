// A button's action that runs a form switch on the live TransformHandler (none outside a level).
#pragma once

#include "game/transform/TransformHandler.h"

#include <functional>

namespace content {

inline std::function<void()> OnForms(void (game::TransformHandler::*op)()) {
    return [op] {
        if (game::TransformHandler::instance) (game::TransformHandler::instance->*op)();
    };
}

}  // namespace content
