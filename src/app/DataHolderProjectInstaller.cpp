#include "src/app/DataHolderProjectInstaller.h"

namespace DI {

void DataHolderProjectInstaller::BindAll(Engine::DiContainer& /*container*/) {}

}  // namespace DI
