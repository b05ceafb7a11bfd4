// What the phone's back button does (Esc on the desktop): the top pop-up closes the way its own
// close button closes it; on the main screen alone the game asks before quitting. While the
// tutorial waits on the screen, the button does nothing.
#pragma once

namespace Oxbeam {

class BackButton {
 public:
  // True when the press did something.
  static bool Press();
};

}  // namespace Oxbeam
