/*
 * Runs the base component's injection first, then the stored callback if there is one.
 */
#include "src/composition/InjectHook.h"

namespace Core {

void InjectHook::Inject(Engine::DiContainer& container) {
    Component::Inject(container);
    if (_injection) _injection(container);
}

}  // namespace Core
