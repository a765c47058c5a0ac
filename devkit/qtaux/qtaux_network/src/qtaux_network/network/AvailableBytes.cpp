/*
 * Reads just the bytes already buffered, without waiting for more.
 */
#include "qtaux_network/network/AvailableBytes.h"

QByteArray AvailableBytes::read(QIODevice *device)
{
    const qint64 available = device->bytesAvailable();
    if (available <= 0)
        return QByteArray();
    return device->read(available);
}
