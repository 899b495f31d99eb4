/*
 * Reaches the transform through the owning object, so attachment must come first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return object_->transform();
}

} // namespace engine
