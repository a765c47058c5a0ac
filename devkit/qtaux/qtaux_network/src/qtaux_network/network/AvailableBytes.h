#pragma once

#include <QByteArray>
#include <QIODevice>

// What a device (a network reply) holds at the moment, read so that a block
// it has buffered is handed on as it is, without a copy. QIODevice::readAll
// grows its result by a whole read chunk however little has arrived (a few
// dozen bytes of a stream cost an allocation of some 32 KiB and a copy into
// it), which a stream read many times a second pays for every piece.
class AvailableBytes
{
public:
    static QByteArray read(QIODevice *device);
};
