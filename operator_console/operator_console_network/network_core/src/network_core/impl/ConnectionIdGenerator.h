#pragma once

#include <QString>

class NetworkNeeds;

// Makes the connection id by which the chat server and the dispatch servers
// recognise one connection attempt: version, instance id, 8 fresh random
// letters and the platform name, joined by "_".
class ConnectionIdGenerator
{
public:
    static QString generateConnectionId(NetworkNeeds* needs, const QString& networkInstanceId);

    // count capital letters "A".."Z" taken from MD5 digests of random UUIDs.
    static QString generateRandomLetters(int count);
};
