#pragma once
// The interfaces through which a lower layer calls a higher one. The lower
// layer declares the interface and a fallback that answers as if the higher
// layer were absent (Declare, when its parts are installed); the higher layer
// implements it and the assembly installs the implementation (Install). The
// boot check refuses to start while Missing() names a seam still on its
// fallback. Tests install fakes and spies the same way.

#include <cassert>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Quorvel {

class GameSeams {
public:
    /// Declares seam S with the fallback used until an implementation is installed.
    template <class S>
    void Declare(std::string name, std::unique_ptr<S> fallback) {
        assert(!FindSlot(typeid(S)) && "GameSeams::Declare: this seam is declared already");
        Slot slot{std::type_index(typeid(S)), std::move(name), nullptr, nullptr};
        slot.fallback = std::shared_ptr<void>(fallback.release(), [](void* p) { delete static_cast<S*>(p); });
        slots.push_back(std::move(slot));
    }
    /// Installs the implementation of seam S (replacing an earlier one).
    template <class S>
    void Install(std::unique_ptr<S> seam) {
        Slot* slot = FindSlot(typeid(S));
        assert(slot && "GameSeams::Install: the seam is not declared; its layer declares it when its parts install");
        assert(seam && "GameSeams::Install: null implementation");
        slot->installed = std::shared_ptr<void>(seam.release(), [](void* p) { delete static_cast<S*>(p); });
    }
    /// Installs `seam` (null puts S back on its fallback) and hands back what was
    /// installed before, so an owner that replaces a seam while it lives can put
    /// the earlier one back when it goes.
    template <class S>
    std::shared_ptr<S> Swap(std::shared_ptr<S> seam) {
        Slot* slot = FindSlot(typeid(S));
        assert(slot && "GameSeams::Swap: the seam is not declared; its layer declares it when its parts install");
        std::shared_ptr<S> previous = std::static_pointer_cast<S>(std::move(slot->installed));
        slot->installed = std::move(seam);
        return previous;
    }
    template <class S>
    bool IsDeclared() const {
        return FindSlot(typeid(S)) != nullptr;
    }
    /// Puts seam S back on its fallback, as if nothing had installed it.
    template <class S>
    void Uninstall() {
        if (Slot* slot = FindSlot(typeid(S))) slot->installed.reset();
    }
    /// The installed implementation, else the fallback.
    template <class S>
    S& Get() {
        Slot* slot = FindSlot(typeid(S));
        assert(slot && "GameSeams::Get: the seam is not declared");
        return *static_cast<S*>(slot->installed ? slot->installed.get() : slot->fallback.get());
    }
    template <class S>
    bool IsInstalled() const {
        const Slot* slot = FindSlot(typeid(S));
        return slot && slot->installed;
    }
    /// Every declared seam without an implementation, by name.
    std::vector<std::string> Missing() const {
        std::vector<std::string> names;
        for (const Slot& slot : slots) {
            if (!slot.installed) names.push_back(slot.name);
        }
        return names;
    }
    /// Every declared seam, by name.
    std::vector<std::string> Declared() const {
        std::vector<std::string> names;
        for (const Slot& slot : slots) names.push_back(slot.name);
        return names;
    }

private:
    struct Slot {
        std::type_index type;
        std::string name;
        std::shared_ptr<void> fallback;
        std::shared_ptr<void> installed;
    };
    Slot* FindSlot(const std::type_info& type) {
        for (Slot& slot : slots) {
            if (slot.type == std::type_index(type)) return &slot;
        }
        return nullptr;
    }
    const Slot* FindSlot(const std::type_info& type) const {
        for (const Slot& slot : slots) {
            if (slot.type == std::type_index(type)) return &slot;
        }
        return nullptr;
    }
    std::vector<Slot> slots;
};

}  // namespace Quorvel
