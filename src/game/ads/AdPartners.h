#pragma once

// The ad networks that the ad rules know by their keys.
#include "game/ads/partners/AdColonyPartner.h"
#include "game/ads/partners/ApplovinPartner.h"
#include "game/ads/partners/ChartboostPartner.h"
#include "game/ads/partners/LocalAdPartner.h"
#include "game/ads/partners/VunglePartner.h"
