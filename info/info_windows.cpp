// Placeholder until the information windows are built.
#include "info/about_window.h"
#include "info/help_window.h"

namespace luventa {
void showHelpWindow() {}
void showAboutWindow() {}
} // namespace luventa
