#pragma once
// The access point's picture on its Interfaces section, drawn at run time: a flat box with two
// antennas.

#include <QPixmap>

QPixmap AccessPointPicture(const QSize& size);
