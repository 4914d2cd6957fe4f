// A body apart from the context's tests, whose unnamed namespace holds a record of the same name as theirs.

#include "game/session/Context.h"

namespace skyrowan {
namespace {

struct Kept {
    int count = 0;
};

} // namespace

int& countKeptInAnotherBody(Context& owner) {
    return owner.one<Kept>().count;
}

} // namespace skyrowan
