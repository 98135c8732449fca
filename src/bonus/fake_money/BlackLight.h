#pragma once
// Marks the ultraviolet lamp's trigger: a fake note shows its mark while this touches it.
#include "engine/core/Marker.h"

namespace tt {

class BlackLight : public eng::Marker {};

}  // namespace tt
