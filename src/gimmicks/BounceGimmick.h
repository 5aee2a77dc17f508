#pragma once
// A fixture with no behaviour of its own (triangular and arc walls): the ball
// simply bounces off its colliders; it takes the chapter's colours like every
// other gimmick.

#include "gimmicks/GimmickParent.h"

namespace Quorvel {

class BounceGimmick : public GimmickParent {};

}  // namespace Quorvel
