// Opening a document with a verb, as a shell does: on Linux the desktop's own handler for
// web addresses opens them, in a process of its own.
#pragma once

class QString;
class QWidget;

namespace luventa {

// The shell's six arguments; a null QString stands for "none". Carries out only "open"
// of an http or https address and drops anything else. Returns at once; the outcome is
// the desktop's affair and is never reported.
void shellExecute(QWidget* owner, const QString& verb, const QString& file,
                  const QString& parameters, const QString& directory, int showCommand);

} // namespace luventa
