// The first edition's base result: only its ports and strongpoints have one.
#include "strikes_v1.h"

namespace first_edition {

using namespace game;

BaseOutcome StrikeBaseV1(Host& host, Unit& base, const Unit& striker) {
  switch (base.unitClass) {
    case CLASS_PORT_1:
    case CLASS_PORT_2:
    case CLASS_STRONGPOINT: return StrikeBase(host, base, striker);
    default: return BaseOutcome::NoResult;
  }
}

}  // namespace first_edition
