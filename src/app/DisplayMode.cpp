#include "app/DisplayMode.h"

namespace zimora {

bool DisplayMode::SwitchTo800x600() {
    switched_ = false;
    return switched_;
}

void DisplayMode::Restore() {
    switched_ = false;
}

} // namespace zimora
