// A fixed list of two pictures of one size, addressed from 1, that hands picture k
// back exactly as stored.
#pragma once

#include <QImage>
#include <QPixmap>
#include <array>

namespace luventa {

class PictureList {
public:
    PictureList(const QImage& first, const QImage& second);

    // k is 1 or 2; any other index throws std::out_of_range rather than give a wrong picture.
    const QPixmap& picture(int k) const;

private:
    std::array<QPixmap, 2> pictures_;
};

// The switch list imlR (open, closed) and the lamp list imlL (dark, lit).
PictureList makeSwitchList();
PictureList makeLampList();

} // namespace luventa
