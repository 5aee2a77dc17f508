#pragma once
// A bigger ball for the whole run.

#include "items/ItemBase.h"
#include "items/ItemCapabilities.h"

namespace Quorvel {

class HamburgerItem : public ItemBase, public IItemSkill, public IItemSustenance {
public:
    HamburgerItem() { Item = EItem::HAMBURGER; }
    void Use() override;
};

}  // namespace Quorvel
