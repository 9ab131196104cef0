#include "main_design.h"

namespace luventa::design {

QImage mainWindow(const Board&) {
    return {};
}

} // namespace luventa::design
