#pragma once

namespace engine {

class Input;

// Feeds the input state once per frame: the window's events, or a script's commands.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    virtual void Poll(Input& input) = 0;
};

}  // namespace engine
