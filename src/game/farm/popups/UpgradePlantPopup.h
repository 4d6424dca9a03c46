#pragma once

#include "game/farm/popups/PlantInfoPopup.h"
