#pragma once

namespace engine {

// Templates are copied for every instance, so every component in one must be copyable. A type that
// owns state which cannot be copied (a state machine, a board's cells) says how it is copied with a
// constructor taking this tag; it is used even when the type is copy-constructible:
//     Board(const Board& original, engine::TemplateCopy) : Component(original) {
//         engine::FieldsOf<Board>().Copy(original, *this);  // the authored fields
//     }
// and rebuilds the rest in Awake, like the component it was copied from did.
struct TemplateCopy {};

}  // namespace engine
