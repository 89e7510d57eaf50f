#pragma once

namespace zimora {

// "Switch to 800x600 / High-Color at startup". A Linux desktop belongs to its compositor and
// window manager, not to one game: the mode test reports failure, so the display is never
// changed and nothing needs restoring. The option itself is kept and saved.
class DisplayMode {
  public:
    // Asks for 800 x 600 at 16 bits or more; true only when the display was changed.
    bool SwitchTo800x600();
    // Puts back the mode that SwitchTo800x600 replaced, if it replaced one.
    void Restore();
    bool Switched() const { return switched_; }

  private:
    bool switched_ = false;
};

} // namespace zimora
