// The explanations window frmHelp.
#pragma once

namespace luventa {

// Shows the one explanations window modeless and without an owner, building it from its
// design when it has no window at the moment; an open one is raised and activated.
void showHelpWindow();

} // namespace luventa
