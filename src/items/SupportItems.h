#pragma once
// The support and passive items: they change the run instead of launching
// weapons. Their values are read at the player's level of the item.

#include "items/AbilityRaiseItem.h"
#include "items/BatteryItem.h"
#include "items/CloneItem.h"
#include "items/HamburgerItem.h"
#include "items/HeartItem.h"
#include "items/PowerupItem.h"
#include "items/SlowenItem.h"
