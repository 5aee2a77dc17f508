#pragma once
// The weapon items: each launches its attack objects from the ball when its
// trigger event fires and its chance roll succeeds. Pooled attack objects are
// reused when idle, else spawned from the item's template under the weapons
// area; the mace and the satellite are spawned as children of the ball.

#include "items/AxeItem.h"
#include "items/BombItem.h"
#include "items/CrescentItem.h"
#include "items/DrillItem.h"
#include "items/ElecballItem.h"
#include "items/KnifeItem.h"
#include "items/LaserItem.h"
#include "items/MaceItem.h"
#include "items/MissileItem.h"
#include "items/NinjaItem.h"
#include "items/SateliteItem.h"
#include "items/ThornItem.h"
