#pragma once
// The product picture of keyprint's start screen, drawn for the language:
// the program's title over a row of bars.

#include <QPixmap>
#include <QString>

namespace lbl {

QPixmap draw_product_picture(const QString& title, const QString& subtitle);

}  // namespace lbl
