// The four answer-cell pictures of the FRAT grid (tick box checked and
// unchecked, radio button chosen and not), read from the bitmap folder of
// the data folder. A picture that is missing there is drawn instead, so
// that a lost bitmap never hides whether a line is ticked.
#pragma once
#include <QPixmap>
#include <QString>

#include "risk/risklines.h"

namespace xev {

// The picture from `dataFolder`/bmp/<its file>, or its drawn stand-in; a
// null pixmap for AnswerPicture::None.
QPixmap answerPictureImage(const QString& dataFolder, AnswerPicture p);

}  // namespace xev
