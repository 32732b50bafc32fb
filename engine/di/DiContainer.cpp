/*
 * Resolves, creates and tears down the objects described by bindings. A lookup goes from a type
 * through the index to a binding, searching parents when needed, then makes or reuses the object
 * and casts it to the requested contract. CreateRoots closes the container to new bindings and
 * gathers the role objects that Initialize, Tick and Dispose later walk. Finished objects are
 * recorded as they are made, so ReleaseObjects can let them go in reverse.
 */
#include "engine/di/DiContainer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {
namespace {

std::string ContractList(const DiBinding& binding) {
    std::string names;
    for (const auto& contract : binding.contracts) {
        if (!names.empty()) names += ", ";
        names += DiContainer::TypeName(contract);
    }
    return names;
}

// The erased pointer addresses the implementation, so the binding's own cast must run first to
// reach the Role subobject. Only a contract that is exactly Role counts: an implementation that
// derives from a role without being bound to it is not collected.
template <typename Role>
void CollectRole(const DiBinding& binding, std::size_t contract, const std::shared_ptr<void>& object,
                 std::vector<std::shared_ptr<Role>>& into) {
    if (binding.contracts[contract] == typeid(Role))
        into.push_back(std::static_pointer_cast<Role>(binding.casts[contract](object)));
}

bool HasRole(const DiBinding& binding) {
    for (const auto& contract : binding.contracts)
        if (contract == typeid(IInitializable) || contract == typeid(ITickable) || contract == typeid(IDisposable))
            return true;
    return false;
}

}  // namespace

DiContainer::DiContainer(std::shared_ptr<DiContainer> parent) : _parent(std::move(parent)) {}

DiContainer::~DiContainer() {
    ReleaseObjects();
}

std::string DiContainer::TypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates the returned buffer with malloc, so it is copied into a string and
    // freed. On failure the raw type name is used, and freeing null does nothing.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

// Needs at least one contract. Each contract gets an index entry of binding number and contract
// position: the third binding, made for A and B, adds {2, 0} under A and {2, 1} under B. Bindings
// sit behind unique_ptr, so the returned reference stays valid as the list grows.
DiBinding& DiContainer::AddBinding(std::vector<std::type_index> contracts) {
    if (_built) throw DiError("cannot bind " + TypeName(contracts.front()) + ": the container is already built");
    auto binding = std::make_unique<DiBinding>();
    binding->contracts = std::move(contracts);
    const std::size_t index = _bindings.size();
    for (std::size_t c = 0; c < binding->contracts.size(); ++c) _index[binding->contracts[c]].push_back({index, c});
    _bindings.push_back(std::move(binding));
    return *_bindings.back();
}

void DiContainer::ThrowIfDisposed(std::type_index type) const {
    if (_disposed) throw DiError("cannot resolve " + TypeName(type) + ": its container has been disposed");
}

// The nearest container with a binding wins and hides those of its parents; several in that one
// container are an error. Production runs on the container that owns the binding, so a parent's
// object gets its dependencies from the parent and never from the child that asked.
std::shared_ptr<void> DiContainer::ResolveErased(std::type_index type, bool required, bool longLived) {
    for (DiContainer* container = this; container; container = container->_parent.get()) {
        container->ThrowIfDisposed(type);
        const auto found = container->_index.find(type);
        if (found == container->_index.end() || found->second.empty()) continue;
        if (found->second.size() > 1)
            throw DiError(std::to_string(found->second.size()) + " bindings of " + TypeName(type) +
                          " in one container: resolve them with ResolveAll");
        const Entry entry = found->second.front();
        return container->Produce(*container->_bindings[entry.binding], entry.contract, longLived);
    }
    if (required) throw DiError("nothing is bound to " + TypeName(type));
    return nullptr;
}

std::vector<std::shared_ptr<void>> DiContainer::ResolveAllErased(std::type_index type) {
    std::vector<std::shared_ptr<void>> all;
    for (DiContainer* container = this; container; container = container->_parent.get()) {
        container->ThrowIfDisposed(type);
        const auto found = container->_index.find(type);
        if (found == container->_index.end()) continue;
        for (const Entry entry : found->second)
            all.push_back(container->Produce(*container->_bindings[entry.binding], entry.contract, false));
    }
    return all;
}

bool DiContainer::HasBindingErased(std::type_index type) const {
    for (const DiContainer* container = this; container; container = container->_parent.get()) {
        const auto found = container->_index.find(type);
        if (found != container->_index.end() && !found->second.empty()) return true;
    }
    return false;
}

