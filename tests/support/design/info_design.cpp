#include "info_design.h"

namespace luventa::design {

QImage helpWindow() {
    return {};
}

QImage aboutWindow(const QString&) {
    return {};
}

} // namespace luventa::design
