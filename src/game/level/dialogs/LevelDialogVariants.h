#pragma once

#include "game/level/dialogs/LevelCompleteEES.h"
#include "game/level/dialogs/LevelCompleteJigsaw.h"
#include "game/level/dialogs/LevelStartBoss.h"
#include "game/level/dialogs/LevelStartEES.h"
#include "game/level/dialogs/LevelStartJigsaw.h"
