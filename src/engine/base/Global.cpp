#include "engine/base/Global.h"

#include <stdexcept>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/TypeName.h"

namespace engine {
namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

void detail::AtReset(void (*reset)()) {
    Resets().push_back(reset);
}

void detail::ThrowMissingService(const std::type_info& type) {
    throw std::logic_error("The host provides no " + TypeName(type));
}

void ResetGlobals() {
    FreeRetiredObjects();
    // A destructor may touch a global that is already gone; that makes it anew, and it is then reset in its turn.
    while (!Resets().empty()) {
        const auto reset = Resets().back();
        Resets().pop_back();
        reset();
        FreeRetiredObjects();
    }
}

} // namespace engine
