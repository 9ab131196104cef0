/*
 * Converts two images to pixmaps once, at construction, so a lookup only checks its number and
 * returns a reference.
 */
#include "picture_list.h"

#include <stdexcept>

#include "pictures.h"

namespace luventa {

PictureList::PictureList(const QImage& first, const QImage& second)
    : pictures_{QPixmap::fromImage(first), QPixmap::fromImage(second)} {
    if (second.size() != first.size())
        throw std::invalid_argument("pictures of a list share one size");
}

const QPixmap& PictureList::picture(int k) const {
    if (k != 1 && k != 2)
        throw std::out_of_range("a picture list holds pictures 1 and 2 only");
    // Picture 2 is element 1; the reference must not outlive the list.
    return pictures_[static_cast<std::size_t>(k - 1)];
}

// Call only once the application object exists, since QPixmap needs it.
PictureList makeSwitchList() {
    return {assets::openSwitch(), assets::closedSwitch()};
}
PictureList makeLampList() {
    return {assets::darkLamp(), assets::litLamp()};
}

} // namespace luventa
