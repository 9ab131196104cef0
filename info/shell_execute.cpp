#include "shell_execute.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#else
#include <QDesktopServices>
#endif

namespace luventa {

namespace {
bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme.compare(u"http", Qt::CaseInsensitive) == 0 ||
            scheme.compare(u"https", Qt::CaseInsensitive) == 0);
}

#ifdef _WIN32
LPCWSTR wide(const QString& text) {
    return text.isNull() ? nullptr : reinterpret_cast<LPCWSTR>(text.utf16());
}
#endif
} // namespace

void shellExecute(QWidget* owner, const QString& verb, const QString& file,
                  const QString& parameters, const QString& directory, int showCommand) {
    if (verb.compare(u"open", Qt::CaseInsensitive) != 0)
        return;
    const QUrl url(file, QUrl::StrictMode);
    if (!isWebAddress(url))
        return;
#ifdef _WIN32
    const HWND ownerWindow = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    ShellExecuteW(ownerWindow, wide(verb), wide(file), wide(parameters), wide(directory),
                  showCommand);
#else
    // A desktop URL handler takes neither parameters, a directory nor a show command, and
    // shows no dialog that an owner window could hold. openUrl starts it detached (through
    // the portal in a sandbox) and does not wait for it.
    Q_UNUSED(owner);
    Q_UNUSED(parameters);
    Q_UNUSED(directory);
    Q_UNUSED(showCommand);
    QDesktopServices::openUrl(url);
#endif
}

} // namespace luventa