std::shared_ptr<void> DiContainer::Produce(DiBinding& binding, std::size_t contract, bool longLived) {
    // A fixed instance passes even when the binding is marked transient, because the binding
    // itself holds it.
    if (longLived && !binding.single && !binding.instance)
        throw DiError(ContractList(binding) + " is not single: take it as std::shared_ptr, not as a reference");
    return binding.casts[contract](InstanceOf(binding));
}

std::shared_ptr<void> DiContainer::InstanceOf(DiBinding& binding) {
    if (!binding.implementation && binding.toSelf) binding.toSelf(binding);
    if (!binding.implementation) throw DiError("Bind<" + ContractList(binding) + "> was never given an implementation");
    if (binding.instance) return binding.instance;
    if (!binding.create)
        throw DiError("no way to make " + TypeName(*binding.implementation) +
                      ": give its binding FromMethod, Construct or FromInstance");
    // Catches A needing B needing A: the second request for A arrives while its creator is still
    // running, and would otherwise recurse without end.
    if (binding.creating) throw DiError("circular dependency while making " + TypeName(*binding.implementation));
    binding.creating = true;
    std::shared_ptr<void> made;
    try {
        made = binding.create(*this, binding.arguments);
    } catch (...) {
        // Cleared on failure too, so a later attempt reports its real error and not a false cycle.
        binding.creating = false;
        throw;
    }
    binding.creating = false;
    if (!made) throw DiError("making " + TypeName(*binding.implementation) + " gave no object");
    if (binding.single) {
        binding.instance = made;
        // Recorded only after the creator returns, so singles made on the way as dependencies are
        // already earlier in the list.
        _made.push_back(&binding);
    }
    return made;
}

void DiContainer::CollectRoles(DiBinding& binding, const std::shared_ptr<void>& object) {
    for (std::size_t c = 0; c < binding.contracts.size(); ++c) {
        CollectRole(binding, c, object, _initializables);
        CollectRole(binding, c, object, _tickables);
        CollectRole(binding, c, object, _disposables);
    }
}

void DiContainer::Build() {
    CreateRoots();
    Initialize();
}

void DiContainer::CreateRoots() {
    if (_built) throw DiError("the container is already built");
    if (_disposed) throw DiError("the container has been disposed");
    // Set before the steps and creators run, so neither can add bindings while the list below is
    // being walked.
    _built = true;
    for (const auto& step : std::exchange(_beforeRoots, {})) step();
    for (const auto& binding : _bindings) {
        if (!binding->eager && !HasRole(*binding)) continue;
        std::shared_ptr<void> object = InstanceOf(*binding);
        if (!binding->single) {
            // Nothing else in the binding keeps a non-single object, so it is held here. Singles
            // were already recorded by InstanceOf.
            binding->roleHold = object;
            _made.push_back(binding.get());
        }
        CollectRoles(*binding, object);
    }
}

void DiContainer::Initialize() {
    if (!_built || _initialized || _disposed) return;
    // Set first, so a nested call returns at once. If an Initialize throws, the exception reaches
    // the caller and the remaining ones are not run by a later call.
    _initialized = true;
    for (const auto& initializable : std::vector(_initializables)) initializable->Initialize();
}

void DiContainer::Tick() {
    if (!_built || _disposed) return;
    // Walks a copy, because a Tick may dispose the container and clear the list. A failing Tick is
    // logged and the others still run.
    for (const auto& tickable : std::vector(_tickables)) {
        try {
            tickable->Tick();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

void DiContainer::Dispose() {
    if (_disposed) return;
    // Set before the loop, so a nested Dispose returns and resolving from this container already
    // throws while the roles run.
    _disposed = true;
    // Every Dispose runs even when one fails: each releases its own resources.
    for (const auto& disposable : std::vector(_disposables)) {
        try {
            disposable->Dispose();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    // These lists share ownership; emptying them leaves the release order to ReleaseObjects.
    _initializables.clear();
    _tickables.clear();
    _disposables.clear();
}

void DiContainer::ReleaseObjects() {
    Dispose();
    // Newest made first: what an object was built from was made (finished) before it.
    const std::vector<DiBinding*> made = std::exchange(_made, {});
    for (auto binding = made.rbegin(); binding != made.rend(); ++binding) {
        (*binding)->roleHold.reset();
        (*binding)->instance.reset();
    }
    // Handles what was never recorded as made, such as instances given from outside. Creators are
    // dropped as well, since their captures may own objects.
    for (auto it = _bindings.rbegin(); it != _bindings.rend(); ++it) {
        (*it)->instance.reset();
        (*it)->create = nullptr;
    }
}

}  // namespace Engine
