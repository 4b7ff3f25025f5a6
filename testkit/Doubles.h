// The platform-service doubles of the test world.
#pragma once

#include "foundation/host/services/Services.h"

#include <stdexcept>
#include <typeinfo>

namespace KestControls::TestKit {

// Fresh doubles for every service that has one; the others (visual styles, drawn with the
// running style that the test world pins) back to their defaults.
void installDoubles();

// The double installed for its service. Throws when another implementation runs.
template <class Double> Double& installed()
{
    auto* found = dynamic_cast<Double*>(&Services::get<typename Double::Service>());
    if (!found)
        throw std::logic_error(std::string("no ") + typeid(Double).name() + " is installed");
    return *found;
}

} // namespace KestControls::TestKit
