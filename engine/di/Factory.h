#pragma once

#include <functional>
#include <utility>

namespace Engine {

// What BindFactory binds: a new product per Create. Several inputs go in one Key (a struct or a tuple).
template <typename Key, typename Product>
class Factory {
public:
    explicit Factory(std::function<Product(const Key&)> create) : _create(std::move(create)) {}
    Product Create(const Key& key) const { return _create(key); }

private:
    std::function<Product(const Key&)> _create;
};

// A hand-written producer behind a Factory (BindFactory<Key, Product>().FromFactory<MyFactory>()).
template <typename Key, typename Product>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual Product Create(const Key& key) = 0;
};

}  // namespace Engine
