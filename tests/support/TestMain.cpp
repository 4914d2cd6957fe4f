#include "game/app/startup/Assembly.h"

#include <gmock/gmock.h>

// Every test program starts as the game does: with start-up's steps in the fronts that shell owns.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    skyrowan::installAssembly();
    return RUN_ALL_TESTS();
}
