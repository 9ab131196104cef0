// The About window frmAbout.
#pragma once

namespace luventa {

// Shows the one About window modeless and without an owner, building it anew at its
// given place when it has no window at the moment; an open one is raised and activated.
void showAboutWindow();

} // namespace luventa
